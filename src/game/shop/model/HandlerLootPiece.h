#pragma once

#include "game/common/model/InstanceSources.h"
#include "net/IMsgHandler.h"
#include "protocol/messages/PieceHunt.h"
#include "protocol/records/Kinds.h"

#include <string_view>
#include <vector>

namespace qf {

struct MsgQueryGlobalConfigResult;

struct HandlerLootPieceEvent : Event<HandlerLootPieceEvent> {
    QF_EVENT(LOOT_BASE_INFO);
    QF_EVENT(LOOTABLE_TARGET_LIST_RET);
    /// Raised at once: only who listens when the answer comes hears it.
    QF_EVENT(LOOT_TARGET_PIECE_RET);
    QF_EVENT(DEFEND_CARD_GROUP_RET);
    QF_EVENT(SET_DEFEND_CARD_GROUP_RET);
    QF_EVENT(LOOT_PIECE_LOG_LIST_RET);
    QF_EVENT(LOOT_PIECE_ACITVITY);
    QF_EVENT(LOOT_PIECE_ACITVITY_RANK);

    int32_t result = 0; ///< The server's, where the event answers a request.
};

/// Whose pieces a hunt is for: a card's or a hero's. Other values name no piece.
enum class E_PIECE_TYPE : int32_t { Card = 0, Hero = 1, None = 2 };

/// The reward kind given to a piece of a type that names none: no reward table knows it, so it shows no face.
inline constexpr auto kUnnamedPieceReward = static_cast<ERewardItemType>(50);

/// The kind of reward that shows such a piece; kUnnamedPieceReward for a type that names none.
ERewardItemType rewardKindOf(E_PIECE_TYPE type);

/// How a target's chance of success reads: the text and its colour.
struct LootRateBand {
    std::string_view key;
    std::string_view style;
};
LootRateBand describeLootRate(float rate);

/// The piece plunder: during a timed event the player hunts other players for the pieces of four cards or heroes,
/// spending hunt chances, while a defence group of their own guards their pieces. The handler keeps what the server
/// reports of it and sends the player's requests. Outside the event's window the defence group reads empty.
class HandlerLootPiece final : public IMsgHandler, private InstanceProvider {
public:
    QF_RTTI(HandlerLootPiece, IMsgHandler);

    static constexpr int32_t kDefaultChanceCap = 5;
    static constexpr int64_t kNoArtifact = -1;

    struct _ST_LOOTABLE_TARGET {
        std::string name;
        int64_t playerId = 0;
        int32_t headId = 0;
        int32_t level = 0;
        int32_t power = 0;
        float successRate = 0; ///< 0 to 1.
        int32_t minPieces = 0; ///< What a successful hunt takes, at least and at most.
        int32_t maxPieces = 0;
    };

    struct _ST_BE_LOOTED_LOG {
        std::string name; ///< The plunderer's.
        int64_t playerId = 0;
        int32_t headId = 0;
        int32_t pieceDefId = 0;
        int32_t pieceCount = 0;
        E_PIECE_TYPE pieceType = E_PIECE_TYPE::Card;
        int64_t age = 0; ///< Seconds from the plunder to the log's arrival.
    };

    struct TS_PIECE_ACTIVITY_ITEM_tag {
        E_PIECE_TYPE pieceType = E_PIECE_TYPE::Card;
        int32_t pieceDefId = 0;
        int32_t ownCount = 0;
        int32_t exchangeCount = 0; ///< What the piece table asks for the whole; 0 without a row.
        int32_t maxLost = 0;
        int32_t lostCount = 0;
    };

    using RankItem = MsgQueryHuntPieceRankResult::RankItem;

    static HandlerLootPiece* getInstance();

    bool initialize() override;
    void terminate() override;
    bool reset() override;

    // Requests, each true if it was sent.
    /// Sent even while an earlier hunt awaits its outcome: the server refuses a hunt while the player's fight is on.
    bool lootTargetPiece(int64_t playerId, E_PIECE_TYPE type, int32_t pieceDefId);
    bool setMyDefendGroup(int32_t heroId, const std::vector<int32_t>& cardIds);
    bool queryLootBaseInfo();
    bool queryLootableTargetList(E_PIECE_TYPE type, int32_t pieceDefId);
    bool queryMyDefendGroup();
    bool queryBeLootedLog();
    bool queryPieceActivify();
    bool queryPieceActivifyRandk();

