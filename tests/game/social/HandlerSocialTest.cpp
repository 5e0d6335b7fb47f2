/*
 * Delivers friend messages to HandlerSocial and compares its list, its counters and the events it
 * raised. A list may arrive in several parts, which the handler joins and announces when the last
 * one comes; removals, gifts and confirmations then work on that joined list. The lists belong to
 * the player id that HandlerCommon reports, so the getters show them only while that player is
 * present. Tests that look at later events clear the refresh event of the list first or account
 * for it.
 */
#include "game/social/model/HandlerSocial.h"

#include "base/events/Subscriptions.h"
#include "game/common/model/HandlerCommon.h"
#include "net/IMsgMgr.h"
#include "protocol/messages/Friends.h"
#include "tests/support/Deliver.h"
#include "tests/support/LogGuard.h"
#include "tests/support/Matchers.h"

#include <algorithm>

namespace qf {
namespace {

using testing::ElementsAre;

FriendListEntry friendEntry(int64_t id, int32_t lastOnline = 0, int32_t rank = 0) {
    FriendListEntry entry;
    entry.id = id;
    entry.name = FixedText<32>("Friend " + std::to_string(id));
    entry.lastOnline = lastOnline;
    entry.rank = rank;
    return entry;
}

// Builds one part of a list reply. online is matched to ids by position within the same part and
// may be shorter; friends beyond its end count as offline. The limits and the day's removals are
// the same in every part, and removalsToday = 1 is what later removals add to.
MsgQueryFriendlistResult part(BatchMarker marker, std::vector<int64_t> ids, std::vector<uint8_t> online = {}) {
    MsgQueryFriendlistResult message;
    message.marker = marker;
    message.friendLimit = 20;
    message.removalLimit = 3;
    message.removalsToday = 1;
    for (const int64_t id : ids)
        message.friends.push_back(friendEntry(id));
    message.online = std::move(online);
    return message;
}

/// The handler as the message queue feeds it, with the events it raises.
class HandlerSocialTest : public testing::Test, public IEventDispatcher {
protected:
    /// The fixture's registrations, which end with it.
    Subscriptions heard{*this};

    HandlerSocialTest() {
        IMsgMgr::getInstance()->initialize();
        social.initialize();
        // The listener captures the pointer to the event's name, not the loop variable, and events
        // keeps views of its text, so the names have to outlive the fixture.
        for (const auto* name : {&HandlerSocialEvent::FRIEND_LIST_REFRESH, &HandlerSocialEvent::FRIEND_DELETE,
                                 &HandlerSocialEvent::FRIEND_SEND_GIFT, &HandlerSocialEvent::FRIEND_APPLY_FOR_FRIEND,
                                 &HandlerSocialEvent::FRIEND_SEARCH_LIST_REFRESH})
            heard.listen(social, *name, [this, name](const HandlerSocialEvent& event) {
                events.emplace_back(name->text, event.playerId);
            });
    }

    // The handler is shared by the tests, so its lists and flags have to end here and not reach
    // the next one.
    ~HandlerSocialTest() override {
        social.terminate();
        IMsgMgr::getInstance()->terminate();
    }

    // Keeps the handler's own order, so the expectations also check how parts are joined.
    std::vector<int64_t> friendIds() const {
        std::vector<int64_t> ids;
        for (const auto& entry : social.getFriendList())
            ids.push_back(entry.id);
        return ids;
    }

