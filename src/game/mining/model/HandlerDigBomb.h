#pragma once

#include "base/events/Hook.h"
#include "net/IMsgHandler.h"
#include "protocol/messages/DigRooms.h"

#include <map>
#include <vector>

namespace qf {

/// What the dig rooms' handler raises; `m_nValue` is -1 unless a row says otherwise.
struct HandlerDigBombEvent : Event<HandlerDigBombEvent> {
    QF_EVENT(DIG_BONM_SUMARY);
    QF_EVENT(DIG_BONM_INFO);
    QF_EVENT(DIG_BONM_IN_ROOM);
    QF_EVENT(DIG_BONM_ROOM_INFO);
    QF_EVENT(DIG_BONM_ROOM_BID);
    QF_EVENT(DIG_BONM_ROOM_SEE_TRAP);
    /// With the box's index, also when the server refused to open it.
    QF_EVENT(DIG_BONM_ROOM_OPEN_BOX);
    /// With the server's exit code as it came.
    QF_EVENT(DIG_BONM_ROOM_EXIT);
    QF_EVENT(DIG_BONM_ROOM_ENTER);
    QF_EVENT(DIG_BOMB_GET_REWARD);
    QF_EVENT(DIG_BOMB_RANK_LIST);
    QF_EVENT(DIG_BOMB_REPORT_LIST);
    QF_EVENT(DIG_BOMB_REWARD_CFG);

    int32_t m_nValue = -1;
};

/// The room tiers; `ANY` asks for the next match of any tier.
enum E_BOMB_ROOM_TYPE : int32_t { BOMB_ROOM_0 = 0, BOMB_ROOM_1 = 1, BOMB_ROOM_2 = 2, BOMB_ROOM_ANY = 3 };

/// The dig rooms: a timed event whose players enter rooms of three tiers and, layer by layer, bid for the right to
/// open boxes, some of which are traps, for score and a final ranking. The handler keeps the whole event as the
/// server tells it, sends every request and answers the screens' questions; they read its members directly.
class HandlerDigBomb final : public IMsgHandler {
public:
    QF_RTTI(HandlerDigBomb, IMsgHandler);

    /// A room's states; the handler's own "no room" is -1.
    enum RoomState : int32_t { NoRoom = -1, Waiting = 0, Bidding = 1, Opening = 2 };
    /// Why the player last left a room; a trap and any code the client does not know are stored as `Trapped`.
    enum ExitCode : int32_t { InRoom = -1, Stayed = 0, TakenOut = 1, Left = 2, Trapped = 3, Finished = 4 };
    /// The player's operation in an opening phase.
    enum UserOper : int32_t { NoOper = -1, Hosted = 0, OwnOpen = 1 };
    /// What `GetRewardStatus` answers.
    enum RewardStatus : int32_t {
        Claimable = 0,
        NotStarted = 1,
        StillPlaying = 2,
        Over = 3,
        Claimed = 4,
        NotRanked = 5,
    };
    /// What `getOpenBoxState` answers.
    enum OpenBoxState : int32_t { MayOpen = 0, NotOpening = 1, AlreadyOpened = 2, Dead = 3 };

    static constexpr int32_t kBoxCount = 6;
    /// When the second rank refresh follows the one at the award time.
    static constexpr float kSecondRankRefreshSeconds = 60.0F;

    /// What the views do for the handler: the room screen keeps the queue of boxes closed while its room changes.
    struct Hooks {
        Hook<void()> holdBoxQueue{"HandlerDigBomb.holdBoxQueue"};
        /// The common question, whoever asked it, is closed when a bidding phase ends: its moment has passed.
        Hook<void()> closeQuestion{"HandlerDigBomb.closeQuestion"};
    } hooks;

    static HandlerDigBomb* getInstance();

    bool initialize() override;
    void terminate() override;
    /// Forgets the player, the room, the rankings and the event's times, and ends its timers.
    bool reset() override;

    // Requests
    void requestBombSummaryReq();
    void requestBombInfoReq();
    void requestBombRoomInfoReq();
    /// The player is queued from here on, until an exit result.
    void requestBombRoomEnterReq(int tier);
    void requestBombRoomExitReq();
    void requestBombBidReq(int amount);
    void requestBombSeeTrapReq();
    void requestBombOpenBoxReq(int box);
    void requestBombRankInfo();
    /// Only while the tiers are not known.
    void requestBombRewardCfg();
    void requestBombGetReward();
    void requestBombReport();

