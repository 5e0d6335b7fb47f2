"""The sample skills. A definition's id, and a talent's, is its type times 100 plus its level."""
from collections import namedtuple

from contentbuild.tables import proto_table, xml_table

MAX_LEVEL, TALENT_TYPES, MAX_TALENT_LEVEL = 15, 12, 10

Skill = namedtuple("Skill", "name icon effect base step text")
SKILLS = dict(enumerate((Skill(*row) for row in [
    ("Fireball", "flame", "fire", 15, 25, "Deals #0 damage to a random enemy."),
    ("Frost Lance", "frost", "frost", 10, 20, "Deals #0 damage to the enemy opposite, and may freeze it."),
    ("Chain Lightning", "energy", "bolt", 5, 15, "Deals #0 damage to three random enemies."),
    ("Mend", "heart", "heal", 20, 25, "Heals the most wounded ally by #0."),
    ("Bulwark", "shield", "ward", 10, 15, "Takes #0 less damage from each attack."),
    ("Battle Cry", "banner", "ward", 10, 15, "Allies of the same race gain #0 attack."),
    ("Venom", "potion_green", "hex", 10, 15, "Poisons an enemy, which loses #0 health each round."),
    ("Life Drain", "drop", "slash", 10, 20, "Steals #0 health from the enemy opposite."),
    ("Firestorm", "gem_red", "fire", 5, 15, "Deals #0 damage to all enemies."),
    ("Prayer", "star", "heal", 20, 30, "Heals your hero by #0."),
    ("Curse", "skull", "hex", 15, 25, "Deals #0 damage to the enemy hero."),
    ("Renewal", "potion", "heal", 10, 15, "Heals all allies by #0."),
    ("Cleave", "sword", "slash", 25, 5, "Also strikes the target's neighbours for #0% damage."),
    ("Riposte", "battle", "slash", 10, 20, "Deals #0 damage to each attacker."),
    ("Evasion", "quill", "ward", 15, 3, "Has a #0% chance to dodge an attack."),
    ("Frenzy", "hammer", "ward", 10, 10, "Gains #0 attack whenever it is hurt."),
    ("Ambush", "eye", "slash", 30, 30, "Deals #0 extra damage with its first attack."),
    ("Regrowth", "gem_green", "heal", 15, 25, "Recovers #0 health each round."),
    ("Rebirth", "hourglass", "ward", 25, 3, "Has a #0% chance to return to your hand when it falls."),
    ("Spell Ward", "rune", "ward", 20, 15, "Takes #0 less damage from each spell."),
    ("Weaken", "orb", "hex", 5, 10, "The enemy opposite loses #0 attack."),
    ("Stoneskin", "armor", "ward", 30, 40, "Enters the battle with #0 extra health."),
    ("Deadly Aim", "search", "slash", 20, 4, "Has a #0% chance to deal double damage."),
    ("Last Rites", "scroll", "hex", 20, 30, "Deals #0 damage to three enemies when it falls."),
]), 1))
TALENT_CONDITIONS = [
    "When your hero falls below half health.",
    "When the enemy has three cards on the field.",
    "From the eighth round on.",
    "When two of your cards have fallen.",
]
BUFFS = ["buff_burning", "fx_sparkle", "fx_aura"]
MONSTERS = ["Bandit Chief", "Marsh Hag", "Warden of the Gate", "Bone Collector", "Ashen Warlord", "The Hollow Queen",
            "Gravel Troll", "Mire Witch", "Iron Baron", "Storm Harpy", "Rust Knight", "Night Shepherd", "Glass Sorceress",
            "Thorn Tyrant", "The Last Emperor"]

# The sandbox's battles know its id.
STRIKE = dict(ani_src_caster="animation_attack", ani_dest_caster="animation_attack2")
FLINCH = dict(ani_src_target="animation_beaten", ani_dest_target="animation_beaten2")
SPELL = dict(ani_src_caster="animation_castmagic2", ani_dest_caster="animation_castmagic2", sprite_caster="skill_cast",
             sound_caster="cast")
