#pragma once

#include "base/events/Hook.h"
#include "game/common/model/InstanceSources.h"
#include "game/gods/model/PvpGodsConfig.h"
#include "game/role/model/RoleSelections.h"
#include "net/IMsgHandler.h"
#include "protocol/messages/GodRuins.h"

#include <array>
#include <map>
#include <vector>

namespace qf {

struct HandlerPvpGodsEvent : Event<HandlerPvpGodsEvent> {
    QF_EVENT(PVP_GODS_JION_STATE_SET); ///< The player information that a request asked to hear of; the own state.
    QF_EVENT(PVP_GODS_RECOMMAND);      ///< The common cards came.
    QF_EVENT(PVP_GODS_GET_RECOM);      ///< Not raised here.
    static constexpr Name PVP_GODS_USER_INFO{"PVP_GODS_MAIN"};                  ///< Not raised here.
    QF_EVENT(PVP_GODS_SET);                                                     ///< Not raised here.
    QF_EVENT(PVP_GODS_CHALLEAGE);                                               ///< A slot fight's result came.
    QF_EVENT(PVP_GODS_BEGIN_CHALLEAGE);                                         ///< The challenge has begun.
    static constexpr Name PVP_GODS_SET_RESOUR{"PVP_GODS_SET_RES"};              ///< A resource card was set.
    QF_EVENT(PVP_GODS_SET_ALL_RESOUR);                                          ///< Not raised here.
    QF_EVENT(PVP_GODS_SEARCH);                                                  ///< The search's result.
    QF_EVENT(PVP_GODS_SET_DEFENE);                                              ///< The defence's result.
    QF_EVENT(PVP_GODS_DECK_INFO);                                               ///< Not raised here.
    QF_EVENT(PVP_GODS_PLAYER_INFO);                                             ///< Not raised here.
    static constexpr Name PVP_GODS_SET_SPEED_TIMES{"PVP_GODS_SET_PROTE_TIMES"}; ///< Times or counts changed.
    QF_EVENT(PVP_GODS_GET_ALL_RESOURCE);                                        ///< The crop was collected.
    QF_EVENT(PVP_GODS_SEARCH_NEXT);                                             ///< The enemy view has searched again.
    QF_EVENT(PVP_GODS_END_CHALLAGE);                                            ///< Won (with the begin count) or lost.
    QF_EVENT(PVP_DODS_CHALLAGE_COUNT);                                          ///< Not raised here.
    QF_EVENT(PVP_DODS_AWARD);        ///< A booty claim was refused; its result.
    QF_EVENT(PVP_DODS_BUY_CHALLAGE); ///< The challenge purchase's answer came.
    QF_EVENT(PVP_GODS_ALL_RECOME);   ///< The cards above four stars that may be planted came.
    QF_EVENT(PVP_GODS_FIGHT_LOG);    ///< The fight records came.

    int32_t m_iValue = 0; ///< A result code or a count.
    int32_t isWin = 0;

    int32_t getIsWin() const { return isWin; }
    void setIsWin(int32_t flag) { isWin = flag; }
};

/// God Ruins: each player's ruins hold three slots in which resource cards grow pieces, guarded by defence groups.
/// The handler mirrors the player's own ruins, the opponent that a search found, the running challenge with the hit
/// points that carry over from slot to slot, and the fight records; the server decides every outcome. Its attack
/// copies are the player's own cards and heroes with those hit points, as instance source 8.
class HandlerPvpGods final : public IMsgHandler, private InstanceProvider {
public:
    QF_RTTI(HandlerPvpGods, IMsgHandler);

    static constexpr auto kSource = GameDefine::INSTANCE_SRC_PVP_GODS;
    static constexpr int32_t kSlots = static_cast<int32_t>(kGodRuinsSlots);
    static constexpr int32_t kGroupCap = 10;
    static constexpr int32_t kScreenPvpLog = 12;

    struct TS_GROUP_CARD_PVPGODS_tag {
        int32_t heroId = 0;
        std::vector<int32_t> cardIds; ///< At most 10.
        std::vector<int64_t> artifactIds;

        bool operator==(const TS_GROUP_CARD_PVPGODS_tag&) const = default;
    };
    using GroupMap = std::map<int32_t, TS_GROUP_CARD_PVPGODS_tag>;

