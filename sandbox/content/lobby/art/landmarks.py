"""The lobby's floating isles, its sky and the surfaces of its entries."""
from theme.art.svg import (GOLD_LINE, INK, at, blur, circle, ellipse, glow, jewel, line, linear, material, metal, path,
                           radial, rect, relief, shadow, spokes, svg)

EDGE = {"stroke": "#0d1128", "stroke_width": 1.2}
WALL = linear("#e9dcc8", "#a99cae", "#5d5a80", to=(1, 0.2))
STONE = linear("#a3a8c4", "#666d94", "#363b5e", to=(1, 0.3))
LAMP = linear("#fff0b0", "#ffa63a")


def pine(x, y, size):
    return at(x, y, path("M0-34L8-19H4L11-8H6L14 2H-14L-6-8H-11L-4-19H-8Z", fill=linear("#4f9a6a", "#17453c", to=(1, 0.4)), **EDGE), scale=size)


def isle(*buildings):
    """180 x 190; the turf's centre is at 90, 122."""
    rock = "M10 122L20 143L36 149L46 168L62 163L76 180L90 188L102 172L118 174L130 154L152 148L170 122Z"
    return svg(
        180, 190,
        path(rock, fill=linear("#7a6470", "#453a5c", "#1d1c3a"), filter=relief(4), **EDGE),
        line("M36 149L42 132M62 163L64 138M90 188L86 160L94 140M118 174L116 146M130 154L140 134", "#191733", 1.2, opacity=0.6),
        ellipse(90, 125, 82, 19, fill="#1f4a3c", **EDGE),
        ellipse(90, 121, 81, 17, fill=radial("#8fc46c", "#4c8f56", "#2f6a4c", at=(0.4, 0.3), reach=0.7)),
        *buildings,
    )


def arch(x, y, width, height, fill):
    return path(f"M{x} {y}v{width / 2 - height}a{width / 2} {width / 2} 0 0 1 {width} 0v{height - width / 2}Z", fill=fill, stroke="#0d1128", stroke_width=0.8)


def pennant(x, y, color="red"):
    return line(f"M{x} {y}v-24", INK, 1.6) + path(f"M{x} {y - 24}q8 0 16 5q-8 3-16 5Z", fill=material(color), stroke=INK, stroke_width=0.7)


def arena():
    def tier(top, across, height, count, width):
        wall = path(f"M{90 - across} {top}a{across} 12 0 0 0 {2 * across} 0v{height}a{across} 12 0 0 1 {-2 * across} 0Z", fill=WALL, **EDGE)
        places = ((i + 0.5) / count * 2 - 1 for i in range(count))
        return wall + "".join(arch(90 + u * across * 0.94 - width / 2, top + height - 5 + 12 * (1 - u * u) ** 0.5, width, height - 11, LAMP) for u in places)

    return isle(
        pennant(46, 56), pennant(90, 48), pennant(132, 56),
        ellipse(90, 90, 62, 12, fill="#cfc0b8", **EDGE),
        tier(90, 62, 30, 7, 10),
        ellipse(90, 58, 54, 12, fill="#e9dcc8", **EDGE), ellipse(90, 59, 46, 8, fill=radial("#ffd27a", "#6b3a2c")),
        tier(58, 54, 28, 7, 8),
        arch(79, 132, 22, 28, "#2a1420"), glow(90, 124, 22, "#ffa63a"),
        path("M81 70h18v22l-9 7l-9-7Z", fill=material("red"), stroke=GOLD_LINE), path(spokes(90, 82, [6, 2.5], 5), fill=material("gold")),
    )


def temple():
    return isle(
        pine(24, 120, 0.9), pine(157, 121, 0.8), glow(90, 30, 34, "#ffe9a0"),
        path("M58 58a32 32 0 0 1 64 0Z", fill=material("gold"), **EDGE), jewel(90, 20, 9, "blue"),
        rect(48, 72, 84, 46, fill=radial("#fff0b0", "#e8832e", "#4a2440", at=(0.5, 0.8), reach=0.75)),
        *(rect(x, 72, 9, 46, fill=WALL, **EDGE) for x in (45, 64, 107, 126)),
        at(90, 96, rect(-9, -13, 18, 26, 2, fill=material("blue"), stroke="#fff2b8", stroke_width=1.5), path(spokes(0, 0, [7, 2], 4), fill="#fff2b8"), turn=8),
        rect(40, 67, 100, 7, fill=WALL, **EDGE), path("M36 68L90 42L144 68Z", fill=WALL, **EDGE), path("M56 64L90 48L124 64Z", fill=material("blue")),
        rect(40, 116, 100, 7, fill=WALL, **EDGE), rect(33, 123, 114, 7, fill=WALL, **EDGE),
    )