PLAIN_ATTACK = dict(id=100, sprite_target="skill_slash", sound_target="slash", **STRIKE, **FLINCH)


def action(kind, effect):
    """An effect names a sprite of animations.txt and a sound of sounds.txt."""
    motions = {**STRIKE, **FLINCH} if effect == "slash" else SPELL if effect in ("heal", "ward") else {**SPELL, **FLINCH}
    return dict(id=kind, sprite_target=f"skill_{effect}", sound_target=effect, **motions)


def levels(top=MAX_LEVEL, types=len(SKILLS)):
    return ((kind, level, kind * 100 + level) for kind in range(1, types + 1) for level in range(1, top + 1))


def definition(kind, level, id):
    return dict(
        id=id, typeid=kind, name="", desc="", level=level, constHn=50 * level,
        expToNextLvl=100 * level if level < MAX_LEVEL else 0, affection1=kind, affection2=0, affection3=0,
        inheritRate=round(0.5 - 0.03 * level, 2), inheritCostCoin=50000 * level, inheritCostCash=20 * level,
    )


def description(kind, level, id):
    values = [str(SKILLS[kind].base + SKILLS[kind].step * level), "", "", "", ""]
    return dict(
        id=id, DisplayName=f"SKILL_{kind}_#0", m_iReactorID=id, m_iLvel=level, m_sDesc=f"SKILL_DESC_{kind}_#0",
        **{f"value_{index}": value for index, value in enumerate(values)},
    )


def talent(kind, level, id):
    icon = f"icon_{SKILLS[kind].icon}"
    return dict(
        id=id, MaxCastCount=2 + level // 4, DisplayName="", UsageDesc="", Pic=icon, Pic2=icon, ReactorID=id,
        ConditonDesc=f"INNATE_CONDITION_{(kind - 1) % len(TALENT_CONDITIONS) + 1}",
    )


def files():
    yield "ReactorDef.xml.proto", proto_table("ReactorDefMsgTable", (definition(*row) for row in levels()))
    yield "ReactorDefString.xml.proto", proto_table("ReactorDefStringTable", (description(*row) for row in levels()))
    yield "InnateSkillDef.xml.proto", proto_table(
        "InnateSkillDefMsgTable", (talent(*row) for row in levels(MAX_TALENT_LEVEL, TALENT_TYPES))
    )
    yield "Affection.xml.proto", proto_table("AffectionMsgTable", (dict(id=kind, ActionID=kind) for kind in SKILLS))
    yield "ReactorTypeDef.xml", xml_table(
        dict(m_iID=kind, m_sDisplayName=f"SKILL_TYPE_{kind}", m_sDesc=f"SKILL_TYPE_DESC_{kind}",
             m_sClientIcon=f"icon_{skill.icon}", m_iMaxLvl=MAX_LEVEL)
        for kind, skill in SKILLS.items()
    )
    actions = [action(kind, skill.effect) for kind, skill in SKILLS.items()]
    yield "Skill.xml", xml_table([*actions, PLAIN_ATTACK], "Skill")
    yield "Buff.xml", xml_table((dict(id=id, sprite=name) for id, name in enumerate(BUFFS, 1)), "Buff")


def texts():
    for kind, skill in SKILLS.items():
        yield f"SKILL_TYPE_{kind}", skill.name
        yield f"SKILL_TYPE_DESC_{kind}", skill.text.replace("#0", str(skill.base + skill.step))
        yield f"SKILL_{kind}_#0", f"{skill.name} #0"
        yield f"SKILL_DESC_{kind}_#0", skill.text
    yield from ((f"INNATE_CONDITION_{id}", text) for id, text in enumerate(TALENT_CONDITIONS, 1))
    yield from ((f"MONSTER_NAME_{id}", name) for id, name in enumerate(MONSTERS, 1))
