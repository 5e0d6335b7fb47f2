/*
 * Lists the strongholds where the guild is engaged and counts them against its limit. setupUi
 * chooses the rows and then calls updateUi, which refreshes the rows and the three counts. War
 * events reach both through onDataUpdate, but only after enableEvent(true).
 */
#include "game/legionwar/view/PanelLegionNewWarLegionHold.h"

#include "base/Translate.h"
#include "game/legionwar/model/LegionConfig.h"
#include "game/legionwar/model/LegionNewWar.h"
#include "gui/controls/RichLabel.h"

#include <algorithm>

namespace qf {
namespace {

using WarEvent = HandlerLegionEvent;

LegionNewWar& war() {
    return *LegionNewWar::getNewWar();
}

} // namespace

bool PanelLegionNewWarLegionHold::postAttachedFromXml() {
    m_PicEmpty = bind<IWindow>("m_PicEmpty");
    m_rows.bind(*this, "m_LstHold/m_PanelLegionNewWarLegionHoldItem");
    m_rows.shrinkFromFront();
    m_LblCount = bind<RichLabel>("m_LblCount");
    m_LblAttack = bind<RichLabel>("m_LblAttack");
    m_LblDefense = bind<RichLabel>("m_LblDefense");
    return true;
}

void PanelLegionNewWarLegionHold::enableEvent(bool on) {
    // Old subscriptions go first, so enabling twice does not deliver an event twice, and disabling
    // needs nothing more.
    m_events.clear();
    if (on)
        m_events.listen(war(),
                        {WarEvent::LEGION_NEWWAR_COUNTDOWN, WarEvent::LEGION_NEWWAR_MAIN,
                         WarEvent::LEGION_NEWWAR_HOLD_TEAM, WarEvent::LEGION_NEWWAR_HOLD_DETAIL},
                        &PanelLegionNewWarLegionHold::onDataUpdate);
}

void PanelLegionNewWarLegionHold::onDataUpdate(const HandlerLegionEvent& event) {
    // These two events can change which strongholds are listed or who owns them, so the rows are
    // built anew. The countdown and team events only refresh what the rows show.
    if (event.getName() == WarEvent::LEGION_NEWWAR_MAIN.text ||
        event.getName() == WarEvent::LEGION_NEWWAR_HOLD_DETAIL.text)
        setupUi();
    else
        updateUi();
}

void PanelLegionNewWarLegionHold::setupUi() {
    // A stronghold that has left the map has no row, but the guild still holds or fights for it: no empty picture.
    const std::vector<int32_t> engaged = war().getGuildHold(0, false);
    std::vector<const HoldPointCfg*> holds;
    for (const int32_t id : engaged) {
        if (const HoldPointCfg* hold = war().getNewWarHoldPoint(id))
            holds.push_back(hold);
    }
    m_PicEmpty->setVisible(engaged.empty());
    m_rows.show(holds, &PanelLegionNewWarLegionHoldItem::setupUi);
    updateUi();
}

void PanelLegionNewWarLegionHold::updateUi() {
    for (PanelLegionNewWarLegionHoldItem* row : m_rows.all())
        row->updateUi();
    // The counts come from the guild's full lists, not from the rows: of 5 strongholds with one
    // off the map, 4 have a row but 5 are counted.
    const auto engaged = static_cast<int32_t>(war().getGuildHold(0, false).size());
    const auto owned = static_cast<int32_t>(war().getGuildHold(0, true).size());
    m_LblCount->setText(
        tr("LEGION_NEWWAR_MILITARY_HOLD_C_COUNT_#0_#1", engaged, LegionConfig::getInstance()->m_nMaxHoldNum));
    // What is engaged but not owned is under attack by the guild: 5 engaged and 3 owned give 2.
    // The result does not fall below 0.
    m_LblAttack->setText(tr("LEGION_NEWWAR_MILITARY_HOLD_C_ATTACK_#0", std::max(engaged - owned, 0)));
    m_LblDefense->setText(tr("LEGION_NEWWAR_MILITARY_HOLD_C_DEFENSE_#0", owned));
}

} // namespace qf
