"""Creature portraits: a figure and a palette each."""
from .figures import *

SHOULDERS = whole("0,130 40,140 78,178 98,225 100,270! 0,270!")
FUR = whole("0,100 52,110 72,150! 62,150! 88,195! 76,192! 100,240! 100,270! 0,270!")
ROBE = whole("0,130 44,148 76,180 90,270! 0,270!")


def fangs(x, y, length):
    return small(pair(f"{x - 3},{y}! {x + 3},{y}! {x},{y + length}!"), BONE)


def wolf(p):
    return [
        solid(FUR, darker(p.skin)),
        solid(whole("0,150 40,150 46,190! 34,186! 30,222! 18,212! 0,250!"), p.trim),
        solid(pair("16,66! 34,36 52,22! 60,56 50,90!"), p.skin),
        flat(pair("28,66! 48,38! 51,60 46,78!"), opacity=0.6),
        solid(whole("0,54 30,58 50,82 68,116! 56,114! 64,140! 48,134! 44,156! 22,160 0,172"), p.skin),
        solid(pair("14,112! 36,114 54,122! 42,128! 42,148! 18,152!"), p.trim, 3),
        flat(whole("0,150 18,146! 14,172 0,178"), "#3a0d14"),
        fangs(11, 153, 15),
        solid(whole("0,84 10,100 14,122 24,146 14,158 0,153!"), paler(p.skin, 0.25), 4),
        small(whole("0,130 13,131 9,142 0,147"), "#1c1822"),
        eyes(25, 100, p.light),
        strokes("M8 92L16 74M20 88L40 80"),
    ]


def dragon(p):
    return [
        solid(pair("40,200! 56,110 96,58! 110,200!"), darker(p.trim, 0.45)),
        strokes("M96 60L70 190M96 60L92 190"),
        solid(whole("0,110 36,120 36,180 64,230 70,270! 0,270!"), darker(p.skin, 0.2)),
        *(
            solid(whole(f"0,{y} {w},{y - 5}! {w},{y + 12}! 0,{y + 22}!"), p.trim, 3)
            for y, w in ((236, 30), (216, 25), (196, 21), (176, 18))
        ),
        solid(pair("16,68! 34,46 40,10! 58,44 40,84!"), BONE, 4),
        solid(pair("36,84! 76,72! 58,96! 76,106! 54,116! 62,136! 30,130!"), p.trim, 3),
        solid(whole("0,52! 14,64! 36,62 50,100! 40,124 26,140 22,174 0,182"), p.skin),
        lit(whole("0,160 19,150! 13,170 0,173"), p.light),
        fangs(14, 154, 14),
        fangs(5, 158, 8),
        solid(whole("0,92 10,106 15,128 25,148 14,160 0,158"), paler(p.skin, 0.15), 4),
        flat(pair("6,146! 15,138! 13,148")),
        eyes(26, 105, p.light),
        small(pair("8,102! 26,86 52,82! 34,96"), darker(p.skin)),
        small(whole("0,58! 7,76! 0,92!"), p.trim),
    ]


