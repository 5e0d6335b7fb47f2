"""The crusade's box on the map: shut on its first frame, opening as it glows, open on its last."""
from contentbuild.animations import Sprite
from theme.art.icons import ICONS, draw
from theme.art.svg import at, glow, svg

SIDE = 96
FRAMES = 6


def crusade_chest():
    def frame(index):
        time = index / (FRAMES - 1)
        icon = ICONS["chest_open"] if index == FRAMES - 1 else ICONS["chest"]
        light = glow(SIDE / 2, SIDE / 2, 20 + 26 * time, "#ffd860", round(0.2 + 0.6 * time, 2)) if index else ""
        return svg(SIDE, SIDE, light + at(8, 10, draw(icon), scale=1.25))

    return Sprite([frame(index) for index in range(FRAMES)], (SIDE, SIDE), 0.6, loop=1, blend=1)


ANIMATIONS = (crusade_chest,)
