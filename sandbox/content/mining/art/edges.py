"""The mine's path goes on past the screen's sides: it fades into the dark there, so that a position standing at a
side looks far off rather than cut."""
from theme.art.svg import *

WIDTH, HEIGHT = 96, 16


def edge(towards):
    """Clear on the inner side, dark towards the screen's edge."""
    inner, outer = f"{NIGHT}/0", f"{NIGHT}/0.92"
    stops = (outer, (0.35, f"{NIGHT}/0.6"), inner) if towards == "left" else (inner, (0.65, f"{NIGHT}/0.6"), outer)
    return svg(WIDTH, HEIGHT, rect(0, 0, WIDTH, HEIGHT, fill=linear(*stops, to=(1, 0))))


def pictures():
    for side in ("left", "right"):
        yield f"ore_map_edge_{side}", edge(side)
