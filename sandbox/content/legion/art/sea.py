"""The transport war's sea, in four layers that turn about the page's middle, each at its own speed: the open water,
then its isles, its currents and the clouds above it. Each layer is one disc that covers the page's frame (840 x 516,
whose corners lie 493 from its middle) however far it has turned."""
import math
import random

from contentbuild.animations import Mesh
from theme.art.svg import *

RADIUS = 500  # in layout units; the disc's inner rim stays past the frame's corners
SIDES = 64
TEXELS = 512  # the texture's side in picture units; it covers the disc's diameter
SCALE = TEXELS / (2 * RADIUS)


def layer(*art, seed=0):
    """A disc of the art, drawn with its middle at (0, 0) in layout units. Its corners run anticlockwise on the
    screen, whose y points down, so that its face is drawn."""
    corners = []
    for step in range(SIDES):
        turn = -step * math.tau / SIDES
        x, y = math.cos(turn), math.sin(turn)
        corners.append((RADIUS * x, RADIUS * y, 0, (1 + x) / 2, (1 + y) / 2))
    texture = svg(TEXELS, TEXELS, at(TEXELS / 2, TEXELS / 2, *art, scale=SCALE))
    return Mesh({"sea": [corners]}, texture)


def polar(dice, nearest, farthest):
    """A place at a random turn between two distances from the middle."""
    turn, reach = dice.uniform(0, math.tau), dice.uniform(nearest, farthest)
    return reach * math.cos(turn), reach * math.sin(turn)


def blob(x, y, size, dice, corners=9):
    """A ragged round shape, smoothed through the middles of its corners."""
    points = []
    for index in range(corners):
        turn = index * math.tau / corners + dice.uniform(-0.2, 0.2)
        reach = size * dice.uniform(0.65, 1.1)
        points.append((x + reach * math.cos(turn), y + reach * 0.8 * math.sin(turn)))
    middles = [((a[0] + b[0]) / 2, (a[1] + b[1]) / 2) for a, b in zip(points, points[1:] + points[:1])]
    outline = f"M{middles[-1][0]:.1f} {middles[-1][1]:.1f}"
    outline += "".join(f"Q{px:.1f} {py:.1f} {mx:.1f} {my:.1f}" for (px, py), (mx, my) in zip(points, middles))
    return outline + "Z"


def convoy_sky():
    """The open water: deep at the rim, lighter in the middle, with ripples and the glint of the sun."""
    dice = random.Random(41)
    ripples = "".join(
        f"M{x:.0f} {y:.0f}q7 -5 14 0t14 0" for x, y in (polar(dice, 0, RADIUS) for _ in range(260)))
    return layer(
        circle(0, 0, RADIUS, fill=radial("#3c9bb4", (0.55, "#1d5f86"), "#0b2748")),
        at(-RADIUS, -RADIUS, mottle(2 * RADIUS, 2 * RADIUS, "#7fd8e6", 0.3, 0.006, 41)),
        line(ripples, "#c8f4ff", 2.4, opacity=0.35),
        ellipse(-120, -90, 220, 120, fill=radial("#ffffff/0.22", "#ffffff/0")),
    )


def convoy_back():
    """Isles and reefs, each in its shallows, most of them out towards the rim where no convoy sails."""
    dice = random.Random(7)
    art = []
    for index in range(11):
        x, y = polar(dice, 170 if index < 3 else 300, 250 if index < 3 else 470)
        size = dice.uniform(26, 44) if index < 3 else dice.uniform(34, 70)
        art += [
            path(blob(x, y, size * 1.7, dice), fill="#7fe0d6", opacity=0.35, filter=blur(6)),
            path(blob(x, y, size * 1.15, dice), fill="#e8d49a", stroke="#b79a5a", stroke_width=2),
            path(blob(x, y - size * 0.1, size * 0.85, dice), fill=linear("#6fbf52", "#2f7a3a")),
            circle(x - size * 0.2, y - size * 0.25, size * 0.22, fill="#8fd36a", opacity=0.8),
        ]
    for _ in range(18):
        x, y = polar(dice, 140, 480)
        art.append(path(blob(x, y, dice.uniform(6, 12), dice, corners=6), fill="#3c4a52", stroke="#c8f4ff",
                        stroke_width=1.5, opacity=0.85))
    return layer(*art)


def convoy_mid():
    """The currents that carry the convoys round: broken rings of foam."""
    dice = random.Random(3)
    arcs = []
    for _ in range(26):
        reach = dice.uniform(110, 480)
        start, length = dice.uniform(0, math.tau), dice.uniform(0.5, 1.4)
        x0, y0 = reach * math.cos(start), reach * math.sin(start)
        x1, y1 = reach * math.cos(start + length), reach * math.sin(start + length)
        arcs.append(f"M{x0:.1f} {y0:.1f}A{reach:.1f} {reach:.1f} 0 0 1 {x1:.1f} {y1:.1f}")
    return layer(
        line("".join(arcs), "#ffffff", 5, opacity=0.28, stroke_dasharray="26 14"),
        line("".join(arcs[::3]), "#ffffff", 10, opacity=0.12, filter=blur(3)),
    )


def convoy_front():
    """Clouds that drift over the edges of the sea, leaving its middle clear."""
    dice = random.Random(19)
    clouds = []
    for _ in range(9):
        x, y = polar(dice, 330, 470)
        puffs = (circle(x + dice.uniform(-50, 50), y + dice.uniform(-18, 18), dice.uniform(26, 46)) for _ in range(5))
        clouds.append(group(*puffs, fill="#ffffff", opacity=0.55, filter=blur(8)))
    return layer(*clouds)


ANIMATIONS = (convoy_sky, convoy_back, convoy_mid, convoy_front)