    /// One player's ruins. Groups are keyed from 0, slot results by slot number from 1.
    struct TS_PLAYERINFO_PVPGODS_tag {
        GroupMap m_mapAtkGroup;
        GroupMap m_mapDefGroup;
        int64_t m_llPlayerId = -1;
        decltype(MsgGodRuinsSearchRes::opponentSummary) m_opponentInfo{};
        int64_t m_llGrowTimeEnd = 0;
        int64_t m_llProtectTimeEnd = 0;
        std::vector<GodRuinsResourceInfo> m_vecResource; ///< Grown and not collected.
        std::vector<GodRuinsResourceInfo> m_vecPlunder;  ///< Taken today, by card.
        std::vector<GodRuinsSlotInfo> m_vecSlot;
        std::map<int32_t, int32_t> m_mapSlotResult; ///< 1 once the slot is done: undefended or beaten.
        int32_t m_iChallengeUsed = 0;
        int32_t m_iChallengeCount = 0;
        int32_t m_iChallengeBought = 0;
        int32_t m_iExtraCount = 0;
        int32_t m_iSpeedCount = 0;
        int32_t m_iState = 0; ///< 0: resource cards may be set; 1: growing.
        int32_t m_iCounterA = 0;
        int32_t m_iSpeedUpExtra = 0;
        int32_t m_iSpeedUpBought = 0;
        bool m_bCollected = false;
        int64_t m_llChallengeEndTime = 0;

        /// Takes the slots, and the defence group and result of each.
        void setSlotInfo(std::vector<GodRuinsSlotInfo> slots);
    };

    struct ChallengeResult {
        int64_t value = 0;
        std::vector<int32_t> bootyCardDefIds;
        int32_t isWin = 0;
    };

    struct CardHp {
        int32_t insId = 0;
        int32_t hp = 0;
    };

    enum State : int32_t { StateSetting = 0, StateGrowing = 1 };

    /// What the handler asks of the views.
    struct Hooks {
        /// A search found an opponent: the enemy ruins open.
        Hook<void()> openEnemyRuins{"HandlerPvpGods.openEnemyRuins"};
        /// The fight records came: the arena log opens on their tab.
        Hook<void()> openFightLog{"HandlerPvpGods.openFightLog"};
        /// The booty was granted: the card reward box that shows it takes the player back when it closes.
        Hook<void()> awardGranted{"HandlerPvpGods.awardGranted"};
        /// From a search until its challenge's first answer, a card that the player is given is the gods' gift.
        Hook<void(bool isAwaited)> newCardAwaited{"HandlerPvpGods.newCardAwaited"};
    } hooks;

    static HandlerPvpGods* getInstance();
    static bool isValidId(int64_t id) { return id != 0 && id != -1; }

    bool initialize() override;
    void terminate() override;
    /// Ends what is under way. Both records, the fights, the recommendations and the challenge prepared and won stay
    /// for the same player's return; another player who comes in finds none of them.
    bool reset() override;

    bool isEnabled() const;

    // Requests; each answers whether it was sent.
    bool requestPvpGodsUserInfo(bool notify);
    bool requestSetResourceCardInfo(int32_t slot, int32_t cardDefId);
    bool requestBeginGrowUp();
    bool requestGetResourceReq();
    bool requestSearchInfo();
    /// On a send, the groups become the own defence; keys missing below the last are filled empty.
    bool requestSetDefendInfo(GroupMap& groups);
    bool requestBeginChallengeInfo(int64_t opponentId);
    bool requestRuinsEndchallenge();
    bool requestChallengeInfo();
    bool requestGetRewardReqInfo(int32_t bootySlot);
    bool requestGetVideoList();
    bool requestSetProtectTimeInfo();
    bool requestBuyChallengeInfo(int32_t count);
    bool requestSpeedUpInfo();
    bool requestPvpGodsGetRecommand(int32_t value);
    bool requestGetConfigInfo();
    bool requestGetUserSlotCombatData(int64_t opponentId, int32_t slot);
    bool requestGetRecommandAllReq();
    bool requestSaveFightCardAndAttack(GroupMap& groups, int64_t value);

