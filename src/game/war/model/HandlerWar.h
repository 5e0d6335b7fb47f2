#pragma once

#include "base/ClockSpan.h"
#include "base/events/Hook.h"
#include "game/common/model/InstanceSources.h"
#include "game/common/model/ScreenId.h"
#include "game/war/model/WarCopies.h"
#include "game/war/model/WarRecords.h"
#include "net/IMsgHandler.h"
#include "protocol/messages/FactionWar.h"
#include "protocol/messages/FactionWarDeck.h"
#include "protocol/messages/FactionWarTowers.h"

#include <algorithm>
#include <array>
#include <map>
#include <string>
#include <vector>

namespace qf {

struct HandlerCommonEvent;

struct HandlerWarEvent : Event<HandlerWarEvent> {
    QF_EVENT(ACTIVITY_BEGIN);
    QF_EVENT(ACTIVITY_END);
    QF_EVENT(JOIN_FORCE);
    QF_EVENT(RECEIVE_BATTLE_INFO);
    QF_EVENT(RECEIVE_TOWER_INFO);
    QF_EVENT(WAR_CARD_GROUP_INFO);
    QF_EVENT(WAR_CARD_GROUP_UPDATE);
    QF_EVENT(WAR_RELIVE_RESULT);
    QF_EVENT(WAR_BATTLE_REPORT);
    QF_EVENT(WAR_AWARD_CONFIG_INFO);
    QF_EVENT(WAR_AWARD_GET_REWARD);
    QF_EVENT(WAR_AWARD_GET_RANK_REWARD);
    QF_EVENT(WAR_AWARD_RANK_LIST);
    QF_EVENT(WAR_AWARD_UPDATE_PASV);
    QF_EVENT(WAR_BATTLE_FIGHT_RESULT);
    QF_EVENT(WAR_BATTLE_LINE_INFO);
    QF_EVENT(WAR_BATTLE_BUFF_INFO);
    QF_EVENT(WAR_BATTLE_ZONE_STATE);
    QF_EVENT(WAR_BATTLE_ZONE_JOIN);
    QF_EVENT(WAR_BATTLE_ZONE_INFO);
    QF_EVENT(WAR_BATTLE_VEDIO_ONLINE);
    QF_EVENT(WAR_BATTLE_ZONE_RANK_LIST);
    QF_EVENT(WAR_BATTLE_STATE_UPDATE);
    QF_EVENT(WAR_BATTLE_MATCH_UPDATE);
    QF_EVENT(WAR_BATTLE_FIGHT_OVER);

    E_BATTLE_RES result = E_BATTLE_RES::Ok; ///< On WAR_BATTLE_ZONE_JOIN and JOIN_FORCE.
};

/// The faction war: two forces, the empire and the union, fight along the three lines of three zones in chains of
/// fights that the server resolves, build the lines' towers and earn exploit and construction. The handler keeps what
/// the server said of the war and of the player in it, the war copies of the player's cards and heroes (instance
/// source 5), sends every war request, and watches the server clock for the war's start, its end and the day's change.
class HandlerWar final : public IMsgHandler, private InstanceProvider {
public:
    QF_RTTI(HandlerWar, IMsgHandler);

    static constexpr GameDefine::INSTANCE_SRC kSource = GameDefine::INSTANCE_SRC_WAR;
    static constexpr int kMaxRankRows = 100;
    static constexpr size_t kMaxLiveFeed = 10;
    /// The tenth win in a row ends a chain of fights.
    static constexpr int kChainWins = 10;
    static constexpr size_t kMaxNameBytes = 32;

    struct LineState {
        int32_t value = 0; ///< Shown when above 0.
        int32_t roleCount = 0;
        int32_t level = 0; ///< 0 to 3.
        int64_t score = 0;
    };

    /// One force overall, or one side of a zone.
    struct Force {
        int32_t camp = BATTLE_CAMP_EMPIRE;
        int32_t roleCount = 0;
        int64_t score = 0;
        int32_t joinReward = 0;
        std::array<LineState, kBattleLines> lines{};
    };

