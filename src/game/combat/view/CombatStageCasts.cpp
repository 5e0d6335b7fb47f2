// The animations of skills, and of the numbers and buffs that they change.

#include "base/Log.h"
#include "base/StringBuilder.h"
#include "game/cards/view/ButtonHeros.h"
#include "game/combat/model/CombatData.h"
#include "game/combat/view/CombatStage.h"
#include "game/combat/view/PanelFinalSkill.h"
#include "game/common/model/Skill.h"
#include "gui/actions/ActionAnimate.h"
#include "gui/controls/ScrollContainer.h"

namespace qf {
namespace {

// Where a skill shows a further sprite: Skill::sync_loc
constexpr int kSyncOnFreeEnemyPlace = 1;
// With any other value of sync_loc, createSkillCasterAct and createSkillTargetAct add no further
// sprite.
constexpr int kSyncOnOwnHero = 2;

constexpr float kHpCountSeconds = 0.7f;
constexpr float kAtkCountSeconds = 0.6f;
constexpr std::string_view kBigShake = "animation_zhenping2";

// An empty file name gives a null action, which the callers pass on as a part with nothing to
// play.
ActionPtr createSyncAct(IWindow* window, const std::string& sprite) {
    return sprite.empty() ? nullptr : fx::sprite(window, sprite, {.isOnTop = true});
}

// Serves health and attack alike. The running figure is coloured by isPositive(), the final one by
// how value.to compares with value.max, so a gain that still leaves the card low counts in green
// and ends in whatever colour getHpColor has for that level.
std::unique_ptr<ActionNumberChange> createCount(RichLabel* label, const CombatChangeValue& value, float seconds) {
    auto count = std::make_unique<ActionNumberChange>(label, value.from, value.to, seconds);
    count->look.countingColor = value.isPositive() ? "cs_GreenTxt02" : "cs_redTxt01";
    count->look.finalColor = PortraitButton::getHpColor(value.to, value.max);
    return count;
}

/// The figure and its icon pulse while it counts. `floating` may be null.
ActionPtr createChangeAct(ActionPtr count, IWindow* icon, IWindow* floating, const CombatChangeValue& value) {
    // Read before the return below, which moves `count` into the icon's action.
    IWindow* label = count->getTargetWindow();
    // Both resets take effect at once, while the action is being built, and not when it is played.
    fx::resetPulse(label);
    fx::resetPulse(icon);
    // The raw sign of the change picks the floating number's animation, so a change of zero takes
    // animation_EVRich. The count starts at the "number" key of the icon's animation; the label's
    // own pulse and the floating number start together with the icon.
    return act::combine(act::load(floating, value.change > 0 ? "animation_HPRich" : "animation_EVRich"),
                        floating ? act::show(floating) : nullptr,
                        fx::atKey(act::load(icon, "animation_HP"), "number", std::move(count)),
                        act::load(label, "animation_HP"));
}

} // namespace

// Heroes

ActionPtr CombatStage::createHeroCastFinalSkillAct(const Skill&, const CombatPlayer& player, CombatSide side,
                                                   ActionId id) {
    // The parts run one after another: the side's cut-in, the hero's own animation, then the big
    // shake. kOwnSkill stands where createHeroCastEquipSkillAct passes a skill id.
    return fx::withId(id, act::sequence(of(side).cutIn->createFinalSkillAct(player, PanelFinalSkill::kOwnSkill),
                                        of(side).hero->createFinalSkillAct(), createShakeAct(kBigShake)));
}

// Keeps the order of the final skill, but the cut-in is given skillId and the hero plays the
// animation for equipKind.
ActionPtr CombatStage::createHeroCastEquipSkillAct(const CombatPlayer& player, CombatSide side, ActionId id,
                                                   uint8_t equipKind, int32_t skillId) {
    return fx::withId(id, act::sequence(of(side).cutIn->createFinalSkillAct(player, skillId),
                                        of(side).hero->createEquipSkillAct(equipKind), createShakeAct(kBigShake)));
}

// An awakening has neither cut-in nor shake, just the hero's animation under the id.
ActionPtr CombatStage::createHeroCastAwakeSkillAct(CombatSide side, ActionId id) {
    return fx::withId(id, of(side).hero->createAwakeSkillAct());
}

// Casters and targets

ActionPtr CombatStage::createSkillCasterAct(const Skill& skill, CombatSide side, int32_t casterId, bool targetsHero,
                                            ActionPtr targetAct, ActionId id) {
    // Fighters are searched first and the card heads of the side's row second. A null `fighter`
    // with a valid `caster` therefore means that the skill is cast from a card head, and
    // getCasterSpriteFile is told so below.
    IWindow* fighter = findFighter(casterId);
    IWindow* caster = fighter ? fighter : of(side).row->findCardHead(casterId);
    // A caster out of sight still has its targets show their hits, so that their figures follow the model.
    if (!caster)
        return fx::withId(id, std::move(targetAct));

    // Starts empty, so that the motion has something to join when there is no sprite. The caster's
    // sound and its sync sprite depend on that sprite: if spriteOver returns null, neither is
    // played.
    auto cast = act::combine();
    if (ActionPtr sprite = fx::spriteOver(caster, skill.getCasterSpriteFile(!fighter))) {
        cast = act::combine(std::move(sprite), fx::skillSound(skill.sound_caster),
                            skill.sync_loc == kSyncOnOwnHero
                                ? createSyncAct(of(side).hero->getButton(), skill.sprite_caster_sync)
                                : nullptr);
    }

    ActionPtr motion = act::load(caster, skill.getCasterAnimId(side == CombatSide::Own, targetsHero));
    // Keys can be asked only of an ActionAnimate. If the motion is null or of another type, the
    // cast is null here and the targets react after the cast.
    const auto* animation = dynamic_cast<ActionAnimate*>(motion.get());
    // With a "beaten" key the targets react at that moment, while the caster is still moving.
    // targetAct is moved away in this branch, which is why it returns at once.
    if (animation && animation->hasKey("beaten")) {
        cast->addAction(fx::atKey(std::move(motion), "beaten", std::move(targetAct)));
        return fx::withId(id, std::move(cast));
    }
    // Without the key the targets wait until the whole cast is over, its sprite and sound
    // included.
    cast->addAction(std::move(motion));
    return fx::withId(id, act::sequence(std::move(cast), std::move(targetAct)));
}

// The targets react together, in one combined action. The vector is taken by value because the
// changes of each target are moved out of it.
ActionPtr CombatStage::createSkillTargetAct(const Skill& skill, CombatSide side, const CombatData& data,
                                            std::vector<SkillTarget> targets, ActionId id) {
    // The target sound goes with the sprite: a skill that names no sprite_target plays no sound
    // here.
    auto hits = act::combine(skill.sprite_target.empty() ? nullptr : fx::skillSound(skill.sound_target));
    for (SkillTarget& target : targets)
        hits->addAction(createTargetAct(skill, data, std::move(target)));

    // `side` is the side that the skill belongs to; createTargetAct looks up each target's own
    // side in the battle data. The free place is the slot at the enemy's next card index.
    const CombatSide enemy = opposite(side);
    if (skill.sync_loc == kSyncOnOwnHero)
        hits->addAction(createSyncAct(of(side).hero->getButton(), skill.sprite_target_sync));
    else if (skill.sync_loc == kSyncOnFreeEnemyPlace)
        hits->addAction(
            createSyncAct(m_field.getSlot(enemy, m_field.getNextCardIndex(enemy)), skill.sprite_target_sync));
    return fx::withId(id, std::move(hits));
}

// The model decides which window stands for the target: a hero is found among the fighters, a card
// on the field by its button, a card in the hand by its head in the row.
ActionPtr CombatStage::createTargetAct(const Skill& skill, const CombatData& data, SkillTarget target) {
    const CombatSide side = data.getPlayerIndexByCardId(target.cardId);
    const CardContainer container = data.getPlayer(side).getCardContainer(target.cardId);
    IWindow* window = nullptr;
    if (isHeroId(target.cardId))
        window = findFighter(target.cardId);
    else if (container == CardContainer::Field)
        window = m_field.findButton(target.cardId);
    else if (container == CardContainer::Hand)
        window = of(side).row->findCardHead(target.cardId);
    // A card in another container has no window here, just like one whose window is not found. The
    // null returned means that the target has no part in the hits.
    if (!window) {
        logError("can not found target %d from player %d container %d", target.cardId, static_cast<int>(side),
                 static_cast<int>(container));
        return nullptr;
    }

    // A target that gets, say, only a buff does not flinch, but its sprite and its changes still
    // play.
    ActionPtr flinch = target.changesHp ? act::load(window, skill.getTargetAnimId(side == CombatSide::Own)) : nullptr;
    // The flinch and the changes start together at the "hit" key of the target's sprite, so the
    // figures move when the blow lands.
    return fx::atKey(fx::spriteOver(window, skill.getTargetSpriteFile()), "hit",
                     act::combine(std::move(flinch), std::move(target.changes)));
}

ActionPtr CombatStage::createLockDeadAct(CombatSide side, int32_t casterId, ActionId id) {
    if (!findFighter(casterId))
        return nullptr;
    // The row is looked up when the call runs, at the "beaten" key, and not when the action is
    // built. `side` is captured by value because this method has returned by then.
    ActionPtr lock = act::call(this, [this, side] { of(side).row->lockDead(true); });
    return fx::withId(
        id, fx::atKey(act::load(m_field.findButton(casterId), "animation_castmagic2"), "beaten", std::move(lock)));
}

// Numbers

ActionPtr CombatStage::createCardHpChangeAct(const CombatData& data, const CombatChangeValue& value, ActionId id) {
    IWindow* fighter = findFighter(value.cardId);
    RichLabel* label = fighter ? fighter->find<RichLabel>("m_LblHp") : nullptr;
    IWindow* icon = fighter ? fighter->find("m_PicHp") : nullptr;
    const CombatSide side = data.getPlayerIndexByCardId(value.cardId);
    const bool isHero = isHeroId(value.cardId);
    // A card's number is centred on its slot and not on its button, so its place does not depend
    // on where the button is at that moment.
    const IWindow* place = isHero ? fighter : m_field.getSlot(side, m_field.getBattleCardIndex(value.cardId));
    // Checked before the check-out below, so that no floating number is taken from the pool for an
    // action that is never made.
    if (!label || !icon || !place)
        return nullptr;

    auto count = createCount(label, value, kHpCountSeconds);
    IWindow* layer = &m_field.getLayer();
    if (isHero) {
        layer = of(side).hero;
        // The first "#0" stays in the format as the place of the running number, since formatText
        // fills in just the second half. With a maximum of 30 the label ends in "/30", white while
        // value.to is at most 30 and in cs_BlueTxt02 when it is, say, 35.
        count->look.format = "#0" + formatText("<font color=\"#0\">/#1</font>",
                                               value.to > value.max ? "cs_BlueTxt02" : "cs_White", value.max);
    }
    // A change that does not float still counts on the label. A number that is checked out stays
    // listed under the card's id until checkIn or reset.
    IWindow* floating = value.isFloating() ? m_hpLabels.checkOut(value, *layer, place) : nullptr;
    return fx::withId(id, createChangeAct(std::move(count), icon, floating, value));
}

// Looks for the card among the field's buttons alone, and returns null before any number is
// checked out if the button or its parts are not found. Unlike the health number, this one is
// centred on the button itself.
ActionPtr CombatStage::createCardAtkChangeAct(const CombatChangeValue& value, ActionId id) {
    ButtonCard* button = m_field.findButton(value.cardId);
    RichLabel* label = button ? button->find<RichLabel>("m_LblAtk") : nullptr;
    IWindow* icon = button ? button->find("m_PicAtk") : nullptr;
    if (!label || !icon)
        return nullptr;
    IWindow* floating = value.isFloating() ? m_atkLabels.checkOut(value, m_field.getLayer(), button) : nullptr;
    return fx::withId(id, createChangeAct(createCount(label, value, kAtkCountSeconds), icon, floating, value));
}

// Buffs

bool CombatStage::addBuff(int32_t cardId, const Buff& buff) {
    // False for a card that is not in battle; otherwise the answer comes from the card's own
    // buffs.
    auto* card = m_field.findCardInfoInBattle(cardId);
    return card && card->buffs.addBuff(*card->button, buff);
}

bool CombatStage::removeBuff(int32_t cardId, int32_t buffId) {
    auto* card = m_field.findCardInfoInBattle(cardId);
    return card && card->buffs.removeBuff(buffId);
}

// Plays the animation and nothing more: the buffs themselves change in addBuff and removeBuff.
ActionPtr CombatStage::createBuffAct(int32_t cardId, ActionId id) {
    return fx::withId(id, act::load(m_field.findButton(cardId), "animation_buff"));
}

} // namespace qf
