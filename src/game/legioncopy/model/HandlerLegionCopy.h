#pragma once

#include "base/events/IEvent.h"
#include "net/IMsgHandler.h"
#include "protocol/messages/GuildBooty.h"
#include "protocol/messages/GuildDungeon.h"

#include <array>
#include <cstdint>
#include <map>
#include <string>
#include <utility>
#include <vector>

namespace qf {

/// What the guild dungeon's handler tells its views. Each name sets only the fields that its raiser names.
struct HandlerLegionCopyEvent : Event<HandlerLegionCopyEvent> {
    QF_EVENT(LEGIONCOPY_LIST);
    QF_EVENT(LEGIONCOPY_OPEN);
    QF_EVENT(LEGIONCOPY_CLEAR);
    QF_EVENT(LEGIONCOPY_AREA_SCHEDULE);
    QF_EVENT(LEGIONCOPY_HURT_RANK);
    QF_EVENT(LEGIONCOPY_BOOTY);
    QF_EVENT(LEGIONCOPY_APPLY_RANK);
    QF_EVENT(LEGIONCOPY_BOOTY_APPLY);
    QF_EVENT(LEGIONCOPY_BOOTY_APPLY_CANCEL);
    QF_EVENT(LEGIONCOPY_BOOTY_APPLY_QUEUE);
    QF_EVENT(LEGIONCOPY_BOOTY_ASSIGN);
    QF_EVENT(LEGIONCOPY_BOOTY_LOG);
    QF_EVENT(LEGIONCOPY_FIGHT_RESULT);
    QF_EVENT(LEGIONCOPY_FIGHT_BUY_UPDATE);

    int32_t copyId = 0;
    int32_t areaId = 0;
    int32_t itemId = 0;
    int64_t playerId = 0;
};

/// The guild dungeon: dungeons that officers open and reset, each a chain of stages guarded by a boss and up to ten
/// monsters; a limited count of fights a day, more of them bought; booty that beaten stages drop, queued for and
/// assigned automatically or by an officer, and a log of it. The handler mirrors what the server said, sends the
/// requests and tells every change; the guild dungeon's views keep no model of their own.
class HandlerLegionCopy final : public IMsgHandler {
public:
    QF_RTTI(HandlerLegionCopy, IMsgHandler);

    static constexpr int32_t kFullProgress = 10000;
    static constexpr int32_t kMapIdOffset = 6;
    static constexpr int32_t kMonsterSlots = 10;
    static constexpr int32_t kWithdrawItem = MsgLegionCopySpoilsApplyReq::kWithdraw;

    enum Status : int32_t { NotListed = 0, NeverOpened = 1, Open = 2, Beaten = 4 };

    struct AREA_INFO_tag {
        int32_t areaId = 0;
        int32_t progress = 0;
        int32_t bossHeroId = 0;
        int32_t bossHp = 0;
        std::vector<int32_t> monsterCardIds;
        std::vector<int32_t> monsterSkillIds;
        std::vector<int32_t> monsterHps; ///< 0: dead.
        std::string name;
        std::vector<int32_t> dropTypes; ///< With dropIds, the pairs it can drop, none twice.
        std::vector<int32_t> dropIds;
        int32_t energyCost = 0;
        int32_t guildCoin = 0;
    };

    struct AREAITEM_INFO_tag {
        int32_t itemId = 0; ///< 0 until the server names it.
        int32_t rewardType = 0;
        int32_t rewardId = 0;
        int32_t count = 0;
        int32_t applicants = 0;
    };

    struct LEGIONCOPY_tag {
        int32_t copyId = 0;
        int32_t mapId = 0;
        int64_t openTime = 0; ///< 0: not opened.
        int32_t openCost = 0; ///< Guild activity points.
        int32_t progress = 0;
        int32_t curAreaId = 0;
        int32_t curAreaProgress = 0;
        std::vector<AREA_INFO_tag> areas;
        int32_t status = NotListed;
        int32_t extraTime = 0; ///< Seconds after opening; 0: no extra reward.
        int32_t extraRewardType = kLegionCopyNoReward;
        int32_t extraRewardId = 0;
        int32_t extraRewardCount = 0;
        std::vector<AREAITEM_INFO_tag> booty;
        std::string name;
        int32_t fightsLeft = 0; ///< Bought ones and the free ones left.
        int32_t usedFights = 0; ///< Of the free ones.
        int32_t boughtFights = 0;
        int32_t dailyFreeFights = 0; ///< 0: no limit.
        int32_t maxBuyTimes = 0;
        int32_t buyTimes = 0;
    };

