/*
 * Lists a stronghold's troops, attackers against defenders, one pair to a row. The lists come from
 * the shared war state and are not looked up by stronghold, so onShow requests those of m_holdId,
 * and the answering event fills the rows.
 */
#include "game/legionwar/view/MsgBoxLegionNewWarHoldTeam.h"

#include "game/legionwar/model/LegionNewWar.h"
#include "gui/controls/Button.h"

#include <algorithm>

namespace qf {
namespace {

using WarEvent = HandlerLegionEvent;

LegionNewWar& war() {
    return *LegionNewWar::getNewWar();
}

template <class T>
const T* at(const std::vector<T>& items, size_t index) {
    // The two sides may differ in length: with 3 attackers and 1 defender, rows 1 and 2 get null
    // for the defender.
    return index < items.size() ? &items[index] : nullptr;
}

} // namespace

bool MsgBoxLegionNewWarHoldTeam::postAttachedFromXml() {
    bindButton("m_BtnClose", &MsgBoxLegionNewWarHoldTeam::closeModal);
    m_rows.bind(*this, "m_Panel/m_LstTeam/m_PanelLegionNewWarHoldTeamItem");
    m_rows.shrinkFromFront();
    for (size_t i = 0; i < m_pictures.size(); ++i)
        m_pictures[i] = bind<IWindow>("m_Panel/m_Picture" + std::to_string(i));
    return true;
}

void MsgBoxLegionNewWarHoldTeam::onShow() {
    whileShown().listen(
        war(), {WarEvent::LEGION_NEWWAR_COUNTDOWN, WarEvent::LEGION_NEWWAR_HOLD_TEAM, WarEvent::LEGION_NEWWAR_MAIN},
        &MsgBoxLegionNewWarHoldTeam::onDataUpdate);
    war().requestNewWarHoldTeam(m_holdId);
}

void MsgBoxLegionNewWarHoldTeam::onDataUpdate(const HandlerLegionEvent& event) {
    // Only the team event refills the rows. A change to the war in general just asks for the lists
    // again, and asking on the team event too would go round without end.
    if (event.getName() == WarEvent::LEGION_NEWWAR_COUNTDOWN.text)
        updateUi();
    else if (event.getName() == WarEvent::LEGION_NEWWAR_HOLD_TEAM.text)
        setupUi(m_holdId);
    else
        war().requestNewWarHoldTeam(m_holdId);
}

void MsgBoxLegionNewWarHoldTeam::setupUi(int32_t holdId) {
    m_holdId = holdId;
    const NewWarState& state = war().war();
    const auto& attackers = state.m_newWarAtkTroops;
    const auto& players = state.m_newWarDefTroops;
    const auto& monsters = state.m_newWarMonsterTroops;
    // Monsters, where there are any, take the defenders' side in place of players.
    const auto& defenders = monsters.empty() ? players : monsters;
    const size_t rows = std::max(defenders.size(), attackers.size());
    // At most one picture shows: 0 for no troops, 1 for no attackers, 2 for no defenders.
    m_pictures[0]->setVisible(rows == 0);
    m_pictures[1]->setVisible(rows > 0 && attackers.empty());
    m_pictures[2]->setVisible(!attackers.empty() && players.empty() && monsters.empty());
    m_rows.fit(rows);
    for (size_t i = 0; i < rows; ++i)
        m_rows[i].setupUi(at(attackers, i), at(defenders, i), !monsters.empty());
}

void MsgBoxLegionNewWarHoldTeam::updateUi() {
    for (PanelLegionNewWarHoldTeamItem* row : m_rows.all()) {
        // A row that returns false calls for new lists. One request covers all rows, so the loop
        // ends at the first.
        if (!row->updateUi()) {
            war().requestNewWarHoldTeam(m_holdId);
            return;
        }
    }
}

} // namespace qf
