"""How portraits are painted: symmetric shapes from half an outline, lit from the upper left, before a backdrop.

Points are "x,y" with x = 0 on the figure's axis, in a picture 256 high. An outline curves past its points, except
that it meets those marked "!" in a corner.
"""
import random
from dataclasses import dataclass

from .svg import *

WIDTH, HEIGHT = 192, 256
BONE, STEEL, GOLD, VOID, LEATHER = "#e9dfc4", "#a9b6cb", "#dcab45", "#0c0812", "#6b4226"


@dataclass(frozen=True)
class Palette:
    skin: str
    trim: str
    light: str  # of the eyes and of magic
    sky: str


def _points(text):
    return [(*map(float, word.rstrip("!").split(",")), word.endswith("!")) for word in text.split()]


def _mirrored(points):
    return [(-x, y, sharp) for x, y, sharp in points]


def _outline(points):
    def towards(point, neighbour):
        return "%g %g" % (
            neighbour[:2] if neighbour[2] else ((point[0] + neighbour[0]) / 2, (point[1] + neighbour[1]) / 2)
        )

    steps = [
        f"L{point[0]:g} {point[1]:g}" if point[2] else f"Q{point[0]:g} {point[1]:g} {towards(point, after)}"
        for point, after in zip(points, points[1:] + points[:1])
    ]
    start = "%g %g" % points[0][:2] if points[0][2] else towards(points[0], points[-1])
    return f"M{start}{''.join(steps)}Z"


def whole(text):
    """One shape from the points down its right side."""
    points = _points(text)
    return _outline(points + _mirrored([point for point in reversed(points) if point[0]]))


def pair(text):
    """A shape and its mirror image."""
    return _outline(_points(text)) + _outline(_mirrored(_points(text)))


def solid(outline, color, depth=7):
    paint = linear(mix(color, "#ffffff", 0.14), color, mix(color, VOID, 0.4), to=(0.5, 1))
    return line(outline, mix(color, VOID, 0.85), 2.4, filter=shadow(2.5, 2.5, opacity=0.5)) + path(
        outline, fill=paint, filter=relief(depth, mix(color, "#ffffff", 0.7), 0.6, 0.5, (-120, -20, 240, 300))
    )


def small(outline, color):
    return solid(outline, color, 2.5)


def flat(outline, color=VOID, opacity=1):
    return path(outline, fill=color, opacity=opacity)


def strokes(outline, color=VOID, width=1.6, opacity=0.6):
    half = line(outline, color, width)
    return group(half, group(half, transform="scale(-1 1)"), opacity=opacity)


def lit(outline, color):
    return path(outline, fill=color, stroke=color, stroke_width=3, filter=blur(3)) + path(
        outline, fill=mix(color, "#ffffff", 0.55)
    )


def eyes(x, y, color, size=1.0):
    """Fierce, glowing and slit."""

    def shape(s):
        return pair(f"{x - 9 * s},{y + 4 * s}! {x + 10 * s},{y - 6 * s}! {x + 8 * s},{y + 6 * s}")

    return (
        line(shape(size), VOID, 5, opacity=0.85)
        + lit(shape(size), color)
        + strokes(f"M{x + 2} {y - 1.5 * size}v{4.5 * size}", width=2, opacity=0.9)
    )


def darker(color, amount=0.35):
    return mix(color, VOID, amount)


def paler(color, amount=0.45):
    return mix(color, "#fff6e0", amount)


def portrait(name, palette, figure):
    chance = random.Random(name)
    peaks = "".join(f"L{x} {chance.randint(135, 195)}" for x in range(0, WIDTH + 24, 24))
    motes = (
        glow(chance.uniform(0, WIDTH), chance.uniform(0, HEIGHT), chance.uniform(2, 6), palette.light, 1)
        for _ in range(16)
    )
    return svg(
        WIDTH,
        HEIGHT,
        rect(0, 0, WIDTH, HEIGHT, fill=linear(darker(palette.sky, 0.55), palette.sky, darker(palette.sky))),
        mottle(WIDTH, HEIGHT, paler(palette.sky), 0.35, "0.012 0.03", chance.randint(1, 99)),
        glow(96, 95, 125, paler(palette.light, 0.2), 0.85),
        circle(96, 100, 80, fill="none", stroke=palette.light, opacity=0.35),
        path(f"M0 256{peaks}V256Z", fill=darker(palette.sky, 0.6), opacity=0.8),
        *motes,
        at(96, 0, *figure, filter=shadow(5, 0, palette.light, 0.45)),
        mottle(WIDTH, HEIGHT, VOID, 0.12, 0.09),
        rect(0, 0, WIDTH, HEIGHT, fill=radial((0.55, f"{VOID}/0"), f"{VOID}/0.7", at=(0.5, 0.42), reach=0.8)),
        opaque=True,
    )
