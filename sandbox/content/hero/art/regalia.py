"""What sets a hero apart from a card: a golden arch, and a crown."""
from cards.art.frames import MARGIN, medal, rim
from contentbuild.animations import Mesh
from theme.art.cards import HEIGHT, WIDTH, corner
from theme.art.svg import *

ARCH = "M9 58Q9 22 52 17Q82 14 96 5Q110 14 140 17Q183 22 183 58"


def gilt(outline, width):
    return line(outline, INK, width + 2) + group(line(outline, metal(), width), filter=relief(1.2))


def tinted_frame():
    """Pale, as the game tints it with the race's colour."""
    spandrels = path(ARCH + "V4H9Z", fill=linear("#b4b4b4", "#4a4a4a"))
    plate = rect(8, 196, 176, 54, fill=linear("#6a6a6a", (0.48, "#303030"), (0.5, "#181818"), "#242424"))
    return spandrels + plate + rim(WIDTH, HEIGHT, 8)


def gilding():
    wing = path("M96 17Q74 23 50 8Q62 8 63 1Q73 6 77 -4Q86 2 96 -11Z", fill=material("gold"), stroke=INK, stroke_width=1.2)
    return (
        gilt(ARCH + "V247H9Z", 2.6) + rect(9, 193.5, 174, 3, fill=material("gold"), stroke=INK, stroke_width=0.6)
        + rect(10, 222, 172, 1.2, fill=GOLD_LINE, opacity=0.7)
        + corners(WIDTH, HEIGHT, at(0, 0, corner("gold", "red", True), scale=0.8))
        + group(wing, group(wing, transform=f"translate({WIDTH} 0) scale(-1 1)"), filter=relief(1.2))
    )


def hero_border():
    layers = {"kuang": tinted_frame(), "gilding": gilding()}
    width, height = WIDTH + 2 * MARGIN, HEIGHT + 2 * MARGIN
    tiles = (at(column * width + MARGIN, MARGIN, art) for column, art in enumerate(layers.values()))
    faces = {
        name: [[((x - 0.5) * width, (y - 0.5) * height, 0, (column + x) / 2, y) for x, y in ((0, 0), (0, 1), (1, 1), (1, 0))]]
        for column, name in enumerate(layers)
    }
    return Mesh(faces, svg(2 * width, height, *tiles))


def pictures():
    sun = spokes(24, 24, [21, 15], 8)
    yield "hero_star_asleep", medal(sun, "stone")
    yield "hero_star_awake", medal(sun, "purple")


ANIMATIONS = (hero_border,)
