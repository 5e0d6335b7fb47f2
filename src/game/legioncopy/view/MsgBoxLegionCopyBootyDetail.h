#pragma once

#include "base/events/Subscriptions.h"
#include "game/common/view/MsgBox.h"
#include "game/legioncopy/model/HandlerLegionCopy.h"
#include "gui/core/Panel.h"
#include "gui/core/WindowState.h"
#include "gui/layout/RowList.h"

namespace qf {

class Button;
class ButtonReward;
class PictureCard;
class RichLabel;

/// A member waiting in the queue for an item.
class PanelBootyQueueItem final : public Panel {
public:
    QF_RTTI(PanelBootyQueueItem, Panel);

    bool postAttachedFromXml() override;
    void resetWindowState(uint32_t state) override { Panel::resetWindowState(state | WINDOW_STATE_KEEP_XML); }
    void setupUi(const HandlerLegionCopy::USER_INFO_tag& row);

private:
    int64_t m_playerId = 0;
    RichLabel* m_LbLvl = nullptr;
    RichLabel* m_LblName = nullptr;
    RichLabel* m_LblRank = nullptr;
    RichLabel* m_LblActivity = nullptr;
    PictureCard* m_PicHead = nullptr;
};

/// The queue for one item, the player's place in it, and the time to the next automatic assignment.
class PanelBootyQueue final : public Panel {
public:
    QF_RTTI(PanelBootyQueue, Panel);
    static constexpr float kTickSeconds = 1.0F;

    bool setVisible(bool visible) override;
    bool postAttachedFromXml() override;
    void setupUi(int32_t itemId);
    void onCountDown();
    void onAssignQueue();

private:
    void onBtnClaimClicked();
    void onMsgBoxConfirm();

    int32_t m_itemId = 0;
    Button* m_BtnClaim = nullptr;
    Button* m_BtnClaim1 = nullptr;
    RichLabel* m_LblTime = nullptr;
    RichLabel* m_LblRank = nullptr;
    RichLabel* m_LblRemain = nullptr;
    ButtonReward* m_PanelReward = nullptr;
    RowList<PanelBootyQueueItem> m_rows;

    /// Its registrations with other senders, which end with it.
    Subscriptions m_handlerEvents{*this};
};

/// A member an officer may give the item to.
class PanelBootyAssignItem final : public Panel {
public:
    QF_RTTI(PanelBootyAssignItem, Panel);

    bool postAttachedFromXml() override;
    void resetWindowState(uint32_t state) override { Panel::resetWindowState(state | WINDOW_STATE_KEEP_XML); }
    void setupUi(const HandlerLegionCopy::USER_INFO_tag& member, int32_t itemId);

private:
    void onBtnAllocationClicked();

    int64_t m_playerId = 0;
    int32_t m_itemId = 0;
    RichLabel* m_LbLvl = nullptr;
    RichLabel* m_LblName = nullptr;
    RichLabel* m_LblActivity = nullptr;
    PictureCard* m_PicHead = nullptr;
};

/// An officer's assignment of one item: every member of the guild, and the assignments the guild has left.
class PanelBootyManual final : public Panel {
public:
    QF_RTTI(PanelBootyManual, Panel);

    bool postAttachedFromXml() override;
    void setupUi(int32_t itemId);

private:
    int32_t m_itemId = 0;
    RichLabel* m_LblDesc = nullptr;
    ButtonReward* m_PanelReward = nullptr;
    RowList<PanelBootyAssignItem> m_rows;

    /// Its registrations with other senders, which end with it.
    Subscriptions m_handlerEvents{*this};
};

/// One item of the booty: its queue, or an officer's assignment. Closing it goes back to the dungeon's booty.
class MsgBoxLegionCopyBootyDetail final : public MsgBox<MsgBoxLegionCopyBootyDetail> {
public:
    QF_RTTI(MsgBoxLegionCopyBootyDetail, PanelModal);
    static constexpr std::string_view kLayout = "ui/huds/legion_copy_booty_detail.ui";

    enum E_VIEW_MODE { VIEW_QUEUE = 0, VIEW_MANUAL = 1 };

    bool postAttachedFromXml() override;
    void setupUi(int32_t itemId, E_VIEW_MODE mode);

private:
    void onClose() override;

    PanelBootyManual* m_PanelBootyManual = nullptr;
    PanelBootyQueue* m_PanelBootyQueue = nullptr;
};

} // namespace qf
