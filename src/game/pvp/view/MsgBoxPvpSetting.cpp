/*
 * Lets the player switch an arena battle between automatic and manual play, or surrender it. The
 * two toggles are a draft: they are set from the battle's ArenaAuto state on opening and reach the
 * battle when the mode button is pressed. A surrender passes through a confirmation to HandlerPvp.
 * Either way the box closes afterwards.
 */
#include "game/pvp/view/MsgBoxPvpSetting.h"

#include "base/Log.h"
#include "base/Translate.h"
#include "game/combat/model/HandlerCombat.h"
#include "game/combat/view/PanelCombat.h"
#include "game/common/model/Prompts.h"
#include "game/common/view/MsgBoxCommon.h"
#include "game/pvp/model/HandlerPvp.h"
#include "gui/controls/Button.h"
#include "gui/controls/ToggleButton.h"

namespace qf {
namespace {

/// What the surrender sends; the server reads nothing more into it.
constexpr int32_t kSurrender = 0;

// Null both without a battle and in a battle of another kind, so callers need a single test.
CombatData* arenaBattle() {
    CombatData* battle = HandlerCombat::getInstance()->getCombatData();
    return battle && battle->isArena() ? battle : nullptr;
}

} // namespace

bool MsgBoxPvpSetting::postAttachedFromXml() {
    bindButton("m_Panel/m_BtnClose", &MsgBoxPvpSetting::closeModal);
    m_TabAT = bind<ToggleButton>("m_TabAT");
    m_TabMT = bind<ToggleButton>("m_TabMT");
    m_TabAT->registerEvent(ButtonEvent::BUTTON_CHECKED, this, [this] { onButtonChecked(true); });
    m_TabMT->registerEvent(ButtonEvent::BUTTON_CHECKED, this, [this] { onButtonChecked(false); });
    bindButton("m_BtnSurrend", &MsgBoxPvpSetting::onBtnSurrendClicked);
    bindButton("m_BtnModel", &MsgBoxPvpSetting::onBtnModeClicked);
    return true;
}

void MsgBoxPvpSetting::updateUi() {
    // Without an arena battle the toggles stay as they were.
    if (const CombatData* battle = arenaBattle()) {
        const bool isAuto = battle->checkCombatState(CombatData::ArenaAuto);
        m_TabAT->setChecked(isAuto);
        m_TabMT->setChecked(!isAuto);
    }
}

void MsgBoxPvpSetting::onButtonChecked(bool isAuto) {
    // Exactly one of the two stays checked.
    m_TabAT->setChecked(isAuto);
    m_TabMT->setChecked(!isAuto);
}

void MsgBoxPvpSetting::onBtnModeClicked() {
    if (CombatData* battle = arenaBattle()) {
        const bool isAuto = m_TabAT->isChecked();
        battle->setCombatState(CombatData::ArenaAuto, isAuto);
        // Automatic play starts at once if it is the player's own round, the battle's end has not
        // been received and the combat panel exists. Otherwise, and for manual play, just the
        // state is set.
        if (isAuto && HandlerPvp::getInstance()->isRoundSelf() && !battle->checkCombatState(CombatData::EndReceived) &&
            PanelCombat::getInstance()) {
            logInfo("MsgBoxPvpSetting::autoSimulatorCombat");
            PanelCombat::getInstance()->startSimulatorCombat();
        }
    }
    closeModal();
}

void MsgBoxPvpSetting::onBtnSurrendClicked() {
    confirm(tr("PANEL_PVP_SETTING_C_CONFIRM"), {this, &MsgBoxPvpSetting::surrender},
            {.title = tr("PANEL_PVP_SETTING_C_TITLE")});
}

void MsgBoxPvpSetting::surrender() {
    HandlerPvp::getInstance()->requestPvPSurrender(kSurrender);
    closeModal();
}

void MsgBoxPvpSetting::onShow() {
    updateUi();
    // The battle's end takes the box along: nothing is left to play or to give up.
    m_battleEnd.listen(*HandlerCombat::getInstance(), HandlerCombatEvent::COMBAT_END, [this] { closeModal(); });
}

void MsgBoxPvpSetting::onClose() {
    // The listener lives from show to close, so a COMBAT_END that comes later does not reach a
    // closed box.
    m_battleEnd.clear();
    // A surrender still asked about goes with the box.
    MsgBoxCommon::getInstance()->closeIfAskedBy(getDispatcherId());
}

} // namespace qf
