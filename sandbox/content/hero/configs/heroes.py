"""The sample heroes. A definition's id is its type times 100 plus its level, but for the special heroes.

A hero's first skill is the skill type of its own number, unless it names another. The sandbox's heroes
(answers/Heroes.cpp) rely on that, and on the talents being chosen as below.
"""
from collections import namedtuple

from combat.configs.skills import MAX_LEVEL as TOP_SKILL_LEVEL, MAX_TALENT_LEVEL as TOP_TALENT_LEVEL, MONSTERS
from contentbuild.tables import proto_table, xml_table

TERRAN, ELF, ORC, UNDEAD = range(4)
# A hero stands at its owner's level, and the modes that copy a hero name its definition by its type and that level:
# every level that a player reaches has one, as far as the id's last two digits go.
MAX_LEVEL, MAX_AWAKENING, FIRST_AWAKENING_STAR = 99, 5, 4

Hero = namedtuple("Hero", "name race star text skill", defaults=[None])
HEROES = dict(enumerate((Hero(*row) for row in [
    ("Master Orrin", TERRAN, 4, "He has read every book in the tower, and burned the dull ones."),
    ("Ysolde", ELF, 5, "Winter came to the fen once. She asked it to stay."),
    ("Thane Borrik", ORC, 3, "The storm owes him a debt, and he collects it often."),
    ("Sister Maren", TERRAN, 3, "No one is left on a field that she has walked."),
    ("Sir Aldric", TERRAN, 5, "Where he plants his shield, the border runs."),
    ("Warlord Grask", ORC, 5, "Nine clans follow him, as none dares walk in front."),
    ("Fenna", ELF, 4, "Her second arrow is only ever for show."),
    ("Morvane", UNDEAD, 4, "He wastes nothing, least of all the fallen."),
]), 1))
# The money box's headline hero, which the game names by its definition 45016: her pieces come only from that box.
HEROES[450] = Hero("Astrid Stormborn", TERRAN, 5, "She rides ahead of the storm, and it has never caught her.", 9)
# A special hero stands in a reward for a hero of its stars that the server chooses as it gives it. The game knows the
# three by their definitions, 43100, 44100 and 45100, each the one definition of a type of its own; no library lists them.
SPECIAL_HEROES = {type: (definition, Hero(*row)) for type, definition, row in [
    (431, 43100, ("Any 3-Star Hero", ELF, 3, "One of the three-star heroes, chosen as it is given.")),
    (441, 44100, ("Any 4-Star Hero", TERRAN, 4, "One of the four-star heroes, chosen as it is given.")),
    (451, 45100, ("Any 5-Star Hero", ORC, 5, "One of the five-star heroes, chosen as it is given.")),
]}
SPECIAL_LEVEL = 1
TALENTS = ["Wildfire", "Deep Winter", "Stormcaller", "Healing Hands", "Iron Will", "Rallying Call", "Nightshade",
           "Soul Thirst", "Inferno", "Devotion", "Ill Omen", "Second Spring"]


def skill_type(id):
    hero = HEROES.get(id) or SPECIAL_HEROES[id][1]
    return hero.skill or id


def talent(id, slot):
    """Never the talent of the hero's own skill, which its skill list would show twice."""
    return (id + 3 * slot) % len(TALENTS) + 1


def hero_type(id, hero):
    return dict(
        id=id, Name=f"HERO_{id}", Race=hero.race, Star=hero.star, PicID=f"hero_{id:03}.png", Desc=f"HERO_DESC_{id}",
        InitHp=600 + 200 * hero.star + 10 * id, GrowHp=40 + 10 * hero.star, SellPrice=2000 * hero.star,
        LibraryIndex=id, Usage=0, DropSource="[101,102]",
    )


def levels(id, hero):
    for level in range(1, MAX_LEVEL + 1):
        yield dict(
            id=id * 100 + level, typeid=id, displayName=f"HERO_{id}", iLvl=level,
            expToNextLvl=400 * hero.star * level if level < MAX_LEVEL else 0, expUsed=200 * hero.star * level,
            **{f"innateSkill{slot + 1}": talent(id, slot) * 100 + min(level, TOP_TALENT_LEVEL) for slot in range(3)},
            innateSkill4=0, skillID1=skill_type(id) * 100 + min(level, TOP_SKILL_LEVEL), skillID2=0, sp1=100, sp2=0, combatPower=0.9 + hero.star / 20,
            resolveNum=10 * hero.star,
        )


