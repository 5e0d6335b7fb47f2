"""The race dungeon. A material's id is race * 4 + grade, with grades 1 to 4; area n drops grades n and n - 1."""

RACES = (
    # The materials' name, the days (Monday is the lowest bit), the enemy hero, and the areas.
    ("Valor", 0b1010001, 601, ("Border Watch", "Old Barracks", "Gilded Keep", "Hall of Oaths")),
    ("Grove", 0b1100010, 201, ("Mossy Gate", "Moonlit Glade", "Elder Roots", "Heart of the Wood")),
    ("Fury", 0b1010100, 301, ("Ash Camp", "Bone Pit", "Thunder Ridge", "Warlord's Seat")),
    ("Dusk", 0b1101000, 601, ("Sunken Crypt", "Weeping Vault", "Black Chapel", "Throne of Dust")),
)
GRADES = ("Shard", "Rune", "Orb", "Crown")
KILL_HERO, WITHIN_ROUNDS, CARDS_OF_RACE = 1, 5, 9


def element(tag, *children, **fields):
    body = "".join(f"<{name}>{value}</{name}>" for name, value in fields.items()) + "".join(children)
    return f"<{tag}>{body}</{tag}>\n"


def area(race, enemy, grade):
    rules = ((KILL_HERO, 0, 0, max(grade - 1, 1)), (WITHIN_ROUNDS, 24, 0, grade), (CARDS_OF_RACE, race, 3, grade))
    conditions = (
        element("condition", type=type, param1=first, param2=second, dropId=race * 4 + drop)
        for type, first, second, drop in rules
    )
    return element(
        "area", element("passCondition", *conditions), id=grade, icon=f"dungeon_area_{grade}",
        name=f"DUNGEON_AREA_{race * 4 + grade}", costEnergy=4 + 2 * grade, enemy=enemy,
    )


def files():
    yield "RaceFight.xml", element("root", *(
        element("race", *(area(race, enemy, grade) for grade in range(1, 5)), id=race, time=days)
        for race, (_, days, enemy, _) in enumerate(RACES)
    ))
    yield "RaceMaterial.xml", element("root", *(
        element(
            "Data", m_iID=id, m_sDisplayName=f"DUNGEON_MATERIAL_{id}", m_eRace=(id - 1) // 4,
            m_sClientIcon=f"dungeon_material_{id}", drop_Source=f"DUNGEON_MATERIAL_SOURCE_{id}",
        )
        for id in range(1, 17)
    ))


def texts():
    for race, (essence, _, _, areas) in enumerate(RACES):
        for id, (grade, place) in enumerate(zip(GRADES, areas), race * 4 + 1):
            yield f"DUNGEON_AREA_{id}", place
            yield f"DUNGEON_MATERIAL_{id}", f"{essence} {grade}"
            yield f"DUNGEON_MATERIAL_SOURCE_{id}", f"Found in the race dungeon: {place}"