    /// A member's row in a ranking, a queue or the list to assign to. Names are plain text.
    struct USER_INFO_tag {
        int64_t playerId = 0;
        int32_t headId = 0;
        int32_t level = 0;
        int32_t hurt = 0;
        int32_t rank = 0; ///< From 1.
        int32_t rewardType = kLegionCopyNoReward;
        int32_t rewardId = 0;
        int32_t rewardCount = 0;
        std::string name;
    };

    struct BOOTY_ASSIGN_LOG_tag {
        static constexpr int32_t kByOfficer = 1;

        int32_t rewardType = 0;
        int32_t rewardId = 0;
        std::string assignerName;
        int64_t assignTime = 0;
        std::string receiverName;
        int32_t assignMode = 0; ///< kByOfficer, or else automatic.
    };

    /// The player's last fight.
    struct FightResult {
        int32_t fightCopyId = 0;
        int32_t fightAreaId = 0;
        int32_t fightHurt = 0;
        int32_t fightKill = 0; ///< 1: the boss fell.
        int32_t rankBefore = 0;
        int32_t rankAfter = 0;
        int32_t resultRewardType = 0;
        int32_t resultRewardId = 0;
        int32_t resultRewardCount = 0;
        std::vector<int32_t> rewardTypes, rewardIds, rewardCounts;
        std::vector<int32_t> itemRewardTypes, itemRewardIds, itemRewardCounts;
        bool resultArrived = false;
    };

    static HandlerLegionCopy* getInstance();

    bool initialize() override;
    void terminate() override;
    bool reset() override;

    void requestLegionCopyOpen(int32_t copyId);
    void requestLegionCopyList();
    void requestLegionCopyAreaList(int32_t copyId);
    void requestLegionCopyHurtRank(int32_t copyId);
    void requestLegionCopyAreaItemReq(int32_t copyId);
    void requestLegionCopyBootApply(int32_t itemId);
    void requestLegionCopyBootyApplyCancel(int32_t ignored = 0);
    void requestLegionCopyBootyQueue(int32_t itemId);
    void requestLegionCopyBootyAssign(int64_t playerId, int32_t itemId);
    void requestLegionCopyBootyLog();
    void requestLegionCopyMonsterInfo(int32_t copyId);
    void requestLegionCopyFight(int32_t copyId, int32_t areaId);
    void requestLegionCopyCfg();
    void requestLegionCopyPlayInfo();
    void requestLegionCopySelfApplyList();
    void requestLegionCopyFightBuy(int32_t copyId);

    const LEGIONCOPY_tag* getLegionCopyById(int32_t copyId) const;
    const AREA_INFO_tag* getCopyAreaById(int32_t copyId, int32_t areaId) const;
    const AREAITEM_INFO_tag* getAreaItemInfoById(int32_t itemId) const;
    int32_t getCopyBossDefId(int32_t copyId) const;
    /// A dungeon's page: its place among the open and the beaten ones, in id order; their number for any other.
    int32_t getIndexByCopyId(int32_t copyId) const;
    /// The open or beaten dungeon on that page; 0 past the last.
    int32_t getCopyIdByIndex(int32_t index) const;
    /// Dungeons open or beaten.
    int32_t getCopyCount() const;
    int32_t getPrevCopyId(int32_t copyId) const;
    int32_t getNextCopyId(int32_t copyId) const;
    int32_t getMaxHurt() const;
    /// The player's one application: the smallest item applied for, 0 without.
    int32_t getApplied() const;
    int32_t getApplyRank(int32_t itemId) const;
    bool isApplied(int32_t itemId) const { return getApplyRank(itemId) > 0; }
    /// An unlisted member counts as having received the allowance.
    int32_t getBootyCount(int64_t playerId) const;
    /// The extra reward's window as a text: the time left and the reward, over, beaten, or empty.
    std::string getCopyLeftExtraTime(int32_t copyId) const;
    /// Seconds to the next automatic assignment; -1 without times, 0 when none lies ahead.
    int64_t getCopyAutoAssignTime() const;
    static int64_t autoAssignSecondsAt(const std::vector<int32_t>& times, int64_t now, int hour, int minute,
                                       int second);
    std::vector<USER_INFO_tag> getMemberList() const;
    /// Progress as the views write it: 4250 is "42.50%".
    static std::string progressPercent(int32_t progress);
    /// Shows the text of a result; true for every code but success, so that its answer stops there.
    bool notifyMsg(ELegionCopyResult code);