    /// Seconds, never below 0.
    int64_t getLeftFreeTime() const;
    int64_t getRemainProtectTime() const;
    bool PieceActivityIsStart() const;

    // The defence group. Outside the event's window these first forget the player's part of the event: all but its
    // window, its pieces with their counts, its ranking and the server's settings.
    const std::vector<int32_t>& getDefendCards();
    int32_t getDefendHero();
    const std::vector<int64_t>& getDefendArtifact();
    /// 0 outside the list.
    int32_t getCardInsIdByIndex(int32_t index) const;
    /// kNoArtifact outside the list, which no message fills.
    int64_t getArtifactInsIdByIndex(int32_t index) const;

    int32_t getHuntChances() const { return m_huntChances; }
    int32_t getChanceCap() const { return m_chanceCap; }
    const std::vector<_ST_LOOTABLE_TARGET>& getTargets() const { return m_targets; }
    /// The latest first.
    const std::vector<_ST_BE_LOOTED_LOG>& getLootLog() const { return m_lootLog; }
    int32_t getActivityId() const { return m_activityId; }
    int64_t getActivityStart() const { return m_activityStart; }
    int64_t getActivityEnd() const { return m_activityEnd; }
    const std::vector<TS_PIECE_ACTIVITY_ITEM_tag>& getActivityPieces() const { return m_activityPieces; }
    /// By current count, the highest first.
    const std::vector<RankItem>& getRanking() const { return m_ranking; }
    /// The player's level from which the event may be entered; 0 until the server has said.
    int32_t getActivityOpenLevel() const { return m_activityOpenLevel; }

    /// The two settings of the server's global configuration that belong to the event.
    void takeSettings(const MsgQueryGlobalConfigResult& config);

private:
    HandlerLootPiece();

    void onMsgQueryHuntInfoResult(const MsgQueryHuntInfoResult& info);
    void onMsgPieceHuntCounterUpdate(const MsgPieceHuntCounterUpdate& update);
    void onMsgPieceProtectTimeUpdate(const MsgPieceProtectTimeUpdate& update);
    void onMsgGetCardPieceHuntListResult(const MsgGetCardPieceHuntListResult& list);
    void onMsgHuntForCardPieceResult(const MsgHuntForCardPieceResult& answer);
    void onMsgQueryMyDefendGroupResult(const MsgQueryMyDefendGoupResult& group);
    void onMsgSetupMyDefendGroupResult(const MsgSetupMyDefendGroupResult& answer);
    void onMsgQueryMyPlunderedLogResult(const MsgQueryMyPlunderedLogResult& log);
    void onMsgPieceActivityInfo(const MsgQueryCurrentHuntActivityResult& activity);
    void onMsgPieceActivityRank(const MsgQueryHuntPieceRankResult& ranking);

    void pushPiece(E_PIECE_TYPE type, int32_t pieceDefId, int32_t maxLost);
    /// What reset forgets but the server's setting of the most chances.
    void forgetPlayersPart();
    /// Outside the event's window, forgets the player's part of it.
    void forgetOutsideActivity();

    // The deck screens' source 7 places the defence group. It keeps no records of its own: its cards and hero are
    // the player's, and the deck screens show them as such.
    int getDeckedInstance(InstanceKind kind, int position) const override;

    std::vector<int32_t> m_defendCards;
    std::vector<int64_t> m_defendArtifacts;
    int32_t m_defendHero = 0;
    int32_t m_huntChances = 0;
    int32_t m_chanceCap = kDefaultChanceCap;
    int64_t m_nextFreeTime = 0;
    int64_t m_protectEnd = 0;
    std::vector<_ST_LOOTABLE_TARGET> m_targets;
    std::vector<_ST_BE_LOOTED_LOG> m_lootLog;
    int32_t m_activityId = 0;
    int64_t m_activityStart = 0;
    int64_t m_activityEnd = 0;
    std::vector<TS_PIECE_ACTIVITY_ITEM_tag> m_activityPieces;
    std::vector<RankItem> m_ranking;
    int32_t m_activityOpenLevel = 0;
};

} // namespace qf
