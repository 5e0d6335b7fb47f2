#pragma once

#include "base/events/Hook.h"
#include "base/events/Subscriptions.h"
#include "game/common/view/PanelScreen.h"
#include "game/quests/model/AssistantRecords.h"
#include "gui/layout/RowList.h"

namespace qf {

class Button;
class Picture;
class RichLabel;

/// One daily task: its name, what to do, the progress and reward, and the way there or the claim.
class PanelAssistantItem final : public Panel {
public:
    QF_RTTI(PanelAssistantItem, Panel);
    QF_COPIED_FROM_LAYOUT_STATE(PanelAssistantItem);

    enum DailyTaskItemState : int32_t {
        DAILYTASK_ITEM_DOING = 0,
        DAILYTASK_ITEM_DONE = 1,
        DAILYTASK_ITEM_CLAIMED = 2,
    };

    bool postAttachedFromXml() override;
    void setItemInfo(const DAILYTASK_tag& task);
    void setItemState(DailyTaskItemState state);

private:
    void onBtnGoClick();
    void onBtnClaimClick();

    DAILYTASK_tag m_task;
    Picture* m_PicDone = nullptr;
    RichLabel* m_LblName = nullptr;
    RichLabel* m_LblDes = nullptr;
    RichLabel* m_LblCount = nullptr;
    RichLabel* m_LblExp = nullptr;
    RichLabel* m_LblFragment = nullptr;
    Button* m_BtnGo = nullptr;
    Button* m_BtnClaim = nullptr;
};

/// The day's tasks, claimable first, then those under way, then those taken; and the scroll shades the player holds
/// against what one scroll needs.
class PanelAssistant final : public ScreenPanel {
public:
    QF_RTTI(PanelAssistant, ScreenPanel);
    static constexpr char kLayout[] = "ui/huds/assistant.ui";

    /// Modes above the tasks whose news changes the list have the panel refresh on it.
    static inline Hook<void(Subscriptions& panel)> listenToModes{"PanelAssistant.listenToModes"};

    bool postAttachedFromXml() override;
    void onPreEnterScreen() override;

    void refreshScroll();
    void refreshUi();

private:
    void onBtnClaim();

    RichLabel* m_LblCount = nullptr;
    Button* m_BtnClaim = nullptr;
    RowList<PanelAssistantItem> m_rows;

    /// Its registrations with other senders, which end with it.
    Subscriptions m_handlerEvents{*this};
};

struct ScreenAssistant final : PanelScreen<PanelAssistant, ScreenId::Assistant> {
    QF_RTTI(ScreenAssistant, VykScreen);
};

} // namespace qf