    struct BattleField {
        int32_t state = ZONE_STATE_UNKNOWN;
        std::array<Force, kBattleCamps> sides{};
    };

    enum FightState : int32_t {
        FIGHT_IDLE = -1,
        FIGHT_ACCEPTED = 0,
        FIGHT_MATCHED = 1,
        FIGHT_LEFT = 2,
        FIGHT_OVER = 101,
    };

    /// The end notices that wait for a screen that accepts them.
    enum PopupFlag : int32_t {
        POPUP_NONE = 1,
        POPUP_FIGHT_OVER = 2,
        POPUP_DAY_OVER = 4,
        POPUP_WAR_OVER = 8,
    };

    /// The war's final result while it is undecided, and the one decided result with which the rank rows still follow
    /// the player's scores.
    static constexpr int32_t kWarUndecided = -1;
    static constexpr int32_t kWarResultWithLiveRanks = 2;

    /// Bits of the reward state beside those of the score tiers.
    static constexpr uint32_t kExploitRankClaimed = 1u << 30;
    static constexpr uint32_t kConstructionRankClaimed = 1u << 31;

    /// What the views do for the handler: the screens it moves between and the boxes it opens.
    struct Hooks {
        Hook<ScreenId()> currentScreen{"HandlerWar.currentScreen", [] { return ScreenId::None; }};
        /// Pops back to that screen if it is on the stack; false if it is not.
        Hook<bool(ScreenId)> popToScreen{"HandlerWar.popToScreen"};
        /// Takes the line-up off the stack wherever it stands: its own countdown, or the day's end, may have taken it
        /// off the screen before a late answer to its fight-now or cancel comes.
        Hook<void()> leaveLineUp{"HandlerWar.leaveLineUp"};
        /// Takes a screen off the stack wherever it stands; the one on top is popped.
        Hook<void(ScreenId)> eraseScreen{"HandlerWar.eraseScreen"};
        /// The line-up of a fight just accepted.
        Hook<void()> pushLineUp{"HandlerWar.pushLineUp"};
        Hook<void()> stopLineUpCountDown{"HandlerWar.stopLineUpCountDown"};
        /// The deck of a fight just cancelled so that it may change: the editor again, for that line.
        Hook<void(E_BATTLE_LINE line)> editLineUp{"HandlerWar.editLineUp"};
        /// The choice of a force, with that force's figures; false when the box would not open.
        Hook<bool(const Force&)> chooseForce{"HandlerWar.chooseForce"};
        Hook<void()> showFightResults{"HandlerWar.showFightResults"};
        /// The success of a donation or of a purchase of materials, in an OK box.
        Hook<void(std::string text)> showSuccess{"HandlerWar.showSuccess"};
    } hooks;

    static HandlerWar* getInstance();

    bool initialize() override;
    void terminate() override;
    /// Forgets the last account's war, its claims, quests and ranks among it.
    bool reset() override;

    // Requests
    bool requestBattleRewardCfg();
    bool requestBattleGetReward(int id, BATTLE::REWARD_CATEGORY_DEF category);
    bool requestBattleRankList(BATTLE::RANK_TYPE_TOKEN type);
    bool requestBattleZoneRankList(E_BATTLE_ZONE zone);
    bool requestForceJoinInfo(int camp);
    bool requestForceJoin(int camp);
    bool requestBattleInfo();
    bool requestBattleJoinInfo();
    bool requestBattleJoin(E_BATTLE_ZONE zone);
    bool requestBattleZoneInfo(E_BATTLE_ZONE zone);
    bool requestBattleFight(int hero, const std::vector<int>& cards, const std::vector<int64_t>& artifacts,
                            E_BATTLE_LINE line, bool extra);
    /// Fight now, or cancel; a cancel `toEdit` opens the editor for the line once the server has let the fight go.
    bool requestBattleCancel(bool cancel, bool toEdit = false);
    bool requestBattleRelive(int id, bool card);
    bool requestBattleCardGroup();
    bool requestBattleReport(uint8_t from, uint8_t count);
    bool requestBattleReliveCfg();
    bool requestBattleRecover(int id, bool card);
    bool requestBattlePowerFightAward();
    bool requestBattleBuff();
    bool requestTowerInfo();
    bool requestTowerCfg();
    bool requestBattleLineList();
    bool requestTowerContribute(int line);
    bool requestBuyMaterial(int buyId);