    // Queries
    bool isOpen() const;
    int64_t getTimeRemaining() const;
    bool isGetAwardTime() const;
    int GetRewardStatus() const;
    int32_t getMatchTimeLeft(E_BOMB_ROOM_TYPE tier) const;
    /// Never null: a tier outside the list gives the default record.
    const BOMB_ROOM_CFG* getDigBombRoomConfig(int tier) const;
    int32_t getDigBombEnterRoomCount(int tier) const;
    bool isMyLive() const;
    int32_t getLastBidCost();
    int32_t getBidGapCast(int amount);
    /// Tells the player why not, for any answer but `MayOpen`.
    int getOpenBoxState() const;
    int32_t getSeeTrapCount() const;
    int32_t getSurplusTrapCount() const;
    int32_t getSeeSurplusTrapCount() const;
    static BOMB_USER_IFNO getUserByIndexId(MsgBombRoomInfoRes info);
    bool findLogUser(int64_t id) const;
    bool getIsHosting() const { return m_nUserOper == Hosted; }
    int32_t getUserOpert() const { return m_nUserOper; }
    void initHosting() { m_nUserOper = NoOper; }
    /// Forgets the player's side of the room.
    void initUserOper();
    bool isEnabled() const { return m_bEnabled; }
    /// Tells the player what a refusal means; false for success.
    static bool notify(E_BOMB_RES code);

    // The event, as the server told it; the screens read these.
    bool m_bEnabled = true;
    std::vector<int32_t> m_lRoomUserCount;
    int64_t m_nStartTime = 0;
    int64_t m_nAwardTime = 0;
    int64_t m_nEndTime = 0;
    MsgBombInfoRes m_msgBombInfo;
    MsgBombRoomInfoRes m_msgRoomInfo;
    int32_t m_nRankKey = -1;
    int32_t m_nMyRank = 0;
    int32_t m_nMyScore = 0;
    bool m_bInRoom = false;
    std::vector<BOMB_ROOM_CFG> m_lRoomCfg;
    BOMB_ROOM_CFG m_defaultRoomCfg;
    bool m_bRewardGot = false;
    std::vector<WQXUserBetScoreInfo> m_lRankList;
    std::vector<BombReport> m_lReports;
    std::vector<WQXReward> m_lRewardCfg;
    bool m_bOpenBox = false;
    int32_t m_nExitCode = InRoom;
    int32_t m_nUserOper = NoOper;
    int32_t m_nMyBid = 0;
    std::vector<int64_t> m_lLogUsers;
    int32_t m_nBoxScore = 0;
    /// Tier to its next match, in server seconds.
    std::map<int32_t, int32_t> m_mMatchTime;

private:
    HandlerDigBomb();

    static int64_t now();
    void onRefreshSummary();
    void onAwardTime();
    void onRefreshRank();
    void endTimers();

    void onMsgBombSummaryRes(const MsgBombSummaryRes& summary);
    void onMsgBombInfoRes(const MsgBombInfoRes& info);
    void onMsgBombRoomInfoRes(const MsgBombRoomInfoRes& room);
    void onMsgBombBidRes(const MsgBombBidRes& answer);
    void onMsgBombSeeTrapRes(const MsgBombSeeTrapRes& answer);
    void onMsgBombRoomEnterRes(const MsgBombRoomEnterRes& answer);
    void onMsgBombRoomExitRes(const MsgBombRoomExitRes& answer);
    void onMsgBombOpenBoxRes(const MsgBombOpenBoxRes& answer);
    void onMsgBombRankInfoRes(const MsgBombRankInfoRes& page);
    void onMsgBombRewardCfgRes(const MsgBombRankRewardCfgRes& tiers);
    void onMsgBombGetRewardRes(const MsgBombGetRewardRes& answer);
    void onMsgBombReportRes(const MsgBombReportRes& part);
    void onMsgBombNotifyRes(const MsgBombRoomNotify& notice);

    /// The bid outcome that a bidding phase's end shows.
    void announceBidOutcome(const MsgBombRoomInfoRes& room);
};

/// The rules of the dig rooms on plain values, for the handler and the tests.
namespace DigBombRules {

/// Seconds to the next match of a tier, or of any tier (`BOMB_ROOM_ANY`); 0 when none is announced or it has passed.
int32_t matchTimeLeft(const std::map<int32_t, int32_t>& matchTimes, E_BOMB_ROOM_TYPE tier, int64_t now);

struct EventTimes {
    int64_t start = 0;
    int64_t award = 0;
    int64_t end = 0;
};
int rewardStatus(const EventTimes& times, int64_t now, bool rewardGot, int32_t myRank);

/// How many reports the lobby's badge counts: those newer than the stored state "start_newest" of this event, or all
/// of them when the state is another event's or unreadable.
int32_t unseenReports(std::string_view storedState, int64_t eventStart, const std::vector<BombReport>& reports);

} // namespace DigBombRules

} // namespace qf
