/*
 * Sends the player's friend requests to the server and keeps the lists, limits and counters that
 * come back. A request changes no list: entries and flags change only when the answer reaches its
 * handler, which then raises an event for the views. Handlers write through ownSession() and
 * getters read through session(); both compare the stored owner with the current player id, so one
 * player's data is not shown to another. The friend and request lists arrive in parts, and their
 * event goes out with the last part. initialize() has to run first, as it subscribes the handlers.
 */
#include "game/social/model/HandlerSocial.h"

#include "game/common/model/HandlerCommon.h"
#include "net/HandlerHeartbeat.h"
#include "protocol/messages/Friends.h"

#include <algorithm>

namespace qf {

HandlerSocial* HandlerSocial::getInstance() {
    // Made at the first call and never deleted, so the pointer stays valid until the process ends.
    // terminate() empties the object but does not destroy it.
    static auto* instance = new HandlerSocial;
    return instance;
}

bool HandlerSocial::initialize() {
    subscribe(&HandlerSocial::onMsgFriendList);
    subscribe(&HandlerSocial::onMsgSendGiftResult);
    subscribe(&HandlerSocial::onMsgClaimGiftResult);
    subscribe(&HandlerSocial::onMsgFriendApplyList);
    subscribe(&HandlerSocial::onMsgApproveApplyResult);
    subscribe(&HandlerSocial::onMsgDeleteApplyResult);
    subscribe(&HandlerSocial::onMsgFriendDetailInfo);
    subscribe(&HandlerSocial::onMsgUnfriendResult);
    subscribe(&HandlerSocial::onMsgSearchFriendResult);
    subscribe(&HandlerSocial::onMsgApplyForFriendResult);
    subscribe(&HandlerSocial::onMsgFriendConfig);
    subscribe(&HandlerSocial::onMsgNewFriendApply);
    // The lambda reads the flag when it is called, not now, so it follows every later
    // applyForFriend(). It holds this object, which is why terminate() puts another one in its
    // place.
    HandlerCommon::getInstance()->getServerNotices().wantsFriendRequestFeedback = [this] {
        return m_showApplyFeedback;
    };
    return true;
}

void HandlerSocial::terminate() {
    unsubscribeAll();
    HandlerCommon::getInstance()->getServerNotices().wantsFriendRequestFeedback = [] { return false; };
    // Unlike reset(), this drops the session as well. Owner 0 then goes with an empty session, so
    // a player id of 0 also reads nothing.
    m_session = {};
    m_sessionOwner = 0;
    m_hasNewApply = false;
    m_showApplyFeedback = true;
}

bool HandlerSocial::reset() {
    // The lists, limits and counters stay until the server sends new ones; only the player who had them sees them.
    m_hasNewApply = false;
    // Back to the default, so that a quiet application from before the restart does not silence
    // the answers after it.
    m_showApplyFeedback = true;
    return true;
}

// Being const, it cannot clear a foreign session, so it hides it instead. If the data belongs to
// player 7 and player 9 is now active, the getters return empty lists and zeros. The data of 7
// stays in m_session until a reply for 9 passes through ownSession().
const HandlerSocial::Session& HandlerSocial::session() const {
    // Static, because the getters hand out references into it that must outlive the call.
    static const Session kNone;
    return m_sessionOwner == HandlerCommon::getInstance()->hooks.getPlayerId() ? m_session : kNone;
}

// Every handler that stores or changes session data goes through here, so the first reply after a
// change of player wipes the old data before anything is written. The wipe destroys the list
// elements, so pointers from getFriendData() do not survive it.
HandlerSocial::Session& HandlerSocial::ownSession() {
    if (const int64_t player = HandlerCommon::getInstance()->hooks.getPlayerId(); m_sessionOwner != player) {
        m_session = {};
        m_sessionOwner = player;
    }
    return m_session;
}

void HandlerSocial::queryFriendList() const {
    sendMessage(MsgQueryFriendListReq());
}

void HandlerSocial::sendFriendGift(int64_t friendId) const {
    sendAbout<MsgSendGiftReq>(friendId);
}

void HandlerSocial::claimFriendGift(int64_t friendId) const {
    sendAbout<MsgTakeGiftReq>(friendId);
}

void HandlerSocial::queryFriendDetailInfo(int64_t friendId) const {
    sendAbout<MsgGetFriendDetailReq>(friendId);
}

void HandlerSocial::unfriend(int64_t friendId) const {
    sendAbout<MsgDeleteAFriendReq>(friendId);
}

// All three fields go out whichever way byName is set, and nothing is checked here, not even an
// empty name.
void HandlerSocial::searchFriend(bool byName, int64_t playerId, const std::string& name) const {
    MsgSearchFriendInConReq request;
    request.byName = byName;
    request.playerId = playerId;
    request.name = name;
    sendMessage(request);
}

void HandlerSocial::randomSearchFriend() const {
    sendMessage(MsgFreeSeachFriendReq());
}

void HandlerSocial::applyForFriend(int64_t playerId, bool showFeedback) {
    // Set before sending, because the answer's handler reads it. There is one flag for all
    // applications, not one per player: the latest call decides for any answer still to come.
    m_showApplyFeedback = showFeedback;
    sendAbout<MsgApplyForFriend>(playerId);
}

void HandlerSocial::queryFriendApplyList() const {
    sendMessage(MsgQueryFriendAppList());
}

void HandlerSocial::approveFriendApply(int64_t playerId) const {
    sendAbout<MsgApproveAppReq>(playerId);
}

void HandlerSocial::deleteFriendApply(int64_t playerId) const {
    sendAbout<MsgDeleteAppReq>(playerId);
}

// Searches the list from the front and returns null for an unknown id. The pointer leads into the
// vector, so it holds only until the next message that adds, removes or clears friends; do not
// store it.
const HandlerSocial::_ST_FRIEND_DATA* HandlerSocial::getFriendData(int64_t id) const {
    const std::vector<_ST_FRIEND_DATA>& friends = getFriendList();
    const auto found = std::ranges::find(friends, id, &_ST_FRIEND_DATA::id);
    return found == friends.end() ? nullptr : &*found;
}

// The writable twin of getFriendData(). It goes through ownSession(), so after a change of player
// it finds an empty list and returns null, and the calling handler then raises no event.
HandlerSocial::_ST_FRIEND_DATA* HandlerSocial::findFriend(int64_t id) {
    std::vector<_ST_FRIEND_DATA>& friends = ownSession().friendList;
    const auto found = std::ranges::find(friends, id, &_ST_FRIEND_DATA::id);
    return found == friends.end() ? nullptr : &*found;
}

// The result lets the approve and delete handlers raise their event only when a request really
// left the list, so a repeated answer stays silent. The other requests keep their order.
bool HandlerSocial::removeApply(int64_t id) {
    std::vector<_ST_PLAYER_DATA>& applicants = ownSession().applyList;
    const auto found = std::ranges::find(applicants, id, &_ST_PLAYER_DATA::id);
    if (found == applicants.end())
        return false;
    applicants.erase(found);
    return true;
}

// A strict order, as std::sort needs: two friends equal in both fields come before neither. A
// friend last online at 500 with rank 9 precedes one at 400 with rank 1; if both are at 500, rank
// 3 precedes rank 9. The stored list keeps its order of arrival, and the getters are const, so a
// caller sorts a copy.
bool HandlerSocial::SortFriend(const _ST_FRIEND_DATA& first, const _ST_FRIEND_DATA& second) {
    if (first.lastOnline != second.lastOnline)
        return first.lastOnline > second.lastOnline;
    return first.rank < second.rank;
}

bool HandlerSocial::SortApply(const _ST_PLAYER_DATA& first, const _ST_PLAYER_DATA& second) {
    return first.lastOnline > second.lastOnline;
}

// Worked out once, when the entry arrives, and stored: the value does not move on while the list
// is held. Server time is used for "now" so that it compares with the times the server sends for
// the others.
int64_t HandlerSocial::lastOnlineOf(int64_t playerId, int32_t wireTime) {
    return hooks.wasMetInDigRoom(playerId) ? HandlerHeartbeat::getInstance()->getServerTime()
                                           : static_cast<int64_t>(wireTime);
}

// Only the first part empties the list, so a new query replaces the old entries instead of
// doubling them, and the following parts append. Until the last part the getters show an
// incomplete list, which is why the event waits for it.
void HandlerSocial::onMsgFriendList(const MsgQueryFriendlistResult& part) {
    Session& own = ownSession();
    if (part.marker == BatchMarker::First) {
        own.friendLimit = part.friendLimit;
        own.friendList.clear();
    }
    // Walked by index because the online flags come in an array of their own. If that array is
    // shorter, say 3 flags for 5 friends, friends 3 and 4 count as offline. The guild name and the
    // detail value are not in this message, so a new list drops those fetched earlier.
    for (size_t index = 0; index < part.friends.size(); ++index) {
        const FriendListEntry& entry = part.friends[index];
        own.friendList.push_back({.id = entry.id,
                                  .name = entry.name.str(),
                                  .level = entry.level,
                                  .rank = entry.rank,
                                  .winRate = entry.winRate,
                                  .heroId = entry.heroId,
                                  .lastOnline = lastOnlineOf(entry.id, entry.lastOnline),
                                  .power = entry.power,
                                  .canSendGift = entry.canSendGift,
                                  .canClaimGift = entry.canClaimGift,
                                  .spareFlag = entry.spareFlag,
                                  .online = index < part.online.size() && part.online[index] != 0});
    }
    if (part.marker == BatchMarker::Last) {
        // The removal numbers are taken from the last part alone, as the friend limit is from the
        // first.
        own.removalLimit = part.removalLimit;
        own.removalsToday = part.removalsToday;
        dispatchEvent(HandlerSocialEvent::FRIEND_LIST_REFRESH);
    }
}

void HandlerSocial::onMsgSendGiftResult(const MsgSendGiftResult& answer) {
    // An answer about somebody who is no longer in the list is dropped without an event. Only this
    // friend's flag changes; the daily gift counters are written by onMsgFriendConfig().
    if (_ST_FRIEND_DATA* found = findFriend(answer.playerId)) {
        found->canSendGift = false;
        dispatchEvent(HandlerSocialEvent::FRIEND_SEND_GIFT, {.playerId = answer.playerId});
    }
}

void HandlerSocial::onMsgClaimGiftResult(const MsgTakeGiftResult& answer) {
    if (_ST_FRIEND_DATA* found = findFriend(answer.playerId)) {
        found->canClaimGift = false;
        dispatchEvent(HandlerSocialEvent::FRIEND_CLAIM_GIFT, {.playerId = answer.playerId});
    }
}

// Arrives in parts like the friend list. Receiving it leaves m_hasNewApply as it is; that flag
// follows the server's notice.
void HandlerSocial::onMsgFriendApplyList(const MsgQueryFriendAppListResult& part) {
    Session& own = ownSession();
    if (part.marker == BatchMarker::First)
        own.applyList.clear();
    for (const FriendApplyEntry& entry : part.applicants) {
        own.applyList.push_back({.id = entry.id,
                                 .name = entry.name.str(),
                                 .level = entry.level,
                                 .rank = entry.rank,
                                 .winRate = entry.winRate,
                                 .heroId = entry.heroId,
                                 .lastOnline = lastOnlineOf(entry.id, entry.lastOnline),
                                 .power = entry.power,
                                 .requestFlag = entry.requestFlag});
    }
    if (part.marker == BatchMarker::Last)
        dispatchEvent(HandlerSocialEvent::FRIEND_APPLY_LIST_REFRESH);
}

void HandlerSocial::onMsgApproveApplyResult(const MsgApproveAppResult& answer) {
    // Only the request goes away here. The new friend appears in the friend list when the server
    // next sends that list.
    if (removeApply(answer.playerId))
        dispatchEvent(HandlerSocialEvent::FRIEND_APPROVE_APPLY, {.playerId = answer.playerId});
}

void HandlerSocial::onMsgDeleteApplyResult(const MsgDeleteAppResult& answer) {
    if (removeApply(answer.playerId))
        dispatchEvent(HandlerSocialEvent::FRIEND_DELETE_APPLY, {.playerId = answer.playerId});
}

void HandlerSocial::onMsgFriendDetailInfo(const MsgGetFriendDetailResult& answer) {
    if (_ST_FRIEND_DATA* found = findFriend(answer.detail.id)) {
        found->guildName = answer.guildName;
        found->detailValue = answer.detail.detailValue;
        dispatchEvent(HandlerSocialEvent::FRIEND_DETAIL_INFO, {.playerId = answer.detail.id});
    }
}

void HandlerSocial::onMsgUnfriendResult(const MsgDeleteAFriendResult& answer) {
    Session& own = ownSession();
    // Searched here and not with findFriend(), since erasing needs the iterator.
    const auto found = std::ranges::find(own.friendList, answer.playerId, &_ST_FRIEND_DATA::id);
    if (found != own.friendList.end()) {
        own.friendList.erase(found);
        dispatchEvent(HandlerSocialEvent::FRIEND_DELETE, {.playerId = answer.playerId});
    }
    // Counted for every answer, even if the friend was already gone from the list. The last part
    // of the next friend list overwrites the count.
    ++own.removalsToday;
}

void HandlerSocial::onMsgSearchFriendResult(const MsgSearchFriendResult& answer) {
    Session& own = ownSession();
    // A result comes in one message and replaces the one before. An empty answer still raises the
    // event, so a view learns that nothing was found.
    own.searchList.clear();
    for (const PlayerSearchEntry& entry : answer.players) {
        own.searchList.push_back({.id = entry.id,
                                  .name = entry.name.str(),
                                  .level = entry.level,
                                  .rank = entry.rank,
                                  .winRate = entry.winRate,
                                  .heroId = entry.heroId,
                                  .lastOnline = lastOnlineOf(entry.id, entry.lastOnline),
                                  .power = entry.power});
    }
    dispatchEvent(HandlerSocialEvent::FRIEND_SEARCH_LIST_REFRESH);
}

void HandlerSocial::onMsgApplyForFriendResult(const MsgApplyForFriendResult& answer) {
    if (m_showApplyFeedback)
        dispatchEvent(HandlerSocialEvent::FRIEND_APPLY_FOR_FRIEND, {.playerId = answer.playerId});
}

void HandlerSocial::onMsgFriendConfig(const MsgFriendConfig& config) {
    Session& own = ownSession();
    // The first part of a friend list writes this limit too; whichever message comes later wins.
    own.friendLimit = config.friendLimit;
    own.sendGiftLimit = config.sendGiftLimit;
    own.claimGiftLimit = config.claimGiftLimit;
    own.giftsSentToday = config.giftsSentToday;
    own.giftsClaimedToday = config.giftsClaimedToday;
    dispatchEvent(HandlerSocialEvent::FRIEND_UPDATE_CONFIG);
}

void HandlerSocial::onMsgNewFriendApply(const MsgNewFriendApplyNotify& notice) {
    // Not part of the session, so it is cleared by reset(). The event is raised for a false value
    // as well, so listeners have to read hasNewApply().
    m_hasNewApply = notice.applicationWaits;
    dispatchEvent(HandlerSocialEvent::FRIEND_NEW_APPLY);
}

} // namespace qf
