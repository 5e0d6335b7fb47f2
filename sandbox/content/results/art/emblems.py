"""The winged crest of a victory, and the broken one of a defeat."""
from theme.art.icons import ICONS, draw
from theme.art.svg import (INK, at, circle, glow, group, line, linear, material, metal, path, radial, shadow, spokes, svg,
                           tag)


def wing(stuff, lift, mirrored):
    feather = path("M0 0Q40 -18 100 -4Q56 16 0 0Z", fill=material(stuff), stroke=INK, stroke_width=0.9)
    spread = "".join(at(10, 130, feather, turn=turn - lift, scale=size)
                     for turn, size in ((26, 1.2), (15, 1.5), (4, 1.8), (-7, 2.05), (-18, 2.25), (-29, 2.2)))
    return svg(240, 220, group(spread, transform="matrix(-1 0 0 1 240 0)" if mirrored else None))


def medallion(rim, face, icon, *marks):
    return svg(140, 140, path(spokes(70, 70, [69, 60], 16), fill=metal(rim), stroke=INK, stroke_width=1.5),
               circle(70, 70, 53, fill=material(face), stroke=INK, stroke_width=2),
               at(28, 22, draw(ICONS[icon]), scale=1.3), *marks)


def banner(cloth, trim):
    edge = dict(stroke=INK, stroke_width=2)
    return svg(520, 96, path("M2 26H90V92H2L28 59ZM518 26H430V92H518L492 59Z", fill=material(cloth), **edge),
               path("M56 80L90 92V78ZM464 80L430 92V78Z", fill=INK),
               path("M56 4H464V80H56Z", fill=material(cloth), **edge),
               line("M58 10H462M58 74H462", trim, 2.5))


def word(text, *colors):
    face = dict(x=190, y=61, font_family="Vollkorn", font_weight=800, font_size=64, text_anchor="middle", letter_spacing=3)
    return svg(380, 80, tag("text", text, stroke=INK, stroke_width=8, filter=shadow(), **face),
               tag("text", text, fill=linear(*colors), **face))


def pictures():
    for side, mirrored in (("left", True), ("right", False)):
        yield f"result_wing_{side}", wing("gold", 0, mirrored)
        yield f"result_fallen_wing_{side}", wing("stone", -14, mirrored)
    yield "result_crest", medallion("gold", "blue", "crown")
    yield "result_broken_crest", medallion("stone", "dark", "skull", line("M96 6L84 30L94 40L80 58", INK, 3))
    yield "result_banner", banner("red", "#f5d27a")
    yield "result_dark_banner", banner("dark", "#6a7287")
    yield "result_victory", word("VICTORY", "#ffffff", "#ffe9a0", "#e6a83e")
    yield "result_defeat", word("DEFEAT", "#ffffff", "#b4c2d6", "#7d8aa6")
    yield "result_rays", svg(256, 256, glow(128, 128, 120, "#ffd470", 0.7),
                             path(spokes(128, 128, [128, 34], 14), fill=radial("#fff2b8/0.9", "#ffb040/0")))
