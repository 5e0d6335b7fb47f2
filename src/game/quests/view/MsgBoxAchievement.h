#pragma once

#include "base/events/Subscriptions.h"
#include "game/common/view/MsgBox.h"
#include "game/quests/model/HandlerAchievement.h"
#include "gui/actions/ActionEvent.h"
#include "gui/layout/ExpandingList.h"

#include <deque>
#include <memory>
#include <vector>

namespace qf {

class Button;
class List;
class PanelEarnCoin;
class PanelEarnCoinItem;
class Picture;
class ProgressBarH;
class RichLabel;
class Slider;
class Sprite;
struct ActionLerpEvent;
struct HandlerEarnCoinEvent;

struct PanelAchieveItemEvent : Event<PanelAchieveItemEvent> {
    QF_EVENT(CLAIM_REWARD);
    /// The reward's flight has ended.
    QF_EVENT(CASHACTION_STOP);
};

/// The current achievement of one series: what it asks, its progress and reward, and its claim.
class PanelAchievementItem final : public Panel {
public:
    QF_RTTI(PanelAchievementItem, Panel);
    QF_COPIED_FROM_LAYOUT_STATE(PanelAchievementItem);

    bool postAttachedFromXml() override;

    /// `closing`: after its claim the row leaves its place, since no claimable achievement of the series follows.
    void setAchieveInfo(const HandlerAchievement::AchieveItem& item, bool closing);
    int32_t getAchieveId() const { return m_iAchieveId; }
    int32_t getSeries() const { return m_iSeries; }
    bool isClosing() const { return m_bClosing; }
    /// It leads to the invitation box rather than to a claim.
    bool isGo() const { return m_bGo; }

    /// Its claim has been sent and not answered: it takes no second one.
    void awaitClaim();
    void playCashAction();
    void playCompleteAction();
    void stopCompleteAction();

private:
    void onBtnClaim();
    void onCashActionStopped();

    int32_t m_iAchieveId = 0;
    int32_t m_iSeries = 0;
    bool m_bClosing = false;
    bool m_bGo = false;
    Vector3 m_nameBase;
    ActionId m_stampId = kNoAction;
    ActionId m_flightId = kNoAction;

    Panel* m_Panel5 = nullptr;
    Picture* m_PicPiece = nullptr;
    RichLabel* m_LblName = nullptr;
    Picture* m_MoneyIcon = nullptr;
    RichLabel* m_LblConst = nullptr;
    ProgressBarH* m_ProgressBarH = nullptr;
    RichLabel* m_LblProgress = nullptr;
    Picture* m_PicProgressBarBg = nullptr;
    Button* m_BtnClaim = nullptr;
    Button* m_BtnGo = nullptr;
    Panel* m_PanelAction = nullptr;
    RichLabel* m_LblMoneyVal = nullptr;
    Panel* m_PanelCAction = nullptr;
    Sprite* m_Sprite = nullptr;
    Picture* m_Picture1 = nullptr;
    Picture* m_Picture2 = nullptr;
};

/// Where the player earns premium currency: the current achievement of each series, with the daily quests in the
/// same list. The first touch grows the box until the whole list fits, as far as the screen has room, and it can then
/// be dragged.
class MsgBoxAchievement final : public MsgBox<MsgBoxAchievement> {
public:
    QF_RTTI(MsgBoxAchievement, PanelModal);
    static constexpr std::string_view kLayout = "ui/huds/achievement.ui";

    MsgBoxAchievement();
    ~MsgBoxAchievement() override;

    bool postAttachedFromXml() override;
    void onGameReset() override;

    /// Lays the rows out again from the handler's list.
    void updateUi();
    /// The lobby's badge: claimable achievements and daily quests.
    static int32_t countClaimable();

private:
    void onShow() override;
    void onClose() override;

    void onListUpdate(const HandlerAchievementEvent& event);
    void onEarnCoinUpdate(const HandlerEarnCoinEvent& event);
    void onClaimReward(const PanelAchieveItemEvent& event);
    void onCashActionStop(const PanelAchieveItemEvent& event);
    void onEarnCoinCashStop(const IEvent& event);
    void layoutEarnCoinItems(int startIndex);
    PanelAchievementItem* rowAt(size_t position);

    Button* m_BtnReturn = nullptr;
    Slider* m_Slider = nullptr;
    Picture* m_PicBg = nullptr;
    Picture* m_Pic = nullptr;
    Picture* m_PanelFrame = nullptr;
    Picture* m_Picture1 = nullptr;
    List* m_List = nullptr;
    std::unique_ptr<PanelAchievementItem> m_template;
    std::unique_ptr<PanelEarnCoin> m_PanelEarnCoin;
    std::vector<std::unique_ptr<PanelAchievementItem>> m_rows;

    /// A confirmed claim waits for the flight to end before the list changes under it. From the first confirmed claim
    /// on, every flight's end lays the list out again, so that a claim refused or not yet answered shows its row as
    /// the list has it rather than leaving a gap.
    bool m_bRefreshPending = false;
    bool m_bClaimAnimating = false;
    /// The achievements whose claims have been sent and not answered, the oldest first: a list laid out again shows
    /// them without a claim, so that none is sent twice. The whole list that an opening asks for settles them all.
    std::deque<int32_t> m_awaitedClaims;
    Handle<PanelAchievementItem> m_trackedRow;

    ExpandingList m_expanding;

    /// Its registrations with other senders, which end with it.
    Subscriptions m_handlerEvents{*this};
};

} // namespace qf
