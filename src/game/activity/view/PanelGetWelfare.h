#pragma once

#include "base/events/Subscriptions.h"
#include "game/activity/view/ActivityTabView.h"
#include "gui/core/Panel.h"
#include "gui/layout/RowList.h"

namespace qf {

class Button;
class List;
class Picture;
class RichLabel;

/// One time slot of the day's free energy: its hours, and whether it is open, missed or taken.
class PanelEnergyItem final : public Panel {
public:
    QF_RTTI(PanelEnergyItem, Panel);
    QF_COPIED_FROM_LAYOUT_STATE(PanelEnergyItem);

    bool postAttachedFromXml() override;

    /// The VIP flag changes nothing here: a row always shows the plain amount.
    void setEnergyItemInfo(int64_t begin, int64_t end, int32_t state, bool isVip);
    void collectEnergySucc();
    /// The hour of day lies in the slot's hours; the minutes and the date do not count.
    bool inRewardTime() const;
    bool canCollect() const { return m_bCanCollect; }

    static constexpr int32_t kOpen = 0;
    static constexpr int32_t kTaken = 1;

private:
    void showTaken();
    void showTime();

    RichLabel* m_LblTime = nullptr;
    Picture* m_PicAction = nullptr;
    RichLabel* m_LblAction = nullptr;
    Picture* m_PicDone = nullptr;
    RichLabel* m_LblTimeout = nullptr;
    int64_t m_llBeginTime = 0;
    int64_t m_llEndTime = 0;
    int32_t m_iState = kOpen;
    bool m_bCanCollect = false;
    std::string m_strTime;
};

/// The hub's free-energy tab: the day's slots, and the button that takes the first open one.
class PanelGetWelfare final : public Panel, public ActivityTabView {
public:
    QF_RTTI(PanelGetWelfare, Panel);

    /// Beyond this many rows the list scrolls.
    static constexpr size_t kRowsInView = 4;

    bool postAttachedFromXml() override;

    int32_t getMarking() const override { return hasEnergyToGet() ? 1 : 0; }
    void enterTab(TAB_ID tab) override;

    void refreshEnergyList();
    void onCollectEnergySucc();
    void setGetWelfareBtnTxt();
    void updateEnergyValue();
    bool hasEnergyToGet() const;
    bool inRewardTime() const;

private:
    void onGetBtnClick();
    void onBtnVipClicked();
    void onEnergyTouchBegin();
    /// The player's update: a VIP is given more a slot.
    void updateBtnGetWelfare();

    List* m_LstEnergyItem = nullptr;
    RowList<PanelEnergyItem> m_rows;
    Button* m_BtnGetWelfare = nullptr;
    RichLabel* m_LblGetAction = nullptr;
    RichLabel* m_LblAction = nullptr;
    RichLabel* m_LblJoinAction = nullptr;
    int32_t m_iCollectIndex = -1;

    /// Its registrations with other senders, which end with it.
    Subscriptions m_handlerEvents{*this};
};

} // namespace qf
