"""The guild dungeons' map pictures, downloaded when first shown. `STOPS` are the middles of the stage points of
legion_copy/legion_copy_00N.ui."""
import random

from theme.art.svg import *

WIDTH, HEIGHT = 960, 640
# A screen wider than the layout shows the cave's wall beside the map: the map shades into it over its outer edge,
# which a tablet, 53 narrower on each side, never shows. The wall is rock lit as dimly as the map's ground, so that a
# tall phone's wide sides show the cave going on, not bands of black.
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


def wall():
    """The rock around the maps, of the tone of their edges."""
    width, height = 1280, 720
    rocks = random.Random(7)
    return svg(
        width, height,
        rect(0, 0, width, height, fill=WALL),
        mottle(width, height, "#3a3444", 0.55, 0.012, 5),
        mottle(width, height, "#000000", 0.3, 0.03, 6),
        "".join(
            ellipse(rocks.uniform(0, width), rocks.uniform(0, height), rocks.uniform(30, 90), rocks.uniform(14, 40),
                    fill="#2e2936", opacity=0.8)
            for _ in range(40)),
        opaque=True,
    )


def pictures():
    yield "legion_copy_wall", wall()


def paintings():
    for number in STOPS:
        yield f"downloads/legioncopy/maps/map_{number + 6:03d}.jpg", painting(number), 1
