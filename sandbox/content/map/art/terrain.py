"""What the maps are painted with. Things that stand on the ground are drawn from their foot, at (0, 0)."""
import math

from theme.art.svg import *

WIDTH, HEIGHT = 1138, 640
# A map is drawn in WIDTH, the screen of a 16:9 phone, and goes on MARGIN further at each side for the widest screens.
MARGIN = 125
SPAN = WIDTH + 2 * MARGIN
# A map's page is the layout's width: its picture is the middle LAYOUT of what is drawn, from LEFT on.
LAYOUT = 960
LEFT = (WIDTH - LAYOUT) // 2


def spline(points, closed=False, steps=12):
    """Points along a smooth curve through the given ones."""
    ends = [points[-1], *points, *points[:2]] if closed else [points[0], *points, points[-1]]
    return [
        tuple(0.5 * (2 * b + (c - a) * t + (2 * a - 5 * b + 4 * c - d) * t * t + (3 * b - a - 3 * c + d) * t**3) for a, b, c, d in zip(*four))
        for four in zip(ends, ends[1:], ends[2:], ends[3:])
        for t in (step / steps for step in range(steps + 1))
    ]


def outline(points, closed=False):
    return "M" + "L".join(f"{x:.1f} {y:.1f}" for x, y in points) + "Z" * closed


def ragged(points, dice, amount=7):
    """A closed shore."""
    return spline([(x + dice.uniform(-amount, amount), y + dice.uniform(-amount, amount)) for x, y in spline(points, True, 5)[::2]], True, 5)


def inside(x, y, polygon):
    edges = zip(polygon, polygon[1:] + polygon[:1])
    return sum((y1 > y) != (y2 > y) and x < x1 + (y - y1) * (x2 - x1) / (y2 - y1) for (x1, y1), (x2, y2) in edges) % 2


def distance(x, y, points):
    return min(math.hypot(x - px, y - py) for px, py in points)


def cast(across, x=3):
    return ellipse(x, 1, across, across * 0.3, fill="#0a1008", opacity=0.3)


def shape(d, fill, width=0.9):
    return path(d, fill=fill, stroke="#1c140c", stroke_width=width, stroke_linejoin="round", stroke_opacity=0.75)


def pine(dice):
    green = mix("#27603a", "#4c8a3c", dice.random())
    tiers = "".join(
        shape(f"M{-w} {y}Q0 {y + 4} {w} {y}L0 {y - 17}Z", green, 0.7) + path(f"M0 {y - 17}L{w} {y}Q{w / 2} {y + 2} 1 {y + 2}Z", fill="#06200f", opacity=0.4)
        for w, y in ((12, -5), (9.5, -13), (7, -21))
    )
    return cast(12) + rect(-1.5, -6, 3, 7, fill="#4a2c14") + tiers


def oak(dice):
    green = mix("#4f9434", "#d0a035", dice.random() ** 4)
    crown = radial(mix(green, "#f4ffb0", 0.5), (0.5, green), mix(green, "#082410", 0.6), at=(0.35, 0.25), reach=0.8)
    return cast(13) + rect(-2, -9, 4, 10, fill="#54331a") + "".join(shape(disc(x, y, r), crown, 0.6) for x, y, r in ((0, -22, 9), (-7, -14, 8), (7, -14, 8), (0, -13, 7)))


def snag(dice):
    return cast(8) + line(f"M0 0L{dice.uniform(-3, 3):.1f} -26M0 -9L-8 -16L-9 -23M0 -14L7 -20L11 -20M-8 -16L-13 -17", "#1d1210", 2.4, stroke_linecap="round")


def peak(light, dark, cap=None):
    def draw(dice):
        top, lean = -dice.uniform(52, 68), dice.uniform(-7, 7)
        ridge = f"L{lean + 5:.0f} {top * 0.68:.0f}L{lean - 3:.0f} {top * 0.42:.0f}L{lean + 9:.0f} 6"
        body = f"M-46 0L-27 {top * 0.45:.0f}L-19 {top * 0.52:.0f}L{lean:.0f} {top:.0f}L21 {top * 0.5:.0f}L29 {top * 0.44:.0f}L47 0Q0 14 -46 0Z"
        snow = f"M-30 {top - 5:.0f}H30V{top * 0.62:.0f}l-18 -2l-6 7l-6 -8l-7 8l-5 -7l-18 4Z"
        return (
            path(body, fill=linear(mix(light, "#ffffff", 0.2), (0.7, light), f"{light}/0.1"))
            + group(path(snow, fill=cap) if cap else "", path(f"M{lean:.0f} {top:.0f}{ridge}H60V{top:.0f}Z", fill=linear(f"{dark}/0.5", (0.7, f"{dark}/0.8"), f"{dark}/0.1")), clip_path=clip(path(body)))
            + line(body.partition("Q")[0], "#1c140c", 1.1, stroke_opacity=0.7, stroke_linejoin="round")
        )

    return draw


