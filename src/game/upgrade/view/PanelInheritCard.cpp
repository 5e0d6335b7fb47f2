/*
 * Lets the player choose an apprentice, a material and an instructor card, shows the odds, costs
 * and proficiency, and requests the transfer of a skill. Changing the apprentice picks the
 * material again and may clear the instructor; the updates then refresh the figures and highlight
 * the next empty place. A request sets m_pending, and the answer either shows a refusal or starts
 * an animation. That animation updates the progress partway through and resets the choices at its
 * end, using the result remembered in m_shownResult.
 */
#include "game/upgrade/view/PanelInheritCard.h"

#include "base/Log.h"
#include "base/StringUtil.h"
#include "base/Translate.h"
#include "game/cards/view/ButtonCards.h"
#include "game/common/model/HandlerCommon.h"
#include "game/common/model/HandlerTrade.h"
#include "game/common/model/Prompts.h"
#include "game/common/model/SkillConfig.h"
#include "game/common/model/StringUtilEx.h"
#include "game/role/model/HandlerRole.h"
#include "game/upgrade/model/HandlerCardEvolve.h"
#include "game/upgrade/view/CreatingTexturesATL.h"
#include "game/upgrade/view/GrowthShow.h"
#include "game/upgrade/view/MsgBoxEvolveDisplay.h"
#include "game/upgrade/view/PanelCardSelect.h"
#include "game/upgrade/view/PanelInheritItem.h"
#include "gui/actions/Actions.h"
#include "gui/animation/Particle.h"
#include "gui/controls/Button.h"
#include "gui/controls/Picture.h"
#include "gui/controls/ProgressBarH.h"
#include "gui/controls/RichLabel.h"

