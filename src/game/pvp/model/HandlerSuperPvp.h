#pragma once

#include "base/events/Hook.h"
#include "game/role/model/PlayerFormation.h"
#include "game/shop/model/RefreshShops.h"
#include "net/IMsgHandler.h"
#include "protocol/messages/PeakArena.h"

#include <map>
#include <string>
#include <vector>

namespace qf {

struct DeckedInstances;

struct HandlerSuperPvpEvent : Event<HandlerSuperPvpEvent> {
    QF_EVENT(SUPER_PVP_INFO);
    QF_EVENT(SUPER_PVP_DECK_INFO);
    QF_EVENT(SUPER_PVP_RANKLIST_UPDATE);
    /// `text` is the amount claimed.
    QF_EVENT(SUPER_PVP_RANKLIST_AWARD);
    /// The rounds of a challenge have been handed to the battle, or none could be read.
    QF_EVENT(SUPER_PVP_BATTLE);
    QF_EVENT(SUPER_PVP_BATTLE_LOG);
    /// `text` is what to show the player.
    QF_EVENT(SUPER_PVP_FAIL_RES);
    /// The server's answer to a save of the defence decks: `accepted` or not.
    QF_EVENT(SUPER_PVP_DEFENCE_SAVE_RESULT);
    QF_EVENT(SUPER_PVP_STORE_UPDATE);

    std::string text;
    bool accepted = false;
};

/// The peak arena: three attack and three defence decks, a challenge of one of three offered opponents fought over up
/// to three rounds, a rank that gathers a score every hour, the fight logs and the arena's own store.
class HandlerSuperPvp final : public IMsgHandler {
public:
    QF_RTTI(HandlerSuperPvp, IMsgHandler);

    /// One deck: its hero, cards and artifacts.
    struct TS_GROUP_CARD_tag {
        int32_t heroId = 0;
        std::vector<int32_t> cardIds;
        std::vector<int64_t> artifactIds;

        bool operator==(const TS_GROUP_CARD_tag&) const = default;
    };
    /// By group index, 0 to 2; a group may be absent.
    using GroupMap = std::map<int, TS_GROUP_CARD_tag>;

    struct SuperPvpInfo {
        int64_t value = 0; ///< The server's own, kept as it came.
        int32_t rank = 0;  ///< 0 or less: not ranked.
        int32_t scorePerHour = 0;
        int32_t unclaimedScore = 0;
        std::vector<PeakArenaChallengeUserRankInfo> challengeUsers;
    };

    struct SUPER_PVP_COMBAT_RESULT_tag {
        bool win = false;
        int32_t rank = 0;
        int32_t scorePerHour = 0;
        int32_t honour = 0;
    };

    struct TS_SUPER_PVP_COMBAT_VIDEO_tag {
        int64_t playerId = 0;
        int64_t videoId = 0;
        uint8_t win = 0;
        int32_t ownHeadId = 0; ///< The player's head when the log came.
        int32_t opponentHeadId = 0;
    };

    struct TS_SUPER_PVP_BATTLE_LOG_tag {
        int64_t playerId = 0;
        int32_t headId = 0;
        std::string name;
        uint8_t level = 0;
        uint8_t win = 0;
        std::array<int32_t, 4> values{}; ///< The first is the change of rank.
        std::vector<TS_SUPER_PVP_COMBAT_VIDEO_tag> videos;
    };

    /// What the views do for the handler.
    struct Hooks {
        /// An opponent's three defence decks, under the name of the first.
        Hook<void(const std::vector<PlayerFormation>& groups, const std::string& playerName)> showDefenceGroups{
            "HandlerSuperPvp.showDefenceGroups"};
        /// Closes the result and loading boxes of a battle that the server has called off.
        Hook<void()> closeFightBoxes{"HandlerSuperPvp.closeFightBoxes"};
    } hooks;

    static HandlerSuperPvp* getInstance();

    bool initialize() override;
    void terminate() override;
    /// Starts the store's refresh time again. The decks, the standing, the lists, the log and the goods stand for the
    /// same player until the next message of their kind; another account finds none of them.
    bool reset() override;

