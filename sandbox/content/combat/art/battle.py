"""The furniture of the battle screen, and the effects that only it has."""
import math

from contentbuild.animations import Mesh, Sprite
from theme.art.effects import beam, frames, ring, scatter, swell
from theme.art.icons import ICONS, draw
from theme.art.svg import (INK, at, blur, circle, glow, group, inset, line, linear, material, metal, path, radial, rect,
                           spokes, svg)

GOLD = "#f5d27a"


def slot():
    rune = path(spokes(60, 85, [30, 9], 4), fill="none", stroke=GOLD, stroke_width=1.2, opacity=0.25)
    return svg(120, 170, inset(120, 170, 3, 10, fill="#05081499", stroke=GOLD, stroke_opacity=0.28, stroke_width=1.5),
               circle(60, 85, 22, fill="none", stroke=GOLD, stroke_width=1.2, opacity=0.2), rune)


def rim(width, height, *parts):
    """Pale, to be tinted with a race's colour."""
    return svg(width, height, *parts, inset(width, height, 3, 8, fill="none", stroke=INK, stroke_width=6),
               inset(width, height, 3, 8, fill="none", stroke=linear("#ffffff", "#b4b4b4"), stroke_width=3.6))


def crack():
    rays = (at(80, 80, line(f"M0 0L{8 - 16 * bend:.0f} -22L{14 * far - 7:.0f} -40L{10 * bend - 5:.0f} {-55 - 22 * far:.0f}",
                            color, width), turn=40 * (index + turn))
            for color, width in ((INK, 5), ("#ffb060", 1.4)) for index, (turn, far, bend) in enumerate(scatter(9)))
    return svg(160, 160, *rays)


def medal(color):
    return svg(84, 84, glow(42, 42, 42, color, 0.9), circle(42, 42, 29, fill=radial(color, "#0b1226", reach=0.75)))


def pictures():
    yield "battle_slot", slot()
    yield "battle_card_rim", rim(120, 170)
    yield "battle_head_rim", rim(82, 104)
    yield "battle_pile_rim", rim(72, 72)
    yield "battle_plate", svg(64, 48, rect(0, 0, 64, 48, fill=linear("#0b1226/0", "#0b1226/0.9", "#0b1226", "#0b1226")))
    yield "battle_crack", crack()
    yield "battle_round_own", medal("#3f9bff")
    yield "battle_round_enemy", medal("#ff4a3a")
    yield "battle_round_ring", svg(
        84, 84, path(spokes(42, 42, [41, 33], 8) + "M42 13a29 29 0 1 0 0.1 0Z", fill=metal(), fill_rule="evenodd", stroke=INK,
                     stroke_width=1.5))
    for name, color in (("own", "#3f9bff"), ("enemy", "#ff4a3a")):
        yield f"battle_turn_{name}", svg(
            360, 104, rect(10, 10, 340, 84, 10, fill=color, opacity=0.13),
            rect(10, 10, 340, 84, 10, fill="none", stroke=color, stroke_width=3, opacity=0.55, filter=blur(2.5)))
    yield "battle_band", svg(64, 120, rect(0, 0, 64, 120, fill=linear("#8c2a1c", "#1a0e1e", "#1a0e1e", "#8c2a1c"), opacity=0.95),
                             rect(0, 0, 64, 2, fill=GOLD), rect(0, 118, 64, 2, fill=GOLD))
    yield "battle_chosen", svg(150, 200, inset(150, 200, 13, 12, fill="none", stroke="#ffb830", stroke_width=9, filter=blur(4)),
                               inset(150, 200, 13, 12, fill="none", stroke="#fff2b8", stroke_width=2.5),
                               at(51, 56, draw(ICONS["check"]), scale=0.75))


def halo(color="#7dff8a"):
    """Around a card in the hand."""
    def picture(time):
        edge = rect(-41, -52, 82, 104, 8, fill="none", stroke=color, stroke_width=8, filter=blur(3))
        yield group(edge, rect(-41, -52, 82, 104, 8, fill="none", stroke="#e8ffe8", stroke_width=2),
                    opacity=0.55 + 0.45 * swell(time))

    return frames(picture, 9, 1.2, loop=-1)


def sights(color="#ff5a3a"):
    def picture(time):
        reach = 38 + 5 * swell(time)
        yield beam(ring(reach), color, 3)
        yield at(0, 0, beam("M0 -58V-26M0 58V26M-58 0H-26M58 0H26", color, 3), turn=90 * time)

    return frames(picture, 16, 1.4, loop=-1, blend=1)


def seal(color="#b070ff"):
    def picture(time):
        yield glow(0, 0, 56, color, round(0.5 + 0.3 * swell(time), 2))
        yield beam("M-34 -34L34 34M34 -34L-34 34", color, 3)
        yield at(-24, -24, draw(ICONS["lock"]), scale=0.75)

    return frames(picture, 4, 1, loop=-1, blend=1)


def hourglass(color, way):
    def picture(time):
        yield glow(0, 0, 60, color, round(swell(time), 2))
        yield at(0, 0, at(-32, -32, draw(ICONS["hourglass"])), turn=180 * way * time, opacity=math.sqrt(swell(time)))

    return frames(picture, 9, 0.5, blend=1)


def hourglass_up():
    return hourglass("#ff5a3a", -1)


def hourglass_down():
    return hourglass("#6fe87a", 1)


def streaks():
    """Speed lines, to be shown four times as large."""
    def picture(time):
        return svg(280, 100, *(rect((start + 2.5 * time) % 1 * 340 - 60, 41 + 18 * y, 30 + 40 * length, 0.8,
                                    fill="#ffffff", opacity=0.6 * swell(time)) for start, y, length in scatter(12)))

    return Sprite([picture(index / 15) for index in range(16)], (280, 100), 1.25, scale=4)


def gauge():
    """A bar of 118 x 10. It shows the empty half of its texture, until an offset slides the full half in."""
    corners = [(59 * x, 5 * y, 0, 0.75 + 0.248 * x, 0.5 + y / 2) for x, y in ((-1, -1), (-1, 1), (1, 1), (1, -1))]
    return Mesh({"bar": [corners]}, svg(256, 16, rect(0, 0, 128, 16, fill=material("orange"))))


ANIMATIONS = (halo, sights, seal, hourglass_up, hourglass_down, streaks, gauge)