namespace qf {
namespace {

using Result = MsgInheritSkillResult::Result;

// The pause between the progress update and the notice that the attempt failed.
constexpr float kDelayAfterFailure = 0.5f;
// Preloaded as soon as a request is sent, before its answer can start an animation.
constexpr std::array kInheritSheets{"sprites/inherit_boom.png", "sprites/inherit_daoshi.png",
                                    "sprites/inherit_fly.png",  "sprites/inherit_lost.png",
                                    "sprites/inherit_tong.png", "sprites/inherit_win.png"};

/// By Message; the cash shortage and the slot error say nothing of their own here.
constexpr std::array<std::string_view, 14> kMessageKeys{"INHERIT_E_SELECT_CARD_FIRST",
                                                        "INHERIT_E_SELECT_SAME_NAME_CARD",
                                                        "INHERIT_E_SELECT_INSTRUCTOR",
                                                        "You don't have enough gold.",
                                                        "",
                                                        "INHERIT_E_PROFICIENCY_FULL",
                                                        "INHERIT_E_INVALID_APPRENTICE",
                                                        "INHERIT_E_INVALID_INSTRUCTOR",
                                                        "INHERIT_E_INVALID_MATER",
                                                        "INHERIT_E_INVALID_SLOT_INDEX",
                                                        "INHERIT_E_THIS_SKILL_CAN_NOT_INHERIT",
                                                        "INHERIT_E_INHERIT_FAILED",
                                                        "INHERIT_E_NO_SKILL_CAN_INHERIT",
                                                        "INHERIT_E_INVALID_STAR_5"};

HandlerCardEvolve& evolution() {
    return *HandlerCardEvolve::getInstance();
}

// Callers must be ready for null, which they treat as an id without a definition.
const SkillConfig::SKILL_DEF_tag* skillDef(int skillId) {
    return SkillConfig::getInstance()->getSkillDef(skillId);
}

} // namespace

bool PanelInheritCard::postAttachedFromXml() {
    m_BtnInheritJunior = bindButton("m_BtnInheritJunior", [this] { requestInherit(INHERIT_STYLE::Junior); });
    m_BtnInheritSenior = bindButton("m_BtnInheritSenior", [this] { requestInherit(INHERIT_STYLE::Senior); });
    m_LblJuniorRate = bind<RichLabel>("m_LblJuniorRate");
    m_LblSeniorRate = bind<RichLabel>("m_LblSeniorRate");
    m_PanelProficiency = bind("m_PanelProficiency");
    m_ProgressBar = m_PanelProficiency->bind<ProgressBarH>("m_ProgressBar");
    m_LblProgress = m_PanelProficiency->bind<RichLabel>("m_LblProgress");
    m_PicDoubleRadix = m_PanelProficiency->bind("m_PicDoubleRadix");
    m_PanelInheritFullPbr = bind("m_PanelInheritFullPbr");
    m_particles = m_PanelInheritFullPbr->bindEach<Particle, kFullPbrParticles>("m_ParticlePbr#0", 0);
    m_PanelApprentice = bind<PanelInheritItem>("m_PanelApprentice");
    m_PanelInstructor = bind<PanelInheritItem>("m_PanelInstructor");
    m_BtnUnSelectMate =
        bindButton("m_PanelMeterials/m_BtnUnSelectMate", &PanelInheritCard::onBtnInheritSelectMaterialsClicked);
    m_PicMaterMask = m_BtnUnSelectMate->bind<Picture>("m_PicMaterMask");
    m_BtnUnSelectMate->bindButton("m_ButtonAddMater", [this] { onBtnInheritSelectMaterialsClicked(); });
    m_BtnCardMaterial = bindButton<ButtonCardHeadMaterial>("m_PanelMeterials/m_BtnCardMaterial",
                                                           &PanelInheritCard::onBtnInheritSelectMaterialsClicked);
    bind<RichLabel>("m_LblTitleSelectCard")->setText(tr("INHERIT_MATER_TITLE"));
    m_LblSelectInheritMater = bind<RichLabel>("m_LblSelectInheritMater");
    m_LblSelectInheritMater->setText(tr("INHERIT_SELECT_MATER"));

    // The positions from the layout are kept as fixed origins. updateInheritCfg adds its offset to
    // them each time, so repeated updates do not push the panels further and further.
    m_proficiencyPos = m_PanelProficiency->getPosition();
    m_fullPbrPos = m_PanelInheritFullPbr->getPosition();
    m_PanelInheritFullPbr->setVisible(false);
    m_BtnUnSelectMate->setVisible(false);
    // The particles are stopped before their properties are recorded, because playFullPbrParticle
    // returns to this recorded state before each burst.
    for (Particle* particle : m_particles) {
        particle->stop();
        m_particleProps.addWindow(particle);
    }
    m_barProps.addWindow(m_ProgressBar);
    m_PanelApprentice->setApprentice(true);
    m_PanelInstructor->setApprentice(false);
    m_inheritAct.initialize(this);

    m_handlerEvents.listen(*m_PanelApprentice, PanelInheritItemEvent::EVENT_SELECT_CARD,
                           &PanelInheritCard::onBtnInheritApprenticeSelectCard);
    m_handlerEvents.listen(*m_PanelInstructor, PanelInheritItemEvent::EVENT_SELECT_CARD,
                           &PanelInheritCard::onBtnInheritInstructorSelectCard);
    m_handlerEvents.listen(*m_PanelInstructor, PanelInheritItemEvent::EVENT_SELECT_SKILL, &PanelInheritCard::updateUi);
    // The instructor panel only reports a skill or star level it does not accept; the message for
    // the player is chosen here.
    m_handlerEvents.listen(*m_PanelInstructor, PanelInheritItemEvent::EVENT_INVALID_SKILL,
                           [this] { showInheritMsgBox(Message::SkillCannotInherit); });
    m_handlerEvents.listen(*m_PanelInstructor, PanelInheritItemEvent::EVENT_INVALID_STAR,
                           [this] { showInheritMsgBox(Message::NeedsFiveStars); });
    HandlerCardEvolve& handler = evolution();
    m_handlerEvents.listen(handler, HandlerCardEvolveEvent::EVENT_INHERIT_PROFICIENCY_INFO,
                           &PanelInheritCard::updateUi);
    m_handlerEvents.listen(handler, HandlerCardEvolveEvent::EVENT_INHERIT_PROFICIENCY_CHANGE,
                           &PanelInheritCard::updateUi);
    m_handlerEvents.listen(handler, HandlerCardEvolveEvent::EVENT_INHERIT_RESULT, &PanelInheritCard::onInheritResult);
    m_handlerEvents.listen(*HandlerCommon::getInstance(), HandlerCommonEvent::EVENT_OPERATION_INFO,
                           [this](const HandlerCommonEvent& event) {
                               // Other operations do not affect the odds or the position of the
                               // bar, so they are ignored.
                               if (event.operation == E_OPERATION_ACT_TYPE::DoubleInheritRate)
                                   updateInheritCfg();
                           });
    m_handlerEvents.listen(*HandlerRole::getInstance(), HandlerRoleEvent::CARD_PARAM_UPDATED,
                           &PanelInheritCard::onInheritCardLockChanged);
    // Starts from the empty state. This runs through most of the update methods, so it has to come
    // after the controls are bound and the positions are stored.
    updateInheritApprenticeCard(kNoCard);
    return true;
}

int PanelInheritCard::getApprenticeId() const {
    return m_PanelApprentice->getCardId();
}

int PanelInheritCard::getInstructorId() const {
    return m_PanelInstructor->getCardId();
}

// Gives 0 as the type while no apprentice is chosen, without asking the panel.
int PanelInheritCard::getCurrTypeId() const {
    return getApprenticeId() == kNoCard ? 0 : m_PanelApprentice->getCardTypeId();
}

// Compares with the evolve slot of m_apprentice, the copy loaded by updateInheritApprenticeCard,
// so it is only as fresh as the last call of that method.
bool PanelInheritCard::checkApprenticeHasThisSkill(int skillId) const {
    return m_apprentice.getSkillId(CardData::kEvolveSlot) == skillId;
}

void PanelInheritCard::reset() {
    m_juniorCost = 0;
    m_seniorCost = 0;
    // Released here too, since a request that was never answered would otherwise leave it held.
    m_pending.release();
    m_style = INHERIT_STYLE::Junior;
    stopInheritAct();
    m_inheritAct.reset();
    updateInheritApprenticeCard(kNoCard);
}

void PanelInheritCard::onExit() {
    stopFullPbrPartilce();
    m_inheritAct.reset();
    stopInheritAct();
}

// Refreshes the figures without animating the bar; the animated form is kept for onActPlayPbrAct.
void PanelInheritCard::updateUi() {
    updateInheritProgress(false);
    updateInheritCfg();
}

// The central update: it sets the apprentice, picks a material for it and then decides whether the
// instructor can stay. It is also called with the unchanged apprentice to renew the other two
// places.
void PanelInheritCard::updateInheritApprenticeCard(int card) {
    // Must be worked out before setCardId, after which the panel already holds the new card and
    // the comparison would find no difference.
    const bool changed = getApprenticeId() != card;
    m_PanelApprentice->setCardId(card, true, kNoCard);
    // Starts from an empty record, so nothing of the previous apprentice remains when the new id
    // is kNoCard.
    m_apprentice = {};
    m_apprentice.initWithCardInsId(card);
    if (card == kNoCard) {
        updateInheritMaterials(kNoCard);
        updateInheritInstructor(kNoCard, true);
        return;
    }
    // The returned list is not used here. The call comes first because getMinLevelMaterCardId
    // takes no arguments and so has only the handler's own state to go by.
    evolution().getAllInheritMateCardList(getCurrTypeId(), card);
    updateInheritMaterials(evolution().getMinLevelMaterCardId());
    const int instructor = getInstructorId();
    // An empty instructor place can wait: updateInheritInstructor passes on the apprentice's type
    // when a card is picked.
    if (instructor == kNoCard)
        return;
    // An instructor of the apprentice's own type is dropped. With an apprentice of type 12, an
    // instructor of type 12 is cleared while one of type 15 stays, and its chosen skill is reset
    // only if the apprentice really changed.
    if (m_PanelInstructor->getCardTypeId() == getCurrTypeId())
        updateInheritInstructor(kNoCard, true);
    else
        updateInheritInstructor(instructor, changed);
}

// The id is stored first because updateUi and updateShineMask, called at the end, both depend on
// it. With kNoCard the card button keeps its old data but is hidden, and the empty place with its
// label is shown instead.
void PanelInheritCard::updateInheritMaterials(int card) {
    m_materialId = card;
    if (card != kNoCard) {
        CardData material;
        material.initWithCardInsId(card);
        m_BtnCardMaterial->setCardData(material, growth::kCardSize, growth::kCardDisplay);
    }
    m_LblSelectInheritMater->setVisible(card == kNoCard);
    m_BtnUnSelectMate->setVisible(card == kNoCard);
    m_BtnCardMaterial->setVisible(card != kNoCard);
    updateUi();
    updateShineMask();
}

// The apprentice's type and skill are handed over before the card, so that the panel takes the
// card with the current apprentice already known. resetSelection says whether the chosen skill is
// given up.
void PanelInheritCard::updateInheritInstructor(int card, bool resetSelection) {
    m_PanelInstructor->setApprenticeTypeId(getCurrTypeId(), m_PanelApprentice->getSelSkillId());
    m_PanelInstructor->setCardId(card, resetSelection, getApprenticeId());
    updateUi();
    updateShineMask();
}

// Guides the player through the order apprentice, material, instructor by lighting at most one
// place. With no apprentice only that place is lit, even if the others are empty too; with an
// apprentice but no material it is the material; once all three are filled, none is.
void PanelInheritCard::updateShineMask() {
    const bool noApprentice = getApprenticeId() == kNoCard;
    const bool noInstructor = getInstructorId() == kNoCard;
    const bool noMaterial = m_materialId == kNoCard;
    m_PanelApprentice->showShineMask(noApprentice);
    m_PanelInstructor->showShineMask(!noApprentice && noInstructor && !noMaterial);
    m_PicMaterMask->setVisible(!noApprentice && noMaterial);
    m_LblSelectInheritMater->setTextColorStyle(m_PicMaterMask->isVisible() ? "cs_yellowTxt" : "cs_gray");
}

void PanelInheritCard::updateInheritCfg() {
    if (!isReady())
        return;
    const int skillId = m_PanelInstructor->getSelSkillId();
    // The zeros stand when no skill is chosen or its definition is missing, so the rates and costs
    // of an earlier skill do not stay on display.
    float baseRate = 0;
    int juniorCost = 0;
    int seniorCost = 0;
    if (skillId != PanelInheritItem::kNoSkill) {
        if (const auto* skill = skillDef(skillId)) {
            baseRate = skill->inheritRate;
            juniorCost = skill->inheritCostCoin;
            seniorCost = skill->inheritCostCash;
        } else {
            logError("PanelInheritCard::updateInheritCfg skill def error skillId = %d", skillId);
        }
    }
    const HandlerCardEvolve& handler = evolution();
    const float proficiency = handler.getProficiencyByCardInsIdAndSkillId(getApprenticeId(), skillId);
    // Proficiency is a fraction, and from 1.0 on both styles show full success whatever the
    // skill's own rate. Below that, a base rate of 0.2 with a senior factor of 1.5 gives 0.2 and
    // 0.3 of kFullPercent.
    const bool complete = proficiency >= 1.0f;
    const float juniorRate = complete ? kFullPercent : baseRate * kFullPercent;
    const float seniorRate = complete ? kFullPercent : baseRate * handler.m_seniorRateFactor * kFullPercent;
    m_LblJuniorRate->setText(tr("INHERIT_SUCCESS_RATE#0", StringUtilEx::formatPercentStr(juniorRate)));
    m_LblSeniorRate->setText(tr("INHERIT_SUCCESS_RATE#0", StringUtilEx::formatPercentStr(seniorRate)));

    const bool doubled = HandlerCardEvolve::isOpenDoubleRadix();
    // Without the double-rate picture both panels shift by the same amount, which keeps the
    // full-bar effect aligned with the bar.
    const float offset = doubled ? 0 : kOffsetWithoutDoubleRadix;
    m_PanelProficiency->setPosition(m_proficiencyPos + Vector3{offset, 0, 0});
    m_PanelInheritFullPbr->setPosition(m_fullPbrPos + Vector3{offset, 0, 0});
    m_PicDoubleRadix->setVisible(doubled);

    // The costs stay at 0 until all three cards are chosen, while the rates above need only a
    // skill. They are stored because requestInherit checks against them and startInherit pays the
    // senior one.
    const bool allChosen = getApprenticeId() != kNoCard && getInstructorId() != kNoCard && m_materialId != kNoCard;
    m_juniorCost = allChosen ? juniorCost : 0;
    m_seniorCost = allChosen ? seniorCost : 0;
    const HandlerRole& role = *HandlerRole::getInstance();
    m_BtnInheritJunior->setText(tr("INHERIT_BTN_JUNIOR#0", StringUtilEx::formatInt(m_juniorCost)));
    // Having exactly the cost is enough: with a cost of 500, 500 gold stays yellow and 499 turns
    // red. requestInherit compares in the same way.
    m_BtnInheritJunior->setTextColorStyle(role.getGold() < m_juniorCost ? "cs_RedColor" : "cs_yellowTxt");
    m_BtnInheritSenior->setText(tr("INHERIT_BTN_SENIOR#0", StringUtilEx::formatInt(m_seniorCost)));
    m_BtnInheritSenior->setTextColorStyle(role.getCash() < m_seniorCost ? "cs_RedColor" : "cs_yellowTxt");
}

void PanelInheritCard::updateInheritProgress(bool animate) {
    if (!isReady())
        return;
    // Read before setProgress below overwrites it, since the animation depends on whether the
    // value has moved.
    const int old = m_ProgressBar->getProgress();
    const float percent =
        evolution().getProficiencyByCardInsIdAndSkillId(getApprenticeId(), m_PanelInstructor->getSelSkillId()) *
        kFullPercent;
    const std::string text = StringUtilEx::formatPercentStr(percent);
    // Taken from the formatted text, so that the checks for a change and for a full bar follow the
    // number the player reads. A proficiency of 0.5 becomes half of kFullPercent.
    const int shown = StringUtil::str2int(text);
    m_LblProgress->setText(formatText("#0/#1%", text, kFullPercent));
    m_ProgressBar->setProgress(static_cast<int>(percent), 0, kFullPercent);
    m_BtnInheritSenior->setEnabled(true);
    // Puts the bar back to its recorded state, so that a new animation does not start from the
    // middle of an earlier one.
    m_barProps.restoreProps();
    // Runs only when asked for and when the number differs from the bar's old value; going from 30
    // to 30 shows nothing. An animation still under way is removed before the new one starts.
    if (shown != old && animate) {
        ActionMgr::getInstance()->removeActionById(m_progressActionId);
        auto grow = act::sequence(act::load(m_ProgressBar));
        // Both ways of ending restore the bar, so that an interrupted animation does not leave it
        // partway.
        m_handlerEvents.listen(*grow, ActionEvent::ACTION_STOPPED, [this] { m_barProps.restoreProps(); });
        m_handlerEvents.listen(*grow, ActionEvent::ACTION_ABORTED, [this] { m_barProps.restoreProps(); });
        act::run(std::move(grow), m_progressActionId);
    }
    if (shown == kFullPercent)
        playFullPbrParticle();
    else
        stopFullPbrPartilce();
}

void PanelInheritCard::playFullPbrParticle() {
    // Updates come often while the bar is full; a burst already running is left alone instead of
    // being restarted by each of them.
    if (ActionMgr::getInstance()->isActionRunning(m_particleActionId))
        return;
    // Clears what is left of an earlier burst. It also hides the panel, which is why the panel is
    // made visible only at the end.
    stopFullPbrPartilce();
    m_particleProps.restoreProps();
    auto burst = act::combine();
    for (Particle* particle : m_particles) {
        burst->addAction(act::play(particle));
        burst->addAction(act::load(particle));
    }
    act::run(std::move(burst), m_particleActionId);
    m_PanelInheritFullPbr->setVisible(true);
}

void PanelInheritCard::stopFullPbrPartilce() {
    ActionMgr::getInstance()->removeActionById(m_particleActionId);
    m_PanelInheritFullPbr->setVisible(false);
    growth::stopAll(m_particles);
}

// Checks the choices in the order in which the player makes them and reports only the first
// problem. The costs compared are those last computed by updateInheritCfg. Nothing is sent from
// here directly: startInherit follows, after a warning if cards of value are involved.
void PanelInheritCard::requestInherit(INHERIT_STYLE style) {
    // A second press while the result is still being shown has no effect.
    if (ActionMgr::getInstance()->isActionRunning(m_inheritActionId))
        return;
    const int skillId = m_PanelInstructor->getSelSkillId();
    const HandlerRole& role = *HandlerRole::getInstance();
    // May be null here, for instance while no skill is chosen, so it is only tested further down
    // and not dereferenced.
    const auto* skill = skillDef(skillId);
    if (getApprenticeId() == kNoCard)
        return showInheritMsgBox(Message::NoApprentice);
    if (m_materialId == kNoCard)
        return showInheritMsgBox(Message::NoMaterial);
    if (getInstructorId() == kNoCard)
        return showInheritMsgBox(Message::NoInstructor);
    if (skillId == PanelInheritItem::kNoSkill)
        return showInheritMsgBox(Message::NoSkill);
    // A skill that the apprentice already has in its evolve slot cannot be inherited again.
    if (checkApprenticeHasThisSkill(skillId))
        return showInheritMsgBox(Message::SkillCannotInherit);
    if (style == INHERIT_STYLE::Junior && role.getGold() < m_juniorCost)
        return showInheritMsgBox(Message::GoldShort);
    if (style == INHERIT_STYLE::Senior && role.getCash() < m_seniorCost)
        return showInheritMsgBox(Message::CashShort);
    // A skill without a definition is passed on as 0 instead of its id.
    if (!HandlerCardEvolve::checkSkillCanInherit(getCurrTypeId(), skill ? skillId : 0))
        return showInheritMsgBox(Message::SkillCannotInherit);

    // Kept in a member because the confirmations below call back without arguments.
    m_style = style;
    CardData material;
    CardData instructor;
    material.initWithCardInsId(m_materialId);
    instructor.initWithCardInsId(getInstructorId());
    // Asks first if the material or the instructor has an upgraded skill, or if the material has
    // gained levels. A material at level 1 is enough to bring up the question; the instructor's
    // level alone is not.
    const bool valuable =
        material.isSkillUpgrade() || instructor.isSkillUpgrade() || m_BtnCardMaterial->getCardData().m_iLvl > 0;
    if (valuable)
        confirm(tr("INHERIT_MATER_PROMPT"), {this, &PanelInheritCard::startInherit}, {.closeButton = true});
    else
        startInherit();
}

// The junior style goes straight on, its gold having been checked in requestInherit. The senior
// style passes through pay, which puts the question and continues in onConfirmInerit.
void PanelInheritCard::startInherit() {
    if (m_style == INHERIT_STYLE::Junior)
        return onConfirmInerit();
    pay(money_type::Cash, m_seniorCost, {this, &PanelInheritCard::onConfirmInerit},
        {.question = tr("CARD_EVOLVE_INHERIT_CONFIRM")});
}

void PanelInheritCard::onConfirmInerit() {
    // The guard's action is empty; m_pending serves as a mark that a request is out, held until a
    // refusal, the progress step of the animation or a reset.
    m_pending = Guard([] {});
    // The cards and the skill are read at this moment, not when the button was pressed, so the
    // request matches what the panels hold after any confirmation.
    evolution().requestInhertCardSkill(getApprenticeId(), m_materialId, getInstructorId(),
                                       m_PanelInstructor->getSelSkillIndex(), m_style == INHERIT_STYLE::Senior);
    for (const char* sheet : kInheritSheets)
        CreatingTexturesATL::preloadTexture(sheet, CreatingTexturesATL::INHERIT_GROUP);
}

// A shortage of cash is handed to pay with the senior cost and without a further question, and a
// wrong slot is only logged.
void PanelInheritCard::showInheritMsgBox(Message message) {
    switch (message) {
    case Message::CashShort: pay(money_type::Cash, m_seniorCost, {}, {.confirm = false}); return;
    case Message::InvalidSlot: logError("INHERIT_E_INVALID_SLOT_INDEX"); return;
    // The value of the enumerator is the index into the table, so a new Message needs its key at
    // the same position; the 14 entries cover the values 0 to 13.
    default: notice(kMessageKeys[static_cast<size_t>(message)]);
    }
}

// Success and a failed attempt both count as a completed try and are animated. Other codes mean
// that the request was refused; they get a message if kRefusals lists them and are passed over
// silently if not.
void PanelInheritCard::onInheritResult(const HandlerCardEvolveEvent& event) {
    constexpr std::pair<Result, Message> kRefusals[] = {{Result::InvalidInstructor, Message::InvalidInstructor},
                                                        {Result::InvalidApprentice, Message::InvalidApprentice},
                                                        {Result::InvalidMaterial, Message::InvalidMaterial},
                                                        {Result::InvalidSlotIndex, Message::InvalidSlot},
                                                        {Result::ProficiencyFull, Message::ProficiencyFull},
                                                        {Result::NotEnoughCash, Message::CashShort},
                                                        {Result::NotEnoughGold, Message::GoldShort}};
    const auto result = static_cast<Result>(event.result);
    // Remembered because onPlayActStopped runs after the animation, when the event is no longer at
    // hand.
    if (result == Result::Ok || result == Result::AttemptFailed)
        m_shownResult = result;
    if (result == Result::Ok) {
        // Must come before playInheritSuccessAct, which takes the display's action and builds it
        // into its sequence.
        MsgBoxEvolveDisplay::getInstance()->setupUi(MsgBoxEvolveDisplay::TYPE_DISPLAY::Inherit, event.skillId);
        return playInheritSuccessAct();
    }
    if (result == Result::AttemptFailed)
        return playInheritFailAct();
    // No animation follows a refusal, so the mark has to be released here.
    m_pending.release();
    for (const auto& [code, message] : kRefusals)
        if (code == result)
            showInheritMsgBox(message);
}

// Plays the cards' animation, then moves the progress, then shows the new skill, and cleans up
// last. The listener for ACTION_ABORTED makes the same cleanup run when the sequence is cut short
// before its final step.
void PanelInheritCard::playInheritSuccessAct() {
    stopInheritAct();
    auto show = act::sequence(m_inheritAct.getAction(true), act::call(this, &PanelInheritCard::onActPlayPbrAct),
                              MsgBoxEvolveDisplay::getInstance()->getInheritAction(),
                              act::call(this, &PanelInheritCard::onPlayActStopped));
    m_handlerEvents.listen(*show, ActionEvent::ACTION_ABORTED, &PanelInheritCard::onPlayActStopped);
    act::run(std::move(show), m_inheritActionId);
}

// Follows the same course as success, but with a short pause in place of the skill display, so
// that the changed progress can be seen before the notice appears.
void PanelInheritCard::playInheritFailAct() {
    stopInheritAct();
    auto show = act::sequence(m_inheritAct.getAction(false), act::call(this, &PanelInheritCard::onActPlayPbrAct),
                              act::delay(kDelayAfterFailure), act::call(this, &PanelInheritCard::onPlayActStopped));
    m_handlerEvents.listen(*show, ActionEvent::ACTION_ABORTED, &PanelInheritCard::onPlayActStopped);
    act::run(std::move(show), m_inheritActionId);
}

void PanelInheritCard::stopInheritAct() {
    ActionMgr::getInstance()->removeActionById(m_inheritActionId);
}

// The step in mid-animation at which the new proficiency becomes visible. m_pending is released
// before the refreshes, both of which return early while isReady() is false.
void PanelInheritCard::onActPlayPbrAct() {
    m_pending.release();
    updateInheritProgress(true);
    updateInheritCfg();
}

void PanelInheritCard::onPlayActStopped() {
    // An abort can come before onActPlayPbrAct has run, so the release is repeated here.
    m_pending.release();
    m_inheritAct.reset();
    // The used material is cleared first; the apprentice's update that follows then picks another
    // from the handler. As the apprentice's id is the same, that update finds no change and leaves
    // the instructor's skill selected.
    updateInheritMaterials(kNoCard);
    // The apprentice stays, so a failed attempt keeps the skill chosen for the next; the material is picked afresh.
    updateInheritApprenticeCard(getApprenticeId());
    // After a success the instructor's place is emptied as well; after a failure the player is
    // told and can try again with the same pair.
    if (m_shownResult != Result::Ok)
        showInheritMsgBox(Message::Failed);
    else
        updateInheritInstructor(kNoCard, true);
}

// The event's value is the card's id. Only locking matters, and only for the instructor or the
// material: the apprentice's update then picks the material again and sets the instructor anew.
// Unlocking a card, or locking the apprentice, changes nothing here.
void PanelInheritCard::onInheritCardLockChanged(const HandlerRoleEvent& event) {
    const int card = event.value;
    if (HandlerRole::getInstance()->getCardIsLock(card) && (card == getInstructorId() || card == m_materialId))
        updateInheritApprenticeCard(getApprenticeId());
}

/// Opens the picker on the current choice, if any.
void PanelInheritCard::pick(PanelCardSelect::SHOW_TYPE type, const std::vector<int>& ids, int current,
                            std::string_view title, std::string_view subtitle,
                            void (PanelInheritCard::*onPicked)(const PanelCardSelectEvent&)) {
    // With card 57 chosen, the picker gets {57} as ticked and 57 as mainId; with no card it gets
    // an empty set and 0.
    const bool hasCard = current != kNoCard;
    PanelCardSelect::getInstance()->show({.type = type,
                                          .ids = PanelCardSelect::toIds(ids),
                                          .checked = hasCard ? std::set<int64_t>{current} : std::set<int64_t>{},
                                          .mainId = hasCard ? current : 0,
                                          .title = tr(title),
                                          .subTitle = subtitle.empty() ? "" : tr(subtitle),
                                          .onSelect = {this, onPicked}});
}

void PanelInheritCard::onBtnInheritApprenticeSelectCard() {
    pick(PanelCardSelect::SHOW_TYPE_INHERIT_APPRENTICE, HandlerCardEvolve::getAllCanInheritCardList(false),
         getApprenticeId(), "INHERIT_SELECT_APPRENTICE", "INHERIT_AUTO_FILTER_APPRENTICE",
         &PanelInheritCard::onInheritSelectedApprenticeCard);
}

// Needs both earlier choices, in the order that updateShineMask points out. The candidates depend
// on the apprentice's type.
void PanelInheritCard::onBtnInheritInstructorSelectCard() {
    if (getApprenticeId() == kNoCard)
        return showInheritMsgBox(Message::NoApprentice);
    if (m_materialId == kNoCard)
        return showInheritMsgBox(Message::NoMaterial);
    pick(PanelCardSelect::SHOW_TYPE_INHERIT_INSTRUCTOR, evolution().getAllInstructorCardList(getCurrTypeId()),
         getInstructorId(), "INHERIT_SELECT_INSTRUCTOR", "INHERIT_INSTRUCTOR_AUTO_CONSUME",
         &PanelInheritCard::onInheritSelectedInstructorCard);
}

// Serves the empty place, its add button and the card already shown, so a chosen material can be
// exchanged by pressing it.
void PanelInheritCard::onBtnInheritSelectMaterialsClicked() {
    if (getApprenticeId() == kNoCard)
        return showInheritMsgBox(Message::NoApprentice);
    pick(PanelCardSelect::SHOW_TYPE_INHERIT_MATERIA,
         evolution().getAllInheritMateCardList(getCurrTypeId(), getApprenticeId()), m_materialId,
         "INHERIT_SELECT_METERIALS", "", &PanelInheritCard::onInheritSelectedMaterialCard);
}

namespace {

// Confirming with nothing ticked counts as clearing the place. Only the first id is used, as each
// place holds one card.
int firstOf(const PanelCardSelectEvent& event) {
    return event.ids.empty() ? PanelInheritCard::kNoCard : static_cast<int>(event.ids.front());
}

} // namespace

void PanelInheritCard::onInheritSelectedApprenticeCard(const PanelCardSelectEvent& event) {
    const int card = firstOf(event);
    // Stops here for the same card, because the update below would replace a material that the
    // player had picked by hand.
    if (card == getApprenticeId())
        return;
    // The proficiency arrives later: EVENT_INHERIT_PROFICIENCY_INFO runs updateUi, which then
    // shows it. No request is made for an emptied place.
    if (card != kNoCard)
        evolution().requestInheritProficiencyInfo(card);
    updateInheritApprenticeCard(card);
}

// The skill selection starts afresh with each pick, even when the same instructor is confirmed
// again.
void PanelInheritCard::onInheritSelectedInstructorCard(const PanelCardSelectEvent& event) {
    updateInheritInstructor(firstOf(event), true);
}

// Replaces the material alone; the apprentice, the instructor and the chosen skill stay as they
// are.
void PanelInheritCard::onInheritSelectedMaterialCard(const PanelCardSelectEvent& event) {
    updateInheritMaterials(firstOf(event));
}

} // namespace qf
