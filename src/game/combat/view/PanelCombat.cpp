/*
 * Turns the player's taps into moves of the battle and keeps the buttons in step with its state.
 * Taps on heroes and cards go to m_choices, while the auto and skip buttons act on HandlerCombat
 * or on those choices and then have updateUi derive the buttons afresh. The mode stored by
 * updateSkipButton decides what the next press does. In the arena's auto mode a timer makes the
 * choices and ends by pressing that same button. The panel registers itself as the handler's view
 * in initialize, and its destructor withdraws it.
 */
#include "game/combat/view/PanelCombat.h"

#include "base/Translate.h"
#include "game/cards/view/ButtonHeros.h"
#include "game/combat/model/HandlerCombat.h"
#include "game/combat/view/CombatHooks.h"
#include "game/common/model/FunctionLockConfig.h"
#include "game/common/view/MsgboxMgr.h"
#include "game/common/view/PanelModal.h"
#include "gui/core/UiSystem.h"
#include "platform/edition/Config.h"

namespace qf {
namespace {

/// From this round on any battle may be skipped.
constexpr int32_t kFreeSkipRound = 20;
constexpr float kFirstSimulatedMoveSeconds = 0.5f;
constexpr float kSimulatedMoveSeconds = 1;

HandlerCombat& combat() {
    return *HandlerCombat::getInstance();
}

// Needs the battle's end to have arrived, auto play to be on and no skip so far. Without MaySkip,
// round 19 is still refused and round 20 is accepted.
bool maySkip(const CombatData& battle) {
    return battle.checkCombatState(CombatData::EndReceived) &&
           (battle.checkCombatState(CombatData::MaySkip) || battle.getRound() >= kFreeSkipRound) &&
           combat().checkCombatState(HandlerCombat::AutoPlay) && !combat().checkCombatState(HandlerCombat::Skipped);
}

} // namespace

// Off Win32 the base class is not even asked, and the key counts as not handled.
bool ScreenCombat::onKeyPressed(KEY_CODE key) {
    return Config::getInstance()->isCurrDevicePlatform(DEVICE_PLATFORM::Win32) && VykScreen::onKeyPressed(key);
}

PanelCombat::~PanelCombat() {
    // A panel that is not the registered one must leave the pointer, the handler's view and the
    // time scale alone, as they belong to another.
    if (s_instance != this)
        return;
    s_instance = nullptr;
    combat().setView(nullptr);
    CombatSpeed::setTimeScale(1);
}

bool PanelCombat::postAttachedFromXml() {
    bindStage({this, &PanelCombat::onBtnBattleCardClicked});
    for (const CombatSide side : kCombatSides) {
        ButtonHero* hero = getHeroView(side).getButton();
        // The hero's data is read at the tap, not here, because the button outlives the battle it
        // was bound before.
        hero->registerEvent(ButtonEvent::BUTTON_CLICKED, this,
                            [this, hero] { m_choices.onHeroClicked(hero->getHeroData()); });
        getRowView(side).registerEvent(
            PanelCombatCandidateEvent::CARD_HEAD_CLICKED, this,
            [this](const PanelCombatCandidateEvent& event) { m_choices.onHandCardClicked(event.card); });
    }
    m_BtnAuto = bindButton("m_PanelOp/m_BtnAuto", &PanelCombat::onBtnAutoClicked);
    m_BtnSkip = bindButton("m_PanelOp/m_BtnSkip", &PanelCombat::onBtnSkipOrFightClicked);
    m_speed.bind(*bind("m_PanelOp"));
    m_status.bind(*this, [this] { updateAutoButton(combat().getCombatData()); });
    return true;
}

bool PanelCombat::initialize() {
    s_instance = this;
    combat().setView(this);
    return true;
}

// Leaving the screen also drops a simulated move that is still waiting, so it cannot play into a
// battle no longer on show.
void PanelCombat::onPostExitScreen() {
    m_status.endBattleData();
    UiSystem::getInstance()->unscheduleUpdate(this);
}

void PanelCombat::reset(CombatData& data) {
    if (PanelModal* result = MsgboxMgr::getInstance()->getBox(kCombatResultBox))
        result->closeModal();
    // The choices are reset before updateUi, which reads them to tell "fight" from "round over".
    m_choices.reset();
    resetStage(data);
    updateUi();
}

void PanelCombat::updateUi() {
    const CombatData* battle = combat().getCombatData();
    updateAutoButton(battle);
    updateSkipButton(battle);
    m_status.updateUi(battle);
    m_choices.updateUi();
}

void PanelCombat::updateAutoButton(const CombatData* battle) {
    if (battle && battle->isArena()) {
        // In the arena this button opens the settings, so the function lock does not apply. The
        // tip is cleared because an earlier battle may have left the lock's text in it.
        m_BtnAuto->setTip({});
        m_BtnAuto->setEnabled(!battle->checkCombatState(CombatData::EndReceived));
        m_BtnAuto->setText(tr(battle->checkCombatState(CombatData::ArenaAuto) ? "PANEL_COMBAT_U_BTN_PVP_AUTO"
                                                                              : "PANEL_COMBAT_U_BTN_PVP_SETTING"));
        return;
    }
    const std::string lock = FunctionLockConfig::getInstance()->checkFunctionLock(E_FUNCTION_ID::AutoBattle);
    m_BtnAuto->setTip(lock);
    // The lock's text serves twice: as the tip, and, when it is not empty, as the reason to
    // disable the button.
    m_BtnAuto->setEnabled(battle && lock.empty() && !combat().checkCombatState(HandlerCombat::AutoPlay));
    m_BtnAuto->setText(tr("Auto"));
}

void PanelCombat::updateSkipButton(const CombatData* battle) {
    const auto show = [this](SkipOrFight mode, std::string_view key, std::string_view style, bool isEnabled) {
        m_SkipOrFightMode = mode;
        m_BtnSkip->setText(tr(key));
        m_BtnSkip->setBgStyle(style);
        m_BtnSkip->setEnabled(isEnabled);
    };
    // The order matters: skipping wins over the player's choices. With choosing allowed, one
    // choice gives "fight" and none gives an enabled "round over"; with choosing barred, "round
    // over" stays but is disabled.
    if (battle && maySkip(*battle))
        show(SkipOrFight::Skip, "PANEL_COMBAT_SKIP", "bs_ingame_icon_a08", true);
    else if (CombatChoices::mayChoose() && !m_choices.isEmpty())
        show(SkipOrFight::Fight, "PANEL_COMBAT_FIGHT", "bs_ingame_icon_a01", true);
    else
        show(SkipOrFight::RoundOver, "PANEL_COMBAT_ROUND_OVER", "bs_ingame_icon_a02", CombatChoices::mayChoose());
}

// Taps

void PanelCombat::onBtnAutoClicked() {
    const CombatData* battle = combat().getCombatData();
    if (!battle)
        return;
    if (battle->isArena())
        return combatHooks.openArenaSettings();

    // Once the end has arrived, auto play is just a flag on the handler. Before that the press
    // goes through the choices, unless the tutorial holds the battle.
    if (battle->checkCombatState(CombatData::EndReceived)) {
        combat().setCombatState(HandlerCombat::AutoPlay, true);
        platformLog(LoginLogId::AutoPlayOn);
    } else if (!combat().checkCombatState(HandlerCombat::HeldByTutorial)) {
        m_choices.onContinueCombat(true);
    }
    updateUi();
}

void PanelCombat::onBtnSkipOrFightClicked() {
    const CombatData* battle = combat().getCombatData();
    if (!battle || combat().checkCombatState(HandlerCombat::HeldByTutorial))
        return;
    m_choices.deselect();

    if (m_SkipOrFightMode == SkipOrFight::Skip) {
        platformLog(LoginLogId::SkipPressed);
        combat().skipCombat();
    } else {
        const bool isFight = m_SkipOrFightMode == SkipOrFight::Fight;
        platformLog(isFight ? LoginLogId::FightPressed : LoginLogId::RoundOverPressed);
        // Each press is logged, but the second entry is written only if onContinueCombat returns
        // true, so the two entries tell presses from sent moves.
        if (m_choices.onContinueCombat(false)) {
            platformLog(isFight ? LoginLogId::FightSent : LoginLogId::RoundOverSent);
            if (isFight)
                PlatformLogUtil::getInstance()->logBattleFight(combat().getLogBattle(), battle->getRound());
        }
    }
    updateUi();
}

void PanelCombat::onBtnBattleCardClicked(const ButtonEvent& event) {
    if (const auto* button = event.getSender<ButtonCard>())
        m_choices.onFieldCardClicked(button->getCardData());
}

// The arena's auto mode

void PanelCombat::startSimulatorCombat() {
    scheduleSimulatedMove(kFirstSimulatedMoveSeconds);
}

void PanelCombat::scheduleSimulatedMove(float seconds) {
    // Dropping the waiting move first keeps at most one pending, so a second start begins the wait
    // again instead of doubling the pace.
    UiSystem::getInstance()->unscheduleUpdate(this, &PanelCombat::playSimulatorCombat);
    UiSystem::getInstance()->scheduleUpdate(seconds, this, &PanelCombat::playSimulatorCombat, 1);
}

void PanelCombat::playSimulatorCombat() {
    // Checked anew before each move, since the round or the auto mode may have ended during the
    // wait. With two choices to make, moves fall at 0.5 and 1.5 seconds and the button is pressed
    // at 2.5.
    if (!CombatChoices::mayChoose() || !combat().getCombatData()->checkCombatState(CombatData::ArenaAuto))
        return;
    if (m_choices.chooseAny())
        scheduleSimulatedMove(kSimulatedMoveSeconds);
    else
        onBtnSkipOrFightClicked();
}

} // namespace qf
