/*
 * Feeds server messages to the guild handler and checks the lists, the guild data and the events
 * it makes of them, then checks the request throttle and the banner table on their own. Nothing is
 * connected, so a request fails to go out and the test delivers the answer itself. Own membership
 * takes another path, through the player's profile and a role event, which joinAs() plays.
 */
#include "game/legion/model/HandlerLegion.h"

#include "base/TimeUtil.h"
#include "base/events/Subscriptions.h"
#include "game/legion/model/ConfigLegionFlag.h"
#include "game/login/model/HandlerLogin.h"
#include "game/role/model/HandlerRole.h"
#include "net/HandlerHeartbeat.h"
#include "protocol/messages/Guild.h"
#include "protocol/messages/GuildMembership.h"
#include "tests/gui/GuiTest.h"
#include "tests/support/Deliver.h"
#include "tests/support/LogGuard.h"
#include "tests/support/Matchers.h"
#include "tests/support/MemoryFiles.h"

namespace qf {
namespace {

using testing::AllOf;
using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;

constexpr int64_t kSelf = 77;

GuildListItem guild(int64_t id, std::string name) {
    return {.guildId = id, .name = std::move(name), .memberLimit = 30};
}

GuildMemberListItem member(int64_t id, int32_t duty, bool online, int32_t lastLogin) {
    return {
        .memberId = id, .name = "m" + std::to_string(id), .duty = duty, .lastLoginTime = lastLogin, .online = online};
}

// The fixture is itself a dispatcher so that it can own its listeners. What the handler sends is
// kept in events in the order it came, with the name it was heard under.
class HandlerLegionTest : public GuiTest, public IEventDispatcher {
protected:
    /// The fixture's registrations, which end with it.
    Subscriptions heard{*this};

    HandlerLegionTest() {
        IMsgMgr::getInstance()->initialize();
        legion.initialize();
        HandlerRole::getInstance()->editProfile().playerId = kSelf;
        HandlerHeartbeat::getInstance()->synchronizeServerTime(kNow, static_cast<int32_t>(TimeUtil::getTime()));
        for (const auto* name :
             {&HandlerLegionEvent::LEGION_CHANGED, &HandlerLegionEvent::LEGION_INFO_SYNC,
              &HandlerLegionEvent::DUTY_CHANGED, &HandlerLegionEvent::LEGION_STORE_UPDATE,
              &HandlerLegionEvent::APPROVE_APPLICATION_RESULT, &HandlerLegionEvent::BOUGHT_FLAG_RESULT})
            heard.listen(legion, *name,
                         [this, name](const HandlerLegionEvent& event) { events.push_back({name->text, event}); });
    }

    ~HandlerLegionTest() override {
        legion.terminate();
        // The profile belongs to a singleton, so an id or a guild left in it would be seen by the
        // next test.
        HandlerRole::getInstance()->editProfile() = {};
        IMsgMgr::getInstance()->terminate();
    }

    // Sets the membership in the profile, where a guild id of 0 means no guild, and tells the
    // handler by the role event. The events are dispatched before returning, so the caller can
    // check what the handler sent at once.
    void joinAs(int64_t guildId, int32_t duty) {
        auto& profile = HandlerRole::getInstance()->editProfile();
        profile.guildId = guildId;
        profile.guildDuty = duty;
        HandlerRole::getInstance()->invokeEvent(HandlerRoleEvent::ROLE_INFO_UPDATE);
        EventDispatcherMgr::getInstance()->dispatchEvents();
    }

    std::vector<std::string_view> eventNames() const {
        std::vector<std::string_view> names;
        for (const auto& [name, event] : events)
            names.push_back(name);
        return names;
    }