    // The war
    bool isOpen() const;
    int64_t getTimeRemaining() const;
    int64_t getLeftFreeTime() const;
    Force* getForce(int camp);
    Force* getForce(int zone, int camp);
    const BattleField* getBattleField(int zone) const;
    int32_t getCurrBattleZone() const { return m_currZone; }
    static const std::string& getBattleZoneName(E_BATTLE_ZONE zone);
    bool isCombating() const { return m_fightState != FIGHT_IDLE && m_fightState != FIGHT_OVER; }
    bool hasForce() const { return m_myForce != nullptr; }

    // Rewards and ranks
    const std::vector<BATTLE::RankReward>& getRankRewardData(int category) const;
    const BATTLE::RankReward* getMyAwardByType(int category) const;
    /// The player's place in the ranking of that category.
    int32_t getMyRankByType(int category) const {
        return category == BATTLE::REWARD_EXPLOIT_RANK ? m_exploitRank : m_constructionRank;
    }
    /// 0 none, 1 claimable, 2 claimed.
    int32_t getAwardScoreStatus(int tier) const;
    BATTLE::QuestTask* getQuestTaskByID(BATTLE::E_QUEST_TASK_DEF id);
    const std::vector<BATTLE::RankInfo>* getRankListData(int type) const;
    const std::array<int32_t, kBattleLines>& getDailyExploit() const { return m_dailyExploit; }
    /// The rank rewards that can be claimed now, 0 to 2.
    int32_t getRewardsStateCount() const;
    int32_t setGetRewardsStateCount(int exploitCode, int constructionCode);
    void reSetScoreRewardsData();
    void reSetQuestRewardData();
    void clearRankListData() { m_rankLists.clear(); }
    /// Shows the end notice that waits, where the player stands now; false when none waited.
    bool popupFightOver();
    int32_t getPopupFlags() const { return m_popupFlags; }
    /// A second of the server clock: the war's start and end, and the day's change, fire on the tick that crosses
    /// them, however late it comes.
    void onClockTick(int64_t time);

    // The copies (instance source 5)
    WarCopies& copies() { return m_copies; }
    const WarCopies& copies() const { return m_copies; }
    int64_t getInstanceID64(int localId, bool card) const { return m_copies.getInstanceID64(localId, card); }
    int getInstanceID32(int64_t insId, bool card) const { return m_copies.getInstanceID32(insId, card); }
    int getReliveCost(int localId, bool card) const;
    int getRecoverCost(int localId, bool card) const { return m_copies.getRecoverCost(localId, card); }

    // Pure rules
    /// Whether the day's change, at that second of the day in the server's zone, fell between the two ticks.
    static bool isDayChangeCrossed(int64_t lastTick, int64_t now, int zoneOffset, int changeSecond);
    /// The opponent's name for rich text: the plain name cut at a character within the byte limit, then escaped.
    static std::string displayName(const BattleFightVideo& video);
    /// Puts the player's own row into a ranking by score and numbers it; the rank it takes, or 0.
    static int32_t placeOwnRow(std::vector<BATTLE::RankInfo>& list, const BATTLE::RankInfo& own);
    /// A quest's target, of which a target of 0 counts as 1.
    static int32_t questTarget(const BATTLE::QuestTask& quest) { return std::max(quest.target, 1); }
    /// Done, and not yet taken: progress beyond the target counts too.
    static bool isQuestClaimable(const BATTLE::QuestTask& quest) {
        return quest.progress != kQuestTaken && quest.progress >= questTarget(quest);
    }
    static constexpr int32_t kQuestTaken = -1;