def owl(p):
    feathers = "".join(f"M{x} {y}l7 9l7 -9" for y in (178, 198, 218, 238) for x in range(y // 20 % 2 * 9 - 7, 36, 18))
    return [
        solid(whole("0,120 56,130 70,200 60,270! 0,270!"), p.trim),
        strokes(feathers, darker(p.skin), 2.2),
        solid(pair("44,132! 84,160 96,230 84,270! 56,260! 44,200"), darker(p.skin, 0.2)),
        strokes("M62 180Q60 220 70 256M76 184Q76 220 82 250"),
        solid(whole("0,52 30,52 68,26! 62,70 70,116 46,156 0,170"), p.skin),
        solid(pair("2,104! 20,74 56,74 62,118 36,146 2,138!"), p.trim, 4),
        *(
            flat(disc(x, 106, 18))
            + lit(disc(x, 106, 14), p.light)
            + flat(disc(x, 106, 8))
            + flat(disc(x - 3, 102, 2.5), "#ffffff")
            for x in (-29, 29)
        ),
        solid(whole("0,66 30,66 66,48! 50,86 22,94 0,112!"), darker(p.skin, 0.25), 3),
        small(whole("0,108 11,118 0,150!"), GOLD),
    ]


def skull(p):
    return [
        solid(whole("0,58 40,58 44,84 44,116! 28,128! 25,158 0,168"), BONE),
        flat(pair("6,104 12,88! 36,92 34,114 14,114")),
        lit(disc(-21, 102, 4.5) + disc(21, 102, 4.5), p.light),
        flat(whole("0,112! 7,130! 0,127!")),
        strokes("M0 138V154M7 138V153M14 137V151M0 146Q14 146 24 139M28 126L36 120", opacity=0.8),
    ]


def lich(p):
    return [
        solid(pair("20,170! 52,120 84,78! 82,140 70,190!"), p.trim),
        solid(ROBE, p.skin),
        solid(whole("0,190! 30,156! 40,166! 14,220 12,270! 0,270!"), darker(p.trim)),
        *skull(p),
        solid(whole("0,22! 11,54! 26,30! 30,58! 50,38! 42,80! 0,72"), GOLD, 3),
        lit(spokes(0, 60, [7], 4), p.light),
        jewel(0, 204, 13, "purple"),
    ]


def golem(p):
    return [
        solid(whole("0,140! 60,140! 76,270! 0,270!"), darker(p.skin, 0.25)),
        solid(pair("44,150! 62,112! 92,120! 104,190! 76,214! 50,196!"), p.skin),
        small(pair("64,122! 70,76! 82,98! 82,126!"), p.trim),
        small(whole("0,24! 13,44! 10,64! 0,64!"), p.trim),
        solid(whole("0,54! 30,56! 44,78! 42,130! 0,140!"), p.skin),
        solid(whole("0,132! 22,132! 28,122! 46,120! 40,158! 20,170! 0,170!"), darker(p.skin, 0.12), 5),
        flat(whole("0,96! 38,88! 34,112! 0,110!"), opacity=0.85),
        lit(pair("10,102! 30,98! 28,107! 11,107!"), p.light),
        solid(whole("0,82! 46,72! 46,90! 8,100! 7,120! 0,122!"), paler(p.skin, 0.12), 4),
        lit(spokes(0, 212, [22, 8], 4), p.light),
        strokes("M16 212L34 224L38 250M70 150L82 168L76 190", p.light, 2, 0.8),
        strokes("M20 58L24 70L18 76M20 146L26 160"),
    ]


def treant(p):
    leaves = ((-62, 48, 30), (62, 48, 30), (-30, 24, 30), (30, 24, 30), (0, 34, 26), (-84, 84, 20), (84, 84, 20))
    return [
        *(solid(spokes(x, y, [r, r * 0.8], 9), p.trim) for x, y, r in leaves),
        solid(pair("36,200! 70,170 74,120! 84,160! 100,140! 92,190 50,240!"), darker(p.skin, 0.2)),
        solid(whole("0,64! 12,36! 20,66! 40,56 56,30! 54,66! 76,60! 46,92 46,170 56,230 80,270! 0,270!"), p.skin),
        strokes("M34 120Q30 170 42 250M12 76L8 92M28 72L26 88M22 200Q20 230 28 256", width=2.2),
        eyes(22, 106, p.light, 1.1),
        solid(whole("0,146 24,140 34,170! 24,168! 22,204! 12,192! 0,228!"), p.trim, 4),
        flat(whole("0,146 8,150! 18,146! 14,162! 6,158! 0,164!")),
        solid(whole("0,96 6,104 12,136! 0,140"), p.skin, 3),
    ]


def pauldrons(color, edge):
    return [
        solid(pair("36,176! 60,154 92,168 102,222! 66,214 44,200"), color),
        strokes("M46 194Q70 206 99 212", edge, 3.5, 1),
    ]


def knight(p):
    return [
        solid(whole("0,6! 16,14 24,40 10,64! 0,64!"), p.trim),
        solid(SHOULDERS, darker(p.skin, 0.25)),
        solid(whole("0,180 34,174! 30,270! 0,270!"), p.trim),
        small(spokes(0, 222, [22, 7], 4), GOLD),
        *pauldrons(p.skin, GOLD),
        solid(pair("38,96! 52,64 76,44! 72,70! 64,74! 68,88! 58,92! 58,104! 40,116!"), GOLD, 3),
        solid(whole("0,48 36,52 44,96 42,148! 0,176!"), p.skin),
        flat(whole("0,104! 36,94! 34,110! 6,117! 5,158! 0,160!")),
        lit(pair("11,108! 28,103! 26,108! 12,111!"), p.light),
        small(whole("0,46! 6,52! 5,92! 41,84! 41,92! 0,104!"), GOLD),
        strokes("M16 130V148M23 128V144M30 126V140", width=2.4, opacity=0.8),
    ]


def orc(p):
    return [
        solid(SHOULDERS, darker(p.skin, 0.15)),
        small(pair("62,168! 80,122! 82,172!"), BONE),
        *pauldrons(p.trim, STEEL),
        strokes("M0 214Q24 208 36 182", LEATHER, 4, 1),
        fangs(0, 212, 22),
        fangs(16, 207, 17),
        solid(pair("38,96! 82,74! 66,112 42,126!"), p.skin, 4),
        solid(whole("0,52 36,54 44,100 54,146 32,174 0,176"), p.skin),
        solid(whole("0,20! 8,34! 16,28! 14,60 0,76!"), "#241c22", 3),
        eyes(21, 104, p.light, 0.85),
        small(whole("0,100! 20,88 42,84! 38,96! 8,105!"), darker(p.skin, 0.3)),
        solid(whole("0,108 8,110 19,128 0,133"), p.skin, 3),
        flat(pair("4,128 12,123 12,129")),
        flat(whole("0,140 22,140 33,152! 0,151")),
        small(pair("17,152! 24,138 31,118! 35,140 29,155!"), BONE),
        fangs(7, 151, -8),
        strokes("M28 116L40 112M30 122L42 119", p.trim, 3, 0.9),
    ]


def spider(p):
    legs = (
        "30,130! 56,56! 86,96! 92,150! 78,100! 60,78! 42,140!",
        "34,146! 76,118! 98,190! 72,136! 40,160!",
        "30,160! 72,160! 80,246! 62,176! 28,174!",
        "20,100! 40,20! 76,44! 46,36! 32,108!",
    )
    return [
        strokes(
            "M0 0V90M0 100L96 0M0 100L96 100M0 100L96 220M0 14Q36 40 66 30Q66 70 90 100Q66 140 70 188",
            "#ffffff",
            0.8,
            0.35,
        ),
        *(solid(pair(leg), darker(p.skin, 0.15), 3) for leg in legs),
        solid(whole("0,36 44,40 52,100 30,130 0,132"), p.skin, 10),
        small(whole("0,48! 14,54! 4,72! 14,90! 0,96!"), p.trim),
        small(pair("6,176! 22,176! 22,200 6,218! 12,196"), BONE),
        solid(whole("0,98 34,102 44,144 24,174 0,174"), p.skin),
        solid(pair("2,152 24,150 26,184 4,188"), p.trim, 4),
        *(
            flat(disc(s * x, y, r + 2.5)) + lit(disc(s * x, y, r), p.light)
            for s in (-1, 1)
            for x, y, r in ((11, 134, 7), (28, 128, 4), (19, 116, 3.5), (6, 116, 2.5))
        ),
    ]


def serpent(p):
    return [
        solid(whole("0,214 80,206 100,250 80,276 0,276"), darker(p.skin, 0.25)),
        solid(whole("0,40 46,44 84,96 62,160 28,196 30,250! 0,256"), p.skin, 10),
        solid(pair("26,84 54,72 68,104 50,150 24,176"), p.trim, 4),
        flat(pair("50,96! 58,114! 47,134! 41,114!"), opacity=0.7),
        solid(whole("0,120 22,120 18,190 22,252! 0,256"), paler(p.trim), 5),
        strokes("".join(f"M0 {y + 3}Q10 {y + 3} 18 {y}" for y in range(170, 250, 12))),
        solid(whole("0,110 28,108! 20,150 0,162"), "#5a1424", 3),
        fangs(15, 120, 24),
        strokes("M0 140V168L6 180", "#e8485a", 2.6, 1),
        solid(whole("0,58 26,60 40,96 26,120 0,128"), p.skin, 5),
        eyes(21, 94, p.light, 0.9),
        flat(pair("4,114 9,110 8,117")),
        small(whole("0,64! 8,78! 0,96!"), p.trim),
    ]


def minotaur(p):
    return [
        solid(FUR, darker(p.skin, 0.25)),
        strokes("M70 176L0 246", LEATHER, 11, 1),
        jewel(0, 240, 14, "red"),
        solid(pair("28,66! 62,66 70,46 62,16! 92,46 80,86 36,90!"), BONE, 5),
        solid(pair("38,94! 62,90 76,104! 56,116 38,110!"), p.skin, 3),
        solid(whole("0,54 38,58 48,100 32,136 28,168 0,174"), p.skin),
        solid(whole("0,46 24,50 30,76! 16,72! 12,90! 0,80!"), p.trim, 4),
        solid(whole("0,128 26,128 34,160 18,174 0,174"), paler(p.skin, 0.3), 5),
        flat(pair("7,150 14,140 22,146 14,155")),
        line("M-9 153A13 13 0 1 0 9 153", VOID, 6),
        line("M-9 153A13 13 0 1 0 9 153", GOLD, 3.6),
        eyes(25, 104, p.light, 0.85),
    ]


def wraith(p):
    return [
        solid(whole("0,120 50,140 84,176 98,240! 78,222! 72,266! 50,240! 36,276! 0,270"), darker(p.skin, 0.2)),
        strokes("M30 180Q42 210 38 244M56 176Q68 196 68 226", width=2.5),
        solid(whole("0,22! 34,44 58,104 58,150 24,176 0,196!"), p.skin, 9),
        small(whole("0,58! 26,78 42,124 24,156 0,176!"), p.trim),
        flat(whole("0,64! 23,82 37,124 21,152 0,169!")),
        eyes(15, 112, p.light, 0.9),
        glow(0, 222, 44, p.light),
        lit(whole("0,196! 6,212 16,228 0,244"), p.light),
        small(pair("10,246! 24,232 26,210! 32,228! 37,216! 38,240 26,256!"), BONE),
    ]


def imp(p):
    return [
        solid(pair("30,190! 56,130 92,112! 104,200! 84,182! 74,208! 58,192!"), p.trim),
        solid(whole("0,150 26,160 54,196 56,270! 0,270!"), darker(p.skin, 0.15)),
        strokes("M0 196V240M2 222Q22 230 38 214"),
        solid(pair("14,72! 24,48 18,22! 44,46 36,82!"), "#3a2c38", 3),
        solid(pair("36,96! 88,70! 70,112 38,128!"), p.skin, 4),
        flat(pair("46,102! 76,84! 62,110 46,118!"), opacity=0.4),
        solid(whole("0,58 40,60 48,112 30,150 0,178!"), p.skin),
        eyes(21, 104, p.light, 1.25),
        strokes("M6 98L36 82M2 122L6 120", width=3),
        flat(whole("0,138 20,136 33,124! 22,152 0,160")),
        fangs(17, 135, 12),
        fangs(6, 138, 8),
    ]


def bear(p):
    return [
        solid(FUR, darker(p.skin, 0.2)),
        solid(whole("0,206! 44,176! 34,210 0,236!"), p.trim, 4),
        *(solid(disc(x, 60, 18), p.skin, 4) + flat(disc(x, 62, 9), opacity=0.5) for x in (-44, 44)),
        solid(whole("0,50 42,54 58,96 68,126! 58,128! 60,146! 30,168 0,176"), p.skin, 9),
        flat(whole("0,146 20,144! 16,172 0,176"), "#3a0d14"),
        fangs(12, 150, 13),
        solid(whole("0,104 14,108 30,142 16,156 0,150!"), p.trim, 5),
        small(whole("0,120 17,121 11,135 0,139"), "#1c1822"),
        eyes(26, 100, p.light, 0.7),
        strokes("M0 64V86M10 68L14 82M44 108L54 116", p.light, 2.5, 0.75),
    ]


def watcher(p):
    stalks = ((30, 26), (68, 48), (80, 150))
    return [
        *(
            solid(
                pair(f"{x},150! {x + 24},190 {x + 4},220 {x + 30},262! {x - 14},226 {x + 4},190 {x - 16},156!"),
                darker(p.skin, 0.25),
                4,
            )
            for x in (40, 14)
        ),
        *(strokes(f"M20 100Q{x} 100 {x} {y}", darker(p.skin, 0.3), 7, 1) for x, y in stalks),
        *(small(disc(s * x, y, 10), p.skin) + lit(disc(s * x, y, 4), p.light) for s in (-1, 1) for x, y in stalks),
        solid(disc(0, 112, 60), p.skin, 12),
        solid(whole("0,66 28,70 46,100! 28,126 0,128"), BONE, 5),
        lit(disc(0, 98, 19), p.light),
        flat(disc(0, 98, 17), p.trim, 0.6),
        flat(whole("0,80! 9,98 0,116!")),
        flat(whole("0,142 22,140 38,130! 24,160 0,164")),
        *(fangs(x, 141 - x / 5, 11) for x in (5, 15, 25)),
    ]


def griffin(p):
    return [
        *(
            solid(pair(f"30,220! 50,{y + 50} {x},{y}! {x + 10},{y + 60} 70,240!"), darker(p.trim, k), 4)
            for x, y, k in ((72, 40, 0.4), (90, 74, 0.25), (100, 120, 0.1))
        ),
        solid(whole("0,160 50,170 70,270! 0,270!"), p.trim),
        solid(whole("0,100 44,110 60,180! 46,174! 46,210! 30,198! 22,232! 10,218! 0,246!"), darker(p.skin, 0.12)),
        solid(whole("0,36! 10,56! 26,54 52,34! 46,72 52,110 56,140! 40,136! 34,164! 0,160"), p.skin),
        eyes(25, 100, p.light),
        solid(whole("0,100 10,104 24,128! 12,146 0,176!"), GOLD, 5),
        flat(pair("5,120 10,116 10,124")),
        small(pair("6,102! 24,86 48,80! 32,94"), darker(p.skin, 0.3)),
    ]


def stag(p):
    return [
        solid(pair("12,72! 30,50 26,14! 38,42! 54,34 52,6! 64,32! 88,18! 70,46! 92,52! 52,54 26,80!"), BONE, 3),
        solid(whole("0,120 30,124 38,190 72,230 76,270! 0,270!"), darker(p.skin, 0.15)),
        solid(whole("0,160 28,160 32,206! 20,202! 16,236! 0,254!"), p.trim, 5),
        solid(pair("28,88! 52,70 78,76! 58,102 30,104!"), p.skin, 3),
        flat(pair("38,92! 54,80 68,80! 54,96"), p.trim, 0.7),
        solid(whole("0,62 30,64 40,104 22,136 17,170 0,176"), p.skin),
        solid(whole("0,136 13,140 17,168 0,178"), p.trim, 3),
        small(whole("0,152 12,153 8,164 0,168"), "#1c1822"),
        eyes(22, 108, p.light, 0.8),
        lit(spokes(0, 86, [11, 3], 4), p.light),
    ]


# name: figure, then the colours of its skin, trim, light and sky
CREATURES = {
    "knight": (knight, STEEL, "#2f5fb8", "#8fd8ff", "#3a5c9c"),
    "wolf": (wolf, "#6f7a90", "#d5dbe6", "#ffd54a", "#27506a"),
    "orc": (orc, "#6a9440", "#7a3024", "#ffcf40", "#8a4424"),
    "lich": (lich, "#34265a", "#6a3aa0", "#6dffc8", "#2a2450"),
    "griffin": (griffin, "#ece6d8", "#a8702e", "#ffc23a", "#4a84bc"),
    "treant": (treant, "#76522e", "#4a9438", "#d6ff6a", "#2a6244"),
    "dragon": (dragon, "#b8322a", "#e09a44", "#ffc23a", "#6e2418"),
    "wraith": (wraith, "#3c5468", "#8aa8b8", "#6de8ff", "#16303e"),
    "golem": (golem, "#7c7c88", "#58b8e8", "#62d8ff", "#384468"),
    "owl": (owl, "#7c5634", "#dcc49a", "#ffb62e", "#283868"),
    "minotaur": (minotaur, "#70442a", "#2c1e1c", "#ff6a3a", "#84582c"),
    "spider": (spider, "#3c3050", "#b8323c", "#ff5a5a", "#3c2c52"),
    "bear": (bear, "#6a4428", "#c49c6c", "#7fe8ff", "#34583c"),
    "stag": (stag, "#a87444", "#eee0c4", "#9dffb0", "#22605a"),
    "imp": (imp, "#cc4834", "#5a1c30", "#ffe24a", "#5a1c3a"),
    "serpent": (serpent, "#2e8a58", "#d8c050", "#ffe24a", "#246058"),
    "watcher": (watcher, "#84489c", "#1c8a50", "#9dff6a", "#30205a"),
    "dread_knight": (knight, "#484458", "#8a1c28", "#ff4a3a", "#4a1824"),
    "ember_hound": (wolf, "#3c2c30", "#d8682c", "#ff9a2a", "#7a2814"),
    "ogre": (orc, "#5c84a8", "#4c4038", "#ff7a4a", "#2c4460"),
    "bone_king": (lich, "#5a1820", "#2c2430", "#ff8a3a", "#54301c"),
    "phoenix": (griffin, "#f08a2a", "#cc3020", "#fff08a", "#842c1c"),
    "autumn_elder": (treant, "#58443c", "#d8742a", "#ffd86a", "#6c4428"),
    "frost_drake": (dragon, "#5c9cd8", "#d4ecf8", "#a8f4ff", "#24487c"),
    "banshee": (wraith, "#c4c0dc", "#7a54b8", "#e08aff", "#3c2860"),
    "magma_golem": (golem, "#443638", "#f07a24", "#ff8a2a", "#6a2014"),
    "snow_owl": (owl, "#b4c4dc", "#f4f4f8", "#5ad0ff", "#3c5c8c"),
    "marsh_weaver": (spider, "#44582c", "#d8c03a", "#c4ff4a", "#284434"),
    "ice_bear": (bear, "#c8d4e4", "#f4f0e4", "#3ab8ff", "#2c6088"),
    "moon_hart": (stag, "#8890cc", "#eceaff", "#c8e4ff", "#28285c"),
    "void_wyrm": (dragon, "#443468", "#a058d0", "#ff7af0", "#24143c"),
    "sand_viper": (serpent, "#c8984c", "#8a3424", "#6affd8", "#8c5c34"),
}


def pictures():
    for name, (figure, *colors) in CREATURES.items():
        palette = Palette(*colors)
        yield f"creature_{name}", portrait(name, palette, figure(palette))