    /// Nothing is connected, so the requests go nowhere.
    const ToleratedError unsent{"send message"};
    HandlerSocial& social = *HandlerSocial::getInstance();
    std::vector<std::pair<std::string_view, int64_t>> events;
};

TEST_F(HandlerSocialTest, AListInPartsIsJoinedAndAnnouncedOnceAtItsEnd) {
    deliverMessage(part(BatchMarker::First, {1, 2}, {1, 0}));
    deliverMessage(part(BatchMarker::Middle, {3}));
    deliverMessage(part(BatchMarker::Last, {4, 5}, {1}));
    EXPECT_THAT(friendIds(), ElementsAre(1, 2, 3, 4, 5));
    // Three parts raise a single refresh, and it names no player, hence the 0.
    EXPECT_THAT(events, ElementsAre(std::pair<std::string_view, int64_t>{"FRIEND_LIST_REFRESH", 0}));
    EXPECT_TRUE(social.getFriendData(1)->online);
    EXPECT_FALSE(social.getFriendData(3)->online);
    // Friend 4 is the fourth in the joined list but the first of its part, so it takes that part's
    // only flag. Friend 5 has none and is offline.
    EXPECT_TRUE(social.getFriendData(4)->online);
    EXPECT_FALSE(social.getFriendData(5)->online);
    EXPECT_EQ(social.getFriendLimit(), 20);
    EXPECT_EQ(social.getRemovalsToday(), 1);

    // A last part without a first appends.
    deliverMessage(part(BatchMarker::Last, {6}));
    EXPECT_EQ(social.getNumFriend(), 6);
}

TEST_F(HandlerSocialTest, ARemovalCountsEvenForAStranger) {
    deliverMessage(part(BatchMarker::Last, {1, 2, 3}));
    // The delivered list raised a refresh, which would otherwise stand before the removal in the
    // comparison.
    events.clear();
    MsgDeleteAFriendResult removed;
    removed.playerId = 2;
    deliverMessage(removed);
    removed.playerId = 99;
    deliverMessage(removed);
    EXPECT_THAT(friendIds(), ElementsAre(1, 3));
    EXPECT_THAT(events, ElementsAre(std::pair<std::string_view, int64_t>{"FRIEND_DELETE", 2}));
    // The list reported 1 removal and both results add one, giving 3. Player 99 is not in the
    // list, so that result changes the count but raises no event.
    EXPECT_EQ(social.getRemovalsToday(), 3);

    // A gift result for a stranger does nothing at all: the two events at the end are the removal
    // of 2 and the gift to 3.
    MsgSendGiftResult gift;
    gift.playerId = 99;
    deliverMessage(gift);
    gift.playerId = 3;
    deliverMessage(gift);
    EXPECT_FALSE(social.getFriendData(3)->canSendGift);
    EXPECT_EQ(events.back(), (std::pair<std::string_view, int64_t>{"FRIEND_SEND_GIFT", 3}));
    EXPECT_EQ(events.size(), 2U);
}

TEST_F(HandlerSocialTest, AQuietRequestShowsNoConfirmationUntilTheNextLoudOne) {
    MsgApplyForFriendResult confirmed;
    confirmed.playerId = 7;
    // false asks for no confirmation. The handler remembers this until the next request, so the
    // same reply is silent now and announced after the loud one.
    social.applyForFriend(7, false);
    deliverMessage(confirmed);
    EXPECT_TRUE(events.empty());
    social.applyForFriend(7, true);
    deliverMessage(confirmed);
    // The event's text is shorter than the name of its constant, FRIEND_APPLY_FOR_FRIEND.
    EXPECT_THAT(events, ElementsAre(std::pair<std::string_view, int64_t>{"FRIEND_APPLY_FOR", 7}));
}

TEST_F(HandlerSocialTest, AResetKeepsTheListsForTheSamePlayerAndAnotherPlayerSeesNothingOfThem) {
    int64_t present = 11;
    // The hook reads present by reference, so assigning to it switches the player without a
    // message. It has to be cleared before the test ends, because it would then refer to a
    // variable that is gone.
    HandlerCommon::getInstance()->hooks.getPlayerId = [&present] { return present; };
    deliverMessage(part(BatchMarker::First, {1}));
    deliverMessage(part(BatchMarker::Last, {2}));
    MsgNewFriendApplyNotify waiting;
    waiting.applicationWaits = true;
    deliverMessage(waiting);
    social.applyForFriend(7, false);
    social.reset();
    // The reset clears the waiting application and the quiet mode set just above, while the lists
    // stay.
    EXPECT_FALSE(social.hasNewApply());
    EXPECT_TRUE(social.showsApplyFeedback());

    struct Case {
        int64_t player;
        std::vector<int64_t> friends;
        int32_t friendLimit;
        int32_t removalLimit;
    };
    // Player 11 comes back after 12 and sees the same lists, so another player's look only hides
    // them and does not erase them.
    const Case cases[] = {{11, {1, 2}, 20, 3}, {12, {}, 0, 0}, {11, {1, 2}, 20, 3}};
    for (const Case& after : cases) {
        present = after.player;
        EXPECT_EQ(friendIds(), after.friends) << after.player;
        EXPECT_EQ(social.isFriend(1), !after.friends.empty()) << after.player;
        EXPECT_EQ(social.getFriendLimit(), after.friendLimit) << after.player;
        EXPECT_EQ(social.getRemovalLimit(), after.removalLimit) << after.player;
    }

    // The next player's first reply builds on nothing of the last one's.
    present = 12;
    // A last part without a first normally appends, but here the stored friends belong to player
    // 11, so the list starts empty and holds only 5.
    deliverMessage(part(BatchMarker::Last, {5}));
    EXPECT_THAT(friendIds(), ElementsAre(5));
    HandlerCommon::getInstance()->hooks.getPlayerId = nullptr;
}

TEST(FriendOrderTest, TheLatestLoginComesFirstThenTheLowerRank) {
    using Friend = HandlerSocial::_ST_FRIEND_DATA;
    std::vector<Friend> friends{{.id = 1, .rank = 9, .lastOnline = 100},
                                {.id = 2, .rank = 5, .lastOnline = 300},
                                {.id = 3, .rank = 2, .lastOnline = 100},
                                {.id = 4, .rank = 1, .lastOnline = 50}};
    std::ranges::sort(friends, HandlerSocial::SortFriend);
    std::vector<int64_t> ids;
    for (const Friend& entry : friends)
        ids.push_back(entry.id);
    // Friend 2 leads with 300. Friends 3 and 1 share 100, so rank 2 goes before rank 9, and friend
    // 4 comes last despite rank 1 because its login is the oldest.
    EXPECT_THAT(ids, ElementsAre(2, 3, 1, 4));
}

} // namespace
} // namespace qf
