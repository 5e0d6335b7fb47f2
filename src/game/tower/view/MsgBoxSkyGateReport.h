#pragma once

#include "base/events/Subscriptions.h"
#include "game/common/view/MsgBox.h"
#include "game/map/view/PanelFightItem.h"
#include "gui/layout/RowList.h"

namespace qf {

struct HandlerSkyGateEvent;

/// The recorded fights of one gate, each with a replay. Each showing asks for them again.
class MsgBoxSkyGateReport final : public MsgBox<MsgBoxSkyGateReport> {
public:
    QF_RTTI(MsgBoxSkyGateReport, PanelModal);
    static constexpr std::string_view kLayout = "ui/huds/tianguan_report.ui";

    bool postAttachedFromXml() override;
    void setupUi(int gateId) { m_gateId = gateId; }

protected:
    void onShow() override;

private:
    void onSkyGateFightLogInfo(const HandlerSkyGateEvent& event);

    int m_gateId = 0;
    RowList<PanelFightItem> m_lines;

    /// Its registrations with other senders, which end with it.
    Subscriptions m_handlerEvents{*this};
};

} // namespace qf
