/*
 * Once a second, works out how much battle time is left and shows it, with extra windows for the
 * arena. updateUi sets the visible windows for a battle, starts the tick if none is running and
 * refreshes the bonuses of both sides; endBattleData stops the tick. The tick reads the battle
 * from HandlerCombat anew and keeps no pointer to it. bind must come first, as the other methods
 * use its windows unchecked.
 */
#include "game/combat/view/CombatStatus.h"

#include "base/Saturating.h"
#include "base/TimeUtil.h"
#include "game/combat/model/HandlerCombat.h"
#include "game/combat/view/CombatHooks.h"
#include "game/common/view/Guards.h"
#include "gui/actions/Actions.h"
#include "gui/controls/RichLabel.h"
#include "net/HandlerHeartbeat.h"

#include <utility>

namespace qf {

void CombatStatus::bind(IWindow& panel, std::function<void()> refreshArenaCaption) {
    m_refreshArenaCaption = std::move(refreshArenaCaption);
    // The order must be that of the CombatSide values, because updatePveBuffs uses the side as
    // index.
    m_buffs = {{{panel.bind("m_BtnPveBuff"), panel.bind("m_Picture")},
                {panel.bind("m_BtnPveBuff_Other"), panel.bind("m_Picture1")}}};
    m_PanelTime = panel.bind("m_PanelTime");
    m_RLTime = m_PanelTime->bind<RichLabel>("m_RLTime");
    m_PicPvpTime = panel.bind("m_PicPvpTime");
    m_LblPvpTime = m_PicPvpTime->bind<RichLabel>("m_LblPvpTime");
    m_PanelPvpHold = panel.bind("m_PanelPvpHold");
    act::run(act::load(m_PanelPvpHold));
    act::run(act::load(m_PanelPvpHold->bind("m_LblPvpHold")));
    // Hides the time windows until there is a battle, so it has to follow the binding of all of
    // them. No tick is started for null.
    updateUi(nullptr);
}

void CombatStatus::updateUi(const CombatData* battle) {
    m_PanelPvpHold->setVisible(false);
    m_PicPvpTime->setVisible(false);
    m_PanelTime->setVisible(battle && battle->getCombatType() == CombatType::PvpGods);
    if (!battle)
        return;
    // Repeated calls during one battle keep the running tick and do not add a second one.
    if (!m_countDown)
        m_countDown = everySecond({this, &CombatStatus::onCountDown});
    // Called at once, so that the figures do not wait a second for the first tick.
    onCountDown();
    updatePveBuffs(*battle);
}

void CombatStatus::endBattleData() {
    m_countDown.release();
    m_PanelTime->setVisible(false);
    combatHooks.closeArenaSettings();
}

void CombatStatus::updatePveBuffs(const CombatData& battle) {
    // The tournament has no button: its tip is on the picture.
    const bool isTournament = battle.getCombatType() == CombatType::Champion;
    // A tournament shows the bonuses whatever the hook says, a custom battle never does, and other
    // modes ask the hook.
    const bool showsBuffs =
        isTournament || (battle.getCombatType() != CombatType::Custom && combatHooks.showsPveBuffs());
    for (const CombatSide side : kCombatSides) {
        const CombatPlayer& player = battle.getPlayer(side);
        const auto& [button, picture] = m_buffs[static_cast<size_t>(side)];
        const bool hasBuffs = showsBuffs && player.getPveBuffCount() > 0;
        // Without bonuses the tip is emptied, so that none is left over from an earlier battle.
        const std::string tip = hasBuffs ? player.getPveBuffTip() : "";
        button->setVisible(hasBuffs && !isTournament);
        button->setTip(tip);
        picture->setVisible(hasBuffs);
        picture->setTip(isTournament ? tip : "");
    }
}

void CombatStatus::onCountDown() {
    const HandlerCombat& combat = *HandlerCombat::getInstance();
    const CombatData* battle = combat.getCombatData();
    if (!battle)
        return;
    // Once the end is known nothing is left to wait for: the time stays as it was last written.
    if (battle->checkCombatState(CombatData::EndReceived)) {
        m_PanelPvpHold->setVisible(false);
        m_PicPvpTime->setVisible(false);
        return;
    }
    // Never below zero: an end at 1000 with a server time of 1010 gives -10 and then 0.
    int64_t remaining = std::max<int64_t>(
        saturatingSub(combat.getBattleEndTime(), HandlerHeartbeat::getInstance()->getServerTime()), 0);
    if (battle->isArena()) {
        // In the arena the shorter time counts: with 300 left in the battle and 45 to think, 45 is
        // shown.
        remaining = std::min<int64_t>(remaining, combatHooks.getArenaThinkTime());
        m_LblPvpTime->setInt64(remaining);
        m_refreshArenaCaption();
    }
    const bool isThinking = battle->isArena() && !battle->checkCombatState(CombatData::Playing);
    // The "hold" panel is for the other side's turn to think, while the time picture shows for
    // both sides until the time reaches 0.
    m_PanelPvpHold->setVisible(isThinking && battle->getRoundSide() != CombatSide::Own);
    m_PicPvpTime->setVisible(isThinking && remaining != 0);
    m_RLTime->setText(TimeUtil::getTimeDurationStringHMS(remaining));
}

} // namespace qf
