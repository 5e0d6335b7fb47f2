#pragma once

#include "base/events/Subscriptions.h"
#include "game/cards/view/CardRewardStages.h"
#include "game/common/model/RewardNotice.h"
#include "game/common/view/MsgBox.h"
#include "game/common/view/PanelOverlay.h"
#include "timeline/TimeLine.h"

namespace qf {

struct MsgBoxCardRewardEvent : Event<MsgBoxCardRewardEvent> {
    QF_EVENT(MSG_BOX_REWARD_CARD_CLOSE);
    /// The reward of God Ruins has been seen.
    QF_EVENT(MSG_BOX_PVP_GODS_AWARD);

    /// Of a close: which showing, as `MsgBoxCardReward::getLastNotice` named it when it was queued; 0 for one shown at
    /// once. Counted in 64 bits: a reward's count, which the server gives, adds that many showings.
    int64_t notice = 0;
};

/// Reveals one new card or hero, or pieces of one. Several take their turns in the queue:
///
///     MsgBoxCardReward::getInstance()->setupCard(defId);
///     MsgBoxCardReward::getInstance()->showModal(MODAL_DIM_BACKGROUND, title);
class MsgBoxCardReward : public MsgBox<MsgBoxCardReward, PanelOverlay> {
public:
    QF_RTTI(MsgBoxCardReward, PanelModal);
    static constexpr std::string_view kLayout = "ui/huds/msgbox_get_card.ui";

    /// God Ruins raises these before it shows its rewards, and the box lowers them when it closes.
    struct GodRuinsFlags {
        bool isAward;
        bool isNewCard; ///< It has a title of its own.
    };
    static inline GodRuinsFlags godRuins{};

    bool postAttachedFromXml() override;
    void onGameReset() override;

    // Each takes a definition, and shows nothing yet.
    void setupCard(int id) { m_pending = {TipType::Card, id}; }
    void setupHero(int id) { m_pending = {TipType::Hero, id}; }
    void setupCardPiece(int id, int count) { m_pending = {TipType::CardPiece, id, count}; }
    void setupHeroPiece(int id, int count) { m_pending = {TipType::HeroPiece, id, count}; }

    /// Queues what was set up, to show `times` times, one after another. An empty title stands for the usual one.
    void showModal(uint32_t flags, std::string title, int32_t times = 1);
    /// The last showing that `showModal` queued, so that a caller can tell the closes of its own from another's.
    int64_t getLastNotice() const { return m_lastNotice; }
    /// Calls `onClosed` once the last showing that `showModal` queued has been dismissed: not on the dismissal of
    /// another's card that was shown before it.
    template <class Function>
    void awaitLastNotice(Subscriptions& waits, Function onClosed) {
        waits.listen(*this, MsgBoxCardRewardEvent::MSG_BOX_REWARD_CARD_CLOSE,
                     [notice = m_lastNotice, onClosed = std::move(onClosed)](const MsgBoxCardRewardEvent& event) {
                         if (event.notice == notice)
                             onClosed();
                     });
    }
    /// Shows it at once.
    bool showModal(uint32_t flags = MODAL_DIM_BACKGROUND) override;

protected:
    void onClose() override;
    void onTouchEnd(const Vector3& /*point*/) override {}
    void onPostTouchEnd(const Vector3& point, IWindow* handler) override;

private:
    struct CARD_REWARD_PARAM_tag {
        TipType kind = TipType::Card;
        int id = 0;
        int count = 0;
        std::string title;
    };

    bool doShow(const CARD_REWARD_PARAM_tag& reward, uint32_t flags, int64_t notice = 0);

    CARD_REWARD_PARAM_tag m_pending;
    int64_t m_lastNotice = 0;
    int64_t m_shownNotice = 0;
    CardRewardStages m_stages;
};

/// A copy of the box for a timeline, outside the queue.
class MsgBoxCardRewardSimple final : public MsgBoxCardReward {
public:
    QF_RTTI(MsgBoxCardRewardSimple, MsgBoxCardReward);

    static bool initialize() { return true; }
    static void terminate();
    static MsgBoxCardRewardSimple* findInstance() { return nullptr; }
    static MsgBoxCardRewardSimple* getInstance() = delete;

    /// Null if the layout cannot be read.
    static std::unique_ptr<MsgBoxCardRewardSimple> checkOut();
    static bool checkIn(std::unique_ptr<MsgBoxCardRewardSimple> box);
};

/// The box as a step of a timeline: it shows at once, and ends when it is dismissed.
class MsgBoxCardRewardATL final : public TimeLine {
public:
    struct Info {
        int id = 0;
        int count = 0;
        bool isHero = false;
        bool isPiece = false;
    };

    explicit MsgBoxCardRewardATL(const Info& info, std::string name = "MsgBoxCardRewardATL")
        : TimeLine(std::move(name)), m_info(info) {}

protected:
    void onStart() override;
    bool onInternalUpdate(float /*dt*/) override { return m_box && m_box->isShowing(); }
    void onInternalStop() override { MsgBoxCardRewardSimple::checkIn(std::move(m_box)); }
    void onInternalAbort() override;

private:
    Info m_info;
    std::unique_ptr<MsgBoxCardRewardSimple> m_box;
};

} // namespace qf
