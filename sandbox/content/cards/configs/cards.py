"""The sample cards and artifacts. A definition's id is its type times 100 plus its level, but for the special cards."""
from collections import namedtuple

from contentbuild.tables import proto_table, xml_table

TERRAN, ELF, ORC, UNDEAD = range(4)
PLAIN, MATERIAL, UNIVERSAL_INHERIT, SKILL = 0, 2, 3, 4
MAX_LEVEL, MAX_ARTIFACT_LEVEL, FIRST_ARTIFACT = 15, 10, 201
# Where a common card is found names only the maps that the campaign has, and first the areas whose explores give its
# pieces, as the sandbox's explores do on every map.
CAMPAIGN_MAPS = 2
EXPLORED_IN_AREA = {1: 1, 14: 2, 11: 3, 4: 4, 5: 5, 24: 6, 30: 7}

# `might` shifts a card's worth from health to attack. `skills` are types of combat/configs/skills.py.
Card = namedtuple("Card", "name race star might skills text usage", defaults=[PLAIN])
CARDS = dict(enumerate((Card(*row) for row in [
    ("Dawn Knight", TERRAN, 3, 0, (5, 14, 6), "First into the breach, and last to leave it."),
    ("Grey Wolf", ELF, 1, 1, (17, 15, 16), "Where you see one, six have seen you."),
    ("Orc Raider", ORC, 1, 1, (16, 13, 6), "Takes what he can carry and burns the rest."),
    ("Crypt Lich", UNDEAD, 4, 1, (2, 11, 19), "Death was merely the end of his apprenticeship."),
    ("Royal Griffin", TERRAN, 4, 1, (15, 17, 23), "Bows to the crown, and to nothing else."),
    ("Old Treant", ELF, 3, -2, (18, 5, 12), "It remembers every axe."),
    ("Cinder Dragon", ORC, 5, 2, (9, 13, 20), "Its hoard is the ash of seven kingdoms."),
    ("Pale Wraith", UNDEAD, 2, 0, (15, 8, 21), "A cold breath on the back of the neck."),
    ("Stone Golem", TERRAN, 2, -2, (22, 5, 14), "Told to guard the bridge. The river dried long ago."),
    ("Watch Owl", ELF, 2, 0, (23, 15, 4), "Nothing crosses the wood unreported."),
    ("Minotaur", ORC, 3, 1, (13, 16, 22), "He has never once been lost."),
    ("Tomb Spider", UNDEAD, 1, 0, (7, 17, 21), "Spins shrouds for those who came without one."),
    ("War Bear", TERRAN, 1, -1, (16, 22, 14), "Raised in the barracks, and outranks most of them."),
    ("Glade Stag", ELF, 3, 0, (4, 6, 10), "Spring follows a day behind him."),
    ("Fire Imp", ORC, 2, 2, (1, 15, 24), "Small, cheerful and entirely flammable."),
    ("Fen Serpent", ELF, 4, 1, (7, 8, 18), "The reeds part, and close again."),
    ("The Watcher", UNDEAD, 3, 0, (21, 11, 20), "It has not blinked since the world was young."),
    ("Dread Knight", UNDEAD, 4, 0, (8, 14, 13), "He keeps his oath, though he forgot to whom."),
    ("Ember Hound", ORC, 3, 2, (17, 1, 16), "Follows a scent until it catches fire."),
    ("Hill Ogre", ORC, 2, -1, (22, 13, 16), "Counts to two, and then starts hitting."),
    ("Bone King", UNDEAD, 5, 0, (11, 6, 19), "His realm grows with every war, whoever wins."),
    ("Phoenix", TERRAN, 5, 1, (19, 9, 12), "Each dawn is her second chance."),
    ("Autumn Elder", ELF, 5, -2, (12, 18, 10), "When his last leaf falls, the year may end."),
    ("Frost Drake", TERRAN, 5, 1, (2, 20, 3), "Sworn to the northern keep for a thousand winters."),
    ("Banshee", UNDEAD, 3, 1, (11, 15, 24), "She sings each name only once."),
    ("Magma Golem", ORC, 4, -1, (14, 22, 9), "A mountain's temper, given legs."),
    ("Snow Owl", TERRAN, 2, 0, (2, 15, 23), "Carries the orders that must not be heard."),
    ("Marsh Weaver", ELF, 2, 0, (7, 21, 17), "The mist on the fen is not all mist."),
    ("Ice Bear", TERRAN, 3, -1, (22, 2, 16), "The pass is closed until she says otherwise."),
    ("Moon Hart", ELF, 5, 0, (10, 3, 20), "Seen once in a life, and followed for the rest of it."),
    ("Void Wyrm", UNDEAD, 5, 2, (3, 8, 24), "It eats the dark between the stars."),
    ("Sand Viper", ORC, 4, 2, (7, 23, 15), "The dune that moved against the wind."),
    ("Tome of Lore", TERRAN, 3, 0, (), "Gives a card a great deal of experience.", MATERIAL),
    ("Heirloom Ring", TERRAN, 5, 0, (), "Stands in for any five-star Terran when a skill is inherited.", UNIVERSAL_INHERIT),
    ("Skill Scroll", ELF, 3, 0, (5,), "Gives experience to one of a card's skills.", SKILL),
]), 1))

