"""The skeleton of the loading box: a seal in two halves, on whose bones the gates ride."""
import math

from contentbuild.animations import Skeleton
from theme.art.icons import ICONS, draw
from theme.art.svg import INK, at, circle, material, metal, svg

TRAVEL = 660  # off the widest screen
FIRST_BONE_X = 480.2  # the game takes this off the first gate's bone


def gates():
    seal = (circle(56, 56, 53, fill=metal(), stroke=INK, stroke_width=2)
            + circle(56, 56, 44, fill=material("red"), stroke=INK, stroke_width=1.5)
            + at(24, 24, draw(ICONS["battle"])))
    bones = {
        "ditushang_right": (svg(56, 112, seal), (56, 112), (56 + FIRST_BONE_X, 56)),
        "longshen": (svg(56, 112, at(-56, 0, seal)), (56, 112), (0, 56)),
    }

    def movement(length, gap):
        frames = range(0, length + 1, 2)
        return length, {"ditushang_right": {f: {"x": FIRST_BONE_X - TRAVEL * gap(f / length)} for f in frames},
                        "longshen": {f: {"x": TRAVEL * gap(f / length)} for f in frames}}

    return Skeleton(bones, {
        "shut": movement(24, lambda t: math.cos(t * math.pi / 2) ** 2),
        "wait": movement(24, lambda t: 0),
        "open": movement(24, lambda t: t * t),
    })


ANIMATIONS = (gates,)
