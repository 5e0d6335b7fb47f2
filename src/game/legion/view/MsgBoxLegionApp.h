#pragma once

#include "base/events/Subscriptions.h"
#include "game/common/view/MsgBox.h"
#include "game/legion/model/LegionRecords.h"
#include "gui/layout/RowList.h"

namespace qf {

class Picture;
class PictureCard;
class RichLabel;
struct HandlerLegionEvent;

/// One player who asks to join the guild.
class PanelLegionApplyItem final : public Panel {
public:
    QF_RTTI(PanelLegionApplyItem, Panel);

    bool postAttachedFromXml() override;
    void setupUi(const _ST_LEGION_APPLY_INFO& application);

private:
    void onBtnApproveClicked();
    void onBtnRejectClicked();

    int64_t m_playerId = 0;
    PictureCard* m_PicHead = nullptr;
    RichLabel* m_LblName = nullptr;
    RichLabel* m_LblPower = nullptr;
    RichLabel* m_LblLevel = nullptr;
};

/// The officers' list of applications: approve one, reject one, or reject them all.
class MsgBoxLegionApp final : public MsgBox<MsgBoxLegionApp> {
public:
    QF_RTTI(MsgBoxLegionApp, PanelModal);
    static constexpr std::string_view kLayout = "ui/huds/legion_approve.ui";

    bool postAttachedFromXml() override;
    void updateAppList();

protected:
    void onShow() override;

private:
    void onBtnRejectAllAppClicked();
    void onApproveAppResult(const HandlerLegionEvent& event);

    RowList<PanelLegionApplyItem> m_rows;
    Picture* m_PicTip = nullptr;

    /// Its registrations with other senders, which end with it.
    Subscriptions m_handlerEvents{*this};
};

} // namespace qf