    // The records
    const TS_PLAYERINFO_PVPGODS_tag& getMyPvpGodsData() const { return kept().m_myData; }
    const TS_PLAYERINFO_PVPGODS_tag& getEnemyPvpGodsData() const { return kept().m_enemyData; }
    const GroupMap& getDefendGroupCard() const { return kept().m_myData.m_mapDefGroup; }
    int64_t getGrowTimeEnd() const { return kept().m_myData.m_llGrowTimeEnd; }
    int64_t getProtectedTimeEnd() const { return kept().m_myData.m_llProtectTimeEnd; }
    /// 0 while the challenge with the rival that the last search found has not begun.
    int64_t getChallengeEndTime() const { return kept().m_enemyData.m_llChallengeEndTime; }
    int32_t getCurrentState() const { return kept().m_myData.m_iState; }
    /// Any state but 0 also empties the resource cards being set.
    void setCurrentState(int32_t state);
    void setSpeedCount(int32_t count);
    int32_t getMyChallageCount() const { return kept().m_myData.m_iChallengeUsed; }
    int32_t getChallengeCount();
    int32_t getBuyChallageCost() const;
    int32_t getBuySpeedUpCost() const;
    /// A purchase is on sale only while the server has sent today's record of it: without one its price is unknown.
    bool isChallengeOnSale() const;
    bool isRefreshOnSale() const;
    int32_t getBuySpeedUpCount() const { return kept().m_myData.m_iSpeedUpBought; }
    int32_t getAllSpeedUp() const { return kept().m_myData.m_iSpeedUpBought + kept().m_myData.m_iSpeedUpExtra; }
    /// No own defence group has a hero: the player has never set one up.
    bool getPvpGodsServerIsFristJoin() const;
    int32_t getAwardDefId(int32_t index) const;
    int32_t getChallageSoltResult(int32_t slot) const;
    void setChallageResult(int32_t slot, int32_t value) { kept().m_enemyData.m_mapSlotResult[slot] = value; }
    /// True when the card had been plundered before today.
    bool addCardPrices(int32_t cardDefId);
    bool isCanLvDuo(int32_t cardDefId) const;

    // The rules and card lists
    void initPvpGodsConfigData();
    const PvpGodsValues& getConfig() const { return m_config; }
    int32_t getNeedCardStart() const { return m_config.Star; }
    int32_t getNeedCardLeve() const { return m_config.Lvl; }
    bool isInPlantSet(int32_t cardDefId) const;
    bool isCanPlantPiece(int32_t cardDefId) const;
    const std::vector<int32_t>& getSerCommCard() const { return kept().m_vecSerCommCard; }
    bool getIsInRecommand(int32_t cardDefId) const;
    int32_t getRecommandAllSize() const { return static_cast<int32_t>(kept().m_vecRecommandAll.size()); }
    int32_t getRecommandDefId(int32_t index) const;
    /// The cards the player may plant: the common ones, then one own card of each further type.
    std::vector<TS_PVP_GODS_CARD_Tag> getAllPvpGodsCardList() const;

    // The resource cards being set
    const std::vector<TS_PVP_GODS_CARD_Tag>& getBuyCardGroud() const { return m_vecBuyCardGroud; }
    int32_t getBuyCardGroudSize() const { return static_cast<int32_t>(m_vecBuyCardGroud.size()); }
    bool isCanBuyPvpGodsCard(int32_t id) const;
    bool addBuyCardGods(const TS_PVP_GODS_CARD_Tag& card);
    bool getIsBuyCardSelect(const TS_PVP_GODS_CARD_Tag& card) const;
    int32_t getIsHaveSetCard() const;
    void clearBuyCardGods() { m_vecBuyCardGroud.clear(); }
    void clearCardGroud() { m_vecBuyCardGroud.clear(); }

    // The challenge
    void setSortIndex(int32_t slot, int64_t opponentId);
    void setAtcGroup(int32_t heroId, const std::vector<int64_t>& cardIds, const std::vector<int64_t>& artifactIds);
    const MsgGodRuinschallengeReq& getMsgGodRuinschallengeInfo() const { return kept().m_challengeReq; }
    bool isInChallage() const { return m_bInChallenge; }
    void setIsInChallage(bool flag) { m_bInChallenge = flag; }
    int32_t getIsBeginEnd() const { return kept().m_iBeginEndCount; }
    const ChallengeResult& getChallageResult() const { return kept().m_challengeResult; }
    const std::vector<GodRuinFightMeta>& getFightMetaList() const { return kept().m_vecFightMeta; }
    const std::vector<int32_t>& getAllAtcCard();
    const std::vector<int32_t>& getAllHero();
    bool getInstIdIsHave(int32_t insId) const;
    bool isInOffenceList(int32_t insId) const { return getInstIdIsHave(insId); }
    int32_t getCradHp(int32_t insId) const;
    int32_t getHeroHp(int32_t insId) const;
    /// -1 where there is none.
    int32_t getDefCradData(int32_t slot, int32_t index) const;
    int32_t getDefHeroHp(int32_t slot) const;
    void upDateAtcHeroHp(int32_t heroId, int32_t hp) { m_mapAtkHeroHp[heroId] = hp; }
    void updateDefHeroHp(int32_t slot, int32_t hp) { m_mapDefHeroHp[slot] = hp; }
    void clearChallageData();

