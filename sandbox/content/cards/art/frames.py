"""What a card is dressed in. The frames are pale, as the game tints them with the race's colour."""
from contentbuild.animations import Mesh
from theme.art.cards import HEIGHT, WIDTH, border, corner
from theme.art.icons import ICONS, draw
from theme.art.svg import *

RACE_MATERIALS = ("blue", "green", "red", "purple")
# An evolved card's ornaments reach this far beyond its edges.
MARGIN = 12
PALE = linear("#ffffff", (0.3, "#c4c4c4"), (0.6, "#8a8a8a"), (0.85, "#bdbdbd"), "#6c6c6c")
# Name: the icon, and the light behind it.
RELICS = {
    "tome": ("book", "amber"), "ring": ("ring", "blue"), "scroll": ("scroll", "green"),
    "hammer": ("hammer", "stone"), "orb": ("orb", "purple"), "rune": ("rune", "teal"),
    "plate": ("armor", "blue"), "crystal": ("crystal", "amber"), "crown": ("crown", "red"),
    "any_three": ("cards", "green"), "any_four": ("cards", "blue"), "any_five": ("cards", "amber"),
    # The special heroes' portraits
    "any_hero_three": ("helmet", "green"), "any_hero_four": ("helmet", "blue"), "any_hero_five": ("helmet", "amber"),
}


def rim(width, height, thickness):
    def ring(paint, stroke):
        return inset(width, height, thickness / 2 + 1, 3, fill="none", stroke=paint, stroke_width=stroke)

    return ring(INK, thickness + 2) + group(ring(PALE, thickness - 0.5), filter=relief(1.6))


def tinted_frame():
    return (
        rect(8, 196, 176, 54, fill=linear("#5a5a5a", (0.48, "#262626"), (0.5, "#161616"), "#202020"))
        + rim(WIDTH, HEIGHT, 8)
    )


def gilding():
    return (
        inset(WIDTH, HEIGHT, 10, 2, fill="none", stroke=GOLD_LINE, stroke_width=1.2)
        + rect(10, 194, 172, 2.5, fill=material("gold"), stroke=INK, stroke_width=0.5)
        + rect(10, 222, 172, 1.2, fill=GOLD_LINE, opacity=0.7)
        + corners(WIDTH, HEIGHT, at(0, 0, corner("gold", "gold", False), scale=0.8))
    )


def laurels(color):
    wing = path("M4 236Q-12 222 -7 196Q-1 204 3 205Q-12 186 -6 164Q0 174 5 176Q-4 156 3 136Q14 170 13 206Z",
                fill=material("gold"), stroke=INK, stroke_width=1.2, filter=relief(1.4))
    crest = path("M96 14Q70 20 48 5Q60 4 62 -2Q72 3 76 -7Q86 0 96 -10Z",
                 fill=material("gold"), stroke=INK, stroke_width=1.2)
    half = wing + crest + at(0, HEIGHT, group(corner("gold", color, True), transform="scale(0.85 -0.85)"))
    halo = inset(WIDTH, HEIGHT, 0, 6, fill="none", stroke=MATERIALS[color][0], stroke_width=4, filter=blur(4))
    return halo + half + group(half, transform=f"translate({WIDTH} 0) scale(-1 1)")


def card_border():
    """Flat layers: the frame, its gilding, and then each race's ornaments for an evolved card."""
    layers = {"01_border": tinted_frame(), "02_gilding": gilding()}
    layers |= {f"evolved_{color}": laurels(color) for color in RACE_MATERIALS}
    width, height, columns, rows = WIDTH + 2 * MARGIN, HEIGHT + 2 * MARGIN, 3, 2
    cells = [(index % columns, index // columns) for index in range(len(layers))]
    tiles = (at(x * width + MARGIN, y * height + MARGIN, art) for (x, y), art in zip(cells, layers.values()))

    def face(column, row):
        return [((x - 0.5) * width, (y - 0.5) * height, 0, (column + x) / columns, (row + y) / rows)
                for x, y in ((0, 0), (0, 1), (1, 1), (1, 0))]

    return Mesh({name: [face(*cell)] for name, cell in zip(layers, cells)}, svg(columns * width, rows * height, *tiles))


def medal(outline, color):
    return svg(
        48, 48,
        group(path(outline, fill=INK, stroke=INK, stroke_width=6), filter=shadow()),
        path(outline, fill=radial(*MATERIALS[color][1:], at=(0.4, 0.3), reach=0.75), stroke=metal(), stroke_width=3.2),
        # The gloss stays on the rim, above the figure that the medal carries.
        ellipse(24, 10, 9, 3, fill=linear("#ffffff/0.4", "#ffffff/0")),
    )


def relic(icon, color):
    light, middle, dark = MATERIALS[color]
    return svg(
        WIDTH, HEIGHT,
        rect(0, 0, WIDTH, HEIGHT, fill=radial(mix(middle, dark, 0.4), mix(dark, NIGHT, 0.8), at=(0.5, 0.4), reach=0.7)),
        mottle(WIDTH, HEIGHT, NIGHT, 0.5, 0.02),
        path(spokes(96, 102, [130, 34], 14), fill=radial(f"{light}/0.6", f"{light}/0")),
        circle(96, 102, 70, fill="none", stroke=light, stroke_width=1, opacity=0.35),
        glow(96, 102, 80, light, 0.7),
        at(38, 44, draw(ICONS[icon]), scale=1.8),
    )


def pictures():
    yield "card_head_rim", svg(96, 96, rim(96, 96, 5))
    for color in RACE_MATERIALS:
        ornaments = corners(96, 96, at(0, 0, corner("gold", color, True), scale=0.5))
        yield f"card_head_evolved_{color}", svg(96, 96, border(96, 96, color, "gold", 5), ornaments)
    yield "card_cost_medal", medal(spokes(24, 24, [20], 6), "blue")
    yield "card_wait_medal", medal(disc(24, 24, 18), "dark")
    yield "card_level_medal", medal("M24 5Q32 9 40 8Q42 33 24 43Q6 33 8 8Q16 9 24 5Z", "bronze")
    # The plate stays dark under the whole of the longest figures with their bonus, and fades only past them.
    fading = linear("#05081a/0.9", (0.75, "#05081a/0.85"), "#05081a/0", to=(1, 0))
    yield "card_stat_plate", svg(150, 52, rect(-10, 4, 160, 60, fill=fading, filter=blur(2)))
    yield "card_star_plate", svg(96, 28, rect(0, 0, 96, 28, fill=linear("#05081a/0", "#05081a/0.9")))
    for name, look in RELICS.items():
        yield f"relic_{name}", relic(*look)


ANIMATIONS = (card_border,)