    /// Nothing is connected, so the requests go nowhere.
    const ToleratedError unsent{"send message"};
    HandlerLegion& legion = *HandlerLegion::getInstance();
    std::vector<std::pair<std::string_view, HandlerLegionEvent>> events;
};

// The key is remembered by searchLegion() even though nothing is sent, and the answer is sorted by
// it on arrival, so the search has to come first. For ab the exact name leads and abc follows; xab
// and AB do not start with the key and come after.
TEST_F(HandlerLegionTest, ASearchPutsExactMatchesFirstThenThoseThatBeginWithTheKey) {
    MsgSearchGuildsResult found;
    found.guilds = {guild(1, "xab"), guild(2, "abc"), guild(3, "ab"), guild(4, "AB")};
    legion.searchLegion("ab");
    deliverMessage(found);
    std::vector<std::string> names;
    for (const auto& entry : legion.getSearchList())
        names.push_back(entry.name);
    EXPECT_EQ(names.front(), "ab");
    EXPECT_EQ(names[1], "abc");

    // Without a key the server's order stands.
    legion.searchLegion("");
    deliverMessage(found);
    EXPECT_EQ(legion.getSearchList().front().name, "xab");
    EXPECT_EQ(legion.getSearchList()[2].name, "ab");
}

// The own record leads although it is offline with a login of only 10. Of those online, duty 2
// comes before duty 1. Of those offline, login 900 comes before 500 although the latter has duty
// 3, so duty does not decide there.
TEST_F(HandlerLegionTest, TheOwnRecordComesFirstThenTheOnlineByDutyThenTheLatestLogin) {
    MsgGetGuildMemberListResult list;
    list.members = {member(1, 3, false, 500), member(2, 1, true, 0), member(kSelf, 1, false, 10), member(3, 2, true, 0),
                    member(4, 1, false, 900)};
    deliverMessage(list);
    std::vector<int64_t> ids;
    for (const auto& entry : legion.getMemberList())
        ids.push_back(entry.playerId);
    EXPECT_THAT(ids, ElementsAre(kSelf, 3, 2, 4, 1));
    EXPECT_TRUE(legion.getMemberList().front().isSelf);
    EXPECT_EQ(legion.getMemberInfo(3)->power, 0); // Until its details come.
    EXPECT_FALSE(legion.isManager());

    // Details come in a message of their own and are written into the entry with that id; the list
    // does not have to be sent again.
    MsgGetGuildMemberDetailResult detail;
    detail.memberId = 3;
    detail.power = 900;
    detail.winRate = 0.75f;
    deliverMessage(detail);
    EXPECT_EQ(legion.getMemberInfo(3)->power, 900);
    EXPECT_FLOAT_EQ(legion.getMemberInfo(3)->winRate, 0.75f);
}

TEST_F(HandlerLegionTest, ApprovalsRemoveTheApplicationForTheCodesThatSettleIt) {
    MsgGetGuildAppListResult list;
    for (int64_t id = 1; id <= 7; ++id)
        list.applications.push_back({.applicantId = id, .name = "a<b", .power = static_cast<int32_t>(id * 10)});
    deliverMessage(list);
    EXPECT_EQ(legion.getApplyList().front().playerId, 7); // The strongest first.
    EXPECT_EQ(legion.getApplyList().front().name, "a&lt;b");
    // Code n goes to applicant n + 1, so codes 4 and 5 belong to applicants 5 and 6. Both stay,
    // still with the stronger one first, and the pending count follows the list.
    for (int32_t code = 0; code <= 6; ++code) {
        MsgApproveGuildAppResult answer;
        answer.applicantId = code + 1;
        answer.result = MsgApproveGuildAppResult::Result{code};
        deliverMessage(answer);
    }
    std::vector<int64_t> left;
    for (const auto& entry : legion.getApplyList())
        left.push_back(entry.playerId);
    EXPECT_THAT(left, ElementsAre(6, 5)); // Codes 4 and 5 leave theirs.
    EXPECT_EQ(legion.core().pendingApplications, 2);
    EXPECT_EQ(events.back().second.targetId, 7);
}

TEST_F(HandlerLegionTest, ABannerBoughtOrAlreadyOwnedIsTheGuildsAndTheStoreIgnoresAnIndexOutside) {
    // Code 0 is a purchase and 3 means that the guild has the banner already; both add it. Code 1
    // adds nothing, but is still announced with its banner.
    for (const auto& [banner, code] : {std::pair{4, 0}, {5, 3}, {5, 0}, {6, 1}}) {
        MsgBuyGuildFlagsResult bought;
        bought.flagId = banner;
        bought.result = MsgBuyGuildFlagsResult::Result{code};
        deliverMessage(bought);
    }
    EXPECT_TRUE(legion.hasLegionFlag(4));
    EXPECT_TRUE(legion.hasLegionFlag(5));
    EXPECT_FALSE(legion.hasLegionFlag(6));
    EXPECT_THAT(legion.core().ownedBanners, ElementsAre(4, 5, 5)); // Each success is added as the server tells it.
    EXPECT_EQ(events.back().second.value, 6);

    MsgGuildShopUpdate store;
    store.refreshTime = static_cast<int32_t>(kNow + 60);
    store.slots.resize(3);
    // There is one percent for three slots, and a slot without one counts as 100.
    store.pricePercents = {80};
    deliverMessage(store);
    EXPECT_TRUE(legion.getStoreItemList()[0].isDiscounted());
    EXPECT_FALSE(legion.getStoreItemList()[2].isDiscounted()); // No percent of its own: full price.
    EXPECT_EQ(legion.getStoreItemList()[2].payPercent, 100);
    events.clear();
    // The slots run from 0 to 2, so -1 and 3 change nothing and send no event; only 1 marks its
    // item as sold.
    for (const int32_t index : {-1, 3, 1}) {
        MsgGuildShopBuyResult sold;
        sold.slotIndex = index;
        deliverMessage(sold);
    }
    EXPECT_THAT(eventNames(), ElementsAre("LEGION_STORE_UPDATE"));
    EXPECT_TRUE(legion.getStoreItemList()[1].isSold());
}

TEST_F(HandlerLegionTest, LeavingIsTheOwnChoiceAndBeingExpelledIsNot) {
    joinAs(9, 1);
    EXPECT_THAT(eventNames(), ElementsAre("LEGION_INFO_SYNC", "DUTY_CHANGED"));
    events.clear();
    // The request fails to go out, but the wish to leave is remembered, and the next loss of the
    // guild is told with the flag set.
    legion.quitLegion();
    joinAs(0, 0);
    ASSERT_THAT(eventNames(), ElementsAre("LEGION_CHANGED"));
    EXPECT_TRUE(events[0].second.flag);

    // The wish was used up by the first leave, so losing the guild again without asking counts as
    // an expulsion.
    joinAs(9, 1);
    events.clear();
    joinAs(0, 0);
    ASSERT_THAT(eventNames(), ElementsAre("LEGION_CHANGED"));
    EXPECT_FALSE(events[0].second.flag);

    // A leave that the server refused is no choice to go: an expulsion after it is told as one.
    joinAs(9, 1);
    legion.quitLegion();
    // The refusal is what clears the wish; without it the flag would still be set below.
    MsgLeaveGuildResult refused;
    refused.result = MsgLeaveGuildResult::Result{1};
    deliverMessage(refused);
    events.clear();
    joinAs(0, 0);
    ASSERT_THAT(eventNames(), ElementsAre("LEGION_CHANGED"));
    EXPECT_FALSE(events[0].second.flag);
}

// The dungeon's booty assignments left outlive a restart for the player they were told to; another never reads them.
TEST_F(HandlerLegionTest, ResetForgetsTheGuildButKeepsTheBootyForTheSamePlayerOnly) {
    constexpr int64_t kOtherPlayer = kSelf + 1;
    // The player id matters when the count is read, not at the reset: right after it the same
    // player still has 3, and only the changed id turns that into 0. The banner goes back to 1 and
    // the owned ones are forgotten at once.
    for (const auto& [signedInAfter, booty] : {std::pair{kSelf, 3}, {kOtherPlayer, 0}}) {
        HandlerRole::getInstance()->editProfile().playerId = kSelf;
        MsgGetGuildDetailResult detail;
        detail.name = "A&B";
        detail.flagId = 4;
        detail.ownedFlags = {4};
        detail.bootyAssignTimes = 3;
        deliverMessage(detail);
        EXPECT_EQ(legion.core().guildName, "A&amp;B");
        EXPECT_EQ(legion.bootyAssignmentsLeft(), 3);
        legion.reset();
        EXPECT_EQ(legion.core().bannerId, 1);
        EXPECT_FALSE(legion.hasLegionFlag(4));
        EXPECT_EQ(legion.bootyAssignmentsLeft(), 3) << "before the next sign-in";
        HandlerRole::getInstance()->editProfile().playerId = signedInAfter;
        EXPECT_EQ(legion.bootyAssignmentsLeft(), booty) << signedInAfter;
    }
}

// However long an answer takes on a live connection, a second request waits for it.
TEST(RequestThrottle, IsFreeAgainOnlyOnItsEnd) {
    RequestThrottle throttle;
    EXPECT_TRUE(throttle.begin());
    EXPECT_TRUE(throttle.isBusy());
    // A refused begin() takes nothing, so the single end() below frees the throttle.
    EXPECT_FALSE(throttle.begin());
    throttle.end();
    EXPECT_FALSE(throttle.isBusy());
    EXPECT_TRUE(throttle.begin());
}

TEST_F(HandlerLegionTest, ARequestThatCannotBeSentBlocksNoOther) {
    // Nothing is connected: each search fails to go out, and so the next may try again.
    EXPECT_FALSE(legion.searchLegion("a"));
    EXPECT_FALSE(legion.isSearching());
    EXPECT_FALSE(legion.sendLegionApplication(3));
    EXPECT_FALSE(legion.announceMemberRecruitment("x"));
    // The key of a search that failed to go out is kept all the same.
    EXPECT_EQ(legion.core().lastSearchKey, "a");
}

constexpr char kFlags[] = R"(<GuildFlagDef>
    <Data><m_iID>3</m_iID><m_iBuyCost>9</m_iBuyCost><m_iOrder>3</m_iOrder><m_bFree>0</m_bFree><m_sDisplayName>C</m_sDisplayName></Data>
    <Data><m_iID>1</m_iID><m_iBuyCost>0</m_iBuyCost><m_iOrder>1</m_iOrder><m_bFree>1</m_bFree><m_sDisplayName>A</m_sDisplayName></Data>
    <Data><m_iID>2</m_iID><m_iBuyCost>5</m_iBuyCost><m_iOrder>2</m_iOrder><m_bFree>0</m_bFree><m_sDisplayName>B</m_sDisplayName></Data>
</GuildFlagDef>)";

TEST(ConfigLegionFlag, ListsTheBannersInDisplayOrderAndRefusesARowWithoutAField) {
    {
        const MemoryFiles files{{ConfigLegionFlag::kFile, kFlags}};
        ConfigLegionFlag table;
        ASSERT_TRUE(table.initialize());
        std::vector<int32_t> ids;
        for (const auto& flag : table.getLegionFlagDefList())
            ids.push_back(flag.id);
        EXPECT_THAT(ids, ElementsAre(1, 2, 3));
        EXPECT_TRUE(table.getLegionFlagDef(1)->isFree);
        EXPECT_EQ(table.getLegionFlagDef(9), nullptr);
    }
    {
        // A file without rows is valid and gives an empty list.
        const MemoryFiles files{{ConfigLegionFlag::kFile, "<GuildFlagDef/>"}};
        ConfigLegionFlag table;
        EXPECT_TRUE(table.initialize());
        EXPECT_TRUE(table.getLegionFlagDefList().empty());
    }
    {
        // The row lacks m_sDisplayName, and one incomplete row fails the whole load.
        const MemoryFiles files{{ConfigLegionFlag::kFile,
                                 "<r><Data><m_iID>1</m_iID><m_iBuyCost>0</m_iBuyCost><m_iOrder>1</m_iOrder>"
                                 "<m_bFree>1</m_bFree></Data></r>"}};
        ConfigLegionFlag table;
        EXPECT_FALSE(table.initialize());
    }
    {
        // With no file at all the read fails. The file put in place after it leaves Data unclosed,
        // so there the parse fails, and the log tells the two apart.
        const NoFiles nothingElse;
        EXPECT_FALSE(ConfigLegionFlag().initialize());
        const MemoryFiles files{{ConfigLegionFlag::kFile, "<GuildFlagDef><Data></GuildFlagDef>"}};
        EXPECT_FALSE(ConfigLegionFlag().initialize());
        EXPECT_THAT(LogGuard::lines(), AllOf(Contains(HasSubstr("read GuildFlagDef.xml failed")),
                                             Contains(HasSubstr("parse GuildFlagDef.xml failed"))));
    }
    // The number is padded to two digits but not cut, so 123 keeps all three.
    EXPECT_EQ(ConfigLegionFlag::getLegionFlagPieceId(0), "legion_flag_icon_00");
    EXPECT_EQ(ConfigLegionFlag::getLegionFlagPieceId(7), "legion_flag_icon_07");
    EXPECT_EQ(ConfigLegionFlag::getLegionFlagPieceId(123), "legion_flag_icon_123");
}

} // namespace
} // namespace qf
