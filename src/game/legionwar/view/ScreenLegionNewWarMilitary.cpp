/*
 * Runs the three tabs of the military screen from the war model's data. Entering the screen turns
 * on listening, draws what the model already holds and asks for fresh data; the answers come back
 * as events that rebuild or refresh the rows. Each rebuild also gathers the strongholds involved
 * and asks for their details. Leaving the screen turns the listening off again, for the two child
 * panels too.
 */
#include "game/legionwar/view/ScreenLegionNewWarMilitary.h"

#include "game/common/view/ScreenMgr.h"
#include "game/legionwar/model/LegionNewWar.h"
#include "game/legionwar/view/PanelLegionNewWarLegionHold.h"
#include "game/legionwar/view/PanelLegionNewWarOptionGroup.h"
#include "gui/controls/Button.h"
#include "gui/controls/TabBar.h"
#include "gui/core/DynamicAttribute.h"

#include <algorithm>

namespace qf {
namespace {

using WarEvent = HandlerLegionEvent;

LegionNewWar& war() {
    return *LegionNewWar::getNewWar();
}

// Keeps the ids unique and in order of arrival, and skips 0 and below, which name no stronghold.
void addOnce(std::vector<int32_t>& ids, int32_t id) {
    if (id > 0 && std::ranges::find(ids, id) == ids.end())
        ids.push_back(id);
}

} // namespace

bool PanelLegionNewWarMilitary::postAttachedFromXml() {
    bindButton("m_BtnClose", [] { ScreenMgr::getInstance()->popScreen(); });
    m_gatherRows.bind(*this, "m_PanelLegionGroup/m_LstLegionGroup/m_PanelLegionNewWarGatherItem");
    m_troopRows.bind(*this, "m_PanelLegionGroup/m_LstLegionGroup/m_PanelLegionNewWarMilitaryItem");
    m_PicEmpty = bind<IWindow>("m_PanelLegionGroup/m_PicEmpty");
    m_PanelMyGroup = bind<PanelLegionNewWarOptionGroup>("m_PanelMyGroup");
    m_PanelMyHold = bind<PanelLegionNewWarLegionHold>("m_PanelMyHold");
    m_TabBar = bind<TabBar>("m_TabBar");
    m_TabBar->registerEvent(TabBarEvent::TAB_CHANGED, this, &PanelLegionNewWarMilitary::onBtnTabChanged);
    m_introduction.bind(bind<IWindow>("m_PicIntroduction"));
    return true;
}

void PanelLegionNewWarMilitary::stopListening() {
    m_PanelMyGroup->enableEvent(false);
    m_PanelMyHold->enableEvent(false);
    m_events.clear();
    m_introduction.hide();
}

void PanelLegionNewWarMilitary::onPostEnterScreen() {
    // Starting from a clean state keeps a second entry from subscribing twice.
    stopListening();
    m_PanelMyHold->enableEvent(true);
    m_PanelMyGroup->enableEvent(true);
    // The introduction plays on the tab of the player's own troops, and not on the others.
    if (getArguments().getBool("showTip") && m_TabBar->getCurrentTab() == TAB_MY_GROUP)
        m_introduction.play();
    m_events.listen(war(),
                    {WarEvent::LEGION_NEWWAR_COUNTDOWN, WarEvent::LEGION_NEWWAR_MILITARY,
                     WarEvent::LEGION_NEWWAR_GATHER_LIST, WarEvent::LEGION_NEWWAR_HOLD_DETAIL},
                    &PanelLegionNewWarMilitary::onDataUpdate);
    setupUi(m_target);
    war().requestNewWar();
}

void PanelLegionNewWarMilitary::onPostExitScreen() {
    stopListening();
}

// The answer about stronghold details must not lead to setupUi: that asks for the details again,
// and each answer would set off the next request. Lists that changed do need new rows, and such a
// rebuild goes back to no target.
void PanelLegionNewWarMilitary::onDataUpdate(const HandlerLegionEvent& event) {
    if (event.getName() == WarEvent::LEGION_NEWWAR_COUNTDOWN.text ||
        event.getName() == WarEvent::LEGION_NEWWAR_HOLD_DETAIL.text)
        updateUi();
    else
        setupUi(-1);
}

void PanelLegionNewWarMilitary::onBtnTabChanged() {
    war().requestNewWarMilitary(m_TabBar->getCurrentTab());
    war().requestNewWarGatherList();
}

void PanelLegionNewWarMilitary::selectTab(int32_t index) {
    m_TabBar->selectTab(index);
}

void PanelLegionNewWarMilitary::setupUi(int32_t target) {
    m_target = target;
    m_PanelMyGroup->setupUi(target, 0);
    m_PanelMyHold->setupUi();

    LegionNewWar& handler = war();
    std::vector<int32_t> holds = handler.getGuildHold(0, false);
    for (const GuildWar_Troop_Summary& troop : handler.getMyTroops())
        addOnce(holds, troop.holdId);
    // One list: the reinforcements first, then the guild's other troops.
    m_gatherRows.clear();
    m_troopRows.clear();
    const std::vector<GuildWar_Reinforcements>& gathers = handler.getNewWarGather();
    m_gatherRows.show(gathers, &PanelLegionNewWarGatherItem::setupUi);
    for (const GuildWar_Reinforcements& gather : gathers)
        addOnce(holds, gather.holdId);
    const std::vector<GuildWar_Troop_Summary>& troops = handler.getNewWarLegionMilitary();
    m_troopRows.show(troops, &PanelLegionNewWarMilitaryItem::setupUi);
    for (const GuildWar_Troop_Summary& troop : troops)
        addOnce(holds, troop.holdId);
    m_PicEmpty->setVisible(getGuildRowCount() == 0);
    // One request covers the guild's strongholds and those where a listed troop or reinforcement
    // is. With guild strongholds 3 and 5 and troops at 5, 0 and 8, it asks for 3, 5 and 8.
    handler.requestNewWarHoldDetail(holds);
}

void PanelLegionNewWarMilitary::updateUi() {
    // The own troops' tab is skipped here, as its panel listens to the war itself. The guild's
    // rows are refreshed on the other two tabs.
    if (m_TabBar->getCurrentTab() <= TAB_MY_GROUP)
        return;
    for (PanelLegionNewWarGatherItem* row : m_gatherRows.all())
        row->updateUi();
    for (PanelLegionNewWarMilitaryItem* row : m_troopRows.all())
        row->updateUi();
}

void ScreenLegionNewWarMilitary::open(PanelLegionNewWarMilitary::Tab tab) {
    ScreenMgr& screens = *ScreenMgr::getInstance();
    // The Council stands once in the stack: reached again from a screen above it (a rally joined from the troop
    // selection that it opened), the player goes back to it, not on to a second one that the back key would show
    // after the selection again.
    if (screens.isInStack(ScreenId::LegionNewWarMilitary))
        screens.popToScreen(ScreenId::LegionNewWarMilitary);
    else
        screens.pushScreen(ScreenId::LegionNewWarMilitary, true, DynamicAttribute().setBool("showTip", true));
    // Whether pushed or returned to, the screen gets the wanted tab, and -1 drops a target left
    // from an earlier use.
    if (auto* screen = screens.getScreen<ScreenLegionNewWarMilitary>()) {
        screen->panel().selectTab(tab);
        screen->panel().setupUi(-1);
    }
}

} // namespace qf
