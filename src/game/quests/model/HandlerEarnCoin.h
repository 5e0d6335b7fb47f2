#pragma once

#include "net/IMsgHandler.h"
#include "protocol/messages/Quests.h"

#include <vector>

namespace qf {

struct HandlerEarnCoinEvent : Event<HandlerEarnCoinEvent> {
    /// The list has come anew.
    QF_EVENT(EARNCOIN_LIST_INIT);
    /// A quest was taken.
    QF_EVENT(EARNCOIN_LIST_UPDATE);
    QF_EVENT(EARNCOIN_NOTIFY_NEW);
};

/// The daily quests, which pay premium currency: the list, its claims and the notice of a new one.
class HandlerEarnCoin final : public IMsgHandler {
public:
    QF_RTTI(HandlerEarnCoin, IMsgHandler);

    using DailyQuestItem = MsgQueryDailyQuestListResult::DailyQuestItem;

    /// What a quest leads to, and how its line looks.
    enum QuestKind : int32_t {
        OfferWall = 0,
        CardShop = 1,
        PremiumStore = 2,
        Achievements = 3,
        ActivityHub = 4,
        RateTheGame = 5,
        SocialPage = 6,
    };

    static HandlerEarnCoin* getInstance();

    bool initialize() override;
    void terminate() override;
    /// Forgets the quests and whatever request was awaited.
    bool reset() override;

    /// Sends nothing while a list is awaited.
    bool requestEarnCoinList();
    /// Sends nothing while another claim is awaited: the answer names only its own quest.
    bool requestTakeDaily(int32_t questId);

    const std::vector<DailyQuestItem>& getQuests() const { return m_vecEarnCoin; }
    const DailyQuestItem* getEarnCoinById(int32_t questId) const;
    /// Quests whose target is met and whose reward waits, not counting those without a count of their own; one more
    /// for a new quest not yet listed.
    int32_t getCouldClaimCount() const;
    bool isClaimPending() const { return m_bClaimPending; }

    /// Whether the edition and the switches offer quests of the kind.
    static bool isKindOffered(int32_t kind);
    /// Kinds that a single visit completes: their progress and target are not the server's.
    static bool isVisitKind(int32_t kind) { return kind == RateTheGame || kind == SocialPage; }
    /// Kinds whose line shows no bar.
    static bool hasNoCount(int32_t kind) { return kind == OfferWall || kind == Achievements || isVisitKind(kind); }

private:
    HandlerEarnCoin() = default;

    void onMsgQueryDailyQuestListResult(const MsgQueryDailyQuestListResult& message);
    void onMsgTakeDailyQuestResult(const MsgTakeDailyQuestResult& answer);
    void onMsgEarnCoinNotifyNewResult(const MsgNotifyNewDailyQuest& message);

    std::vector<DailyQuestItem> m_vecEarnCoin;
    bool m_bListPending = false;
    bool m_bClaimPending = false;
    bool m_bNewQuest = false;
};

} // namespace qf