    const std::map<int32_t, LEGIONCOPY_tag>& getCopies() const { return copies; }
    const std::vector<BOOTY_ASSIGN_LOG_tag>& getBootyLog() const { return bootyLog; }
    const std::vector<USER_INFO_tag>& getApplicantQueue() const { return applicantQueue; }
    const std::vector<USER_INFO_tag>& getHurtRank() const { return hurtRank; }
    const FightResult& getFightResult() const { return fightResult; }
    const std::vector<int32_t>& getAutoAssignTimes() const { return autoAssignTimes; }
    int32_t getBootyAllowance() const { return bootyAllowance; }
    int32_t getCurCopyId() const { return curCopyId; }
    int32_t getCurAreaId() const { return curAreaId; }

    /// The dungeon that the player entered last, until he leaves it by its return button; 0 when none.
    void setEnteredCopy(int32_t copyId) { enteredCopyId = copyId; }
    int32_t getEnteredCopy() const { return enteredCopyId; }

private:
    HandlerLegionCopy() = default;

    LEGIONCOPY_tag& findOrCreate(int32_t copyId);
    LEGIONCOPY_tag* find(int32_t copyId);
    std::vector<int32_t> openOrBeatenIds() const;
    int32_t fullBossHp(int32_t bossHeroId) const;
    static void countFightsLeft(LEGIONCOPY_tag& copy);

    void onMsgLegionCopyOpenRes(const MsgLegionCopyOpenRes& answer);
    void onMsgLegionCopyListRes(const MsgLegionCopyInfo& answer);
    void onMsgLegionCopyAreaListRes(const MsgLegionCopyAreaInfo& answer);
    void onMsgLegionCopyHurtRankRes(const MsgLegionCopyAreaHurtsRes& answer);
    void onMsgLegionCopyAreaItemRes(const MsgLegionCopyAreaItemRes& answer);
    void onMsgLegionCopyBootyApplyRes(const MsgLegionCopySpoilsApplyRes& answer);
    void onMsgLegionCopyBootQueueRes(const MsgLegionCopySpoilsListRes& answer);
    void onMsgLegionCopyBootyAssignRes(const MsgLegionCopySpoilsAssignRes& answer);
    void onMsgLegionCopyBootyLogRes(const MsgLegionCopyAssignListRes& answer);
    void onMsgLegionCopyMonsterInfoRes(const MsgLegionCopyMonsterInfoRes& answer);
    void onMsgLegionCopyFightRes(const MsgLegionCopyFightRes& answer);
    void onMsgLegionCopyCfgRes(const MsgLegionCopyCfgRes& answer);
    void onMsgLegionCopyFightResultRes(const MsgLegionCopyFightResultRes& answer);
    void onMsgLegionCopyPlayerInfoRes(const MsgLegionCopyPlayerInfo& answer);
    void onMsgLegionCopySelfApplyListRes(const MsgLegionCopySelfSpoilsApplyList& answer);
    void onMsgLegionCopyFightBuyRes(const MsgLegionCopyBuyFightCountRes& answer);

    std::map<int32_t, LEGIONCOPY_tag> copies;
    std::vector<BOOTY_ASSIGN_LOG_tag> bootyLog;
    std::vector<USER_INFO_tag> applicantQueue;
    std::vector<USER_INFO_tag> hurtRank;
    FightResult fightResult;
    int32_t curCopyId = 0;
    int32_t curAreaId = 0;
    bool cfgRequested = false;
    std::map<int32_t, int32_t> myApplications; ///< Item -> place in its queue.
    std::vector<int32_t> autoAssignTimes;      ///< HHMMSS, ascending.
    int32_t bootyAllowance = 0;
    std::vector<std::pair<int64_t, int32_t>> bootyCounts;
    int64_t assignTarget = 0;
    int32_t enteredCopyId = 0;
};

} // namespace qf
