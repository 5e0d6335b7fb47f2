#pragma once

#include "base/events/Hook.h"
#include "game/common/model/NoticeQueues.h"
#include "game/common/model/ServerNotices.h"
#include "gui/core/DynamicAttribute.h"
#include "net/IMsgHandler.h"
#include "protocol/records/Kinds.h"

#include <map>
#include <optional>
#include <set>

namespace qf {

struct MsgNormalBuyCount;
struct MsgNormalBuyRes;
struct MsgOperationActInfoRes;
struct MsgQueryGlobalConfigResult;

enum class E_OPERATION_ACT_TYPE : int32_t { DoubleInheritRate = 2 };

/// The values of the server's global configuration. All are integers but the three that say otherwise.
enum class GlobalCfg : int32_t {
    EvolveMinStar = 0,
    EvolveMaxStar = 1,
    InheritRateFactor = 2, ///< A float.
    GuildCreateCost = 3,
    GuildMaxMembers = 4,
    GuildRecruitCost = 5,
    GuildMaxApplications = 6,
    GuildActivityFirst = 7,
    GuildActivitySecond = 8,
    GuildActivityThird = 9,
    GuildBattleHeroReborn = 10,
    GuildBattleCardReborn = 11,
    GuildBattleHeroTreasure = 12, ///< The first of five, by star, like the next.
    GuildBattleCardTreasure = 17,
    GuildBattleShippingTime = 22,
    GuildWarAttackBase = 23,
    CrusadeCardReborn = 24,
    CrusadeHeroReborn = 25,
    CrusadeCardRelivePrice = 26, ///< A float.
    CrusadeHeroRelivePrice = 27, ///< A float.
};

/// Today's purchases of one kind.
struct NORMAL_BUY_COUNT_tag {
    E_NORMAL_BUY_TYPE type{};
    int count = 0;
    int limit = 0;
    int price = 0; ///< Of the next one, in cash.
};

struct HandlerCommonEvent : Event<HandlerCommonEvent> {
    QF_EVENT(NEW_NOTICE);
    /// A purchase was made, or refused.
    QF_EVENT(NORMAL_BUY_UPDATE);
    /// The player has declined a purchase or cannot pay for it.
    QF_EVENT(BUY_CANCEL_EVENT);
    QF_EVENT(COUNT_UPDATE);
    QF_EVENT(EVENT_GLOBAL_CFG_INIT);
    QF_EVENT(EVENT_OPERATION_INFO);

    static constexpr int kBought = 0;

    E_NORMAL_BUY_TYPE type{};
    int count = 0;
    int param = 0;
    int state = kBought; ///< A MsgNormalBuyRes::Result.
    E_OPERATION_ACT_TYPE operation{};
};

/// What belongs to no single feature: the server's notices, its global configuration, and the purchases that are
/// limited by the day.
class HandlerCommon final : public IMsgHandler, public NoticeQueues {
public:
    QF_RTTI(HandlerCommon, IMsgHandler);

    /// What the player holds of the pieces of one card, hero or artifact, and what an exchange takes.
    struct Pieces {
        int defId = 0;
        int count = 0;
        int exchangeNum = 0;
    };

    /// What the ground asks of the modules that stand on it; each fills in its own.
    struct Hooks {
        /// What the player holds of a currency. The player's model fills it in.
        Hook<int64_t(money_type)> getBalance{"HandlerCommon.getBalance"};
        /// Whether the player's VIP rank lowers the price of buying again. Likewise.
        Hook<bool()> isVip{"HandlerCommon.isVip"};
        /// The player's level. Likewise.
        Hook<int()> getPlayerLevel{"HandlerCommon.getPlayerLevel"};
        /// The player's id, which keys what the device keeps for them. Likewise.
        Hook<int64_t()> getPlayerId{"HandlerCommon.getPlayerId"};
        /// The pieces of a card (CardPiece), hero (HeroPiece) or artifact (ArtifactPiece) by its definition; nothing
        /// for one that has no pieces. The stores fill it in.
        Hook<std::optional<Pieces>(ERewardItemType kind, int defId)> findPieces{"HandlerCommon.findPieces"};
        /// The pieces held of all the artifacts of a type. Likewise.
        Hook<int(int typeId)> countArtifactPieces{"HandlerCommon.countArtifactPieces"};
        /// Hands the gems their part of the global configuration. The gems fill it in.
        Hook<void(const MsgQueryGlobalConfigResult&)> takeGemSettings{"HandlerCommon.takeGemSettings"};
        /// Likewise, the piece plunder's.
        Hook<void(const MsgQueryGlobalConfigResult&)> takePlunderSettings{"HandlerCommon.takePlunderSettings"};
        /// Opens the page offered when the player leaves the game. The hub's outside services fill it in.
        Hook<void()> openExitPage{"HandlerCommon.openExitPage"};
    } hooks;

    static HandlerCommon* getInstance();

    bool initialize() override;
    void terminate() override;
    bool reset() override;

    ServerNotices& getServerNotices() { return m_serverNotices; }
    /// As if the server had sent it.
    void addMsgMarqueeNotify(const MsgMarqueeNotify& message);

    // The global configuration is empty until EVENT_GLOBAL_CFG_INIT.
    int getGlobalInt(GlobalCfg key, int fallback = 0) const {
        return m_globalCfg.getInt(formatGlobalCfgKey(key), fallback);
    }
    float getGlobalFloat(GlobalCfg key, float fallback = 0) const {
        return m_globalCfg.getFloat(formatGlobalCfgKey(key), fallback);
    }
    /// `offset` counts on within a list of values.
    static std::string formatGlobalCfgKey(GlobalCfg key, int offset = 0);
    DynamicAttribute m_globalCfg;

    void requestOperationInfo(E_OPERATION_ACT_TYPE type);
    bool isOpenOperationByType(E_OPERATION_ACT_TYPE type) const { return m_openOperations.contains(type); }

    /// Checks the day's limit, asks the player, checks the cash and sends the purchase. It ends in NORMAL_BUY_UPDATE
    /// or BUY_CANCEL_EVENT. See also NormalBuyATL.
    void requestNormalBuy(int count, E_NORMAL_BUY_TYPE type, int param = 0);
    /// Null until the server has told the count, like the next.
    const NORMAL_BUY_COUNT_tag* getNormalBuyInfo(E_NORMAL_BUY_TYPE type) const;
    const NORMAL_BUY_COUNT_tag* findCountInfoByType(E_NORMAL_BUY_TYPE type) const { return getNormalBuyInfo(type); }
    int findCountByType(E_NORMAL_BUY_TYPE type) const;
    /// It raises no event.
    void onChangeCountUpdate(E_NORMAL_BUY_TYPE type, int count);

private:
    HandlerCommon() = default;

    int64_t currentPlayer() const override { return hooks.getPlayerId(); }

    void onMsgGlobalCfgReturn(const MsgQueryGlobalConfigResult& config);
    void onMsgOperationInfoResult(const MsgOperationActInfoRes& answer);
    void onMsgCountUpdate(const MsgNormalBuyCount& message);
    void onMsgNormalBuyReturn(const MsgNormalBuyRes& answer);
    void onCommitBuyCount(const HandlerCommonEvent& purchase);
    void onOneDayBegin();

    ServerNotices m_serverNotices;
    std::map<E_NORMAL_BUY_TYPE, NORMAL_BUY_COUNT_tag> m_buyCounts;
    /// The player whose counts they are: they outlast a restart, but not into another player's account.
    int64_t m_buyCountsOwner = 0;
    std::set<E_OPERATION_ACT_TYPE> m_openOperations;
};

} // namespace qf
