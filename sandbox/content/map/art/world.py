"""The two sample maps. `stops` are the middles of the road points in maps/map_00N.ui, LEFT to their right."""
import random

from map.art.terrain import *

ZOOM = 1.6


def paint(seed, sea, ground, river, shores, stream, stops, tracks, patches, groves, landmarks):
    dice = random.Random(seed)
    lands = [ragged(shore, dice) for shore in shores]
    coast = "".join(outline(land, True) for land in lands)
    pads = [(x, y + 22) for x, y in stops]
    road, water = spline(pads[:6]), spline([(x + dice.uniform(-11, 11), y) for x, y in spline(stream)[::6]])
    paths = [spline(track) for track in tracks]

    waves = "".join(f"M{dice.uniform(-MARGIN, WIDTH + MARGIN):.0f} {dice.uniform(0, HEIGHT):.0f}q5 -5 10 0t10 0" for _ in range(320))
    layers = [
        rect(-MARGIN, 0, SPAN, HEIGHT, fill=sea[0]), at(-MARGIN, 0, mottle(SPAN, HEIGHT, sea[1], 0.7, 0.012, seed)),
        line(waves, sea[2], 1.2, opacity=0.45),
        line(coast, sea[1], 60, filter=blur(14)), line(coast, sea[2], 30, opacity=0.25, stroke_linejoin="round"),
        at(0, 9, line(coast, sea[2], 7, opacity=0.8), path(coast, fill=ground[3], stroke=INK)),
        path(coast, fill=ground[0]),
        group(
            *(ellipse(*place, fill=color, opacity=0.75, filter=blur(26)) for color, *place in patches),
            at(-MARGIN, 0, mottle(SPAN, HEIGHT, ground[1], 0.55, 0.009, seed + 1), mottle(SPAN, HEIGHT, ground[2], 0.4, 0.022, seed + 2),
               mottle(SPAN, HEIGHT, ground[3], 0.2, 0.3, seed + 3)),
            line(coast, ground[2], 12, filter=blur(3)),
            line(outline(water), river[0], 26, filter=blur(5)), line(outline(water), ground[3], 16, stroke_linecap="round"),
            line(outline(water), river[1], 12, stroke_linecap="round"), line(outline(water), river[2], 4, opacity=0.6, filter=blur(2)),
            clip_path=clip(path(coast)),
        ),
        line(outline(road), "#3a2410", 17, opacity=0.55, stroke_linejoin="round"), line(outline(road), "#e6cf98", 12, stroke_linejoin="round"),
        line(outline(road), "#8c6434", 2, stroke_dasharray="7 8"),
        *(line(outline(track), "#fff2c8", 4, stroke_dasharray="0.1 10", stroke_linecap="round") for track in paths),
        *(ellipse(x, y + 3, 36, 15, fill="#3a2410", opacity=0.6) + ellipse(x, y, 34, 14, fill=material("paper"), stroke="#5a3c1c") for x, y in pads),
    ]

    things = [(y, at(x, y, art, scale=scale)) for x, y, scale, art in landmarks]
    kept_clear = [(road + water + sum(paths, []), 19), (pads, 58), ([(x, y - 8) for x, y, *_ in landmarks], 36)]
    for draw, count, gap, scale, (left, top, across, down) in groves:
        places = []
        for _ in range(count * 5):
            turn, reach = dice.uniform(0, 2 * math.pi), dice.random() ** 0.6
            x, y = left + across * reach * math.cos(turn), top + down * reach * math.sin(turn)
            is_dry = all(any(inside(x + dx, y + 4, land) for land in lands) for dx in (-gap, gap))
            if len(places) < count and is_dry and all(distance(x, y - gap / 2, points) > room + gap / 2 for points, room in [*kept_clear, (places or [(-99, -99)], gap / 2)]):
                places.append((x, y - gap / 2))
                things.append((y, at(x, y, draw(dice), scale=round(scale * dice.uniform(0.8, 1.2), 2))))

    light = rect(-MARGIN, 0, SPAN, HEIGHT, fill=radial("#fff0c0/0.08", (0.62, "#0b1226/0"), "#0b1226/0.7", reach=0.74))
    return svg(LAYOUT, HEIGHT, *layers, *(art for _, art in sorted(things)), light, view=f"{LEFT} 0 {LAYOUT} {HEIGHT}")


