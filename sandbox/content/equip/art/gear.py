"""The tiles behind equipment and materia, and the icons that the theme lacks."""
from theme.art.icons import draw
from theme.art.svg import *

QUALITIES = {"black": "dark", "white": "stone", "green": "green", "blue": "blue", "purple": "purple", "orange": "amber"}
ICONS = {
    "boots": ["wood M18 10H40V36L56 44Q59 48 57 53H16Q14 40 19 32Z", "steel M15 6H43V17H15Z", "bronze M15 51H58V57H15Z",
              "light:1.5 M33 24H40M33 31H40"],
    "belt": ["wood M3 24Q32 30 61 24V40Q32 46 3 40Z", "gold M21 20H43V48H21Z", "red M32 26L38 34L32 42L26 34Z"],
}


def tile(color):
    _, middle, dark = MATERIALS[color]
    return svg(
        88, 88,
        inset(88, 88, 3, 8, fill=radial(mix(middle, dark, 0.35), mix(dark, NIGHT, 0.6), reach=0.7), stroke=INK, stroke_width=6),
        group(inset(88, 88, 3, 8, fill="none", stroke=metal(color), stroke_width=3.5), filter=relief(1.2)),
    )


def pictures():
    for name, color in QUALITIES.items():
        yield f"material_bg_{name}", tile(color)
        if name != "black":
            yield f"equip_advanced_{name}", svg(28, 28, path(spokes(14, 14, [13, 6], 4), fill=material(color), stroke=GOLD_LINE, stroke_width=1.5))
    for name, layers in ICONS.items():
        yield f"icon_{name}", svg(64, 64, draw(layers), view="-1 -1 66 66")