    // Flags that the views and boxes share
    bool isAwardPending() const { return m_bAwardPending; }
    void setAwardPending(bool flag) { m_bAwardPending = flag; }
    bool isSearching() const { return m_bSearching; }
    void setSearching(bool flag);

private:
    /// What a reset keeps for the same player's return.
    struct Kept {
        int32_t m_iBeginEndCount = 0;
        std::vector<int32_t> m_vecSerCommCard;
        std::vector<int32_t> m_vecRecommandAll; ///< By star, the highest first.
        TS_PLAYERINFO_PVPGODS_tag m_myData;
        TS_PLAYERINFO_PVPGODS_tag m_enemyData;
        std::vector<GodRuinFightMeta> m_vecFightMeta; ///< The newest first.
        MsgGodRuinschallengeReq m_challengeReq;
        ChallengeResult m_challengeResult;
    };

    HandlerPvpGods() { reset(); }

    /// Whether what is kept is another player's than the one signed in, or is kept while none is.
    bool isKeptForAnother() const;
    /// What is kept, as the present player may see it: nothing of another's.
    const Kept& kept() const;
    /// The same, to change: another player's is forgotten first, and what is kept becomes the present player's.
    Kept& kept();

    void onMsgPvpGodsGetRecommand(const MsgGodRuinsGetRecommandRes& answer);
    void onMsgSetDefendInfo(const MsgGodRuinsSetDefendRes& answer);
    void onMsgBeginChallengeResInfo(const MsgGodRuinsBeginchallengeRes& answer);
    void onMsgChallengeResInfo(const MsgGodRuinschallengeRes& answer);
    void onMsgSetResourceCardInfo(const MsgGodRuinsSetResourceRes& answer);
    void onMsgRewardResInfo(const MsgGodRuinsGetRewardRes& answer);
    void onMsgGetVideoList(const MsgGodRuinsGetVideoListRes& answer);
    void onMsgPvpGodsUserInfo(const MsgGodRuinsGetUserInfoRes& answer);
    void onMsgSearchInfo(const MsgGodRuinsSearchRes& answer);
    void onMsgSetProTimeResInfo(const MsgGodRuinsSetProtectTimeRes& answer);
    void onMsgGodRuinsBuyChallengeRe(const MsgGodRuinsBuyChallengeRes& answer);
    void onMsgGodRuinsGetResourceRes(const MsgGodRuinsGetResourceRes& answer);
    void onMsgRuinsEndchallengeInfo(const MsgGodRuinsEndchallengeNtf& notice);
    void onMsgPvpGodsGodRuinsChangeNtf(const MsgGodRuinsChangeNtf& notice);
    void onMsgBeginGrowUpRes(const MsgGodRuinsBeginGrowUpRes& answer);
    void onMsgGetRecommandAllRes(const MsgGodRuinsGetRecommandAllRes& answer);

    void raise(const EventName<HandlerPvpGodsEvent>& name, int32_t value = 0, int32_t isWin = 0);
    /// Before a growth, the cards that the server's slots hold are the cards set, where none are known here.
    void adoptPlantedCards();

    // Source 8: the player's own cards and heroes, with the hit points that the challenge has left them.
    const SC_CARDINFO* findCard(int insId) const override;
    const SC_HEROINFO_EX* findHero(int insId) const override;
    std::vector<int> listInstances(InstanceKind kind, int64_t owner) const override;
    std::optional<InstanceState> getState(InstanceKind kind, int insId) const override;

    bool m_bInChallenge = false;
    bool m_bAwardPending = false;
    bool m_bSearching = false;
    bool m_bNotifyJoinState = false;
    std::vector<TS_PVP_GODS_CARD_Tag> m_vecBuyCardGroud;
    Kept m_kept;
    int64_t m_keptOwner = 0; ///< The player whose it is; 0 for what came while no player was known.
    PvpGodsValues m_config;
    std::vector<int32_t> m_vecAtkCard;
    std::vector<CardHp> m_vecAtkCardHp;
    std::array<std::vector<int32_t>, kGodRuinsSlots> m_vecDefCardHp;
    std::vector<int32_t> m_vecHero;
    std::map<int32_t, int32_t> m_mapAtkHeroHp;
    std::map<int32_t, int32_t> m_mapDefHeroHp;
};

} // namespace qf
