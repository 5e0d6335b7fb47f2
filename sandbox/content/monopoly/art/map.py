"""The board of the board game: the ground with its road and slabs, the players' pawns and the markers over the active
one. STOPS are the cells' corners in monopoly_map/monopoly_map_001.ui, where the pawns stand; a cell's icon lies to
the lower right of its corner."""
from theme.art.svg import *

# Room at the sides lets the view centre on the corner cells too. The rows lie close, so that the board is hardly
# taller than the board screen's view of it: wherever the view follows the token, the boss in the middle shows whole,
# and the top row keeps room for a token's speech.
WIDTH, HEIGHT = 1820, 570
COLUMN, ROW, LEFT, TOP = 170, 120, 400, 130
# The ring of eighteen cells clockwise from the start, then the branch from cell 8 to the temple.
GRID = {1: (0, 3), 2: (1, 3), 3: (2, 3), 4: (3, 3), 5: (4, 3), 6: (5, 3), 7: (6, 3), 8: (6, 2), 9: (6, 1),
        10: (6, 0), 11: (5, 0), 12: (4, 0), 13: (3, 0), 14: (2, 0), 15: (1, 0), 16: (0, 0), 17: (0, 1), 18: (0, 2),
        19: (5, 2), 20: (5, 1)}
STOPS = {cell: (LEFT + COLUMN * column, TOP + ROW * row) for cell, (column, row) in GRID.items()}
RING = list(range(1, 19)) + [1]
BRANCH = [8, 19, 20, 10]
# Half a slab's height: a little less than half a row, so that the cells of a side stand apart.
SLAB = 42
COLOURS = {"red": "#d9483b", "green": "#4caf50", "bule": "#3f7fd9", "yellow": "#e8c33a"}
ARROWS = {"a599": "red", "a597": "green", "a598": "bule", "a600": "yellow"}


def middle(cell):
    x, y = STOPS[cell]
    return x + 20, y + 22


def road(cells):
    return "M" + " L".join(f"{x} {y}" for x, y in map(middle, cells))


def board():
    slabs = []
    for cell in STOPS:
        x, y = middle(cell)
        slabs.append(ellipse(x, y + 8, 86, SLAB, fill="#1d2a18", opacity=0.55))
        slabs.append(ellipse(x, y, 86, SLAB, fill=radial("#d8cca8", "#8f8468"), stroke="#f2d98a", stroke_width=3))
    trees = (circle((x * 97) % WIDTH, (x * 53) % HEIGHT, 16 + x % 9, fill="#2f5a2a", opacity=0.5) for x in range(1, 60))
    return svg(WIDTH, HEIGHT,
               rect(0, 0, WIDTH, HEIGHT, fill=radial("#5c8c4a", "#2c4a26", reach=0.75)),
               at(0, 0, mottle(WIDTH, HEIGHT, "#1c3018", 0.35, 0.008, 3)),
               *trees,
               line(road(RING), "#3a2e20", 44, opacity=0.7), line(road(RING), "#b89a68", 30),
               line(road(BRANCH), "#3a2e20", 36, opacity=0.7), line(road(BRANCH), "#c9ad78", 22, stroke_dasharray="20 12"),
               *slabs, opaque=True)


def pawn(colour):
    dark = mix(colour, "#000000", 0.4)
    return svg(48, 64, ellipse(24, 60, 18, 4, fill="#000000", opacity=0.4),
               path("M10 58 L14 36 Q24 30 34 36 L38 58 Z", fill=linear(colour, dark), stroke="#1a1420", stroke_width=2),
               circle(24, 22, 12, fill=radial(mix(colour, "#ffffff", 0.4), colour), stroke="#1a1420", stroke_width=2),
               ellipse(20, 18, 4, 3, fill="#ffffff", opacity=0.6))


def arrow(colour):
    return svg(32, 32, path("M4 6 L28 6 L16 28 Z", fill=linear(mix(colour, "#ffffff", 0.3), colour), stroke="#1a1420",
                            stroke_width=2))


def pictures():
    for name, colour in COLOURS.items():
        yield f"icon_maze_{name}", pawn(colour)
    for number, name in ARROWS.items():
        yield f"formal_icon_{number}", arrow(COLOURS[name])
    yield "monopoly_map_marker", svg(48, 48, glow(24, 24, 22, "#fff2a8", 0.9))
    yield "monopoly_map_board_001", board()
