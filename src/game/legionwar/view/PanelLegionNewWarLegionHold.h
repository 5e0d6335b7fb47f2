#pragma once

#include "base/events/Subscriptions.h"
#include "game/legionwar/view/PanelLegionNewWarLegionHoldItem.h"
#include "gui/core/Panel.h"
#include "gui/layout/RowList.h"

namespace qf {

class RichLabel;
struct HandlerLegionEvent;

/// The guild's strongholds, in the military screen: those it owns and those where it fights, counted against the
/// guild's limit.
class PanelLegionNewWarLegionHold final : public Panel {
public:
    QF_RTTI(PanelLegionNewWarLegionHold, Panel);

    bool postAttachedFromXml() override;
    void setupUi();
    void updateUi();
    void enableEvent(bool on);

private:
    void onDataUpdate(const HandlerLegionEvent& event);

    RowList<PanelLegionNewWarLegionHoldItem> m_rows;
    Subscriptions m_events{*this};
    IWindow* m_PicEmpty = nullptr;
    RichLabel* m_LblCount = nullptr;
    RichLabel* m_LblAttack = nullptr;
    RichLabel* m_LblDefense = nullptr;
};

} // namespace qf