    // What the screens read
    Force* m_myForce = nullptr;
    int32_t m_fightState = FIGHT_IDLE;
    int32_t m_currLine = BATTLE_LINE_NONE;
    int32_t m_warResult = kWarUndecided;
    int32_t m_exploit = 0;
    int32_t m_exploitRank = 0;
    int32_t m_construction = 0;
    int32_t m_constructionRank = 0;
    int32_t m_towerMaterials = 0;
    uint8_t m_winStreak = 0;
    int32_t m_horns = 0;
    std::vector<BATTLE::ScoreReward> m_scoreRewards;
    std::vector<BATTLE::QuestReward> m_questRewards;
    std::vector<WarFight> m_reports;
    std::vector<WarFight> m_liveFeed; ///< Newest first.
    std::vector<KEY_VAL> m_buffs;
    std::array<std::vector<KEY_VAL>, kBattleLines> m_towerInfos{};
    std::array<std::map<int32_t, BATTLE::DayZoneRankInfo>, kBattleZones> m_zoneRankLists{};
    std::vector<BATTLE::BattleLineRandBuff_t> m_lineBuffs;
    BattleHero m_matchHero;
    std::vector<BattleCard> m_matchCards;
    std::vector<int64_t> m_matchExtraIds;
    std::map<int, int> m_matchEquipAttrs;
    std::vector<int> m_matchEquipSkills;
    int32_t m_lastHero = -1;
    std::vector<int64_t> m_lastCards;
    std::vector<int64_t> m_lastArtifacts;

private:
    HandlerWar();

    static int64_t now();
    void notifyMsg(E_BATTLE_RES result) const;
    void onTimer();
    void upDataMyRankInfo(int type, int score);
    WarFight takeFight(const BattleFightVideo& video) const;

    void onMsgBattleRewardCfgInfo(const MsgBattleRewardCfgR& answer);
    void onMsgBattleGetRewardInfo(const MsgBattleGetRewardR& answer);
    void onMsgBattleRankListInfo(const MsgBattleRankListR& answer);
    void onMsgBattleZoneRankList(const MsgBattleZoneRankListR& answer);
    void onMsgBattleQuestUpdatePasv(const MsgBattleQuestUpdatePasv& message);
    void onMsgBattleQuestUpdateOnePasv(const MsgBattleQuestUpdateOnePasv& message);
    void onMsgBattleRewardStatePasv(const MsgBattleRewardStatePasv& message);
    void onMsgDayLineScorePasv(const MsgBattleDayLineScorePasv& message);
    void onMsgBattleJoinInfoRes(const MsgBattleJoinInfoRes& answer);
    void onMsgBattleJoinRes(const MsgBattleJoinRes& answer);
    void onMsgBattleInfoRes(const MsgBattleInfoRes& answer);
    void onMsgBattleStateRes(const MsgBattleZoneStateRes& answer);
    void onMsgBattleJoin(const MsgBattleZoneJionRes& answer);
    void onMsgBattleZoneInfoRes(const MsgBattleZoneInfoRes& answer);
    void onMsgBattleFightRes(const MsgBattleFightRes& answer);
    void onMsgBattleFightExitRes(const MsgBattleFightExitRes& answer);
    void onMsgBattleVedioOnline(const MsgBattleField& message);
    void onMsgBattleOverViewRes(const MsgBattleOverViewRes& message);
    void onMsgBattleMatchRes(const MsgBattleFightMatchInfo& message);
    void onMsgBattleMirrorFightRes(const MsgBattleLogisticsFightRes& answer);
    void onMsgBattleMirrorFightResult(const MsgBattleLogisticsFightResult& message);
    void onMsgBattleSystem(const MsgBattleSystem& message);
    void onMsgBattleReliveRes(const MsgBattleReliveRes& answer);
    void onMsgBattleCardGroupRes(const MsgGetBattleCardGoupRes& answer);
    void onMsgBattleCardGroupUpdate(const MsgBattleCardGoupUpdate& message);
    void onMsgBattleReportRes(const MsgBattleReportRes& answer);
    void onMsgBattleAddNewHero(const MsgBattleAddNewHero& message);
    void onMsgBattleAddNewCard(const MsgBattleAddNewCard& message);
    void onMsgBattleReliveCfg(const MsgGetBattleConfigRes& config);
    void onMsgBattleRecoverRes(const MsgBattleCureRes& answer);
    void onMsgBattleBuffRes(const MsgBattleTowerMyInfo& message);
    void onMsgBattleTowerContributeRes(const MsgBattleTowerContributeRes& answer);
    void onMsgBattleTowerBuyMaterialRes(const MsgBattleTowerBuyMaterialRes& answer);
    void onMsgBattleTowerBattleFieldBuild(const MsgBattleTowerBattleFieldBuild& message);
    void onMsgBattleTowerCfg(const MsgBattleTowerCfg& config);
    void onMsgBattleLineListRes(const MsgBattleLineBuff& answer);
    void onMsgBattleEnd(const MsgBattleEndNtf& message);
    void onNormalBuyUpdate(const HandlerCommonEvent& event);

