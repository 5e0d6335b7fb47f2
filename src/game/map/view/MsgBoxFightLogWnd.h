#pragma once

#include "base/events/Subscriptions.h"
#include "game/common/view/MsgBox.h"
#include "game/map/view/PanelFightItem.h"
#include "gui/layout/RowList.h"

namespace qf {

struct HandlerMapEvent;

/// How other players have passed a level of the campaign. Call `setAssistType`, then `showModal`.
class MsgBoxFightLogWnd final : public MsgBox<MsgBoxFightLogWnd> {
public:
    QF_RTTI(MsgBoxFightLogWnd, PanelModal);
    static constexpr std::string_view kLayout = "ui/huds/map_report.ui";

    bool postAttachedFromXml() override;
    void setAssistType(int32_t mapId, int32_t areaId, int32_t level);

private:
    void onShow() override;
    void onMapFightLogInfo(const HandlerMapEvent& event);

    int32_t m_logKey = 0;
    RowList<PanelFightItemEx> m_lines;

    /// Its registrations with other senders, which end with it.
    Subscriptions m_handlerEvents{*this};
};

} // namespace qf