# A special card stands in a reward for a card of its stars that the server chooses as it gives it. The game knows
# the three by their definitions, 9001 to 9003, each the one definition of a type of its own; no library lists them.
SPECIAL_CARDS = {type: (definition, Card(*row)) for type, definition, row in [
    (90, 9001, ("Any 3-Star Card", ELF, 3, 0, (), "One of the three-star cards, chosen as it is given.")),
    (91, 9002, ("Any 4-Star Card", TERRAN, 4, 0, (), "One of the four-star cards, chosen as it is given.")),
    (92, 9003, ("Any 5-Star Card", ORC, 5, 0, (), "One of the five-star cards, chosen as it is given.")),
]}
SPECIAL_LEVEL = 1

Artifact = namedtuple("Artifact", "name race star skill text")
ARTIFACTS = dict(enumerate((Artifact(*row) for row in [
    ("Siege Hammer", 0, 3, 6, "No gate has been knocked on twice."),
    ("Storm Orb", 1, 4, 3, "A summer's worth of thunder, kept for later."),
    ("Rune of Warding", 2, 3, 20, "One word, in a language that magic obeys."),
    ("Aegis Plate", 0, 4, 5, "Forged for a god, and taken in at the waist."),
    ("Dawn Crystal", 1, 5, 12, "The first light, which never went out."),
    ("Crown of Ash", 2, 5, 9, "Heavy, and still warm."),
]), FIRST_ARTIFACT))

ARTIFACT_TARGETS = (4, 2, 1, 1, 3, 2)  # 1 an own card, 2 an enemy card, 3 the own hero, 4 the enemy hero
HEALTH_PER_ATTACK = 3.6
COSTS, COOL_DOWNS, BASE_ATTACK = (3, 5, 9, 12, 15), (1, 2, 2, 4, 6), (70, 110, 170, 240, 320)


def card_type(id, card):
    cost = COSTS[card.star - 1] + id % 2
    # A skill card holds only the type of skill that it gives experience to.
    if card.usage == SKILL:
        skills = list(card.skills)
    else:
        skills = [kind * 100 + min(card.star + slot, 10) for slot, kind in enumerate(card.skills)]
    skills += [-1] * (3 - len(skills))
    return dict(
        m_iID=id, m_sDisplayName=f"CARD_{id}", m_sDesc=f"CARD_DESC_{id}", m_eRace=card.race, m_iStar=card.star,
        m_iCost=cost, m_iNewCost=cost + 2, m_iCoolDown=COOL_DOWNS[card.star - 1], m_sCardFile=f"card_{id:03}.png",
        m_iLibraryIndex=id if card.usage == PLAIN else -1, m_eUsage=card.usage, m_iEvoluteCostCoin=20000 * card.star,
        m_vSource=[101 + id % 4, 105 + card.star % 4], m_iSkill0=skills[0], m_iSkill5=skills[1], m_iSkill10=skills[2],
        m_vInheritSkillPool=[kind * 100 + level for kind in (1, 4, 5, 14, 15) for level in range(1, 8)],
        # Only the five-star cards take race-dungeon materials to evolve; the others take gold alone.
        **{f"m_iMaterial{n}": card.race * 4 + n if card.star == 5 else 0 for n in range(1, 5)},
        **{f"m_iMaterialNum{n}": card.star * (5 - n) if card.star == 5 else 0 for n in range(1, 5)},
    )


