"""Icons on a 64-unit square. Each is layers of "material outline"; "material:width outline" is a stroke."""
from .svg import *


def turned(degrees, *layers):
    return [(degrees, layer) for layer in layers]


def coin(x, y, radius, color="gold"):
    return [
        f"{color} {disc(x, y, radius)}",
        f"shade:1.5 {disc(x, y, radius * 0.74)}",
        f"shade {spokes(x, y, [radius * 0.55, radius * 0.2], 4)}",
    ]


def gem(color):
    return [
        f"{color} M18 11H46L59 26L32 57L5 26Z",
        "light M18 11L23 26H5ZM32 11L41 26H23Z",
        "shade M41 26H59L32 57Z",
        "light:1 M5 26H59M23 26L32 57L41 26L46 11",
    ]


def potion(color):
    return [
        "steel M26 12H38V25A18 18 0 1 1 26 25Z",
        f"{color} M17.5 37H46.5A15 15 0 1 1 17.5 37Z",
        "wood M24 5H40V13H24Z",
        f"light {disc(26, 44, 3)}",
    ]


def crest(color, *emblem):
    return [f"gold {disc(32, 32, 28)}", f"{color} {disc(32, 32, 23.5)}", *emblem]


def chest(color):
    return [
        f"{color} M7 31Q7 12 20 12H44Q57 12 57 31Z",
        f"{color} M7 31H57V55H7Z",
        "gold M13 14L20 12V55H13ZM44 12L51 14V55H44Z",
        "gold M5 29H59V35H5Z",
        "gold M26 26H38V38L32 43L26 38Z",
        f"ink {disc(32, 33, 2.2)}",
    ]


SWORD = [
    "steel M32 -2L38 7V42H26V7Z",
    "shade M32 -2L38 7V42H32Z",
    "wood M29 46H35V59H29Z",
    "gold M18 39Q32 44 46 39L44 47H20Z",
    f"gold {disc(32, 61, 4.2)}",
]
SHIELD = "M32 5Q43 12 55 11Q57 45 32 60Q7 45 9 11Q21 12 32 5Z"
STAR = spokes(32, 34, [29, 13.5], 5)
SKULL = [
    "paper M32 14Q48 14 48 30Q48 37 41 40V49H23V40Q16 37 16 30Q16 14 32 14Z",
    f"ink {disc(25.5, 31, 4.3)}{disc(38.5, 31, 4.3)}M32 36L34.5 41H29.5Z",
    "ink:1.2 M29 45V49M35 45V49",
]
BUST = "M32 10Q43 10 43 23Q43 32 38 36Q55 40 55 56H9Q9 40 26 36Q21 32 21 23Q21 10 32 10Z"
QUILL = [
    "paper M57 4Q56 24 44 33L37 34L40 37Q31 46 18 46Q19 30 29 20L31 26L33 16Q43 7 57 4Z",
    "gold:2.4 M50 12Q27 30 10 59",
]
HAMMER = turned(35, "wood M29 20H35V63H29Z", "steel M14 6H50V24H14Z", "gold M27 4H37V26H27Z")