def hill(color):
    return lambda dice: path("M-30 0Q-8 -26 8 -15Q20 -10 32 0Z", fill=linear(mix(color, "#fff8c0", 0.4), f"{color}/0")) + line("M-30 0Q-8 -26 8 -15Q20 -10 32 0", mix(color, "#100800", 0.55), 1.1, stroke_opacity=0.7)


def tuft(color):
    return lambda dice: line("M-4 0l-2 -5M0 0v-7M4 0l2 -5", color, 1.1, stroke_linecap="round", opacity=0.6)


def rock(dice):
    return cast(9) + shape("M-9 0L-6 -8L2 -11L8 -5L9 1Z", linear("#8d7a6c", "#3a2c2a", to=(1, 1)))


def house(roof="#b5482f"):
    return cast(17) + shape("M-13 0V-13H13V0Z", "#efe0b8") + rect(4, -13, 9, 13, fill="#000000", opacity=0.18) + shape("M-16 -12L-9 -25H9L16 -12Z", roof) + rect(-7, -9, 6, 9, fill="#54331a")


def windmill():
    sails = "".join(at(0, -34, shape("M0 0H24V7H6Z", "#fff6da"), turn=20 + 90 * n) for n in range(4))
    return cast(14) + shape("M-11 0L-7 -32H7L11 0Z", material("paper")) + shape("M-9 -32Q0 -46 9 -32Z", "#b5482f") + rect(-3, -9, 6, 9, fill="#54331a") + sails


def tent(color="#b03a2e"):
    return cast(20) + shape("M-19 0L0 -26L19 0Z", linear(mix(color, "#ffffff", 0.3), color, to=(1, 0))) + path("M-5 0L0 -15L5 0Z", fill="#20100a") + line("M0 -26v-8", "#3a2410", 1.5)


def tower(height, stone="stone", roof="#2f62b8"):
    top = shape(f"M-12 {-height}L0 {-height - 22}L12 {-height}Z", linear(mix(roof, "#ffffff", 0.3), mix(roof, "#000000", 0.3), to=(1, 0)))
    flag = line(f"M0 {-height - 22}v-9", INK) + path(f"M0 {-height - 31}l10 3l-10 3Z", fill="#e8b84a")
    return shape(f"M-9 0V{-height}H9V0Z", linear(*MATERIALS[stone], to=(1, 0))) + top + flag + rect(-2, 8 - height, 4, 8, 2, fill="#ffd470")


def keep(stone="steel", roof="#2f62b8"):
    wall = shape("M-36 0V-28" + "h5v4h4v-4" * 8 + "V0Z", material(stone)) + path("M-7 0V-11a7 7 0 0 1 14 0V0Z", fill="#241608")
    return cast(54) + at(-15, -6, tower(48, stone, roof)) + at(10, -6, tower(62, stone, roof)) + wall + at(-38, 2, tower(36, stone, roof)) + at(38, 2, tower(36, stone, roof))


def stones():
    ring = sorted(((26 * math.cos(n * 0.9), 10 * math.sin(n * 0.9)) for n in range(7)), key=lambda place: place[1])
    return glow(0, -4, 36, "#9ff0ff", 0.6) + "".join(at(x, y, cast(6), shape("M-4 0L-5 -16L2 -19L5 -14L4 0Z", material("stone"))) for x, y in ring)


def ribs():
    bones = "".join(f"M{x} 0Q{x - 12} {-h * 0.7} {x + 5} {-h}" for x, h in ((-24, 20), (-12, 29), (0, 33), (12, 28), (24, 19)))
    return cast(34) + line(bones, "#2a1a12", 6, stroke_linecap="round") + line(bones, "#f0e4c4", 3.8, stroke_linecap="round")


def volcano():
    smoke = "".join(circle(10 + n * 14, -104 - n * 9, 13 + n * 5, fill="#2a2024", opacity=0.6 - n * 0.09) for n in range(5))
    flows = "M-10 -84Q-12 -60 -26 -44T-40 -8M4 -84Q10 -58 6 -42T20 -4M14 -84Q24 -66 40 -42"
    return (
        group(smoke, filter=blur(5)) + path("M-105 0Q-45 -30 -22 -88H22Q45 -30 105 0Q0 26 -105 0Z", fill=linear("#7a5248", "#3c2626", "#1e1214", to=(1, 0.3)), stroke=INK, stroke_opacity=0.6)
        + line(flows, "#ff4a10", 8, filter=blur(4)) + line(flows, "#ffc040", 2.4, stroke_linecap="round") + glow(0, -90, 60, "#ff7a20") + ellipse(0, -88, 22, 6, fill=radial("#fff2a0", "#ff5a10"), stroke=INK)
    )


def ship():
    return ellipse(0, 2, 24, 4, fill="#ffffff", opacity=0.35) + shape("M-20 -8H22L14 2H-14Z", material("wood")) + line("M0 -8V-42", INK, 1.4) + shape("M-12 -38H12Q18 -25 12 -12H-12Q-6 -25 -12 -38Z", "#fff6da")