def greenmarch():
    snowy = peak("#9aa0ac", "#2c3550", "#ffffff")
    return paint(
        seed=3, sea=("#1a5078", "#3a9cb4", "#d8f6f4"), ground=("#82ad4c", "#4d8a3e", "#d2cf7c", "#5a4226"), river=("#3f7a48", "#3f9cc4", "#d8f6f4"),
        shores=[
            [(-60, -60), (560, -70), (1200, -60), (1190, 150), (1060, 250), (950, 305), (830, 375), (760, 440), (720, 520), (610, 570), (440, 585), (300, 610), (150, 560), (70, 450), (-60, 400)],
            [(812, 470), (850, 425), (915, 408), (985, 425), (1005, 480), (950, 525), (850, 528)],
        ],
        stream=[(490, -20), (470, 70), (452, 170), (425, 260), (405, 350), (385, 430), (400, 510), (385, 620)],
        stops=[(275, 450), (320, 275), (510, 405), (560, 215), (715, 320), (840, 190), (885, 452)],
        tracks=[[(735, 350), (785, 385), (810, 440), (860, 470)]],
        patches=[("#2c6436", 210, 260, 190, 120), ("#d8c66a", 250, 510, 130, 50), ("#66788a", 590, 200, 100, 50), ("#8c9488", 600, 90, 460, 50), ("#c8b468", 570, 450, 100, 60)],
        groves=[
            (tuft("#2c5a26"), 130, 12, 1, (560, 340, 600, 300)), (hill("#7fa448"), 16, 34, 1, (620, 400, 420, 200)),
            (snowy, 22, 40, 1.15, (610, 112, 330, 42)), (snowy, 9, 40, 1.2, (1060, 130, 110, 80)), (snowy, 3, 30, 0.8, (690, 235, 50, 40)), (snowy, 8, 40, 1.1, (110, 120, 170, 40)),
            (pine, 170, 13, 1, (190, 270, 220, 125)), (pine, 36, 13, 0.9, (970, 220, 90, 70)), (pine, 20, 13, 0.9, (470, 290, 50, 70)),
            (oak, 40, 16, 0.95, (620, 500, 130, 60)), (oak, 22, 16, 0.95, (130, 440, 70, 90)), (oak, 30, 26, 0.85, (600, 340, 380, 230)), (oak, 9, 12, 0.8, (940, 480, 70, 50)),
        ],
        landmarks=[
            (205, 478, 1.2, windmill()), (225, 528, 0.9, house()), (335, 520, 0.9, house("#8a6a34")), (345, 470, 0.8, house()),
            (455, 462, 1, tent()), (575, 445, 1.1, tent("#7a4a2a")), (590, 412, 0.8, tent()), (630, 198, 1, stones()),
            (790, 355, 1.1, cast(14) + tower(44)), (925, 200, 1.15, keep()), (955, 462, 0.9, stones()), (1040, 360, 1, ship()), (70, 575, 0.9, ship()),
        ],
    )


