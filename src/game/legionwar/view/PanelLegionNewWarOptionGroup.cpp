/*
 * Fills a list with the player's own troops and takes a troop through the deck editor and back. An
 * edit starts at a row's button, loads the troop's cards if it already exists, opens the editor,
 * and ends in a request that saves the result. The id of the edited troop is kept in a member
 * across these steps, because the answer and the editor's close arrive later. War events rebuild
 * or refresh the rows while listening is on.
 */
#include "game/legionwar/view/PanelLegionNewWarOptionGroup.h"

#include "game/common/model/ScreenId.h"
#include "game/common/view/ScreenMgr.h"
#include "game/deck/view/ScreenCommonDeckEditor.h"
#include "game/legionwar/model/LegionNewWar.h"

namespace qf {
namespace {

using WarEvent = HandlerLegionEvent;

LegionNewWar& war() {
    return *LegionNewWar::getNewWar();
}

} // namespace

bool PanelLegionNewWarOptionGroup::postAttachedFromXml() {
    m_rows.bind(*this, "m_LstMyGroup/m_PanelLegionNewWarGroupItem", [this](PanelLegionNewWarGroupItem& row) {
        row.setOnEdit([this](int32_t troopId) { onBtnEditClicked(troopId); });
    });
    m_rows.shrinkFromFront();
    return true;
}

// Both subscriptions are dropped first, so calling this twice with true does not listen twice.
void PanelLegionNewWarOptionGroup::enableEvent(bool on) {
    m_events.clear();
    // A deck that arrives once the list has left its screen opens no editor.
    m_editEvent.clear();
    if (!on)
        return;
    m_events.listen(war(),
                    {WarEvent::LEGION_NEWWAR_COUNTDOWN, WarEvent::LEGION_NEWWAR_MILITARY,
                     WarEvent::LEGION_NEWWAR_CARDGROUP_UPDATE, WarEvent::LEGION_NEWWAR_GATHER_LIST,
                     WarEvent::LEGION_NEWWAR_HOLD_DETAIL},
                    &PanelLegionNewWarOptionGroup::onDataUpdate);
}

// The targets are kept because a later troop event rebuilds the rows with the same ones.
void PanelLegionNewWarOptionGroup::setupUi(int32_t holdTarget, int32_t gatherTarget) {
    m_holdTarget = holdTarget;
    m_gatherTarget = gatherTarget;
    m_rows.show(war().getMyTroops(),
                [holdTarget, gatherTarget](PanelLegionNewWarGroupItem& row, const GuildWar_Troop_Summary& troop) {
                    row.setupUi(troop, holdTarget, gatherTarget);
                });
}

void PanelLegionNewWarOptionGroup::updateUi() {
    for (PanelLegionNewWarGroupItem* row : m_rows.all())
        row->updateUi();
}

// A change of the troops themselves needs new rows; the other events, such as the countdown, just
// refresh the rows that stand.
void PanelLegionNewWarOptionGroup::onDataUpdate(const HandlerLegionEvent& event) {
    if (event.getName() == WarEvent::LEGION_NEWWAR_MILITARY.text)
        setupUi(m_holdTarget, m_gatherTarget);
    else
        updateUi();
}

// An id below 1 is an empty slot: there is nothing to fetch, so the editor opens at once. For
// troop 7 the editor waits for its cards.
void PanelLegionNewWarOptionGroup::onBtnEditClicked(int32_t troopId) {
    m_editedTroop = troopId;
    m_editEvent.clear();
    if (troopId < 1) {
        openEditor();
        return;
    }
    // Only the answer to this fetch opens the editor, and only once.
    m_editEvent.listen(war(), WarEvent::LEGION_NEWWAR_CARDGROUP_EDIT, [this] {
        m_editEvent.clear();
        openEditor();
    });
    war().requestNewWarGetGroupCard(troopId, 0, true);
}

void PanelLegionNewWarOptionGroup::openEditor() {
    const LegionNewWar& handler = war();
    CommonDeckSetup setup{.groupId = m_editedTroop,
                          .onClosed = {this, &PanelLegionNewWarOptionGroup::onEditCardClose},
                          .source = LegionNewWar::kSource,
                          .hero = handler.getNewWarHeroByGroup(m_editedTroop),
                          .artifacts = handler.getNewWarArtifactByGroup(m_editedTroop),
                          .showsArtifactSwitch = true};
    for (const int32_t card : handler.getNewWarCardByGroup(m_editedTroop))
        setup.cards.push_back(card);
    // The screen is pushed before its panel is asked for and filled.
    ScreenMgr::getInstance()->pushScreen(ScreenId::CommonDeckEditor);
    PanelCommonDeckEditor::getInstance()->setupUi(setup);
}

void PanelLegionNewWarOptionGroup::onEditCardClose(const PanelCommonDeckEditorEvent& event) {
    if (event.button != PanelCommonDeckEditorEvent::Taken)
        return;
    // The same id picks the permission to check: 7 asks to edit that troop, 0 or -1 asks to add
    // one.
    const int32_t troopId = m_editedTroop;
    if (war().canOption(troopId > 0 ? NEWWAR_OPT_EDIT_TROOP : NEWWAR_OPT_ADD_TROOP, true, troopId, 0, 0) !=
        E_GUILD_WAR_RESPONSE::Ok)
        return;
    // A deck needs both a hero and at least one card; a missing hero is reported first when both
    // are absent.
    if (event.hero == -1 || event.cards.empty()) {
        war().notify(event.hero == -1 ? E_GUILD_WAR_RESPONSE::InvalidHero : E_GUILD_WAR_RESPONSE::InvalidCard, 0, "C-");
        return;
    }
    // The editor hands out 64-bit ids, while the war's request takes 32-bit ones.
    std::vector<int32_t> cards;
    for (const int64_t card : event.cards)
        cards.push_back(static_cast<int32_t>(card));
    war().requestNewWarSetCardGroup(troopId, event.hero, cards, event.artifacts);
}

} // namespace qf