def forge():
    return isle(
        pine(26, 118, 1.1),
        rect(112, 34, 20, 60, fill=STONE, **EDGE), rect(109, 29, 26, 8, 1, fill=STONE, **EDGE),
        path("M44 126V82L86 50L136 82V126Z", fill=STONE, **EDGE),
        line("M44 98H66M108 98H136M44 112H66M108 112H136M55 98V112M122 98V112M116 112V126", "#262a48", 1, opacity=0.7),
        path("M32 88L86 38L148 88L138 95L86 54L42 95Z", fill=material("red"), **EDGE),
        circle(87, 73, 7, fill=LAMP, **EDGE), line("M87 66V80M80 73H94", INK, 1.2),
        arch(67, 127, 40, 40, radial("#fff6c8", "#ff9a2a", "#a02c10", at=(0.5, 0.85), reach=0.8)), glow(87, 120, 40, "#ff8a2a", 0.6),
        path("M70 109H104Q102 115 93 116V122L98 128H77L82 122V116Q73 115 70 109Z", fill="#1a1626"),
        rect(138, 110, 17, 19, 4, fill=material("wood"), **EDGE), line("M138 115H155M138 124H155", INK, 1),
    )


def portal():
    runes = "".join(at(90, 72, line("M-2-49l4 3l-4 3", "#9ff5ff", 1.5), turn=turn) for turn in range(-120, 121, 30))
    crystal = path("M0 0L-7-16L0-32L7-16Z", fill=material("purple"), **EDGE)
    return isle(
        glow(90, 72, 70, "#b070ff", 0.7),
        circle(90, 72, 46, fill=radial("#ffffff", (0.25, "#d9a8ff"), (0.7, "#6a2cc8"), "#23104e")),
        circle(90, 72, 46, fill="none", stroke="#0d1128", stroke_width=17), circle(90, 72, 46, fill="none", stroke=STONE, stroke_width=14.5),
        runes, jewel(90, 22, 11, "purple"),
        rect(60, 113, 60, 9, 1, fill=STONE, **EDGE), rect(50, 121, 80, 9, 1, fill=STONE, **EDGE),
        at(30, 124, crystal, turn=-14), at(42, 128, crystal, turn=12, scale=0.6), at(150, 124, crystal, turn=14, scale=0.9),
    )


def medallion(size, color):
    middle = size / 2
    return svg(
        size, size,
        circle(middle, middle, middle - 4, fill=metal(), stroke=INK, stroke_width=1.2, filter=shadow()),
        circle(middle, middle, middle * 0.87 - 4, fill=radial(*color, at=(0.5, 0.3), reach=0.75), stroke=INK, stroke_width=1),
    )


def flag(colors, to):
    stripes = [(index / 3 + edge / 3, color) for index, color in enumerate(colors) for edge in (0, 1)]
    return svg(48, 32, rect(1, 1, 46, 30, 3, fill=linear(*stripes, to=to), stroke=GOLD_LINE, stroke_width=1.5))


def pictures():
    yield from {"lobby_arena": arena(), "lobby_temple": temple(), "lobby_forge": forge(), "lobby_portal": portal()}.items()
    yield "lobby_medallion", medallion(76, ("#3f5da8", "#101a3a"))
    yield "lobby_medallion_red", medallion(140, ("#e0553c", "#5a0e18"))
    puffs = ((150, 56, 110, 14), (120, 44, 56, 16), (190, 46, 50, 12))
    yield "lobby_cloud", svg(300, 100, *(ellipse(*puff, fill="#e6c4c8", opacity=0.3, filter=blur(6)) for puff in puffs))
    yield "lobby_bird", svg(28, 14, path("M1 4Q8 0 14 8Q20 0 27 4Q19 4 14 13Q9 4 1 4Z", fill="#11142c"))
    yield "lobby_gateway", svg(
        130, 330,
        path("M5 325V68a60 60 0 0 1 120 0V325Z", fill=linear("#6a3cc0", "#27195e", "#0e1230"), stroke=metal(), stroke_width=5, filter=shadow()),
        line("M15 315V68a50 50 0 0 1 100 0V315Z", GOLD_LINE, 1, opacity=0.6), glow(65, 125, 62, "#d9a8ff"), jewel(65, 12, 11, "purple"),
    )
    yield "germany_icon", flag(("#111111", "#dd0000", "#ffce00"), (0, 1))
    yield "france_icon", flag(("#0055a4", "#ffffff", "#ef4135"), (1, 0))
    yield "russia_icon", flag(("#ffffff", "#0039a6", "#d52b1e"), (0, 1))
