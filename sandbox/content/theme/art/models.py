"""The skeleton and the meshes."""
import math

from contentbuild.animations import Mesh, Skeleton

from .icons import ICONS, draw
from .svg import INK, MATERIALS, at, circle, glow, inset, linear, material, metal, mix, path, radial, rect, spokes, svg


def crest(icon="crown", color="blue"):
    """A winged medallion that flies in, hovers and flies away."""
    feather = path("M0 0Q40 -20 100 -4Q56 18 0 0Z", fill=material("gold"), stroke=INK, stroke_width=1.6)
    wing = "".join(at(8, 70, feather, turn=turn, scale=size)
                   for turn, size in ((24, 0.6), (8, 0.76), (-8, 0.9), (-23, 1), (-37, 1.05)))
    bones = {
        "rays": (svg(220, 220, glow(110, 110, 100, "#ffe9a0", 0.6),
                     path(spokes(110, 110, [110, 30], 12), fill=radial("#fff2b8/0.9", "#ffd470/0.1"))),
                 (220, 220), (110, 110)),
        "left": (svg(112, 104, f'<g transform="matrix(-1 0 0 1 112 0)">{wing}</g>'), (112, 104), (104, 70)),
        "right": (svg(112, 104, wing), (112, 104), (8, 70)),
        "body": (svg(96, 96, circle(48, 48, 45, fill=metal(), stroke=INK, stroke_width=2),
                     circle(48, 48, 37, fill=material(color), stroke=INK, stroke_width=1.5),
                     at(21, 20, draw(ICONS[icon]), scale=0.85)), (96, 96), (48, 48)),
    }

    def movement(length, stance):
        """`stance` gives the size, the height, the lift of the wings and the opacity at a time from 0 to 1."""
        tracks = {bone: {} for bone in bones}
        for frame in range(0, length + 1, 3):
            scale, y, lift, alpha = stance(frame / length)
            pose = {"scale": scale, "y": y, "alpha": alpha}
            tracks["rays"][frame] = {**pose, "turn": 30 * frame / length}
            tracks["left"][frame] = {**pose, "x": -26 * scale, "turn": lift}
            tracks["right"][frame] = {**pose, "x": 26 * scale, "turn": -lift}
            tracks["body"][frame] = pose
        return length, tracks

    return Skeleton(bones, {
        "enter": movement(30, lambda t: (t + 0.5 * math.sin(math.pi * t), 0, -70 * (1 - t) ** 2, min(3 * t, 1))),
        "hover": movement(90, lambda t: (1, 4 * math.sin(math.tau * t), 13 * math.sin(math.tau * t), 1)),
        "leave": movement(24, lambda t: (1 + 0.4 * t, -40 * t * t, 35 * t, 1 - t)),
    })


def die(color="paper"):
    """A cube of side 64. 1 faces +z, 2 faces +x and 3 faces +y; opposite faces make 7."""
    pips = ("4", "08", "048", "0268", "02468", "023568")
    light, middle, dark = MATERIALS[color]
    tiles = (at(64 * index, 0, rect(0, 0, 64, 64, fill=dark), inset(64, 64, 2, 9, fill=radial(light, middle, reach=0.7)),
                *(circle(17 + 15 * (int(pip) % 3), 17 + 15 * (int(pip) // 3), 9 if face == "4" else 5.5,
                         fill=material("red" if face == "4" else "dark")) for pip in face))
             for index, face in enumerate(pips))
    sides = (lambda a, b: (a, b, 1), lambda a, b: (1, b, -a), lambda a, b: (a, 1, -b),
             lambda a, b: (a, -1, b), lambda a, b: (-1, b, a), lambda a, b: (-a, b, -1))
    faces = [[(*(32 * axis for axis in side(a, b)), (index + (a + 1) / 2) / 6, (b + 1) / 2)
              for a, b in ((-1, -1), (-1, 1), (1, 1), (1, -1))] for index, side in enumerate(sides)]
    return Mesh({"die": faces}, svg(6 * 64, 64, *tiles))


def gem(color="blue"):
    """A brilliant, 80 wide, that stands on its point. Its light is painted on: each facet has a strip of the texture."""
    light, middle, dark = MATERIALS[color]
    shades = ("#ffffff", light, mix(light, middle, 0.5), middle, mix(middle, dark, 0.5), dark)
    strips = [rect(16 * index, 0, 16, 16, fill=linear(*shades[index : index + 2])) for index in range(5)]

    def corner(step, radius, y):
        return radius * math.sin(step * math.tau / 8), y, radius * math.cos(step * math.tau / 8)

    def facet(strip, *corners):
        return [(*point, (strip + 0.5) / 5, 0.1 + 0.8 * index / len(corners)) for index, point in enumerate(corners)]

    faces = [facet(0, *(corner(step, 24, -30) for step in range(8)))]
    for step in range(8):
        top, next_top = corner(step, 24, -30), corner(step + 1, 24, -30)
        rim, next_rim = corner(step + 0.5, 40, -10), corner(step + 1.5, 40, -10)
        faces += [facet(step % 2, top, rim, next_top), facet(2 + step % 2, next_top, rim, next_rim),
                  facet((1, 3, 2, 4)[step % 4], rim, (0, 36, 0), next_rim)]
    return Mesh({"gem": faces}, svg(80, 16, *strips))


ANIMATIONS = (crest, die, gem)
