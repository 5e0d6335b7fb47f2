#pragma once

#include "base/events/Subscriptions.h"
#include "game/legionwar/view/PanelLegionNewWarGroupItem.h"
#include "gui/core/Panel.h"
#include "gui/layout/RowList.h"

namespace qf {

struct HandlerLegionEvent;
struct PanelCommonDeckEditorEvent;

/// The player's own troops, a row each and then the empty slots; with a target, the rows offer to send their troop
/// there. A troop is built and edited in the common deck editor, from the war's copies.
class PanelLegionNewWarOptionGroup final : public Panel {
public:
    QF_RTTI(PanelLegionNewWarOptionGroup, Panel);

    bool postAttachedFromXml() override;
    void setupUi(int32_t holdTarget, int32_t gatherTarget);
    void updateUi();
    /// The host hears the war only while its screen is entered.
    void enableEvent(bool on);
    size_t getRowCount() const { return m_rows.size(); }

private:
    void onDataUpdate(const HandlerLegionEvent& event);
    void onBtnEditClicked(int32_t troopId);
    void openEditor();
    void onEditCardClose(const PanelCommonDeckEditorEvent& event);

    RowList<PanelLegionNewWarGroupItem> m_rows;
    Subscriptions m_events{*this};
    Subscriptions m_editEvent{*this};
    int32_t m_holdTarget = 0;
    int32_t m_gatherTarget = 0;
    int32_t m_editedTroop = -1;
};

} // namespace qf
