"""The tower's doors, an arch of stone around wood, shut or opened onto light."""
from theme.art.svg import *

WIDTH, HEIGHT = 160, 200
ARCH = "M 12 200 L 12 70 A 68 68 0 0 1 148 70 L 148 200 Z"
LEAF = "M 26 200 L 26 74 A 54 54 0 0 1 134 74 L 134 200 Z"


def pictures():
    stone = path(ARCH, fill=linear("#6d6a80", "#3a3850"), stroke="#201e2e", stroke_width=3)
    planks = (line(f"M {x} 40 L {x} 200", "#3b2414", 3) for x in (53, 80, 107))
    studs = (circle(x, y, 4, fill=metal("gold")) for x in (40, 120) for y in (90, 150))
    closed = group(path(LEAF, fill=linear("#8a5a32", "#4e2f17")), *planks, *studs, circle(116, 130, 7, fill=metal("gold")))
    yield "tower_door_closed", svg(WIDTH, HEIGHT, stone, closed)
    light = path(LEAF, fill=radial("#fff6d0", "#f0a840", "#6a2c10", reach=0.8))
    yield "tower_door_open", svg(WIDTH, HEIGHT, stone, light, glow(80, 120, 70, "#ffd27a", 0.9))
