"""The money tree of the hub's shaking event: a potted tree whose crown is hung with coins, 200 x 280."""
from theme.art.svg import INK, at, circle, ellipse, glow, line, linear, material, metal, path, radial, relief, shadow, spokes, svg

EDGE = {"stroke": INK, "stroke_width": 1.4}
LEAVES = radial("#b9f08c", "#47a53f", "#17532a", at=(0.35, 0.3), reach=0.75)
# Clumps of the crown: centre and radius.
CROWN = ((100, 92, 62), (52, 112, 40), (148, 112, 40), (70, 62, 38), (132, 62, 38), (100, 44, 34), (100, 128, 44))
# Coins hung in the crown: centre and radius.
COINS = ((60, 96, 13), (100, 70, 14), (142, 98, 13), (80, 132, 12), (124, 138, 12), (100, 112, 11), (70, 58, 10),
         (132, 58, 10), (100, 30, 9), (40, 124, 9), (160, 126, 9))


def coin(x, y, radius):
    return (circle(x, y, radius, fill=metal(), stroke=INK, stroke_width=1)
            + circle(x, y, radius * 0.72, fill="none", stroke="#8c5a1c", stroke_width=1)
            + path(spokes(x, y, [radius * 0.5, radius * 0.18], 4), fill="#8c5a1c"))


def money_tree():
    trunk = "M92 236C94 204 90 182 80 160L88 156C96 170 100 180 102 188C106 176 112 166 122 156L128 162C114 180 110 204 110 236Z"
    return svg(
        200, 280,
        glow(100, 100, 96, "#ffe9a0", 0.45),
        path(trunk, fill=material("wood"), filter=relief(2), **EDGE),
        *(circle(x, y, r, fill=LEAVES, **EDGE) for x, y, r in CROWN),
        *(circle(x + r * 0.3, y - r * 0.35, r * 0.35, fill="#d8ffb0", opacity=0.25) for x, y, r in CROWN),
        *(coin(*c) for c in COINS),
        ellipse(100, 270, 56, 7, fill="#000000", opacity=0.35),
        path("M54 232H146L136 272H64Z", fill=material("red"), filter=shadow(), **EDGE),
        path("M48 226H152V240H48Z", fill=metal(), **EDGE),
        line("M66 252H134", "#fff2b8", 2, opacity=0.5),
        at(100, 256, path(spokes(0, 0, [7, 3], 4), fill=material("gold"), stroke=INK, stroke_width=0.8)),
    )


def pictures():
    yield "money_tree", money_tree()
