"""Hero portraits: one face, dressed from a small wardrobe."""
from .creatures import pauldrons
from .figures import *

LONG_HAIR = whole("0,46 40,48 52,100 52,160 64,206! 30,196 0,190")
PARTED = whole("0,46 34,48 46,84 42,136! 33,100 20,80 0,68!")
CROPPED = whole("0,42! 12,48! 24,44! 42,60 40,106! 32,84! 20,76! 12,82! 0,74!")
HOOD = whole("0,26! 36,44 58,104 58,150 30,180 0,190")
HOOD_BRIM = whole("0,30! 34,46 52,104 46,152! 36,104 22,80 0,72!")


def face(p, jaw=28, ears=0):
    eye = pair("7,109! 15,100 26,106! 17,113")
    return [
        solid(whole("0,140 16,140! 17,172 26,182! 0,204!"), darker(p.skin, 0.2), 4),
        solid(pair(f"31,104! {42 + ears},{94 - ears}{'!' * bool(ears)} 41,120 31,126!"), p.skin, 2),
        solid(whole(f"0,56 33,58 37,104 {jaw + 3},138 {jaw - 14},160 0,164"), p.skin, 5),
        flat(pair("5,106 14,95 30,102 20,116"), darker(p.skin, 0.5), 0.3),
        flat(eye, "#f6f0e6"),
        *(
            flat(disc(x, 107, 4), darker(p.light, 0.3))
            + flat(disc(x, 107, 1.9))
            + flat(disc(x - 1.4, 105.6, 1), "#ffffff")
            for x in (-16, 16)
        ),
        strokes("M7 109Q14 100 27 105.5", width=2, opacity=0.9),
        flat(pair("5,100! 17,92 30,96! 18,96"), darker(p.trim, 0.45)),
        flat("M2 108L7 128L0 132Z", darker(p.skin, 0.5), 0.4),
        strokes("M0 132Q4 132 6 129", width=1.3),
        flat(whole("0,141 4,139 11,143! 5,149 0,149"), mix(p.skin, "#9c2c34", 0.5)),
        strokes("M0 144Q6 144 11 143", width=1.2),
    ]


def beard(p, tip):
    return [
        solid(whole(f"0,152 14,150 26,134 35,112! 38,150 20,{tip - 14} 0,{tip}!"), p.trim, 5),
        small(whole("0,134 12,134 24,152! 10,143 0,142"), p.trim),
    ]


def dress(color, edge=GOLD):
    return [solid(whole("0,166 36,168 78,190 92,270! 0,270!"), color), strokes("M28 174Q20 206 0 218V256", edge, 4, 1)]


def circlet(color):
    return [small(whole("0,78! 20,76 38,72! 38,78! 18,82 0,90!"), GOLD), jewel(0, 81, 8, color)]


def paladin(p):
    return [
        *dress(STEEL),
        *pauldrons(STEEL, GOLD),
        *face(p, 31),
        solid(CROPPED, p.trim, 4),
        *circlet("blue"),
        jewel(0, 222, 14, "blue"),
    ]


def sorceress(p):
    return [
        solid(pair("24,190! 56,140 82,110! 78,170 64,200!"), "#3c2068"),
        solid(LONG_HAIR, darker(p.trim, 0.2)),
        *dress("#6a34a8"),
        *face(p, 24),
        solid(PARTED, p.trim, 4),
        *circlet("purple"),
        glow(0, 232, 42, p.light),
        lit(disc(0, 232, 12), p.light),
    ]


def ranger(p):
    return [
        solid(HOOD, "#24542c"),
        *dress("#3c6c34", LEATHER),
        *face(p, 25, 20),
        solid(PARTED, p.trim, 4),
        solid(whole("0,28! 32,44 48,92! 26,64 0,62!"), "#3c7c3c", 4),
        line("M-66 190L50 262", LEATHER, 11),
        jewel(0, 214, 11, "green"),
    ]


def warlord(p):
    return [
        *dress("#5c2c20", STEEL),
        small(pair("62,168! 84,120! 84,174!"), BONE),
        *pauldrons("#4c4850", "#b8322a"),
        *face(p, 36, 14),
        small(pair("12,148! 19,126! 21,150!"), BONE),
        strokes("M16 116L19 128M24 114L27 124", "#b8322a", 3, 0.9),
        solid(pair("30,62! 56,56 58,20! 76,58 38,84!"), BONE, 4),
        solid(whole("0,42 36,46 42,96! 10,88! 0,104!"), "#5c5a66", 5),
    ]


def wizard(p):
    return [
        solid(LONG_HAIR, darker(p.trim, 0.2)),
        *dress("#28448c"),
        *face(p),
        *beard(p, 226),
        solid(whole("0,0! 14,30 36,74! 0,80"), "#28448c"),
        solid(whole("0,66 40,66 80,88! 40,90 0,86"), "#203670", 4),
        small(whole("0,60 30,58! 34,69! 0,71"), GOLD),
        lit(spokes(0, 40, [9, 3], 4), p.light),
    ]


def necromancer(p):
    return [
        solid(HOOD, "#1c1830"),
        *dress("#2c2444", "#58d8a0"),
        *pauldrons(BONE, VOID),
        *face(p, 23),
        solid(HOOD_BRIM, "#342a54", 5),
        lit(disc(-16, 107, 3) + disc(16, 107, 3), p.light),
        strokes("M16 115V132", width=2),
        jewel(0, 218, 13, "green"),
    ]


