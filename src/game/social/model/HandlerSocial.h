#pragma once

#include "base/events/Hook.h"
#include "net/IMsgHandler.h"

#include <string>
#include <vector>

namespace qf {

struct MsgQueryFriendlistResult;
struct MsgSendGiftResult;
struct MsgTakeGiftResult;
struct MsgQueryFriendAppListResult;
struct MsgApproveAppResult;
struct MsgDeleteAppResult;
struct MsgGetFriendDetailResult;
struct MsgDeleteAFriendResult;
struct MsgSearchFriendResult;
struct MsgApplyForFriendResult;
struct MsgFriendConfig;
struct MsgNewFriendApplyNotify;

struct HandlerSocialEvent : Event<HandlerSocialEvent> {
    // Each with the player it is about, or 0.
    QF_EVENT(FRIEND_LIST_REFRESH);
    QF_EVENT(FRIEND_SEARCH_LIST_REFRESH);
    QF_EVENT(FRIEND_APPLY_LIST_REFRESH);
    QF_EVENT(FRIEND_SEND_GIFT);
    QF_EVENT(FRIEND_CLAIM_GIFT);
    QF_EVENT(FRIEND_DETAIL_INFO);
    QF_EVENT(FRIEND_DELETE);
    static constexpr Name FRIEND_APPLY_FOR_FRIEND{"FRIEND_APPLY_FOR"};
    QF_EVENT(FRIEND_APPROVE_APPLY);
    static constexpr Name FRIEND_DELETE_APPLY{"FRIEND_DEL_APPLY"};
    QF_EVENT(FRIEND_UPDATE_CONFIG);
    QF_EVENT(FRIEND_NEW_APPLY);

    int64_t playerId = 0;
};

/// The player's friends, the requests they have received and the players that a search found, with the daily gift
/// and removal counters, all as the server last sent them: the client sets no limit of its own.
class HandlerSocial final : public IMsgHandler {
public:
    QF_RTTI(HandlerSocial, IMsgHandler);

    struct _ST_FRIEND_DATA {
        int64_t id = 0;
        std::string name;
        std::string guildName; ///< Empty until the friend's detail arrives.
        int32_t level = 0;
        int32_t rank = 0;
        float winRate = 0; ///< From 0 to 1.
        int32_t heroId = 0;
        int64_t lastOnline = 0;
        int32_t power = 0;
        bool canSendGift = false;
        bool canClaimGift = false;
        bool spareFlag = false;
        int64_t detailValue = 0;
        bool online = false;
    };

    /// A player that a search found, or that asks to be the player's friend.
    struct _ST_PLAYER_DATA {
        int64_t id = 0;
        std::string name;
        int32_t level = 0;
        int32_t rank = 0;
        float winRate = 0;
        int32_t heroId = 0;
        int64_t lastOnline = 0;
        int32_t power = 0;
        bool requestFlag = false;
    };

    struct Hooks {
        /// A player met in a dig room counts as online now.
        Hook<bool(int64_t playerId)> wasMetInDigRoom{"HandlerSocial.wasMetInDigRoom"};
    } hooks;

    static HandlerSocial* getInstance();

    bool initialize() override;
    void terminate() override;
    bool reset() override;

    void queryFriendList() const;
    void sendFriendGift(int64_t friendId) const;
    void claimFriendGift(int64_t friendId) const;
    void queryFriendDetailInfo(int64_t friendId) const;
    void unfriend(int64_t friendId) const;
    void searchFriend(bool byName, int64_t playerId, const std::string& name) const;
    void randomSearchFriend() const;
    /// Without feedback, neither the confirmation nor "already sent" is shown, until the next request with it.
    void applyForFriend(int64_t playerId, bool showFeedback);
    void queryFriendApplyList() const;
    void approveFriendApply(int64_t playerId) const;
    void deleteFriendApply(int64_t playerId) const;

