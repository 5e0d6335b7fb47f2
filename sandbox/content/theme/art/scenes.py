"""Backgrounds and the logo."""
import math
import random

from .icons import QUILL, draw
from .svg import *

WIDTH, HEIGHT = 1280, 720
LAMP = "#ffcf6e"


def cover(fill, **attributes):
    return rect(0, 0, WIDTH, HEIGHT, fill=fill, **attributes)


# A screen's background spans x -480 to 1440 of the design area, past both sides of the widest screen, at its height.
BACKDROP_WIDTH, BACKDROP_HEIGHT = 1920, 640


def vignette(dusk, width=WIDTH, height=HEIGHT):
    return rect(0, 0, width, height, fill=radial((0.5, "#03050d/0"), f"#03050d/{dusk}", reach=0.78))


def scene(*parts, dusk=0.65):
    return svg(WIDTH, HEIGHT, *parts, vignette(dusk), opaque=True)


def backdrop(*parts, dusk=0.65, sides=None):
    """A screen's background: the scene at the screen's height in the middle, where a 16:9 screen shows it whole, and
    past its sides, out to the widest screen's, its own mirror image (of `sides`, where a mark of the scene is not to
    show twice), so that it runs on without a seam. The mirror images reach a unit under the scene, which leaves no gap
    between them where they meet; the dusk lies over the whole."""
    scale = BACKDROP_HEIGHT / HEIGHT
    left = (BACKDROP_WIDTH - WIDTH * scale) / 2
    middle, mirrored = "".join(parts), "".join(parts if sides is None else sides)
    copies = ((mirrored, left + 1, -scale), (mirrored, left + 2 * WIDTH * scale - 1, -scale), (middle, left, scale))
    return svg(
        BACKDROP_WIDTH,
        BACKDROP_HEIGHT,
        *(group(body, transform=f"translate({x:.4f} 0) scale({across:.6f} {scale:.6f})") for body, x, across in copies),
        vignette(dusk, BACKDROP_WIDTH, BACKDROP_HEIGHT),
        opaque=True,
    )


def filling(width, height, *parts, dusk=0.65):
    """The scene as wide as a window of that size, cut evenly at its top and bottom."""
    shown = WIDTH * height / width
    return svg(width, height, *parts, vignette(dusk), opaque=True, view=f"0 {(HEIGHT - shown) / 2:.2f} {WIDTH} {shown:.2f}")


def stars(chance, count=170):
    return "".join(
        circle(
            chance.uniform(0, WIDTH),
            chance.uniform(0, 400),
            chance.uniform(0.5, 1.5),
            fill="#ffffff",
            opacity=chance.uniform(0.2, 0.9),
        )
        for _ in range(count)
    )


def fireflies(chance, color=LAMP):
    return "".join(
        glow(chance.uniform(0, WIDTH), chance.uniform(400, HEIGHT), chance.uniform(3, 10), color, 1) for _ in range(40)
    )


def moon(x, y, radius, color="#f4f0dc"):
    return glow(x, y, radius * 5, color, 0.5) + circle(
        x, y, radius, fill=radial("#ffffff", color, at=(0.4, 0.4), reach=0.7)
    )


def ridge(chance, level, roughness, top, bottom):
    heights = [level + chance.uniform(-roughness, roughness) for _ in range(9)]
    for _ in range(4):
        roughness *= 0.45
        heights = [
            h for a, b in zip(heights, heights[1:]) for h in (a, (a + b) / 2 + chance.uniform(-roughness, roughness))
        ] + heights[-1:]
    crest = "".join(f"L{i * WIDTH / (len(heights) - 1):.0f} {h:.0f}" for i, h in enumerate(heights))
    return path(f"M0 {HEIGHT}{crest}V{HEIGHT}Z", fill=linear(top, (0.55, bottom)))


def pine(x, y, height, color):
    tiers = "".join(
        f"M0 {-100 + i * 15}Q{4 + i * 2} {-80 + i * 15} {11 + i * 4} {-72 + i * 16}H{-11 - i * 4}"
        f"Q{-4 - i * 2} {-80 + i * 15} 0 {-100 + i * 15}"
        for i in range(5)
    )
    return at(x, y, path(tiers, fill=color), rect(-2, -12, 4, 30, fill=color), scale=round(height / 100, 2))