def thane(p):
    return [
        *dress("#7c3424"),
        *pauldrons("#a9703c", GOLD),
        *face(p, 34),
        *beard(p, 216),
        small(whole("0,186! 13,185! 11,195! 0,196!"), GOLD),
        solid(whole("0,42 38,46 42,92! 0,88"), STEEL, 6),
        small(whole("0,34! 9,70! 24,48! 27,74! 46,60! 43,94! 0,90"), GOLD),
        jewel(0, 78, 8, "red"),
    ]


def priestess(p):
    return [
        path(spokes(0, 96, [88, 60, 72, 60], 12), fill=GOLD, opacity=0.7),
        solid(LONG_HAIR, darker(p.trim, 0.1)),
        *dress("#ece4d4"),
        *face(p, 24),
        solid(PARTED, p.trim, 4),
        *circlet("teal"),
        small(spokes(0, 224, [20, 8], 8), GOLD),
    ]


def valkyrie(p):
    """A shield maiden in a winged helm, her braids over her shoulders."""
    return [
        solid(LONG_HAIR, darker(p.trim, 0.15)),
        *dress("#34507c", GOLD),
        *pauldrons(STEEL, GOLD),
        *face(p, 25),
        solid(whole("0,40! 30,44 42,78 40,100! 34,78 20,64 0,62!"), STEEL, 5),
        solid(pair("38,70! 60,40 88,22 76,50 92,46 70,74 48,92!"), "#f2eee6", 4),
        small(whole("0,38! 8,40! 8,66! 0,68!"), GOLD),
        jewel(0, 52, 7, "blue"),
        jewel(0, 220, 13, "blue"),
    ]


def guide_girl(p):
    """The player's own face until they choose another: a traveller whose long red hair falls past her cheeks, so that
    she reads as a woman where only her head is drawn, unlike any hero."""
    return [
        solid(LONG_HAIR, darker(p.trim, 0.15), 4),
        *dress("#2c6c74", LEATHER),
        solid(pair("40,170! 74,184 88,240! 60,222"), "#8a5a2c", 5),
        *face(p, 24),
        solid(PARTED, p.trim, 4),
        small(whole("0,52! 30,54 40,66! 30,64 0,62!"), "#e8c060"),
        small(spokes(0, 206, [10, 5], 6), "#e8c060"),
    ]


def guide_boy(p):
    """The same, for a player who is a man: a young traveller in a hooded coat."""
    return [
        *dress("#7c5430", LEATHER),
        solid(pair("38,168! 66,176 84,236! 56,220"), "#4c6c9c", 5),
        *face(p, 33),
        solid(CROPPED, p.trim, 4),
        strokes("M-30 176Q0 196 30 176", "#e8c060", 3, 1),
        small(spokes(0, 206, [10, 5], 6), "#e8c060"),
    ]


def guide_sister(p):
    """The sister who leads a newcomer through the first hour, hooded in blue: no hero wears her face."""
    return [
        solid(HOOD, "#34508c", 4),
        *dress("#e4e8f0", "#6c8cc8"),
        *face(p, 26),
        solid(HOOD_BRIM, "#5c78b8", 4),
        small(spokes(0, 214, [14, 6], 8), GOLD),
    ]


# The guides, who stand for a player who has chosen no face of their own, in the same colours as the heroes; and the
# sister who speaks to them.
GUIDES = {
    "guide_girl": (guide_girl, "#f2cdb4", "#c4441c", "#7ad8c0", "#6c4428"),
    "guide_boy": (guide_boy, "#e0b08c", "#4a3424", "#8cc8ff", "#3c5c4c"),
    "guide_sister": (guide_sister, "#e8bc98", "#6c4428", "#9fd0ff", "#4c3c74"),
}

# name: figure, then the colours of skin, hair, eyes and sky
HEROES = {
    "paladin": (paladin, "#e8b894", "#c8963c", "#7fc8ff", "#3c64a8"),
    "sorceress": (sorceress, "#f0c8b0", "#b8382c", "#d89aff", "#442870"),
    "ranger": (ranger, "#e8c4a0", "#e8d490", "#9df08a", "#2c6044"),
    "warlord": (warlord, "#78a04c", "#2c2420", "#ffb040", "#84381c"),
    "wizard": (wizard, "#e4b898", "#e4e4ec", "#8fe0ff", "#243468"),
    "necromancer": (necromancer, "#c4c8d4", "#34304c", "#6dffc0", "#1c3c40"),
    "thane": (thane, "#dca07c", "#c05a24", "#ffc870", "#64442c"),
    "priestess": (priestess, "#a06c48", "#2c2030", "#ffe08a", "#2c7480"),
    "valkyrie": (valkyrie, "#f0cdb0", "#e8c874", "#a8e0ff", "#4c6c9c"),
}


def pictures():
    for name, (figure, *colors) in HEROES.items():
        palette = Palette(*colors)
        yield f"hero_{name}", portrait(name, palette, figure(palette))
    for name, (figure, *colors) in GUIDES.items():
        palette = Palette(*colors)
        yield f"portrait_{name}", portrait(name, palette, figure(palette))
