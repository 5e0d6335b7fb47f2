"""The sample maze's vault. STOPS are the middles of the cells in maze_map/maze_map_01.ui."""
from theme.art.svg import *

STOPS = [(150 + 110 * i, 440) for i in range(5)] + [(590, 320), (480, 320), (370, 320), (260, 320)] + [(260 + 110 * i, 200) for i in range(5)]


# The wall spans a screen's background, from x -480 of the board to 1440; the board lays the road over it.
WALL_LEFT, WALL_WIDTH = -480, 1920


def pictures():
    road = "M" + "L".join(f"{x} {y + 20}" for x, y in STOPS)
    slabs = (ellipse(x, y + 28, 46, 26, fill="#231c30") + ellipse(x, y + 20, 46, 26, fill=radial("#c9bda4", "#6d6258"), stroke="#e0b860", stroke_width=2) for x, y in STOPS)
    bricks = (rect(80 * x - 40 * (y % 2) - WALL_LEFT, 40 * y, 76, 36, 4, fill="#4a4070", opacity=0.12 + (x * 7 + y * 3) % 5 * 0.04) for x in range(-6, 20) for y in range(16))
    lights = (glow(x, y, 130, "#ff9a3c", 0.4) for x, y in (STOPS[0], STOPS[6], STOPS[-1]))
    yield "maze_wall", svg(WALL_WIDTH, 640, rect(0, 0, WALL_WIDTH, 640, fill=radial("#2c2548", "#0d0a18", reach=0.7)), *bricks, opaque=True)
    yield "maze_board_01", svg(960, 640, *lights, line(road, "#15101f", 34), line(road, "#57496a", 24), *slabs)
