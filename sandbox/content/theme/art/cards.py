"""Card frames, which lie over a 192 x 256 portrait, and the card's back."""
from .icons import QUILL, draw
from .svg import *

WIDTH, HEIGHT = 192, 256
RARITIES = {
    "common": ("stone", "steel"),
    "uncommon": ("bronze", "green"),
    "rare": ("steel", "blue"),
    "epic": ("purple", "purple"),
    "legendary": ("gold", "orange"),
    "mythic": ("red", "gold"),
}


def border(width, height, rim, accent, thickness):
    def ring(margin, paint, stroke):
        return inset(width, height, margin, max(thickness - margin, 2), fill="none", stroke=paint, stroke_width=stroke)

    return (
        rect(1, 1, width - 2, height - 2, 1, fill="none", stroke=INK, stroke_width=2)
        + ring(thickness / 2 + 1, INK, thickness + 2)
        + group(ring(thickness / 2 + 1, metal(rim), thickness - 1), filter=relief(1.6))
        + ring(thickness + 2, MATERIALS[accent][1], 1.6)
    )


def corner(rim, accent, grand):
    wing = "M1 1H44Q38 14 26 12Q26 26 12 26Q14 38 1 44Z" if grand else "M1 1H30L22 11L11 22L1 30Z"
    return path(wing, fill=material(rim), stroke=INK, stroke_width=1.2) + (jewel(12, 12, 7, accent) if grand else "")


def frame(rim, accent, rank):
    light, middle, dark = MATERIALS[accent]
    return svg(
        WIDTH,
        HEIGHT,
        rect(6, 170, 180, 80, fill=linear("#05081a/0", "#05081a/0.9")),
        border(WIDTH, HEIGHT, rim, accent, 8),
        path("M9 196H183V222H9Z", fill=linear(mix(dark, NIGHT, 0.3), mix(dark, NIGHT, 0.8)), opacity=0.92),
        rect(9, 195, 174, 2, fill=material(rim)),
        rect(9, 221, 174, 2, fill=material(rim)),
        corners(WIDTH, HEIGHT, corner(rim, accent, rank >= 2)),
        path("M62 1H130Q118 14 108 12L96 25L84 12Q74 14 62 1Z", fill=material(rim), stroke=INK) if rank >= 3 else "",
        jewel(96, 11, 10, accent),
    )


def back():
    lattice = "".join(f"M{x} 0l256 256M{x + 256} 0l-256 256" for x in range(-256, 200, 32))
    return svg(
        WIDTH,
        HEIGHT,
        inset(WIDTH, HEIGHT, 2, 4, fill=radial("#31509a", "#0d1533", reach=0.7)),
        line(lattice, GOLD_LINE, 0.7, opacity=0.22),
        glow(96, 128, 90, "#6dbbff", 0.5),
        path(spokes(96, 128, [78, 44, 60, 44], 4), fill=material("gold"), stroke=INK, filter=relief(2)),
        circle(96, 128, 45, fill=radial("#31509a", NIGHT), stroke=INK, stroke_width=7),
        circle(96, 128, 45, fill="none", stroke=metal(), stroke_width=4),
        at(62, 96, draw(QUILL)),
        border(WIDTH, HEIGHT, "gold", "blue", 8),
        corners(WIDTH, HEIGHT, corner("gold", "blue", True)),
    )


def pictures():
    for rank, (name, (rim, accent)) in enumerate(RARITIES.items()):
        yield f"card_frame_{name}", frame(rim, accent, rank)
        yield f"avatar_frame_{name}", svg(
            96,
            96,
            border(96, 96, accent if rank else rim, accent, 5),
            corners(96, 96, at(0, 0, corner("gold" if rank else rim, accent, False), scale=0.55)),
        )
    yield "card_back", back()
    yield "avatar_ring", svg(
        96,
        96,
        circle(48, 48, 43, fill="none", stroke=INK, stroke_width=9),
        circle(48, 48, 43, fill="none", stroke=metal(), stroke_width=6, filter=relief(1.5)),
    )
    yield "mask_circle", svg(96, 96, circle(48, 48, 46, fill="#ffffff"))