def card_levels(id, card):
    used = 0
    for level in range(MAX_LEVEL + 1 if card.usage == PLAIN else 1):
        worth = BASE_ATTACK[card.star - 1] * (1 + level / 10) if card.usage == PLAIN else 1
        to_next = 50 * card.star * (level + 1) if card.usage == PLAIN and level < MAX_LEVEL else 0
        yield dict(
            id=id * 100 + level, typeid=id, Lvl=level, ExpToNextLvl=to_next,
            ExpUsed=5000 if card.usage == MATERIAL else used + 50 * card.star,
            Atk=round(worth * (1 + card.might / 10)), Hp=round(worth * HEALTH_PER_ATTACK * (1 - card.might / 10)),
        )
        used += to_next


def special_type(id, card):
    return card_type(id, card) | dict(m_iLibraryIndex=-1)


def special_level(id, definition, card):
    return list(card_levels(id, card))[SPECIAL_LEVEL] | dict(id=definition, ExpToNextLvl=0)


def artifact_type(id, artifact):
    return dict(
        m_iID=id, m_sDisplayName=f"CARD_{id}", m_sDesc=f"CARD_DESC_{id}", m_eRace=artifact.race, m_iStar=artifact.star,
        m_iCost=2 * artifact.star, m_iCoolDown=artifact.star - 1, m_iLibraryIndex=id, m_eUsage=PLAIN, m_iGroupMax=1,
        m_sPicFile=f"card_{id}.png", m_iIconID=f"card_small_portrait_{id}", m_vSource=[108],
    )


def artifact_levels(id, artifact):
    for level in range(1, MAX_ARTIFACT_LEVEL + 1):
        to_next = level if level < MAX_ARTIFACT_LEVEL else 0
        yield dict(
            m_iID=id * 100 + level, m_iTypeID=id, m_iLvl=level, m_iAtkPower=60 * artifact.star + 25 * level,
            m_iPieceToNextLvl=5 * to_next, m_iCoinToNextLvl=4000 * to_next, m_iSkill0=artifact.skill * 100 + level,
            m_eTarget=ARTIFACT_TARGETS[id - FIRST_ARTIFACT], m_iSellCoin=1000 * level, m_iSellPiece=5 + 2 * level,
        )


def sources():
    def places(id):
        explored = [(map, EXPLORED_IN_AREA[id]) for map in range(1, CAMPAIGN_MAPS + 1) if id in EXPLORED_IN_AREA]
        return explored + [(min(CARDS[id].star, CAMPAIGN_MAPS), 1 + id % 5)]

    stage = '<from map="{}" area="{}"/>'
    rows = ((id, places(id)) for id, card in CARDS.items() if card.star <= 3 and card.usage == PLAIN)
    return "<root>\n" + "".join(
        f'<card typeid="{id}">{"".join(stage.format(*place) for place in found)}</card>\n' for id, found in rows if found
    ) + "</root>\n"


def files():
    specials = [(id, special_type(id, card)) for id, (_, card) in SPECIAL_CARDS.items()]
    yield "CardType.xml", xml_table([card_type(*entry) for entry in CARDS.items()] + [row for _, row in specials])
    special_defs = (special_level(id, definition, card) for id, (definition, card) in SPECIAL_CARDS.items())
    defs = [row for e in CARDS.items() for row in card_levels(*e)] + list(special_defs)
    yield "CardDef.xml.proto", proto_table("CardDefMsgTable", defs)
    yield "CardFrom.xml", sources()
    yield "ArtifactType.xml", xml_table(artifact_type(*entry) for entry in ARTIFACTS.items())
    yield "ArtifactDef.xml", xml_table(row for entry in ARTIFACTS.items() for row in artifact_levels(*entry))


def texts():
    specials = {id: card for id, (_, card) in SPECIAL_CARDS.items()}
    for id, card in (CARDS | specials | ARTIFACTS).items():
        yield f"CARD_{id}", card.name
        yield f"CARD_DESC_{id}", card.text