ICONS = {
    "coin": coin(32, 32, 26),
    "coins": coin(22, 24, 17) + coin(44, 30, 16) + coin(28, 43, 17),
    "token": coin(32, 32, 26, "steel"),
    "gem": gem("blue"),
    "gem_red": gem("red"),
    "gem_green": gem("green"),
    "gem_purple": gem("purple"),
    "gem_gold": gem("orange"),
    "crystal": [
        "purple M8 28L19 30L30 56H19Z",
        "purple M56 24L45 56H34L44 28Z",
        "purple M32 4L43 18L38 58H26L21 18Z",
        "light M32 4V58H26L21 18Z",
    ],
    "energy": ["orange M38 3L11 37H28L23 61L53 24H35Z"],
    "experience": [
        f"teal {spokes(32, 32, [29], 6)}",
        "paper M32 14L46 28V36L32 23L18 36V28Z",
        "paper M32 29L46 42V49L32 38L18 49V42Z",
    ],
    "star": [f"gold {STAR}", "light M32 5V34L24 23ZM59.5 25L32 34L40 23ZM15 57.5L32 34L19 38Z"],
    "star_empty": [f"dark {STAR}", f"light:1 {STAR}"],
    "lock": [
        "steel:6 M20 30V20A12 12 0 0 1 44 20V30",
        "gold M12 28H52V53Q52 58 47 58H17Q12 58 12 53Z",
        f"ink {disc(32, 39, 4.5)}M30 41H34L35 51H29Z",
    ],
    "key": turned(45, "gold M29 24H35V46H44V51H35V55H44V61H29Z", f"gold:6 {disc(32, 14, 10)}"),
    "sword": turned(45, *SWORD),
    "battle": turned(-45, *SWORD) + turned(45, *SWORD),
    "heart": [
        "red M32 57Q5 39 5 22Q6 9 19 9Q28 9 32 18Q36 9 45 9Q58 9 59 22Q59 39 32 57Z",
        "light:3 M12 22Q13 15 20 15",
    ],
    "shield": [
        f"steel {SHIELD}",
        "blue M32 12Q41 17 49 17Q49 42 32 53Q15 42 15 17Q23 17 32 12Z",
        f"gold {spokes(32, 31, [13, 4], 4)}",
    ],
    "hourglass": [
        "steel M17 9H47Q47 26 35 32Q47 38 47 55H17Q17 38 29 32Q17 26 17 9Z",
        "orange M23 19H41Q38 27 32 30Q26 27 23 19ZM32 41L43 53H21Z",
        "gold M12 4H52V11H12ZM12 53H52V60H12Z",
    ],
    "clock": crest("paper", "ink:3.5 M32 17V33L42 39"),
    "chest": chest("wood"),
    "chest_rare": chest("blue"),
    "chest_epic": chest("purple"),
    "chest_open": [
        "wood M11 6H53L57 28H7Z",
        "gold M9 34Q16 17 26 22Q34 12 42 22Q52 20 55 34Z",
        "wood M7 33H57V57H7Z",
        "gold M13 33H20V57H13ZM44 33H51V57H44Z",
        "gold M5 31H59V37H5Z",
    ],
    "mail": [
        "paper M5 14H59V52H5Z",
        "shade:1.5 M5 52L26 32M59 52L38 32",
        "paper M5 14H59L32 38Z",
        f"red {disc(32, 36, 7)}",
    ],
    "gear": [f"steel {spokes(32, 32, [28, 28, 21, 21], 8)}", f"dark {disc(32, 32, 9)}"],
    "scroll": [
        "paper M14 10H50V54H14Z",
        "paper M10 5H54Q59 10 54 15H10Q5 10 10 5ZM10 49H54Q59 54 54 59H10Q5 54 10 49Z",
        "shade:2.2 M21 24H43M21 32H43M21 40H33",
        f"red {disc(44, 44, 6)}",
    ],
    "book": [
        "paper M14 48H52V59H14Q8 54 14 48Z",
        "red M16 5H54V51H16Q10 51 10 55V11Q10 5 16 5Z",
        "shade:2 M18 6V50",
        f"gold {spokes(36, 28, [14, 5], 4)}",
    ],
    "quill": QUILL,
    "cards": turned(-18, "blue M11 10H39V52H11Z")
    + turned(12, "gold M22 8H53V54H22Z", "dark M26 12H49V50H26Z", f"gold {spokes(37.5, 31, [11, 4], 4)}"),
    "shard": ["blue M12 14L38 5L35 19L54 24L46 37L52 50L24 59L26 45L9 38Z", "light M12 14L38 5L35 19L26 45L9 38Z"],
    "helmet": [
        "red M30 14Q28 1 44 3Q54 5 56 18Q46 9 36 16Z",
        "steel M32 11Q52 12 52 34V52L38 59H26L12 52V34Q12 12 32 11Z",
        "ink M17 31H47V38H36V58H28V38H17Z",
        "gold M29 11H35V31L32 43L29 31Z",
    ],
    "crown": ["gold M10 48L4 17L20 31L32 9L44 31L60 17L54 48Z", "gold M9 47H55V56H9Z", f"red {disc(32, 37, 5)}"],
    "trophy": [
        "gold:4 M17 13H7Q7 30 21 32M47 13H57Q57 30 43 32",
        "gold M16 6H48Q49 33 36 39V47L43 51H21L28 47V39Q15 33 16 6Z",
        "wood M16 51H48V59H16Z",
        f"shade {spokes(32, 21, [9, 4], 5)}",
    ],
    "medal": ["blue M14 4H27L37 28H25Z", "red M50 4H37L27 28H39Z", *coin(32, 42, 17)],
    "map": [
        "paper M5 13L23 8L41 14L59 8V51L41 57L23 51L5 57Z",
        "shade M23 8L41 14V57L23 51Z",
        "wood:1.5 M12 45Q20 28 29 37T42 30",
        "red:3 M44 18L53 27M53 18L44 27",
    ],
    "tower": [
        "stone M16 5H23V11H28V5H36V11H41V5H48V20L43 24L47 59H17L21 24L16 20Z",
        "wood M26 59V48Q32 40 38 48V59Z",
        "orange M29 36V29Q32 24 35 29V36Z",
    ],
    "castle": [
        "stone M18 32H46V57H18Z",
        "stone M6 24H20V57H6ZM44 24H58V57H44ZM25 20H39V34H25Z",
        "blue M3 25L13 9L23 25ZM41 25L51 9L61 25ZM22 21L32 3L42 21Z",
        "wood M26 57V46Q32 37 38 46V57Z",
    ],
    "banner": ["wood:4 M9 8H55", "red M15 8H49V59L32 48L15 59Z", f"gold {spokes(32, 28, [13, 5.5], 5)}"],
    "shop": [
        "wood M10 28H54V57H10Z",
        "dark M15 33H49V47H15Z",
        "paper M11 8H53L60 28Q46 35 32 30Q18 35 4 28Z",
        "red M11 8H19L15 31L4 28ZM28 8H36L38 31H26ZM45 8H53L60 28L49 31Z",
        *coin(32, 46, 8),
    ],
    "bag": [
        "wood M21 6L32 9L43 6L38 20Q58 32 55 48Q53 58 32 58Q11 58 9 48Q6 32 26 20Z",
        "gold:3 M24 20H40",
        *coin(32, 41, 9),
    ],
    "gift": [
        "red M10 30H54V58H10Z",
        "red M6 21H58V32H6Z",
        "gold M27 21H37V58H27Z",
        "gold M32 21Q10 22 15 9Q24 2 32 21Q40 2 49 9Q54 22 32 21Z",
    ],
    "friends": [(0, "translate(20 4) scale(.72)", f"green {BUST}"), (0, "translate(-3 8) scale(.88)", f"blue {BUST}")],
    "player": [f"steel {BUST}"],
    "chat": [
        "paper M14 9H50Q59 9 59 18V36Q59 45 50 45H30L15 58L17 45Q5 45 5 36V18Q5 9 14 9Z",
        f"blue {disc(19, 27, 3.8)}{disc(32, 27, 3.8)}{disc(45, 27, 3.8)}",
    ],
    "calendar": [
        "paper M8 11H56V57H8Z",
        "red M8 11H56V24H8Z",
        "steel:3 M20 6V15M44 6V15",
        "green:5 M21 40L29 48L44 32",
    ],
    "rank": [
        "steel M5 32H23V57H5Z",
        "bronze M41 40H59V57H41Z",
        "gold M23 24H41V57H23Z",
        f"gold {spokes(32, 13, [10, 4.5], 5)}",
    ],
    "hammer": HAMMER,
    "anvil": [
        "steel M3 20H59V29Q45 30 42 38Q42 46 51 49V56H17V49Q26 46 25 37Q8 34 3 20Z",
        f"orange {spokes(38, 11, [9, 3], 4)}",
    ],
    "potion": potion("red"),
    "potion_blue": potion("blue"),
    "potion_green": potion("green"),
    "orb": ["gold M20 46H44L50 59H14Z", f"purple {disc(32, 28, 22)}", f"light {spokes(32, 28, [14, 3.5], 4)}"],
    "ring": [f"gold:6 {disc(32, 39, 16)}", "red M25 6H39L45 14L32 27L19 14Z"],
    "armor": [
        "steel M22 8Q32 16 42 8L59 16L54 30L47 28Q43 42 47 55Q32 61 17 55Q21 42 17 28L10 30L5 16Z",
        "gold:3 M19 47Q32 52 45 47",
        f"blue {spokes(32, 29, [8], 4)}",
    ],
    "rune": ["stone M19 6L45 5L55 22L51 53L30 60L11 50L9 22Z", "teal:3.5 M26 49V16L40 25L27 33L40 47"],
    "ticket": turned(-20, "orange M6 18H58V27Q51 32 58 37V46H6V37Q13 32 6 27Z", f"paper {spokes(32, 33, [11, 5], 5)}"),
    "flame": [
        "red M33 3Q36 17 46 24L49 17Q60 36 51 50Q44 60 32 60Q10 58 10 38Q11 28 18 21L22 29Q22 12 33 3Z",
        "orange M32 28Q45 41 42 50Q39 57 32 57Q22 56 22 47Q23 38 32 28Z",
    ],
    "frost": [
        layer
        for angle in (0, 60, 120)
        for layer in turned(angle, "blue:4 M32 6V58M24 10L32 18L40 10M24 54L32 46L40 54")
    ],
    "drop": ["green M32 4Q52 30 52 41A20 19 0 0 1 12 41Q12 30 32 4Z", "light:3 M20 41Q20 49 27 52"],
    "skull": [(0, "translate(-16 -15) scale(1.5)", layer) for layer in SKULL],
    "eye": ["paper M3 32Q32 0 61 32Q32 64 3 32Z", f"blue {disc(32, 32, 12)}", f"ink {disc(32, 32, 5)}"],
    "search": [
        "wood:7 M40 40L55 55",
        f"gold {disc(26, 26, 20)}",
        f"blue {disc(26, 26, 15)}",
        "light:3 M17 25Q18 18 25 17",
    ],
    "refresh": ["green:7 M51 39A20 20 0 1 1 44 16", "green M56 6V28H34Z"],
    "check": ["green:9 M11 34L26 49L53 15"],
    "cross": ["red:9 M14 14L50 50M50 14L14 50"],
    "warning": ["orange M32 6L60 56H4Z", "ink:5 M32 24V39M32 48V48.2"],
    "upgrade": ["green M32 5L57 33H42V58H22V33H7Z"],
    "next": ["gold M59 32L31 57V42H6V22H31V7Z"],
    "play": ["gold M15 8L55 32L15 56Z"],
    "pause": ["gold M14 10H27V54H14ZM37 10H50V54H37Z"],
    "fast": ["gold M30 12L60 32L30 52Z", "gold M6 12L36 32L6 52Z"],
    "sound": ["gold M6 24H18L34 9V55L18 40H6Z", "steel:3 M42 23Q48 32 42 41M49 14Q62 32 49 50"],
    "hand": ["paper M22 8Q27 1 31 8V25Q46 25 53 31Q55 46 48 54H26L9 36Q11 28 22 38Z", "blue M24 53H50V61H24Z"],
    "race_terran": crest(
        "blue",
        "paper M20 17H25V22H29V17H35V22H39V17H44V28L40 31L42 48H22L24 31L20 28Z",
        "ink M29 48V40Q32 36 35 40V48Z",
    ),
    "race_elf": crest("green", "paper M46 15Q50 44 25 45Q12 22 46 15Z", "shade:2 M18 50Q28 34 40 23"),
    "race_orc": crest("red", "wood:3.5 M32 15V51", "paper M29 24L20 16Q9 29 20 42L29 33H35L44 42Q55 29 44 16L35 24Z"),
    "race_undead": crest("purple", *SKULL),
}
FLAT = {"light": ("#ffffff", 0.45), "shade": ("#2a1400", 0.35), "ink": (INK, 0.9)}


def layer(description):
    turn, *placing, text = description if isinstance(description, tuple) else (0, description)
    paint, outline = text.split(" ", 1)
    name, _, width = paint.partition(":")
    if name in FLAT:
        color, opacity = FLAT[name]
        shape = line(outline, color, width, opacity=opacity) if width else path(outline, fill=color, opacity=opacity)
    elif width:
        shape = line(outline, INK, float(width) + 3) + group(line(outline, MATERIALS[name][1], width), filter=SHEEN)
    else:
        shape = line(outline, INK, 3) + path(outline, fill=material(name), filter=relief(2))
    return group(shape, transform=f"rotate({turn} 32 32) {''.join(placing)}")


# A stroke may have no height, which a filter sized by its shape cannot take.
SHEEN = relief(2, shine=0.8, region=(-8, -8, 80, 80))


def draw(layers):
    return group(*map(layer, layers), filter=shadow(0.8, 1.2))


def pictures():
    for name, layers in ICONS.items():
        yield f"icon_{name}", svg(64, 64, draw(layers), view="-1 -1 66 66")