def special_type(id, hero):
    return hero_type(id, hero) | dict(LibraryIndex=-1)


def special_level(id, definition, hero):
    """A stand-in has no skills of its own: what it will be has them."""
    no_skills = {f"innateSkill{slot}": 0 for slot in range(1, 5)} | dict(skillID1=0)
    return list(levels(id, hero))[SPECIAL_LEVEL - 1] | dict(id=definition, expToNextLvl=0) | no_skills


def awakenings():
    """Every level of a hero that awakens lists the same steps. A hero's record points to those of its first level, and
    whether it may go on is asked of its own level's; the thousands of an id count the levels above the first, and the
    tens the hero's place in the table."""
    for place, (id, hero) in enumerate(HEROES.items(), 1):
        for hero_level in range(1, MAX_LEVEL + 1) if hero.star >= FIRST_AWAKENING_STAR else ():
            for level in range(1, MAX_AWAKENING + 1):
                yield dict(
                    AwakenID=1000 * (hero_level - 1) + place * 10 + level, HeroDef=id * 100 + hero_level, AwakenLv=level,
                    CostPieces=20 * level, AddHP=60 * hero.star * level, Skill1=(skill_type(id) + 8) * 100 + level,
                    Skill2=2000 + level if level > 2 else 0,
                )


def document(lines):
    return "<root>\n" + "\n".join(lines) + "\n</root>\n"


def talent_types():
    for id in range(1, len(TALENTS) + 1):
        yield f'<talent id="{id}" name="HERO_TALENT_{id}" minLevel="1" maxLevel="10" InnateSkillDefId="{id * 100 + 1}"/>'


def talent_pools():
    for id in HEROES:
        yield f'<hero typeId="{id}">'
        for slot in range(4):
            pool = ",".join(str(talent(id + step, slot)) for step in range(3))
            yield f'<talent index="{slot}" RandTalentType="{pool}"/>'
        yield "</hero>"


def evolution_costs():
    for id, hero in HEROES.items():
        for level in range(1, MAX_LEVEL + 1):
            for count in (5, 10, 20):
                yield dict(HeroDefId=id * 100 + level, EvolutCount=count, EvolutCost=400 * hero.star * count, HeroNumNeed=1)


def monster_names():
    """The names that a battle's side may go by: the monsters', and a hero's where one stands as a boss."""
    yield from (dict(m_sKey=f"monster_{id}", m_sDisplayName=f"MONSTER_NAME_{id}") for id, _ in enumerate(MONSTERS, 1))
    yield from (dict(m_sKey=f"hero_{id}", m_sDisplayName=f"HERO_{id}") for id in HEROES)


def files():
    specials = [special_type(id, hero) for id, (_, hero) in SPECIAL_HEROES.items()]
    types = [hero_type(*entry) for entry in HEROES.items()] + specials
    yield "HeroCardType.xml.proto", proto_table("HeroCardTypeMsgTable", types)
    special_defs = [special_level(id, definition, hero) for id, (definition, hero) in SPECIAL_HEROES.items()]
    defs = [row for e in HEROES.items() for row in levels(*e)] + special_defs
    yield "HeroCardDef.xml.proto", proto_table("HeroCardDefMsgTable", defs)
    yield "HeroAwaken.xml", xml_table(awakenings(), "Awaken")
    yield "HeroEvolutCfg.xml", xml_table(evolution_costs(), "HeroEvolut")
    yield "RandTalentType.xml", document(talent_types())
    yield "RandTalent.xml", document(talent_pools())
    yield "MonsterName.xml", xml_table(monster_names(), "Data")
    yield "Baptize.xml", xml_table((dict(times=10 * n, min=2 * n - 1, max=2 * n + 2) for n in range(1, 5)), "Level")


def texts():
    specials = {id: hero for id, (_, hero) in SPECIAL_HEROES.items()}
    for id, hero in (HEROES | specials).items():
        yield f"HERO_{id}", hero.name
        yield f"HERO_DESC_{id}", hero.text
    for id, name in enumerate(TALENTS, 1):
        yield f"HERO_TALENT_{id}", name