def woods(chance, level, height, color, clearing):
    """Trees on both sides, taller towards the edges."""
    places = (x + chance.uniform(-14, 14) for x in range(0, WIDTH + 1, height // 6) if abs(x - WIDTH / 2) > clearing)
    return "".join(
        pine(
            x, level + chance.uniform(0, 24), height * chance.uniform(0.6, 1) * (0.3 + abs(x - WIDTH / 2) / 700), color
        )
        for x in places
    )


def castle(x, y, scale, wall, roof):
    def tower(left, width, height):
        middle = left + width / 2
        windows = (
            glow(middle, -level, 13, LAMP, 0.6) + path(f"M{middle - 2.5} {6 - level}v-9q2.5 -5 5 0v9Z", fill=LAMP)
            for level in range(height - 22, 40, -42)
        )
        return (
            rect(
                left,
                -height,
                width,
                height,
                fill=linear(mix(wall, "#ffffff", 0.14), wall, mix(wall, NIGHT, 0.5), to=(1, 0)),
            )
            + path(
                f"M{left - 6} {-height}Q{middle - 4} {-height - width * 0.6} {middle} {-height - width * 1.7}"
                f"Q{middle + 4} {-height - width * 0.6} {left + width + 6} {-height}Z",
                fill=linear(roof, mix(roof, NIGHT, 0.6), to=(1, 0)),
            )
            + path(f"M{middle} {-height - width * 1.7 + 2}v-16l17 5l-16 5Z", fill="#c8443a")
            + "".join(windows)
        )

    rampart = "M-150 0V-62" + "h8v-8h7v8" * 20 + "V0Z"
    return at(
        x,
        y,
        tower(-62, 30, 170),
        tower(36, 32, 190),
        tower(-24, 48, 230),
        tower(-108, 32, 125),
        tower(82, 30, 135),
        path(rampart, fill=linear(wall, mix(wall, NIGHT, 0.5))),
        tower(-168, 36, 92),
        tower(132, 36, 92),
        glow(0, -16, 60, LAMP, 0.6),
        path("M-16 0V-28Q0 -54 16 -28V0Z", fill=linear(LAMP, "#e8862c")),
        path(
            "M-178 -2H178L230 30L300 52L380 110H-380L-290 48L-220 28Z", fill=linear(mix(wall, NIGHT, 0.55), f"{wall}/0")
        ),
        scale=scale,
    )


def fen(seed, sky, castle_place, moon_place, land="#0a1228"):
    """A castle on an island in still water, between mountains and pines."""
    chance, (zenith, middle, horizon) = random.Random(seed), sky
    ripples = (
        ellipse(
            castle_place[0] + chance.gauss(0, 40 + (y - 520) * 0.6),
            y,
            chance.uniform(14, 70),
            1.2,
            fill=horizon,
            opacity=chance.uniform(0.15, 0.5),
        )
        for y in range(545, HEIGHT, 4)
    )
    return [
        cover(linear(zenith, (0.36, middle), (0.66, horizon))),
        stars(chance),
        moon(*moon_place),
        mottle(WIDTH, 520, mix(middle, horizon, 0.6), 0.5, "0.0022 0.011", seed),
        ridge(chance, 370, 90, mix(middle, land, 0.2), horizon),
        ridge(chance, 450, 55, mix(middle, land, 0.55), mix(middle, horizon, 0.5)),
        rect(0, 520, WIDTH, 200, fill=linear(mix(middle, horizon, 0.45), zenith)),
        woods(chance, 514, 90, mix(middle, land, 0.7), 0),
        *ripples,
        castle(*castle_place, mix(middle, land, 0.45), mix(zenith, "#3c64b8", 0.5)),
        ellipse(640, 545, 800, 22, fill=horizon, opacity=0.25, filter=blur(9)),
        woods(chance, 660, 300, mix(land, middle, 0.16), 400),
        ridge(chance, 690, 16, land, "#04060f"),
        woods(chance, 720, 470, "#050914", 540),
        fireflies(chance),
    ]


def sigil(color, opacity, radius=270):
    rings = (circle(0, 0, radius * k, stroke_width=w) for k, w in ((1, 3), (0.96, 1), (0.8, 1.5), (0.36, 2)))
    marks = (at(0, 0, path(spokes(0, -radius * 0.88, [radius * 0.04], 4)), turn=a) for a in range(0, 360, 15))
    return at(
        WIDTH / 2,
        HEIGHT / 2,
        *rings,
        *marks,
        path(spokes(0, 0, [radius * 0.8, radius * 0.36], 8), stroke_width=1.5),
        fill="none",
        stroke=color,
        opacity=opacity,
    )


def hall(light, dark):
    lattice = "".join(f"M{x} 0l720 720M{x + 720} 0l-720 720" for x in range(-720, WIDTH, 80))
    return [
        cover(radial(light, dark, at=(0.5, 0.4), reach=0.75)),
        mottle(WIDTH, HEIGHT, mix(light, "#ffffff", 0.2), 0.22, 0.005),
        line(lattice, GOLD_LINE, 1, opacity=0.06),
        sigil(GOLD_LINE, 0.13),
    ]


def battlefield():
    chance = random.Random(5)
    slabs = (
        rect(x + row % 2 * 64 - 62, row * 72 + 2, 124, 68, 6, fill=mix("#2c3650", "#46506a", chance.random()))
        for row in range(10)
        for x in range(0, WIDTH + 128, 128)
    )
    braziers = (
        glow(x, y, 230, "#ff9a3a", 0.45)
        + circle(x, y, 27, fill="#1a1210", stroke=metal("bronze"), stroke_width=7, filter=shadow(5, 5))
        + glow(x, y, 40, "#ffb040", 1)
        + path(spokes(x, y, [15, 8], 7), fill="#fff0b0", filter=blur(2))
        for x in (70, WIDTH - 70)
        for y in (170, HEIGHT - 170)
    )
    return [
        cover("#10141f"),
        group(*slabs, filter=relief(4, shine=0.14, region=(0, 0, WIDTH, HEIGHT))),
        mottle(WIDTH, HEIGHT, "#0a0d18", 0.5, 0.02),
        mottle(WIDTH, HEIGHT, "#3c6440", 0.4, 0.006, 7),
        cover(linear("#a02c24/0.28", "#000000/0", "#2c64d0/0.28")),
        sigil("#e8c878", 0.3, 230),
        rect(0, 359, WIDTH, 2, fill=linear("#e8c878/0", "#e8c878/0.6", "#e8c878/0", to=(1, 0))),
        *braziers,
    ]


def world_map(compass=True):
    chance = random.Random(3)
    coast = (
        "M"
        + "L".join(
            f"{640 + math.cos(a) * 560 * r:.0f} {360 + math.sin(a) * 300 * r:.0f}"
            for a in (i * math.pi / 90 for i in range(180))
            for r in [0.93 + 0.08 * math.sin(5 * a) + 0.05 * math.sin(11 * a + 1) + chance.uniform(-0.014, 0.014)]
        )
        + "Z"
    )

    def scatter(x, y, count):
        return sorted(((chance.gauss(x, 70), chance.gauss(y, 30)) for _ in range(count)), key=lambda place: place[1])

    peak = path("M-26 0L0 -38L26 0", fill="#d9c28c", stroke="#5c4222", stroke_width=2) + path(
        "M0 -38L26 0H6Z", fill="#5c4222", opacity=0.45
    )
    return [
        cover("#5c8488"),
        *(line(coast, "#d8e4cc", width, opacity=0.14) for width in (70, 40, 16)),
        path(coast, fill="#dcc794", stroke="#5c4222", stroke_width=3),
        group(
            mottle(WIDTH, HEIGHT, "#7c9450", 0.7, 0.005),
            line("M700 220Q600 320 680 400T600 700", "#5c8488", 7),
            clip_path=clip(path(coast)),
        ),
        *(at(x, y, peak) for centre in ((760, 210), (380, 500)) for x, y in scatter(*centre, 16)),
        *(pine(x, y, 30, "#4c6438") for centre in ((360, 270), (900, 460)) for x, y in scatter(*centre, 44)),
        path(spokes(1170, 620, [64, 10, 34, 10], 4), fill=PARCHMENT, stroke="#5c4222", stroke_width=2) if compass else "",
        mottle(WIDTH, HEIGHT, "#5c4222", 0.22, 0.03),
    ]


def logo():
    def word(**paint):
        return tag(
            "text",
            "Quillfen",
            x=280,
            y=158,
            font_family="Vollkorn",
            font_weight=800,
            font_size=116,
            text_anchor="middle",
            **paint,
        )

    flourish = line("M24 0Q90 -12 130 0T214 -4", INK, 6) + line("M24 0Q90 -12 130 0T214 -4", GOLD_LINE, 3)
    return svg(
        560,
        220,
        ellipse(280, 116, 250, 92, fill=radial("#3c7ce0/0.5", "#3c7ce0/0")),
        at(252, 0, draw(QUILL), scale=1.9, turn=8),
        word(fill=INK, stroke=INK, stroke_width=13, filter=shadow(4, 4)),
        word(fill="none", stroke="#8c5a1c", stroke_width=5),
        word(fill=linear("#fffbe0", (0.4, "#f5cf62"), (0.62, "#c8862a"), "#f0c860"), filter=relief(3, shine=0.9)),
        at(280, 198, flourish, group(flourish, transform="scale(-1 1)"), jewel(0, 0, 15, "blue")),
    )


def pictures():
    yield "bg_launch", backdrop(*fen(4, ("#060b20", "#1c3468", "#5c94b8"), (640, 535, 0.72), (1010, 150, 44)))
    yield "bg_loading", backdrop(*fen(9, ("#0c0a26", "#3c2c70", "#b46c9c"), (860, 530, 0.6), (380, 210, 70)))
    yield "bg_lobby", backdrop(
        *fen(2, ("#14224e", "#4c5c9c", "#f4b47c"), (640, 540, 1.25), (330, 330, 40, "#ffe0a0")), dusk=0.5
    )
    yield "bg_screen", backdrop(*hall("#243a70", "#090f24"))
    yield "bg_arcane", backdrop(*hall("#4a2c7c", "#0e0a24"))
    yield "bg_ember", backdrop(*hall("#70301f", "#180a10"))
    # The fight's field, which reaches from x -240 to 1200 and from y -14 to 654 of the design area.
    yield "bg_battle", filling(1440, 668, *battlefield(), dusk=0.8)
    # The map's own picture, which maps show whole; and the same map as a screen's background.
    yield "bg_map", scene(*world_map(), dusk=0.55)
    yield "bg_world", backdrop(*world_map(), dusk=0.55, sides=world_map(compass=False))
    yield "logo", logo()