def cinder_wastes():
    crag = peak("#7a5a52", "#1a0e14")
    return paint(
        seed=11, sea=("#7a1408", "#f26a14", "#ffd060"), ground=("#8a5c40", "#4a3030", "#c08c50", "#24141a"), river=("#ff4a10", "#ff8a1c", "#fff0a0"),
        shores=[
            [(-60, -60), (560, -70), (1200, -60), (1200, 240), (1060, 310), (930, 330), (820, 385), (770, 470), (700, 560), (540, 590), (400, 560), (260, 600), (100, 570), (-60, 520)],
            [(835, 470), (865, 425), (930, 412), (1000, 435), (1015, 490), (955, 530), (865, 525)],
        ],
        stream=[(930, 150), (800, 130), (700, 150), (640, 235), (625, 330), (665, 420), (640, 500), (660, 600)],
        stops=[(255, 215), (300, 425), (470, 290), (560, 450), (730, 330), (850, 215), (900, 455)],
        tracks=[[(750, 365), (800, 405), (835, 455), (875, 475)]],
        patches=[("#e8bc6c", 230, 470, 220, 100), ("#a8a090", 470, 260, 120, 70), ("#201420", 860, 170, 260, 130), ("#403038", 300, 100, 320, 50)],
        groves=[
            (hill("#d0a05c"), 34, 30, 1.15, (200, 470, 240, 110)), (tuft("#2a1810"), 70, 12, 1, (560, 340, 600, 300)), (rock, 60, 16, 0.9, (600, 330, 560, 260)),
            (crag, 26, 40, 1.15, (400, 112, 420, 42)), (crag, 12, 38, 1.1, (70, 240, 90, 110)), (crag, 8, 40, 1, (1080, 200, 80, 110)), (crag, 4, 30, 0.7, (730, 460, 40, 70)),
            (snag, 46, 18, 1, (440, 300, 200, 150)), (snag, 14, 18, 0.9, (800, 300, 160, 90)),
        ],
        landmarks=[
            (335, 205, 0.9, keep("stone", "#8a2018")), (545, 262, 1.1, ribs()), (420, 225, 0.7, ribs()), (215, 395, 1, tent("#d8b878")), (385, 490, 0.9, ribs()),
            (722, 262, 1.2, glow(0, -70, 40, "#b070ff") + cast(16) + tower(60, "dark", "#6a30b0")), (950, 205, 1.15, volcano()),
            (968, 478, 0.8, glow(0, -8, 50, "#ffd060") + stones()), (600, 530, 0.9, tent("#5a3a30")),
        ],
    )


def paintings():
    yield "maps/map_001.jpg", greenmarch(), ZOOM
    yield "downloads/maps/maps/map_002.jpg", cinder_wastes(), ZOOM


def sign(color, emblem):
    shield = "M36 4L62 12V36Q62 58 36 70Q10 58 10 36V12Z"
    return svg(72, 76, group(path(shield, fill=metal(), stroke=INK, stroke_width=1.5), filter=shadow(1.6, 2)),
               path("M36 10L57 16.500V36Q57 54 36 64Q15 54 15 36V16.500Z", fill=material(color), stroke=INK, filter=relief(3)),
               group(emblem, fill=material("paper"), stroke=INK, stroke_width=1, stroke_linejoin="round", filter=shadow(0.8, 1)))


def pictures():
    sword = path("M0 -20L3 -15V7H8V10H2V17H-2V10H-8V7H-3V-15Z")
    yield "formal_mapbg_01", sign("blue", at(36, 35, sword, turn=40) + at(36, 35, sword, turn=-40))
    yield "formal_mapbg_02", sign("purple", path("M43 20A16 16 0 1 0 50 43A13 13 0 0 1 43 20Z") + path(spokes(46, 31, [6, 2], 4)))
    yield "formal_mapbg_03", sign("red", path("M22 46L19 25L29 34L36 20L43 34L53 25L50 46Z"))
    yield "formal_mapbg_04", sign("teal", path("M21 20H51V50H27V32H39V38H33V44H45V26H21Z"))
    yield "map_goal_ring", svg(120, 60, ellipse(60, 30, 48, 20, fill="none", stroke="#ffd860", stroke_width=8, filter=blur(3)), ellipse(60, 30, 48, 20, fill="none", stroke="#fffbe0", stroke_width=2.5))
    yield "map_goal_arrow", svg(36, 36, path("M11 3H25V15H33L18 33L3 15H11Z", fill=material("gold"), stroke=INK, stroke_width=1.5, stroke_linejoin="round"))
    yield "map_dot", svg(14, 14, circle(7, 7, 5, fill=material("gold"), stroke=INK, stroke_width=1.2))
