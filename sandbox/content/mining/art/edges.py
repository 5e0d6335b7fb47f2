"""The mine's path goes on past the screen's right side: it fades into the dark there, so that a position standing at
the side looks far off rather than cut. (On the left the path begins at the current position.)"""
from theme.art.svg import *

WIDTH, HEIGHT = 96, 16
# How dark the edge ends, and the screen beyond it stays.
DARKEST = 0.92


def pictures():
    """Clear on the inner side, dark towards the screen's edge."""
    stops = (f"{NIGHT}/0", (0.65, f"{NIGHT}/0.6"), f"{NIGHT}/{DARKEST}")
    yield "ore_map_edge", svg(WIDTH, HEIGHT, rect(0, 0, WIDTH, HEIGHT, fill=linear(*stops, to=(1, 0))))
    # Where a screen is wider than the page, the dark goes on from the map's edge to the screen's.
    yield "ore_map_beyond", svg(HEIGHT, HEIGHT, rect(0, 0, HEIGHT, HEIGHT, fill=NIGHT, opacity=DARKEST))
