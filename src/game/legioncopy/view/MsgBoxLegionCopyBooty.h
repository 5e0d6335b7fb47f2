#pragma once

#include "game/common/view/MsgBox.h"
#include "game/legioncopy/model/HandlerLegionCopy.h"
#include "gui/core/Panel.h"
#include "gui/core/WindowState.h"
#include "gui/layout/RowList.h"

namespace qf {

class Button;
class ButtonReward;
class RichLabel;

/// What the player is asked before changing his one application: to withdraw it, when it is for `itemId`, or to move
/// it to `itemId`. Empty when he has none, or an item is gone.
std::string bootyApplyQuestion(int32_t itemId);

/// Applies for the item, unless the player has received all the booty he may, which he is told instead.
void applyForBooty(int32_t itemId);

/// One item of a dungeon's booty: what and how many, the queue for it, the player's application, and an officer's
/// way to assign it.
class PanelBootyItem final : public Panel {
public:
    QF_RTTI(PanelBootyItem, Panel);

    bool postAttachedFromXml() override;
    void resetWindowState(uint32_t state) override { Panel::resetWindowState(state | WINDOW_STATE_KEEP_XML); }
    void setupUi(const HandlerLegionCopy::AREAITEM_INFO_tag& item);

private:
    void onBtnApplyClicked();
    static void onMsgBoxConfirm(int32_t itemId);
    void openDetail(int mode);

    int32_t m_itemId = 0;
    RichLabel* m_LblName = nullptr;
    RichLabel* m_LblDesc = nullptr;
    RichLabel* m_LblNums = nullptr;
    ButtonReward* m_PanelReward = nullptr;
    Button* m_BtnApply = nullptr;
    Button* m_BtnApplied = nullptr;
    Button* m_BtnDetail = nullptr;
    Button* m_BtnSpecify = nullptr;
};

/// A dungeon's booty, and how many items the player may still receive.
class MsgBoxLegionCopyBooty final : public MsgBox<MsgBoxLegionCopyBooty> {
public:
    QF_RTTI(MsgBoxLegionCopyBooty, PanelModal);
    static constexpr std::string_view kLayout = "ui/huds/legion_copy_booty.ui";

    bool postAttachedFromXml() override;
    /// Listens from now until it closes, and asks for the dungeon's booty.
    void setupUi(int copyId);
    void onBootList();

private:
    void onShow() override;
    void onClose() override;
    void showAllowance();

    int m_copyId = 0;
    Subscriptions m_listening{*this};
    RowList<PanelBootyItem> m_rows;
    RichLabel* m_LblCount = nullptr;
};

} // namespace qf
