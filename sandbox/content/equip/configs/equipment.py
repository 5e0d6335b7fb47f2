"""The sample equipment and materia. The sandbox's answers (answers/Equipment.cpp) rely on how the ids are made:

an equipment type is 10 * (position + 1) + level, and a definition 100 * type + 10 * advanced + quality;
a materia definition is 10 * type + quality, and the forge stone is 1.
"""
from collections import namedtuple

CRIT, TOUGHNESS, HIT, DODGE, RESISTANCE, CONTROL_CRIT, ATTACK, HP, PENETRATION, SKILL_RESISTANCE = range(10)
AMOUNT, RATE = 1, 2
QUALITIES, FIRST_SKILL_QUALITY = range(1, 6), 3
SETS = {1: "Iron", 4: "Runic"}

Piece = namedtuple("Piece", "name icon main worth extra skill")
PIECES = [Piece(*row) for row in [
    ("Sword", "sword", ATTACK, 6, CRIT, 23), ("Cuirass", "armor", HP, 20, TOUGHNESS, 5),
    ("Boots", "boots", DODGE, 30, RESISTANCE, 15), ("Helm", "helmet", HP, 12, SKILL_RESISTANCE, 20),
    ("Gauntlets", "hand", CRIT, 30, HIT, 14), ("Girdle", "belt", RESISTANCE, 30, PENETRATION, 18),
]]
GEM, FLUX, ADVANCE_OFFSET = 0, 25, 12
# The advanced gauntlets give control, so that every attribute has an item.
ADVANCED_EXTRA = {4: CONTROL_CRIT}
MATERIA = {
    GEM: ("Forge Stone", "gem_purple"), 1: ("Ore", "shard"), 2: ("Ingot", "anvil"), 3: ("Feather", "quill"),
    4: ("Crystal", "crystal"), 5: ("Resin", "drop"), 6: ("Link", "ring"), 13: ("Ember", "flame"), 14: ("Rime", "frost"),
    15: ("Spark", "energy"), 16: ("Pearl", "orb"), 17: ("Bone", "skull"), 18: ("Glyph", "rune"), FLUX: ("Flux", "potion_blue"),
}


def element(tag, *children, **fields):
    return f"<{tag}>{''.join(f'<{name}>{value}</{name}>' for name, value in fields.items())}{''.join(children)}</{tag}>\n"


def materia_score(quality):
    return 10 * 3 ** (quality - 1)


def types():
    return ((10 * (position + 1) + level, position, level, piece) for position, piece in enumerate(PIECES) for level in SETS)


def equipment_type(id, position, level, piece):
    own = [position + 1, (position + 1) % len(PIECES) + 1]
    return element("EquipmentType", TypeID=id, Position=position, Level=level, MaterialTypeID=[*own, FLUX],
                   MaterialAdvanceTypeId=[*(kind + ADVANCE_OFFSET for kind in own), FLUX])


def definitions(id, position, level, piece):
    for advanced in (0, 1):
        for quality in (0, *QUALITIES):
            grade = max(quality, 1) + level + 2 * advanced
            skill = element("Skill", SkillDefID=piece.skill * 100 + quality, Weight=100)
            yield element(
                "EquipmentDef", element("Skills", skill, SkillScore=100 * quality) if quality >= FIRST_SKILL_QUALITY else "",
                ID=id * 100 + 10 * advanced + quality, TypeID=id, Advance=advanced, Quality=quality, Attri2Rate=20 * quality,
                Score=3 * materia_score(quality) if quality else 0, Name=f"EQUIP_{id}", Icon=f"icon_{piece.icon}",
                Attri1=[piece.main, piece.worth * grade, piece.worth * (grade + 1)],
                Attri2=[ADVANCED_EXTRA.get(position, piece.extra) if advanced else piece.extra, 15 * grade, 25 * grade],
            )


def materia_definitions():
    yield element("Material", Id=1, TypeId=GEM, QualityId=4, Score=100)
    for kind in sorted(MATERIA.keys() - {GEM}):
        for quality in QUALITIES:
            yield element("Material", Id=10 * kind + quality, TypeId=kind, QualityId=quality, Score=materia_score(quality), Time=600 * quality)


def files():
    value_types = (element("EquipmentAttri", AttriType=id, ValType=AMOUNT if id in (ATTACK, HP) else RATE) for id in range(10))
    yield "EquipmentAttri.xml", element("root", element("EquipmentAttris", *value_types))
    yield "EquipmentDef.xml", element(
        "root", element("EquipmentTypes", *(equipment_type(*entry) for entry in types())),
        element("EquipmentDefs", *(row for entry in types() for row in definitions(*entry))),
    )
    kinds = (element("MaterialType", TypeId=id, Name=f"MATERIA_{id}", Icon=f"icon_{icon}") for id, (_, icon) in MATERIA.items())
    yield "EquipmentMaterial.xml", element("root", element("MaterialTypeDef", *kinds), element("MaterialDef", *materia_definitions()))


def texts():
    for id, _, level, piece in types():
        yield f"EQUIP_{id}", f"{SETS[level]} {piece.name}"
    for id, (name, _) in MATERIA.items():
        yield f"MATERIA_{id}", name
