"""A picture for each gem type: the more stars, the more facets."""
import math

from gem.configs.gems import CHIP, GEMS
from theme.art.svg import *

SIZE, CENTER = 72, 36
# By star: the sides, and the radius.
CUTS = {1: (3, 27), 2: (4, 27), 3: (6, 26), 4: (8, 25), 5: (10, 24)}
LIGHT_FROM = math.radians(-125)


def polygon(points, **attributes):
    return path("M" + "L".join(f"{x:.1f} {y:.1f}" for x, y in points) + "Z", **attributes)


def stone(color, sides, radius):
    light, middle, dark = MATERIALS[color]
    drop = radius / 5 if sides == 3 else 0

    def angle(step):
        return 2 * math.pi * step / sides - math.pi / 2

    def point(step, reach):
        return CENTER + reach * radius * math.cos(angle(step)), CENTER + drop + reach * radius * math.sin(angle(step))

    def facet(points, step, lift):
        lit = 0.75 * math.cos(angle(step) - LIGHT_FROM) + lift
        fill = mix(middle, light, min(lit, 1)) if lit > 0 else mix(middle, dark, min(-lit, 1))
        return polygon(points, fill=fill, stroke=light, stroke_width=0.4, stroke_opacity=0.6)

    table = 0.62 * math.cos(math.pi / sides)
    art = polygon([point(step, 1) for step in range(sides)], fill=dark, stroke=INK, stroke_width=3)
    for step in range(sides):
        art += facet([point(step, 1), point(step + 1, 1), point(step + 0.5, table)], step + 0.5, -0.25)
        art += facet([point(step, 1), point(step - 0.5, table), point(step + 0.5, table)], step, 0.2)
    art += polygon([point(step + 0.5, table) for step in range(sides)], fill=linear("#ffffff", (0.3, light), middle, to=(0.7, 1)))
    return art + path(spokes(*point(sides * 0.86, 0.6), [radius / 3.2, 1.2], 4), fill="#ffffff")


def gem(color, star):
    sides, radius = CUTS[star]
    setting = ""
    if star > 3:
        prongs = spokes(CENTER, CENTER, [radius + 9, radius + 2], sides) if star == 5 else disc(CENTER, CENTER, radius + 3)
        setting = path(prongs, fill=metal("gold" if star == 5 else "steel"), stroke=INK, stroke_width=1.2)
    return svg(SIZE, SIZE, glow(CENTER, CENTER, CENTER, MATERIALS[color][1], 0.2 * star),
               group(setting, stone(color, sides, radius), filter=shadow()))


def chips():
    heap = (("red", -14, 12, -20), ("green", 14, 13, 25), ("blue", 0, -9, 8))
    return svg(SIZE, SIZE, *(at(CENTER + x, CENTER + y, at(-CENTER, -CENTER, stone(color, 3, 17)), turn=turn) for color, x, y, turn in heap))


def socket():
    return svg(
        88, 88,
        group(circle(44, 44, 39, fill=radial(SLATE, NIGHT, "#03050e"), stroke=INK, stroke_width=7), filter=shadow()),
        group(circle(44, 44, 39, fill="none", stroke=metal("bronze"), stroke_width=4.5), filter=relief(1.2)),
        *(path(spokes(x, y, [5], 4), fill=material("gold"), stroke=INK, stroke_width=0.8) for x, y in ((44, 5), (83, 44), (44, 83), (5, 44))),
    )


def pictures():
    for id, (kind, star) in GEMS.items():
        yield f"gem_cut_{id}", chips() if kind is CHIP else gem(kind.color, star)
    yield "gem_socket", socket()
    yield "gem_unknown", svg(SIZE, SIZE, stone("dark", 6, 30))
    # Blue, which the game scales to each star's colour.
    yield "gem_rays", svg(160, 160, path(spokes(80, 80, [80, 22, 60, 22], 8), fill=radial("#8cb8ff", (0.5, "#6aa0ff/0.7"), "#6aa0ff/0")))
    yield "gem_halo", svg(160, 160, circle(80, 80, 80, fill=radial("#80a0ff/0.9", (0.5, "#6080f0/0.45"), "#6080f0/0")))
