// The steps in which skills are cast, and their effects.

#include "game/combat/model/StepPlayer.h"
#include "game/common/model/SkillConfig.h"
#include "gui/actions/Actions.h"

#include <algorithm>
#include <utility>

namespace qf {
namespace {

/// From this state on, an innate skill has no uses left.
constexpr int32_t kInnateSpent = 2;

/// An action that the tables lack shows nothing of its own, but still its changes.
const Skill& findSkill(int32_t actionId) {
    // Static because phases keep a reference to the skill and use it long after this call.
    static const Skill invisible;
    const Skill* skill = SkillConfig::getInstance()->getSkillById(actionId);
    return skill ? *skill : invisible;
}

} // namespace

// Casts

void StepPlayer::cast() {
    // Applies the changes of every target to the model first, then queues the pictures page by
    // page. Each Change keeps its old and new number, so the later actions do not depend on what
    // the model holds by then.
    const Skill& skill = findSkill(m_step.value);
    const int32_t casterPage = getPage(m_step.cardId);
    std::map<int32_t, std::vector<Hit>> pages;
    bool targetsHero = false;
    for (const BattleTarget& target : m_step.targets) {
        const bool isOnField = m_view->getBattleCardIndex(target.cardId) >= 0;
        // Heroes and cards that are not on the field are shown together with the caster. With the
        // caster on page 1 and targets on pages 0, 1 and 2, the pages come in the order 1, 0, 2.
        Hit& hit = pages[isOnField ? getPage(target.cardId) : casterPage].emplace_back(Hit{target.cardId});
        for (const BattleStep& step : target.steps)
            hit.changes.push_back(applyChange(step));
        targetsHero |= isHeroId(target.cardId);
    }

    announceHeroCast(skill);
    showPage(casterPage);
    // The index operator makes an empty entry if no target is on this page, so the caster still
    // plays its part.
    showHits(skill, pages[casterPage], true, targetsHero);
    // Keeps the loop from showing this page twice. The queued phase has its own copy of the hits.
    pages.erase(casterPage);
    for (const auto& [page, hits] : pages) {
        showPage(page);
        showHits(skill, hits, false, targetsHero);
    }

    // Queued last, so the icon comes back only after the hits on the last page.
    if (m_step.castKind == CastKind::Innate)
        then([this] { hero().restoreInnateSkillIcon(m_step.skillId); });
}

// Queues what the hero shows before the hits. Plain, Innate and Awake casts return early; only
// Final and Equip go on to reset the final skill's panel.
void StepPlayer::announceHeroCast(const Skill& skill) {
    switch (m_step.castKind) {
    case CastKind::Plain: return;
    case CastKind::Innate:
        show([this] { return hero().createInnateSkillActiveAct(m_step.skillId, m_id); });
        return announce(CombatMoment::HeroInnate);
    case CastKind::Awake: return show([this] { return m_view->createHeroCastAwakeSkillAct(m_step.side, m_id); });
    case CastKind::Final:
        show([this, &skill] { return m_view->createHeroCastFinalSkillAct(skill, player(), m_step.side, m_id); });
        announce(CombatMoment::HeroSkill);
        break;
    case CastKind::Equip:
        show([this] {
            return m_view->createHeroCastEquipSkillAct(player(), m_step.side, m_id, m_step.equipKind, m_step.skillId);
        });
        break;
    }
    then([this] { m_view->resetPanelFinalSkill(); });
}

void StepPlayer::showHits(const Skill& skill, const std::vector<Hit>& hits, bool withCaster, bool targetsHero) {
    // The hits are copied, as the caller's map is gone when the phase runs. The skill is held by
    // reference, which `findSkill` allows for.
    show([=, this, &skill] {
        std::vector<SkillTarget> targets;
        for (const Hit& hit : hits) {
            SkillTarget& target = targets.emplace_back(SkillTarget{hit.cardId});
            for (const Change& change : hit.changes) {
                // One change of hp among several is enough to set the flag.
                target.changesHp |= change.isHp;
                if (ActionPtr action = createChangeAct(change))
                    target.changes = act::combine(std::move(target.changes), std::move(action));
            }
        }

        ActionPtr action;
        // The targets' action is handed to the caster's, which takes charge of it. On the other
        // pages it is returned by itself, and with no targets the caster's gets null.
        if (!targets.empty())
            action = m_view->createSkillTargetAct(skill, m_step.side, m_data, std::move(targets), m_id);
        if (withCaster)
            action =
                m_view->createSkillCasterAct(skill, m_step.side, m_step.cardId, targetsHero, std::move(action), m_id);
        return action;
    });
    // Waits for the action to end, since the labels float until then.
    then([this] { checkInLabels(); });
}

void StepPlayer::casterEffect() {
    showCard(m_step.cardId);
    // No hits, so only the caster's part is shown and the model stays as it is.
    showHits(findSkill(m_step.value), {}, true, false);
}

void StepPlayer::lockDead() {
    showCard(m_step.cardId);
    show([this] { return m_view->createLockDeadAct(m_step.side, m_step.cardId, m_id); });
    // The lock holds also when the caster cannot be shown.
    then([this] { row().lockDead(true); });
}

// Numbers

void StepPlayer::change() {
    showCard(m_step.cardId);
    // The capture is evaluated while the step starts, so the model changes now and only the action
    // waits for its turn.
    show([this, change = applyChange(m_step)] { return createChangeAct(change); });
    then([this] { checkInLabels(); });
}

// Takes the side from the given step, since a target may belong to the other side than the caster.
// If that side has no card with this id, the number is its hero's hp.
StepPlayer::Change StepPlayer::applyChange(const BattleStep& step) {
    const bool isHp = step.op == BattleOp::Hp;
    CombatPlayer& owner = m_data.getPlayer(step.side);
    CombatCard* card = owner.getCardById(step.cardId);
    int32_t& number = !card ? owner.hp : isHp ? card->hp : card->atk;

    const int32_t from = number;
    // Added in 64 bits so that the sum cannot overflow, then held between 0 and INT32_MAX: 5 with
    // a change of -8 gives 0, while the record still says -8. The maximum is passed on for display
    // and does not cap the number.
    number = static_cast<int32_t>(std::clamp<int64_t>(int64_t{from} + step.value, 0, INT32_MAX));
    const int32_t max = !card ? owner.hpmax : isHp ? card->maxHp : card->maxAtk;
    return {isHp, {step.cardId, from, step.value, number, max, step.flags}};
}

ActionPtr StepPlayer::createChangeAct(const Change& change) {
    ActionPtr action = change.isHp ? m_view->createCardHpChangeAct(m_data, change.value, m_id)
                                   : m_view->createCardAtkChangeAct(change.value, m_id);
    // Only a label that an action really shows is noted, so `checkInLabels` never handles one that
    // did not appear.
    if (action && change.value.isFloating())
        m_floating.push_back(change);
    return action;
}

void StepPlayer::checkInLabels() {
    // The list is emptied before the walk, so each label is checked in once and the next page
    // starts with none.
    for (const Change& change : std::exchange(m_floating, {})) {
        if (change.isHp)
            m_view->checkInHpLabel(change.value);
        else
            m_view->checkInAtkLabel(change.value);
    }
}

void StepPlayer::resetHpAtk() {
    CombatCard* card = player().getCardById(m_step.cardId);
    card->resetHpAtk();
    then([this, card] { m_view->updateBattleCard(*card); });
}

// States

void StepPlayer::addBuff() {
    // A buff that the tables lack ends the step without a phase.
    const Buff* buff = SkillConfig::getInstance()->getBuffById(m_step.value);
    if (!buff)
        return;
    // Heroes get the buff without an action; for a card the view adds it first and then makes the
    // action to wait for.
    if (isHeroId(m_step.cardId))
        return then([this, buff] { hero().addBuff(m_step.cardId, *buff); });
    show([this, buff] {
        m_view->addBuff(m_step.cardId, *buff);
        return m_view->createBuffAct(m_step.cardId, m_id);
    });
}

void StepPlayer::removeBuff() {
    then([this] {
        if (isHeroId(m_step.cardId))
            hero().removeBuff(m_step.cardId, m_step.value);
        else
            m_view->removeBuff(m_step.cardId, m_step.value);
    });
}

void StepPlayer::rage() {
    // The value is the new total, not a difference as in `applyChange`.
    player().rage = m_step.value;
    then([this] { hero().setRage(m_step.value, true); });
}

void StepPlayer::innateState() {
    then([this] {
        // States 0 and 1 still show what remains; from 2 on the skill is disabled.
        if (m_step.value < kInnateSpent)
            hero().playInnateSkillRemain(m_step.skillId);
        else
            hero().disableInnateSkill(m_step.skillId);
    });
}

} // namespace qf