    // Source 5 of the deck screens and the card and hero views.
    const SC_CARDINFO* findCard(int localId) const override { return m_copies.getCardInfo(localId); }
    const SC_HEROINFO_EX* findHero(int localId) const override { return m_copies.getHeroInfo(localId); }
    std::vector<int> listInstances(InstanceKind kind, int64_t owner) const override;
    std::optional<InstanceState> getState(InstanceKind kind, int localId) const override;
    int getReliveTime(InstanceKind kind) const override;
    void onRelived(InstanceKind kind, int64_t localId) override;
    void onRecovered(InstanceKind kind, int64_t localId) override;
    std::optional<CarePrice> getRelivePrice(InstanceKind kind, int localId) const override;
    std::optional<CarePrice> getRecoverPrice(InstanceKind kind, int localId) const override;
    void requestRelive(InstanceKind kind, int localId) override;
    void requestRecover(InstanceKind kind, int localId) override;

    std::array<std::vector<BATTLE::RankReward>, BATTLE::kRankTypes> m_rankRewards{};
    std::array<int32_t, BATTLE::kRankTypes> m_rankListVersion{};
    std::array<BATTLE::RankInfo, BATTLE::kRankTypes> m_myRankInfo{};
    uint32_t m_rewardState = 0;
    int32_t m_rewardCfgVersion = -1;
    std::map<BATTLE::E_QUEST_TASK_DEF, BATTLE::QuestTask> m_questTasks;
    std::map<int32_t, std::vector<BATTLE::RankInfo>> m_rankLists;
    bool m_opened = false;
    int64_t m_startTime = 0;
    int64_t m_endTime = 0;
    std::array<Force, kBattleCamps> m_forces{};
    /// Which rank rewards the server offers: the exploit one and the construction one.
    std::array<bool, BATTLE::kRankTypes> m_rankRewardOffered{};
    std::array<BattleField, kBattleZones> m_battleFields{};
    int32_t m_currZone = -1;
    std::array<int32_t, kBattleLines> m_dailyExploit{};
    int64_t m_freeTimeEnd = 0;
    std::array<int32_t, kBattleZones> m_zoneRankVersion{};
    bool m_cancelRequested = true;
    bool m_editAfterCancel = false;
    int32_t m_popupFlags = POPUP_NONE;
    bool m_extraFight = false;
    /// The server time of the last tick; 0 before the first.
    ClockWatch m_ticks;
    WarCopies m_copies;
};

} // namespace qf
