"""The guild banners of configs/GuildFlagDef.xml: a pennant on a pole, each in colours of its own, with a device."""
from theme.art.svg import *

# Field, border and device colour of each banner id; ids past the list repeat it.
COLOURS = [
    ("#5b6b8c", "#c9d3e8", "#eef2fa"),
    ("#a8322d", "#f0c36a", "#ffe9b0"),
    ("#2f6e3b", "#d9e8a0", "#f4ffd8"),
    ("#2c4f9a", "#e0b860", "#fff2c4"),
    ("#6b2f8a", "#e6b3ff", "#fbe8ff"),
    ("#1d6a72", "#9fe7e4", "#e4fffd"),
    ("#8a5a1d", "#f5d38a", "#fff4d6"),
    ("#3a3a46", "#e0503a", "#ffb4a0"),
    ("#b0472a", "#2a2030", "#ffd7a0"),
    ("#254a2e", "#e0b860", "#fff2c4"),
    ("#7a1f45", "#f1a7c6", "#ffe4f0"),
    ("#33507a", "#a9d1ff", "#e8f4ff"),
    ("#5a5a2a", "#ede49a", "#fffbd8"),
]
DEVICES = ["star", "sword", "crown", "tower", "moon", "wave", "sun"]


def device(kind, colour):
    if kind == "star":
        return path("M64 40 L70 56 L87 56 L73 66 L78 83 L64 73 L50 83 L55 66 L41 56 L58 56 Z", fill=colour)
    if kind == "sword":
        return group(rect(61, 34, 6, 40, fill=colour), rect(52, 72, 24, 5, fill=colour), rect(61, 76, 6, 12, fill=colour))
    if kind == "crown":
        return path("M44 80 L44 52 L54 64 L64 44 L74 64 L84 52 L84 80 Z", fill=colour)
    if kind == "tower":
        return path("M50 86 L50 50 L54 50 L54 44 L60 44 L60 50 L68 50 L68 44 L74 44 L74 50 L78 50 L78 86 Z", fill=colour)
    if kind == "moon":
        return path("M70 40 A24 24 0 1 0 70 88 A18 18 0 1 1 70 40 Z", fill=colour)
    if kind == "wave":
        return line("M42 56 Q53 46 64 56 T86 56 M42 72 Q53 62 64 72 T86 72", colour, 6)
    return group(circle(64, 64, 14, fill=colour), spokes(64, 64, (18, 26), 8))


def banner(index):
    field, border, mark = COLOURS[index % len(COLOURS)]
    cloth = "M28 20 L104 20 L104 96 L66 118 L28 96 Z"
    return svg(128, 128,
               rect(20, 10, 6, 114, 3, fill=linear("#e8d3a0", "#7a5a2a")),
               circle(23, 10, 6, fill=metal("gold")),
               path(cloth, fill=linear(mix(field, "#ffffff", 0.15), field), stroke=border, stroke_width=5),
               path(cloth, fill="none", stroke="#00000040", stroke_width=1),
               device(DEVICES[index % len(DEVICES)], mark))


def pictures():
    for index in range(13):
        yield f"legion_flag_icon_{index:02d}", banner(index)
