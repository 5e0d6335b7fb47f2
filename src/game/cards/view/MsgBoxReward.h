#pragma once

#include "base/events/Hook.h"
#include "base/events/Subscriptions.h"
#include "game/cards/view/RewardForms.h"
#include "game/common/view/MsgBox.h"
#include "gui/actions/ActionMgr.h"

#include <deque>

namespace qf {

struct MsgBoxRewardEvent : Event<MsgBoxRewardEvent> {
    /// The player has dismissed a notice, or its time has run out.
    QF_EVENT(MSG_BOX_REWARD_CLOSE);

    /// Which one, as `MsgBoxReward::getLastNotice` named it when it was shown to the queue; 0 from other boxes.
    int32_t notice = 0;
};

/// The notice of something gained or announced. It takes its turn in the queue, and a tap dismisses it.
/// Features call `announce` or `notice` (game/common/model/Prompts.h).
class MsgBoxReward : public MsgBox<MsgBoxReward, Panel> {
public:
    QF_RTTI(MsgBoxReward, Panel);
    static constexpr std::string_view kLayout = "ui/huds/msgbox_reward.ui";

    using MSGBOX_TIP_TYPE = TipType;

    /// Set these before announcing. Each notice takes the marks that hold when it is shown to the queue, so that one
    /// queued behind others keeps its own; that show then clears all but `ore`, unless it keeps them.
    DoubledRewards doubled;

    /// The campaign stands above the box, and connects this at start-up: the box calls it once it is built, and the
    /// campaign then marks what each of its fights doubled.
    struct Hooks {
        Hook<void(MsgBoxReward& box, Subscriptions& events)> followCampaignDoubling{
            "MsgBoxReward.followCampaignDoubling"};
    };
    static Hooks& hooks();

    bool postAttachedFromXml() override;
    /// A restart drops the waiting notices and takes the one on show away, as `reset` does.
    void onGameReset() override;
    void reset();

    /// Chooses what the next `show` shows. False while the box is on screen: the notice then waits.
    bool setupUi(RewardNotice notice);
    void show(const RewardShowOptions& options = {}) { onShow(options); }
    /// Whether the queue has gone on to another box.
    bool close();
    bool isShowing() const;

    /// The notice that the last `show` put in the queue.
    int32_t getLastNotice() const { return m_lastNotice; }
    /// Calls `onClosed` once the notice that the last `show` queued has been dismissed: not on the dismissal of
    /// another's notice that was shown before it.
    template <class Function>
    void awaitLastNotice(Subscriptions& waits, Function onClosed) {
        waits.listen(*this, MsgBoxRewardEvent::MSG_BOX_REWARD_CLOSE,
                     [notice = m_lastNotice, onClosed = std::move(onClosed)](const MsgBoxRewardEvent& event) {
                         if (event.notice == notice)
                             onClosed();
                     });
    }

    void setOreScroeDouble(bool isDoubled) { doubled.ore = isDoubled; }
    /// For the handlers that follow a notice with others that were not doubled.
    void clearDoubles() { doubled = {.ore = doubled.ore}; }

protected:
    virtual void onShow(const RewardShowOptions& options);
    /// The marks for the notice being shown; they are cleared for the next one unless the options keep them.
    DoubledRewards takeDoubles(const RewardShowOptions& options);
    void doShow(const RewardShowOptions& options, const DoubledRewards& marks, int32_t notice);
    int32_t numberNextNotice() { return ++m_lastNotice; }
    void onPostTouchEnd(const Vector3& point, IWindow* handler) override;
    /// Only a tap dismisses a notice; the back key stops at it, so that it cannot close a box beneath it.
    bool onKeyPressed(KEY_CODE key) override;

private:
    bool setUp(RewardNotice notice, const DoubledRewards& marks);
    void fill(const RewardNotice& notice, const DoubledRewards& marks);
    void dealPendingTip();
    void startCountdown(const AutoCloseTip& tip);
    void dismiss();
    void notifyCloseEvent(int32_t notice) {
        MsgBoxRewardEvent event;
        event.notice = notice;
        dispatchEvent(MsgBoxRewardEvent::MSG_BOX_REWARD_CLOSE, event);
    }

    RewardForms m_forms;
    RewardNotice m_setup;
    /// Those that were set up while the box was on screen, oldest first.
    std::deque<RewardNotice> m_pendingTips;
    /// Of the last notice filled in that has one.
    TipType m_tipType = TipType::Text;
    const ActionId m_slideId = ActionMgr::genId();
    Guard m_countdown;
    int32_t m_lastNotice = 0;
    /// The one on screen.
    int32_t m_shownNotice = 0;
    /// What the campaign has it follow, which ends with it.
    Subscriptions m_campaignEvents{*this};
};

/// A pooled copy of the box, which shows at once, outside the queue.
class MsgBoxRewardSimple final : public MsgBoxReward {
public:
    QF_RTTI(MsgBoxRewardSimple, MsgBoxReward);

    static bool initialize() { return true; }
    static void terminate();
    static MsgBoxRewardSimple* findInstance() { return nullptr; }
    static MsgBoxRewardSimple* getInstance() = delete;

    /// Null if the layout cannot be read.
    static std::unique_ptr<MsgBoxRewardSimple> checkOut();
    static bool checkIn(std::unique_ptr<MsgBoxRewardSimple> box);

protected:
    void onShow(const RewardShowOptions& options) override {
        doShow(options, takeDoubles(options), numberNextNotice());
    }
};

} // namespace qf
