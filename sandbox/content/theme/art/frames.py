"""Surfaces: dialogs, panels, rows, ribbons and bars."""
from .svg import *

FILIGREE = (
    path("M3 3H30Q26 10 19 9Q22 15 16 16Q15 22 9 19Q10 26 3 30Z", fill=material("gold"), stroke=INK)
    + line("M33 12Q26 17 22 15M12 33Q17 26 15 22", GOLD_LINE, 1.2)
    + jewel(10, 10, 7, "blue")
)


def gilded(size, fill, lining):
    return svg(
        size,
        size,
        inset(size, size, 4, 8, fill=INK, filter=shadow(1.5, 1)),
        inset(size, size, 6, 6, fill=fill),
        group(
            inset(size, size, 8, 6, fill="none", stroke=lining, stroke_width=9, filter=blur(4)),
            clip_path=clip(inset(size, size, 6, 6)),
        ),
        inset(size, size, 7, 6, fill="none", stroke=linear("#f7df94", "#c0913c", "#a87428"), stroke_width=4),
        inset(size, size, 6, 6, fill="none", stroke="#fff2b8", stroke_width=0.7, opacity=0.7),
        inset(size, size, 9.5, 4, fill="none", stroke=INK),
        inset(size, size, 13, 3, fill="none", stroke=GOLD_LINE, stroke_width=0.8, opacity=0.45),
        corners(size, size, FILIGREE),
        grid="38 38 38 38",
    )


def plate(fill, edge, size=32, radius=7, edge_width=1.5, extra=""):
    return svg(
        size,
        size,
        inset(size, size, 0.5, radius + 1, fill="#04060f", opacity=0.6),
        inset(size, size, 1.75, radius, fill=fill, stroke=edge, stroke_width=edge_width),
        extra,
        grid=" ".join([str(radius + 4)] * 4),
    )


def sunken(fill, edge, size=28, radius=6):
    return svg(
        size,
        size,
        inset(size, size, 1, radius, fill=fill),
        group(
            rect(
                -2,
                0,
                size + 4,
                size + 8,
                radius,
                fill="none",
                stroke="#000000",
                stroke_width=5,
                opacity=0.5,
                filter=blur(1.6),
            ),
            clip_path=clip(inset(size, size, 1, radius)),
        ),
        inset(size, size, 1, radius, fill="none", stroke=edge, stroke_width=1.3),
        grid="10 10 10 10",
    )


def ribbon(color):
    light, middle, dark = MATERIALS[color]
    tail = (
        path("M3 18H44V58H3L16 38Z", fill=linear(mix(middle, dark, 0.45), dark), stroke=INK)
        + line("M10 22H40M10 54H40", GOLD_LINE)
        + path("M30 50L44 58V50Z", fill=INK)
    )
    return svg(
        160,
        62,
        tail,
        group(tail, transform="translate(160 0) scale(-1 1)"),
        rect(
            30,
            4,
            100,
            46,
            3,
            fill=linear(mix(light, middle, 0.75), mix(middle, dark, 0.4), dark),
            stroke=INK,
            filter=shadow(),
        ),
        line("M31 8H129M31 46H129", "#f0cd72", 2),
        jewel(42, 27, 6, color),
        jewel(118, 27, 6, color),
        grid="56 12 56 20",
    )


def bar(color):
    light, middle, dark = MATERIALS[color]
    return svg(
        12,
        12,
        inset(12, 12, 0, 4, fill=linear(light, (0.45, middle), mix(middle, dark, 0.7))),
        rect(2, 1.2, 8, 3, 1.5, fill="#ffffff", opacity=0.3),
        grid="4 2 4 2",
    )


def fade(color):
    return linear(f"{color}/0", (0.25, color), (0.75, color), f"{color}/0", to=(1, 0))