    // Requests
    void requestSuperPvpInfo();
    void requestSuperPvpDeckInfo();
    void requestPlayerInfo(int64_t playerId);
    void requestRankList();
    void requestRankListAward();
    /// Only while the three defence decks are complete.
    void requestCombatLogList();
    /// Keys missing below the map's size are added to it, empty, and go out empty. False if it could not be sent.
    bool requestSaveDefendCard(GroupMap& groups);
    void requestSaveFightCardAndAttack(const GroupMap& groups, int64_t playerId);
    void requestSuperPvpStore();
    void requestSuperPvpStoreBuy(int index);

    // Queries
    const SuperPvpInfo& getSuperPvpInfo() const;
    const GroupMap& getFightGroupCard() const;
    const GroupMap& getDefendGroupCard() const;
    const std::vector<PeakArenaUserRankInfo>& getSuperPvpRankList() const;
    const std::vector<TS_SUPER_PVP_BATTLE_LOG_tag>& getSuperPvpCombatLog() const;
    const SUPER_PVP_COMBAT_RESULT_tag& getSuperPvpCombatResult() const;
    const std::vector<SECRET_SHOP_SLOT_EX_tag>& getSuperPvpStore() const;
    bool isSuperPvpStoreLoaded() const;
    int32_t getSuperPvpStoreRefreshTime() const;
    /// Null outside the list.
    const PlayerCombatDataEx4* getGroupPlayerInfo(int index) const;
    const std::vector<TS_SUPER_PVP_COMBAT_VIDEO_tag>* getSuperPvpCombatVideo(int index) const;
    /// Whether the mode is offered at all, by the server list.
    static bool isShown();

    /// Three decks at least, each with a hero and a card.
    static bool checkGroupHaveCard(const GroupMap& groups);
    /// A round's battle from the base64 text of its compressed block. On failure `out` keeps what it held.
    static bool decodeCombatData(std::string& out, std::string_view in);
    /// The hourly score that a rank earns; 0 outside the table.
    static int32_t scoreOfRank(int32_t rank);

private:
    HandlerSuperPvp() = default;

    void raise(const HandlerSuperPvpEvent::Name& name, std::string text = {});
    /// Raises the failure text of a refused save or challenge; codes outside the table raise nothing.
    void doShowSuperPvpFail(E_PeakArenaMsgRes result);
    void addDecked(DeckedInstances& decked) const;

    void onMsgSuperPvpError(const MsgPeakArenaError& message);
    void onMsgSuperPvpDeckInfo(const MsgPeakArenaSelfDetailResult& message);
    void onMsgSuperPvpInfo(const MsgPeakArenaChallengUserInfo& message);
    void onMsgSuperPvpPlayerInfo(const MsgPeakArenaPlayerDetailResult& message);
    void onMsgSuperPvpSaveDefendRes(const MsgPeakArenaSetDefendCardRes& answer);
    void onMsgSuperPvpSaveFightRes(const MsgPeakArenaSetFightCardRes& answer);
    void onMsgSuperPvpBattleRes(const MsgPeakArenaChallengUserRes& answer);
    void onMsgCombatAndResult(const MsgPeakArenaChallengUserResult& message);
    void onMsgSuperPvpRankInfo(const MsgPeakArenaRankListRes& message);
    void onMsgSuperPvpRankAward(const MsgPeakArenaTakeRankAwardRes& answer);
    void onMsgCombatLogList(const MsgPeakArenaVideoListRes& message);
    void onSuperPvpStoreInfo(const MsgPeakArenaShopUpdate& message);
    void onSuperPvpStoreBuyRes(const MsgPeakArenaShopBuyResult& answer);

    static int64_t currentPlayer();
    /// Whether the model was filled for the player now in the game.
    bool ownsModel() const;
    /// Forgets what another account left in the model before the current player's data goes into it.
    void claimModel();

    int64_t m_modelOwner = 0;
    SuperPvpInfo m_info;
    GroupMap m_fightGroupCard;
    GroupMap m_defendGroupCard;
    std::vector<PlayerCombatDataEx4> m_groupPlayerInfos;
    std::vector<PeakArenaUserRankInfo> m_rankList;
    std::vector<TS_SUPER_PVP_BATTLE_LOG_tag> m_combatLog;
    SUPER_PVP_COMBAT_RESULT_tag m_combatResult;
    RefreshShop m_store;
};

} // namespace qf
