"""The sample campaign. The sandbox takes its opponents from the index of levels that is written here."""
from contentbuild.tables import proto_table, xml_table

LEVELS = (1, 2, 3)
BOSS_AREA, HIDDEN_AREA = 6, 7
# A new player's first pass through the first map meets no more cards than a starter deck holds, none of them trained,
# so that the starter deck can win its way from place to place. The harder levels are as elsewhere.
FIRST_MAP, STARTER_DECK_SIZE = 1, 3

# An area is its name, its hero's type and its cards' types. Each harder level takes one more of the cards. The hero
# is that of a monster (the sandbox names the foe after the monster who wears it), and never one that leads a new,
# a regular or a veteran player's deck (types 4, 7 and 5), so that no foe wears the player's own face.
MAPS = {
    1: ("The Greenmarch", [
        ("Miller's Ford", 6, (2, 3, 13, 12)),
        ("Wolfpine Wood", 2, (2, 10, 28, 14)),
        ("Raiders' Camp", 6, (3, 15, 20, 11, 19)),
        ("The Old Barrows", 8, (12, 8, 25, 17, 4)),
        ("Stonewatch Pass", 3, (9, 13, 27, 29, 1, 5)),
        ("Highcrown Keep", 1, (1, 9, 13, 27, 5, 24)),
        ("The Moonlit Isle", 2, (14, 10, 6, 28, 16, 30)),
    ]),
    2: ("The Cinder Wastes", [
        ("Ashen Gate", 6, (3, 15, 20, 19, 11)),
        ("Viper Dunes", 8, (12, 28, 15, 32, 16)),
        ("The Bone Fields", 8, (8, 12, 25, 17, 18, 21)),
        ("Smoulder Bridge", 3, (19, 20, 11, 15, 26, 32)),
        ("The Black Spire", 1, (17, 25, 8, 4, 18, 31)),
        ("Dragon's Throat", 2, (19, 15, 11, 26, 32, 7)),
        ("The Phoenix Nest", 6, (27, 29, 1, 5, 24, 22)),
    ]),
}
HIDDEN_GIFTS = {1: 101, 2: 102}

# A page is a card, its skill, what the two are good for, and the cards that go well with it.
GUIDES = {
    1: (120, [
        (100, 501, "Holds the line while your other cards arrive.", "Its guard blunts the raiders' first rush.", (900, 1300, 2900)),
        (1400, 401, "Keeps a wounded front row in the fight.", "Mending outlasts the poison of the Barrows.", (600, 1000, 200)),
        (500, 1501, "Strikes early, and is hard to pin down.", "Evasion makes the Keep's heavy blows miss.", (100, 2700, 1000)),
    ]),
    2: (280, [
        (2400, 201, "Made for a land where everything burns.", "Frost stops the hounds before they charge.", (2900, 2700, 100)),
        (2300, 1201, "A wall of bark that heals all behind it.", "It undoes a dragon's breath every round.", (600, 1400, 3000)),
    ]),
}
SOURCES = {
    "GUIDE_SOURCE_CAMPAIGN": '<link color="cs_gold" type="5" id="101" extra="1030">Raiders\' Camp</link>',
    "GUIDE_SOURCE_PACK": "the pack below",
}


def areas():
    return ((map, area, *rest) for map, (_, rows) in MAPS.items() for area, rest in enumerate(rows, 1))


def levels():
    for map, area, _, hero, cards in areas():
        for level in LEVELS:
            card_level = min(10, (map - 1) * 4 + (area - 1) // 3 + (level - 1) * 2)
            count = len(cards) - len(LEVELS) + level
            if map == FIRST_MAP and level == LEVELS[0]:
                card_level, count = 0, min(count, STARTER_DECK_SIZE)
            yield dict(
                MapId=map, AreaId=area, Star=level, HeroID=hero * 100 + min(5, map + level - 1),
                UnlockMap=map + 1 if level == 1 and area == BOSS_AREA and map + 1 in MAPS else 0,
                UnlockArea=area + 1 if level == 1 and area < HIDDEN_AREA else 0,
                Cards=[card * 100 + card_level for card in cards[:count]],
            )


def advice():
    for map, area, *_ in areas():
        pages = GUIDES[map][1]
        for level in LEVELS:
            gift = HIDDEN_GIFTS[map] if area == HIDDEN_AREA else 0
            yield dict(MapId=map, GateId=area, StarId=level, Card=pages[area % len(pages)][0], GiftId=gift)


def guide(map, price, pages):
    sources = "".join(f"<source>{key}</source>" for key in SOURCES)
    items = "".join(
        f"<item><defid>{card}</defid><show>1</show><pack>1</pack><itemnum>1</itemnum><skillid>{skill}</skillid>"
        f"<desc>GUIDE_CARD_{card}</desc><skilldesc>GUIDE_SKILL_{card}</skilldesc>{sources}"
        f"<cards>{''.join(f'<card>{id}</card>' for id in partners)}</cards></item>\n"
        for card, skill, _, _, partners in pages
    )
    gold = f"<item><pack>1</pack><itemtype>0</itemtype><itemnum>{map * 10000}</itemnum></item>"
    return (f"<record><mapid>{map}</mapid><moneytype>1</moneytype><moneynum>{price}</moneynum><buymax>1</buymax>\n"
            f"<items>\n{items}{gold}</items></record>\n")


def files():
    yield "MapLoadingIndex.proto", proto_table("MapLoadIndexTable", levels())
    yield "MapPassRecommend.xml", xml_table(advice(), "Map")
    yield "MapRecommend.xml", "<root>\n" + "".join(guide(map, *rest) for map, rest in GUIDES.items()) + "</root>\n"


def texts():
    yield from ((f"z_map_{map}", name) for map, (name, _) in MAPS.items())
    yield from (("z_map_3", "The Frozen Reach"), ("z_map_4", "The Sunken Realm"))
    yield from ((f"z_map_{map}_{area}", name) for map, area, name, *_ in areas())
    yield from SOURCES.items()
    for _, pages in GUIDES.values():
        for card, _, card_text, skill_text, _ in pages:
            yield f"GUIDE_CARD_{card}", card_text
            yield f"GUIDE_SKILL_{card}", skill_text