def pictures():
    yield "frame_dialog", gilded(96, linear("#22345f", "#121b38"), "#050916")
    yield "frame_parchment", gilded(96, linear("#f3e6c2", "#e2cc9a"), "#a97d3c")
    yield "frame_panel", plate(
        linear("#1c2b52/0.94", "#111a36/0.94"),
        linear("#b8944a", "#6d5426"),
        40,
        8,
        extra=corners(40, 40, line("M5.5 11V8.5Q5.5 5.5 8.5 5.5H11", GOLD_LINE)),
    )
    yield "frame_inset", sunken("#0a1024", linear("#25345c", "#4a5f92"))
    yield "frame_paper", plate(linear("#f5e9c8", "#dfc894"), "#8c6a32")
    yield "frame_row", plate(linear("#2d4173", "#1c2a50"), linear("#5f76a8", "#2b3b66"))
    yield "frame_row_down", plate(linear("#1c2a50", "#2d4173"), "#8fa6d8")
    yield "frame_row_selected", plate(linear("#3d5a9c", "#243a70"), linear("#fff2b8", "#c9973a"), edge_width=2)
    yield "frame_tooltip", plate(linear("#131b36/0.97", "#080d1e/0.97"), GOLD_LINE, 24, 5, 1.2)
    yield "frame_pill", plate(linear("#050916/0.85", "#141f3f/0.85"), linear("#6d5426", "#b8944a"), 28, 9, 1.2)
    yield "frame_slot", plate(radial("#2f4478", "#0e1630", reach=0.7), metal("bronze"), 36, 7, 2.5)
    yield "frame_highlight", svg(
        44,
        44,
        inset(44, 44, 7, 7, fill="none", stroke="#ffd45e", stroke_width=6, filter=blur(2.4)),
        inset(44, 44, 7, 7, fill="none", stroke="#fff6cf", stroke_width=2),
        grid="18 18 18 18",
    )
    yield "frame_header", svg(
        16,
        40,
        rect(0, 0, 16, 34, fill=linear("#22345f", "#0d152d")),
        rect(0, 35, 16, 5, fill=linear("#000000/0.6", "#000000/0")),
        rect(0, 32, 16, 3, fill=material("gold")),
        grid="4 2 4 10",
    )
    yield "frame_footer", svg(
        16,
        40,
        rect(0, 6, 16, 34, fill=linear("#1c2b52", "#090f22")),
        rect(0, 0, 16, 5, fill=linear("#000000/0", "#000000/0.6")),
        rect(0, 5, 16, 3, fill=material("gold")),
        grid="4 10 4 2",
    )
    # Stands along the two sides of a page as wide as the design area: a gold edge on the page, and its shadow
    # falling on the backdrop that a wider screen shows beside it.
    yield "frame_page_sides", svg(
        32,
        16,
        rect(0, 0, 8, 16, fill=linear("#000000/0", "#000000/0.7", to=(1, 0))),
        rect(24, 0, 8, 16, fill=linear("#000000/0.7", "#000000/0", to=(1, 0))),
        rect(8, 0, 3, 16, fill=linear(*MATERIALS["gold"], to=(1, 0))),
        rect(21, 0, 3, 16, fill=linear(*reversed(MATERIALS["gold"]), to=(1, 0))),
        grid="12 4 12 4",
    )
    yield "frame_edit", sunken("#070c1c", linear("#6d5426", "#c9a24f"))
    yield "frame_banner", svg(
        160,
        40,
        rect(0, 0, 160, 40, fill=fade("#070c1c"), opacity=0.85),
        rect(0, 0, 160, 1, fill=fade(GOLD_LINE)),
        rect(0, 39, 160, 1, fill=fade(GOLD_LINE)),
    )
    yield "ribbon_title", ribbon("red")
    yield "ribbon_blue", ribbon("blue")
    yield "divider", svg(240, 12, rect(0, 5.3, 240, 1.4, fill=fade(GOLD_LINE)), jewel(120, 6, 5.5, "blue"))
    yield "shade", svg(8, 8, rect(0, 0, 8, 8, fill="#03050d", opacity=0.65))
    yield "white", svg(8, 8, rect(0, 0, 8, 8, fill="#ffffff"))
    yield "blank", svg(8, 8)
    yield "bar_track", svg(
        16,
        16,
        inset(16, 16, 0.8, 5.5, fill=linear("#03050d", "#18234a"), stroke="#8c6f35", stroke_width=1.4),
        grid="7 7 7 7",
    )
    for color in ("gold", "green", "blue", "red", "purple"):
        yield f"bar_{color}", bar(color)
    yield "scroll_track", svg(8, 16, inset(8, 16, 1, 3, fill="#03050d", opacity=0.6), grid="3 5 3 5")
    yield "scroll_thumb", svg(
        8, 16, inset(8, 16, 0.5, 3.5, fill=linear("#f7df94", "#a87428", to=(1, 0))), grid="3 5 3 5"
    )
    yield "fx_glow", svg(128, 128, glow(64, 64, 64, "#ffffff", 1))
    yield "fx_spark", svg(64, 64, glow(32, 32, 26, "#ffffff"), path(spokes(32, 32, [31, 4, 13, 4], 4), fill="#ffffff"))
    yield "fx_rays", svg(
        256,
        256,
        glow(128, 128, 110, "#ffe9a0"),
        group(
            *(
                path(
                    f"M128 128L{128 - w} 0H{128 + w}Z",
                    transform=f"rotate({i * 22.5} 128 128)",
                    fill=linear("#ffe9a0/0", "#fff6cf/0.9"),
                )
                for i, w in enumerate([13, 6] * 8)
            ),
            filter=blur(1.2),
        ),
    )
