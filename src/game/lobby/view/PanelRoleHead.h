#pragma once

#include "gui/core/Panel.h"

namespace qf {

class PictureCard;
class ProgressBarH;
class RichLabel;

/// The player's portrait, level, name, experience and VIP mark, 280 x 96:
///
///     <Panel id="m_PanelHead" implement_class="PanelRoleHead" template="ui/huds/role_head.ui"/>
class PanelRoleHead final : public Panel {
public:
    QF_RTTI(PanelRoleHead, Panel);

    bool postAttachedFromXml() override;
    /// Redraws it, and keeps it up to date until its screen or box closes.
    void onShow();
    void updateRoleInfo();

private:
    void onBtnHeadClicked();

    PictureCard* m_PicFace = nullptr;
    RichLabel* m_LblLevel = nullptr;
    RichLabel* m_LblName = nullptr;
    ProgressBarH* m_ProgressExp = nullptr;
    IWindow* m_PicVip = nullptr;
};

} // namespace qf
