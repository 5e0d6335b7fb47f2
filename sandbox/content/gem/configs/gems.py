"""The sample gems. A definition's id is its type times 100 plus its level."""
from collections import namedtuple

from contentbuild.tables import proto_table, xml_table

MAX_LEVEL, NO_CATEGORY = 6, -1

# `worth` is what one star gives at one level: to the column `adds`, or only to the description.
Stone = namedtuple("Stone", "name color category for_hero adds worth skills text effect")
RUBY = Stone("Ruby", "red", 0, False, "atkAdd", 4, [], "Raises a card's attack.", "Attack +#0")
EMERALD = Stone("Emerald", "green", 1, False, "hpAdd", 12, [], "Raises a card's health.", "Health +#0")
SAPPHIRE = Stone("Sapphire", "blue", 2, True, "hpAdd", 25, [], "Raises a hero's health.", "Hero's health +#0")
AMETHYST = Stone("Amethyst", "purple", 3, True, "rageAdd", 1, [], "A hero begins with rage.", "Starting rage +#0")
TOPAZ = Stone("Topaz", "orange", NO_CATEGORY, False, None, 1.5, [1, 9], "Strengthens fire.", "Fire deals #0% more damage")
OPAL = Stone("Opal", "teal", NO_CATEGORY, True, None, 2.5, [4], "Strengthens Mend.", "Mend heals #0% more")
CHIP = Stone("Gem Chip", "steel", NO_CATEGORY, False, None, 0, [], "Can be exchanged for gems.", "Can be exchanged for gems")

GEMS = dict(enumerate([
    (RUBY, 1), (RUBY, 2), (RUBY, 3), (RUBY, 5), (EMERALD, 1), (EMERALD, 2), (EMERALD, 4), (EMERALD, 5),
    (SAPPHIRE, 2), (SAPPHIRE, 3), (SAPPHIRE, 5), (AMETHYST, 4), (TOPAZ, 4), (OPAL, 3), (CHIP, 1),
], 1))


def gem_type(id, stone, star):
    return dict(
        m_iID=id, m_sDisplayName=f"GEM_{id}", m_iStar=star, m_sClientRes=f"gem_cut_{id}", m_bHeroGem=int(stone.for_hero),
        m_bGemChip=int(stone is CHIP), m_vRelateSkillType=str(stone.skills), m_sDesc=f"GEM_DESC_{id}",
        m_iLibraryIndex=id, m_iGemCategory=stone.category, m_iCombatPowerParam=6,
    )


def levels(id, stone, star):
    top = 1 if stone is CHIP else MAX_LEVEL
    for level in range(1, top + 1):
        worth = stone.worth * star * level
        yield dict(
            id=id * 100 + level, displayName=f"GEM_NAME_{id}", Lvl=level, type=id, desc=f"GEM_EFFECT_{id}",
            EatExp=30 * star * level * level, ExpToNextLvl=60 * star * level if level < top else 0,
            **{column: worth if column == stone.adds else 0 for column in ("hpAdd", "atkAdd", "rageAdd")},
            clientparam0=worth, clientparam1=0, iSellPrice=200 * star * level,
        )


def files():
    yield "GemType.xml", xml_table(gem_type(id, *gem) for id, gem in GEMS.items())
    yield "GemDef.xml.proto", proto_table("GemDefMsgTable", (row for id, gem in GEMS.items() for row in levels(id, *gem)))


def texts():
    for id, (stone, _) in GEMS.items():
        yield f"GEM_{id}", stone.name if stone is CHIP else f"#0 {stone.name}"
        yield f"GEM_NAME_{id}", stone.name if stone is CHIP else f"#0 {stone.name} Lv.#1"
        yield f"GEM_DESC_{id}", stone.text
        yield f"GEM_EFFECT_{id}", stone.effect