    const _ST_FRIEND_DATA* getFriendData(int64_t id) const;
    const std::vector<_ST_FRIEND_DATA>& getFriendList() const { return session().friendList; }
    const std::vector<_ST_PLAYER_DATA>& getSearchList() const { return session().searchList; }
    const std::vector<_ST_PLAYER_DATA>& getApplyList() const { return session().applyList; }
    bool isFriend(int64_t id) const { return getFriendData(id) != nullptr; }
    int getNumFriend() const { return static_cast<int>(getFriendList().size()); }

    int32_t getFriendLimit() const { return session().friendLimit; }
    int32_t getSendGiftLimit() const { return session().sendGiftLimit; }
    int32_t getClaimGiftLimit() const { return session().claimGiftLimit; }
    int32_t getGiftsSentToday() const { return session().giftsSentToday; }
    int32_t getGiftsClaimedToday() const { return session().giftsClaimedToday; }
    int32_t getRemovalLimit() const { return session().removalLimit; }
    int32_t getRemovalsToday() const { return session().removalsToday; }
    bool hasNewApply() const { return m_hasNewApply; }
    bool showsApplyFeedback() const { return m_showApplyFeedback; }

    /// The friend list's order: the latest login first, then the lower rank.
    static bool SortFriend(const _ST_FRIEND_DATA& first, const _ST_FRIEND_DATA& second);
    /// The requests' order: the latest login first.
    static bool SortApply(const _ST_PLAYER_DATA& first, const _ST_PLAYER_DATA& second);

private:
    HandlerSocial() = default;

    /// Sends a request whose only field names the player it is about.
    template <class Request>
    void sendAbout(int64_t playerId) const {
        Request request;
        request.playerId = playerId;
        sendMessage(request);
    }

    void onMsgFriendList(const MsgQueryFriendlistResult& part);
    void onMsgSendGiftResult(const MsgSendGiftResult& answer);
    void onMsgClaimGiftResult(const MsgTakeGiftResult& answer);
    void onMsgFriendApplyList(const MsgQueryFriendAppListResult& part);
    void onMsgApproveApplyResult(const MsgApproveAppResult& answer);
    void onMsgDeleteApplyResult(const MsgDeleteAppResult& answer);
    void onMsgFriendDetailInfo(const MsgGetFriendDetailResult& answer);
    void onMsgUnfriendResult(const MsgDeleteAFriendResult& answer);
    void onMsgSearchFriendResult(const MsgSearchFriendResult& answer);
    void onMsgApplyForFriendResult(const MsgApplyForFriendResult& answer);
    void onMsgFriendConfig(const MsgFriendConfig& config);
    void onMsgNewFriendApply(const MsgNewFriendApplyNotify& notice);

    _ST_FRIEND_DATA* findFriend(int64_t id);
    /// Takes the request out of the list; false if there was none.
    bool removeApply(int64_t id);
    /// The wire's 32-bit time, or now for a player met in a dig room.
    int64_t lastOnlineOf(int64_t playerId, int32_t wireTime);

    /// What the server last told of the player's friends, limits and counters.
    struct Session {
        std::vector<_ST_FRIEND_DATA> friendList;
        std::vector<_ST_PLAYER_DATA> searchList;
        std::vector<_ST_PLAYER_DATA> applyList;
        int32_t friendLimit = 0;
        int32_t sendGiftLimit = 0;
        int32_t claimGiftLimit = 0;
        int32_t giftsSentToday = 0;
        int32_t giftsClaimedToday = 0;
        int32_t removalLimit = 0;
        int32_t removalsToday = 0;
    };

    /// A restart keeps the session for the same player; another player sees nothing of it.
    const Session& session() const;
    /// The session to change for a reply: another player's is forgotten first.
    Session& ownSession();

    Session m_session;
    int64_t m_sessionOwner = 0;
    bool m_hasNewApply = false;
    bool m_showApplyFeedback = true;
};

} // namespace qf
