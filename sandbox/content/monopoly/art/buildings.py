"""The board game's buildings: a house of each player's colour at each of its five levels (more floors and a flag as it
rises), the sign of a free plot, the temple, the boss's lair and the prison's die. A house at the top level still names
the level above it as its next building when its choices are filled, just before the box closes, so that level is the
top one's picture again."""
from theme.art.svg import *

COLOURS = {"red": "#d9483b", "green": "#4caf50", "bule": "#3f7fd9", "yellow": "#e8c33a"}
TOP_LEVEL = 5


def house(colour, level):
    body = mix(colour, "#ffffff", 0.15)
    dark = mix(colour, "#000000", 0.35)
    width, floor_height = 40 + 4 * level, 9 + level
    left, base = 48 - width / 2, 84
    top = base - floor_height * level
    parts = [ellipse(48, 86, 36, 7, fill="#000000", opacity=0.35)]
    parts.append(rect(left, top, width, base - top, 3, fill=linear(body, dark), stroke="#1a1420", stroke_width=2))
    for storey in range(level):
        y = base - floor_height * (storey + 1) + 3
        for column in range(2 + level // 2):
            x = left + 6 + column * (width - 12) / (1 + level // 2) - 3
            parts.append(rect(x, y, 6, floor_height - 6, 1, fill="#ffe9a0", opacity=0.9))
    roof = f"M{left - 6} {top} L48 {top - 18 - 2 * level} L{left + width + 6} {top} Z"
    parts.append(path(roof, fill=linear(mix(colour, "#000000", 0.1), dark), stroke="#1a1420", stroke_width=2))
    flag_top = top - 30 - 2 * level
    parts.append(line(f"M48 {top - 16 - 2 * level} L48 {flag_top}", "#2a2230", 2))
    parts.append(path(f"M48 {flag_top} L62 {flag_top + 5} L48 {flag_top + 10} Z", fill=colour))
    return svg(96, 96, *parts)


def die(face):
    pips = {1: [(48, 48)], 6: [(32, 30), (32, 48), (32, 66), (64, 30), (64, 48), (64, 66)]}[face]
    return svg(96, 96, rect(14, 14, 68, 68, 14, fill=linear("#ffffff", "#cfc6d8"), stroke="#3a3050", stroke_width=3),
               *(circle(x, y, 6, fill="#b3202c") for x, y in pips))


def pictures():
    for name, colour in COLOURS.items():
        for level in range(1, TOP_LEVEL + 2):
            yield f"{name}_builing_{level:02d}", house(colour, min(level, TOP_LEVEL))
    yield "monopoly_billboard", svg(96, 96, ellipse(48, 86, 30, 6, fill="#000000", opacity=0.35),
                                    line("M30 84 L30 50 M66 84 L66 50", "#5b4630", 5),
                                    rect(14, 22, 68, 34, 5, fill=linear("#f3e2b8", "#c9ad78"), stroke="#5b4630", stroke_width=3),
                                    rect(24, 33, 48, 4, fill="#5b4630", opacity=0.6), rect(24, 42, 32, 4, fill="#5b4630", opacity=0.6))
    yield "monopoly_temple", svg(96, 96, ellipse(48, 88, 40, 6, fill="#000000", opacity=0.35),
                                 rect(14, 78, 68, 8, fill="#b8a98c"), rect(18, 40, 60, 8, fill="#d8cbb0"),
                                 *(rect(22 + 14 * i, 48, 8, 30, fill=linear("#f4ecd8", "#bba98a")) for i in range(4)),
                                 path("M12 40 L48 16 L84 40 Z", fill=linear("#f0d890", "#c49a3c"), stroke="#6b5420", stroke_width=2),
                                 glow(48, 30, 20, "#fff2a8", 0.6))
    yield "monopoly_boss", svg(96, 96, ellipse(48, 88, 40, 6, fill="#000000", opacity=0.35),
                               path("M16 86 L22 40 L36 52 L48 24 L60 52 L74 40 L80 86 Z", fill=linear("#6a3a8c", "#2a1438"),
                                    stroke="#140a1c", stroke_width=2),
                               circle(40, 62, 5, fill="#ff5a3c"), circle(56, 62, 5, fill="#ff5a3c"), glow(48, 62, 24, "#ff5a3c", 0.4))
    yield "maze_dice16", die(6)
