"""Everything that a finger presses, with its states."""
from .svg import *

COLORS = {"gold": "amber", "blue": "blue", "green": "green", "red": "red", "purple": "purple", "dark": "dark"}
GREY = ("#8b909c", "#5d6270", "#383c48")
SIGNS = {
    "close": ("red", "M17 17L31 31M31 17L17 31"),
    "back": ("blue", "M23 15L14 24L23 33M15 24H34"),
    "plus": ("green", "M24 15V33M15 24H33"),
    "minus": ("red", "M15 24H33"),
    "help": ("blue", "M18.5 19Q19 13.5 24.5 13.5Q30 14 30 18.5Q30 21.5 26.5 23.5Q24 25 24 27.5M24 34V34.2"),
    "info": ("blue", "M24 22V34M24 14.5V14.7"),
    "left": ("dark", "M27 15L18 24L27 33"),
    "right": ("dark", "M21 15L30 24L21 33"),
    "up": ("dark", "M15 27L24 18L33 27"),
    "down": ("dark", "M15 21L24 30L33 21"),
}


def states(name, draw, color):
    light, middle, dark = MATERIALS[color]
    yield name, draw((mix(light, middle, 0.45), mix(middle, dark, 0.22), dark), "gold", 0.28)
    yield f"{name}_down", draw((mix(dark, INK, 0.3), dark, mix(middle, dark, 0.3)), "gold", 0)
    yield f"{name}_disabled", draw(GREY, "stone", 0.12)


def oblong(face, rim, gloss):
    def cut(margin, corner):
        a, right, bottom = margin, 48 - margin, 31 - margin
        return (
            f"M{a + corner} {a}H{right - corner}L{right} {a + corner}V{bottom - corner}L{right - corner} {bottom}"
            f"H{a + corner}L{a} {bottom - corner}V{a + corner}Z"
        )

    return svg(
        48,
        32,
        path(cut(0.5, 8), fill="#000000", opacity=0.45, transform="translate(0 1.5)"),
        path(cut(0.6, 8), fill=metal(rim), stroke=INK),
        path(cut(3.4, 6.4), fill=linear(*face), stroke=INK, stroke_width=0.9),
        path("M10.5 4.6H37.5L43.4 10.4V15H4.6V10.4Z", fill=linear("#ffffff", "#ffffff/0.25"), opacity=gloss),
        path(cut(4.6, 5.8), fill="none", stroke=linear("#ffffff/0.45", "#ffffff/0.05"), stroke_width=0.7),
        grid="14 11 14 12",
    )


def medallion(face, rim, gloss, sign=""):
    return svg(
        48,
        48,
        circle(24, 24, 21.5, fill=metal(rim), stroke=INK, filter=shadow(0.7, 1)),
        circle(24, 24, 18, fill=linear(*face), stroke=INK),
        ellipse(24, 16, 13, 8.5, fill=linear("#ffffff", "#ffffff/0"), opacity=gloss),
        line(sign, INK, 7, opacity=0.7),
        line(sign, MATERIALS[rim][0], 4.4),
    )


def tab(face, edge):
    return svg(
        40,
        32,
        path("M1.5 33V11L10 2H30L38.5 11V33Z", fill=linear(*face), stroke=INK, stroke_width=3),
        line("M2 33V11L10.5 2.5H29.5L38 11V33", edge, 1.8),
        grid="13 13 13 3",
    )


def socket(radius, *mark):
    return svg(
        36,
        36,
        inset(36, 36, 3, radius, fill=metal(), stroke=INK),
        inset(36, 36, 5.5, radius - 2, fill=linear("#03050d", SLATE), stroke=INK),
        *mark,
    )


def pictures():
    for name, color in COLORS.items():
        yield from states(f"btn_{name}", oblong, color)
    yield from states("btn_round", medallion, "dark")
    for name, (color, sign) in SIGNS.items():
        prefix = "btn_arrow" if color == "dark" else "btn"
        yield from states(f"{prefix}_{name}", lambda *look, sign=sign: medallion(*look, sign), color)
    yield "tab_off", tab(("#24355f", "#101832"), "#6d5f45")
    yield "tab_on", tab(("#4a74c4", "#22396f"), "#f0cd72")
    tick = "M10 18L16 25L30 7"
    yield "check_off", socket(6)
    yield "check_on", socket(6, line(tick, INK, 7.5), line(tick, material("green"), 4.8))
    yield "radio_off", socket(15)
    yield "radio_on", socket(15, glow(18, 18, 13, "#7fd0ff"), circle(18, 18, 7, fill=material("blue"), stroke=INK))
    yield "slider_thumb", svg(36, 36, group(jewel(18, 17.5, 15.5, "blue"), filter=shadow(0.8, 1)))
    yield "badge", svg(
        24,
        24,
        circle(12, 12, 10.8, fill=material("red"), stroke=INK, stroke_width=2.4),
        circle(12, 12, 10.3, fill="none", stroke="#ffe9a0", stroke_width=1.3),
        grid="11 11 11 11",
    )
    yield "spinner", svg(
        72,
        72,
        *(
            at(36, 36, path(spokes(0, -26, [3.5 + i * 0.4], 4), fill="#ffe08a"), turn=i * 30, opacity=0.15 + i * 0.077)
            for i in range(12)
        ),
    )
