"""The guild dungeons' map pictures, downloaded when first shown. `STOPS` are the middles of the stage points of
legion_copy/legion_copy_00N.ui."""
import random

from theme.art.svg import *

WIDTH, HEIGHT = 960, 640
# A screen wider than the layout shows the cave's wall beside the map: the map shades into it over its outer edge,
# which a tablet, 53 narrower on each side, never shows. The wall's torches and ledges show a wide phone's sides as the
# cave going on, not as bands of dark.
WALL, EDGE = "#1e1b24", 52
STOPS = {
    1: [(200, 420), (470, 270), (750, 380)],
    2: [(180, 300), (460, 430), (760, 280)],
    3: [(220, 260), (480, 400), (740, 250)],
    4: [(200, 380), (480, 260), (760, 420)],
}
# Ground, rock and glow of each dungeon: crypt, drowned halls, thornspire, skyforge.
THEMES = {
    1: ("#2a1d1a", "#4a3028", "#ff7a3a"),
    2: ("#10262e", "#1f4450", "#5ad0ff"),
    3: ("#1b2616", "#32472a", "#b6ff6a"),
    4: ("#2a2418", "#54442a", "#ffd45a"),
}


def painting(number):
    ground, rock, shine = THEMES[number]
    dice = random.Random(number)
    stops = STOPS[number]
    road = "M" + " L".join(f"{x} {y + 30}" for x, y in stops)
    rocks = "".join(
        ellipse(dice.uniform(0, WIDTH), dice.uniform(80, HEIGHT), dice.uniform(30, 90), dice.uniform(14, 40),
                fill=rock, opacity=0.8)
        for _ in range(26))
    return svg(
        WIDTH, HEIGHT,
        rect(0, 0, WIDTH, HEIGHT, fill=linear(mix(ground, "#000000", 0.3), ground, mix(ground, rock, 0.5))),
        at(0, 0, mottle(WIDTH, HEIGHT, rock, 0.45, 0.011, number)),
        rocks,
        line(road, "#000000", 26, opacity=0.35), line(road, mix(rock, "#e8d8b0", 0.5), 14, stroke_dasharray="18 10"),
        *(glow(x, y + 30, 70, shine, 0.55) for x, y in stops),
        rect(0, 0, EDGE, HEIGHT, fill=linear(WALL, f"{WALL}/0", to=(1, 0))),
        rect(WIDTH - EDGE, 0, EDGE, HEIGHT, fill=linear(f"{WALL}/0", WALL, to=(1, 0))),
        opaque=True,
    )


# The wall stands behind the pages, wider than the widest screen: the pages cover its middle (`WALL_SIDE` in from each
# side), and a wider screen shows its sides, 89 of them at 16:9 and 213 at 19.5:9. A torch stands in each side, lighting
# the rock about it; towards the pages the rock falls into the shade in which the maps' edges end.
WALL_SIDE = 270
WALL_WIDTH = WIDTH + 2 * WALL_SIDE
TORCH_X, TORCH_Y = 222, 300
FIRE = "#ff8a2a"
SHADE_WIDTH = 44


def torch(x, y):
    """A torch in an iron bracket on the rock, with its light on the wall about it."""
    tongue = "M0 0C-16 -4 -12 -30 0 -58C12 -30 16 -4 0 0Z"
    return (
        glow(x, y - 30, 200, FIRE, 0.45)
        + glow(x, y - 30, 70, "#ffc060", 0.5)
        + path(f"M{x - 22} {y + 58}L{x - 6} {y + 30}L{x + 6} {y + 30}L{x + 22} {y + 58}", fill="none",
               stroke="#17120e", stroke_width=6)
        + rect(x - 26, y + 54, 52, 10, 3, fill="#221a14", stroke="#0b0806", stroke_width=2)
        + path(f"M{x - 7} {y + 36}L{x - 11} {y - 4}L{x + 11} {y - 4}L{x + 7} {y + 36}Z", fill=material("wood"),
               stroke="#1a0e06", stroke_width=2)
        + rect(x - 14, y - 12, 28, 10, 2, fill=material("steel"), stroke="#10131c", stroke_width=2)
        + at(x, y - 8, path(tongue, fill=linear(f"{FIRE}/0.4", FIRE), filter=blur(2)), scale=1.25)
        + at(x, y - 8, path(tongue, fill=linear("#ffd070/0.6", "#ffd070")), scale=0.8)
        + at(x, y - 8, path(tongue, fill="#fff6d8"), scale=0.4)
    )


def wall():
    """The cave's rock beside the maps: slabs and hanging points of stone, lit by a torch on either side, and falling
    into the shade of the maps' edges where they meet."""
    width, height = WALL_WIDTH, HEIGHT
    rocks = random.Random(7)
    stone = material("stone")
    lit = relief(5, light="#ffcf96", shine=0.5)

    def side(*parts, right):
        return group(*parts, transform=f"translate({width} 0) scale(-1 1)" if right else None)

    def slabs():
        """Slabs of rock stacked down a side."""
        top = -20
        while top < height:
            tall, reach, slant = rocks.uniform(70, 130), rocks.uniform(WALL_SIDE - 90, WALL_SIDE), rocks.uniform(-18, 18)
            foot = reach + rocks.uniform(-25, 10)
            yield path(f"M-20 {top:.0f}L{reach:.0f} {top + slant:.0f}L{foot:.0f} {top + tall:.0f}"
                       f"L-20 {top + tall + slant:.0f}Z", fill=stone, opacity=0.42, filter=lit)
            top += tall + rocks.uniform(4, 12)

    def points():
        """Stone hanging from the roof and rising from the floor."""
        for _ in range(5):
            for roof in (True, False):
                x, long, wide = rocks.uniform(30, WALL_SIDE - 30), rocks.uniform(50, 140), rocks.uniform(14, 30)
                base, tip = (62, 62 + long) if roof else (height, height - long * 0.7)
                yield path(f"M{x - wide:.0f} {base:.0f}L{x + wide:.0f} {base:.0f}L{x + rocks.uniform(-4, 4):.0f} "
                           f"{tip:.0f}Z", fill=stone, opacity=0.55, filter=relief(3, light="#ffcf96", shine=0.4))

    def shade():
        """Where the rock meets a map it passes into the map's edge colour."""
        return rect(WALL_SIDE - SHADE_WIDTH, 0, SHADE_WIDTH + EDGE, height, fill=linear(f"{WALL}/0", (0.45, WALL), WALL,
                                                                                        to=(1, 0)))

    return svg(
        width, height,
        rect(0, 0, width, height, fill="#2a2530"),
        mottle(width, height, "#4a4250", 0.5, 0.014, 5),
        *(side(*slabs(), right=right) for right in (False, True)),
        *(side(*points(), right=right) for right in (False, True)),
        mottle(width, height, "#000000", 0.25, 0.03, 6),
        *(side(shade(), torch(TORCH_X, TORCH_Y), right=right) for right in (False, True)),
        opaque=True,
    )


def pictures():
    yield "legion_copy_wall", wall()


def paintings():
    for number in STOPS:
        yield f"downloads/legioncopy/maps/map_{number + 6:03d}.jpg", painting(number), 1
