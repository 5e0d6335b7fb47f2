/*
 * Drives HandlerChat with delivered messages and direct calls, then compares the stored lines, the
 * unread counts and the events it raised. A player's line passes the gag and language filters and
 * the markup clean-up before it is stored under a rising id; the pause only holds back its display
 * event. World lines are also saved to Cache, from which a reset or a new start reads them back.
 * Time comes from the manual clock, so gags and save intervals pass without waiting.
 */
#include "game/social/model/HandlerChat.h"

#include "base/Clock.h"
#include "base/TimeUtil.h"
#include "base/events/EventDispatcherMgr.h"
#include "base/events/Subscriptions.h"
#include "game/role/model/HandlerRole.h"
#include "game/social/model/ChatCache.h"
#include "net/HandlerHeartbeat.h"
#include "net/IMsgMgr.h"
#include "platform/edition/Edition.h"
#include "platform/settings/Cache.h"
#include "protocol/messages/Chat.h"
#include "protocol/messages/System.h"
#include "tests/support/Deliver.h"
#include "tests/support/Matchers.h"
#include "tests/support/RecordingPrompts.h"

namespace qf {
namespace {

using testing::ElementsAre;

// Channel numbers as MsgChatInfo carries them. A system message uses them as bit positions
// instead, so world is 1 << 1.
constexpr int32_t kWorld = 1;
constexpr int32_t kPrivate = 2;
constexpr int32_t kGuild = 3;
// Has to match the key the chat saves under, since the restart test reads Cache directly.
constexpr char kStoredLinesKey[] = "chatCache";

/// The handler as the message queue feeds it, on a manual clock, with the events it raises.
class HandlerChatTest : public testing::Test, public IEventDispatcher {
protected:
    /// The fixture's registrations, which end with it.
    Subscriptions heard{*this};

    // The cache is opened before the handler starts, because starting up already reads the stored
    // lines. The server time is taken from the manual clock, so both begin at the same moment.
    HandlerChatTest() {
        Cache::open({});
        IMsgMgr::getInstance()->initialize();
        chat.initialize();
        HandlerHeartbeat::getInstance()->synchronizeServerTime(clock.wallMicroseconds() / Clock::kMicrosecondsPerSecond,
                                                               static_cast<int32_t>(TimeUtil::getTime()));
        heard.listen(chat, HandlerChatEvent::CHAT_INFO_UPDATE,
                     [this](const HandlerChatEvent& event) { shown.push_back(event.chatId); });
        heard.listen(chat, HandlerChatEvent::CHAT_NEW_UPDATE, [this] { ++counted; });
        heard.listen(chat, HandlerChatEvent::CHAT_CLEAN_UPDATE, [this] { ++cleaned; });
    }

    // The handler outlives the fixture, so its state is ended here. The members, heard among them,
    // are destroyed only after this body has run.
    ~HandlerChatTest() override {
        chat.terminate();
        IMsgMgr::getInstance()->terminate();
        // What is still queued for this fixture would reach the next one's drain after it has gone.
        EventDispatcherMgr::getInstance()->terminate();
    }

    // Raises the queued events. Needed after direct calls such as cleanNewMsgNum and addSystemMsg;
    // the tests that only deliver messages read their records without it.
    static void flush() { EventDispatcherMgr::getInstance()->dispatchEvents(); }

    // Sends the line by the same route as one from the server, so the filters and the markup
    // clean-up apply to it.
    void say(int64_t senderId, const std::string& text, int32_t channel = kWorld,
             LANGUAGES language = LANGUAGES::English) {
        MsgChatInfo line;
        line.channel = channel;
        line.senderId = senderId;
        line.senderName = "Morwen";
        line.text = text;
        line.language = static_cast<int32_t>(language);
        deliverMessage(line);
    }

    // Lists the texts by rising id, oldest first. A channel without entries may come back as null
    // and gives an empty list.
    std::vector<std::string> textsOf(int32_t channel) const {
        std::vector<std::string> texts;
        if (const HandlerChat::Channel* entries = chat.getChannelChatInfo(channel)) {
            for (const auto& [id, entry] : *entries)
                texts.push_back(entry->text);
        }
        return texts;
    }

    ManualClock clock;
    HandlerChat& chat = *HandlerChat::getInstance();
    // Ids of the lines announced for display, in the order of their events; counted grows with
    // each unread update and is not itself the unread number.
    std::vector<int32_t> shown;
    int counted = 0;
    int cleaned = 0;
};

TEST_F(HandlerChatTest, AChannelKeepsItsNewestHundredAndCountsUpToNinetyNine) {
    for (int line = 1; line <= 150; ++line)
        say(7002, "<sfont>" + std::to_string(line) + "</sfont>");
    const HandlerChat::Channel& world = *chat.getChannelChatInfo(kWorld);
    ASSERT_EQ(world.size(), HandlerChat::kMaxChannelEntries);
    // Ids start at 1 and 100 of the 150 lines stay, so the oldest one left is 150 - 100 + 1 = 51,
    // and 50 can no longer be found by its id either.
    EXPECT_EQ(world.begin()->first, 51);
    EXPECT_EQ(world.rbegin()->first, 150);
    EXPECT_EQ(chat.getChatInfoById(50), nullptr);
    EXPECT_EQ(chat.getNewMsgNum(kWorld), HandlerChat::kMaxUnread);
    EXPECT_EQ(shown.size(), 150U);

    // Returns true only when there was something to clear. The second call finds nothing and
    // raises no event, so cleaned stays at 1.
    EXPECT_TRUE(chat.cleanNewMsgNum(kWorld));
    EXPECT_FALSE(chat.cleanNewMsgNum(kWorld));
    flush();
    EXPECT_EQ(cleaned, 1);
}

TEST_F(HandlerChatTest, AnotherPlayersMarkupArrivesAsPlainText) {
    // The link and the font lose their tags but keep their words, each as an sfont element of its
    // own; the first element passes unchanged.
    say(7002, R"(<sfont>see </sfont><link id="139" type="5" extra="1">[Free]</link><font size="90">!</font>)");
    EXPECT_THAT(textsOf(kWorld), ElementsAre("<sfont>see </sfont><sfont>[Free]</sfont><sfont>!</sfont>"));
}

TEST_F(HandlerChatTest, AGagHidesTheSenderForTwoHoursFromItsFirstMoment) {
    chat.addGagPlayer(7002);
    clock.advance(60);
    chat.addGagPlayer(7002); // a second gag does not restart the two hours
    say(7002, "<sfont>hidden</sfont>");
    // This lands exactly kGagSeconds after the first gag, which still counts as gagged; one second
    // more ends it. Had the second call restarted the time, 59 seconds would be left then and the
    // next line would be hidden too.
    clock.advance(static_cast<double>(HandlerChat::kGagSeconds) - 60);
    EXPECT_TRUE(chat.isGagPlayer(7002));
    clock.advance(1);
    say(7002, "<sfont>shown</sfont>");
    // The line sent during the gag was dropped, not held back, so it does not appear once the gag
    // ends.
    EXPECT_THAT(textsOf(kWorld), ElementsAre("<sfont>shown</sfont>"));
    EXPECT_FALSE(chat.isGagPlayer(7002));
}

TEST_F(HandlerChatTest, APausedChatStoresAndCountsButDoesNotShowPlayerLines) {
    chat.setPause(true);
    say(7002, "<sfont>quiet</sfont>");
    chat.addSystemMsg("notice");
    flush();
    // The player's line took id 1 and the system line ids 2 and 3, one for each of its two
    // channels. World therefore holds 1 and 3, and all three were counted.
    EXPECT_EQ(textsOf(kWorld).size(), 2U);
    EXPECT_EQ(counted, 3);
    EXPECT_THAT(shown, ElementsAre(2, 3)); // the system line, in channel 0 and then in channel 1
}

TEST_F(HandlerChatTest, TheLanguageFilterDropsLinesAsTheyArrive) {
    // The switches have to be stored before openSetting reads them. French has no entry and still
    // gets through, so a language missing from the list counts as switched on.
    Cache::setData(HandlerChat::kLanguageCacheKey,
                   ChatCache::encodeSwitches({{static_cast<int32_t>(LANGUAGES::English), true},
                                              {static_cast<int32_t>(LANGUAGES::German), false}}));
    chat.openSetting();
    say(7002, "<sfont>Hallo</sfont>", kWorld, LANGUAGES::German);
    say(7002, "<sfont>Bonjour</sfont>", kWorld, LANGUAGES::French);
    EXPECT_THAT(textsOf(kWorld), ElementsAre("<sfont>Bonjour</sfont>"));
    // A filtered line is not counted as unread either.
    EXPECT_EQ(counted, 1);
}

TEST_F(HandlerChatTest, SystemChatPostsOneLineABitAndAMarqueeForTheGuildBit) {
    MsgSysChat message;
    message.textKey = "SYSTEM_LINE";
    // Three bits make three lines, one in the world channel and two in the guild channel.
    message.channels = (1 << 1) | (1 << 3) | (1 << 4);
    deliverMessage(message);
    EXPECT_EQ(textsOf(kWorld).size(), 1U);
    EXPECT_EQ(textsOf(kGuild).size(), 2U);
    EXPECT_EQ(textsOf(kPrivate).size(), 0U);

    message.channels = 0;
    deliverMessage(message);
    // Still the three from the first message: without a bit set, nothing is posted.
    EXPECT_EQ(shown.size(), 3U);
}

TEST_F(HandlerChatTest, TheWorldLinesOutliveTheRunAndARestartKeepsTheCounts) {
    for (int line = 1; line <= 15; ++line)
        say(7002, "<sfont>" + std::to_string(line) + "</sfont>");
    chat.addSystemMsg("restart soon"); // a system line is stored too
    say(7003, "<sfont>psst</sfont>", kPrivate);
    // Lines are saved at most every five minutes, the first one at once.
    clock.advance(static_cast<double>(HandlerChat::kSaveIntervalSeconds) + 1);
    say(7002, "<sfont>last</sfont>");
    // World has 15 numbered lines, the system line and the last one, so 17 are unread here.
    const int32_t worldCount = chat.getNewMsgNum(kWorld);
    ASSERT_TRUE(Cache::getData(kStoredLinesKey).has_value());

    // The restart reads the stored lines back at once, whoever plays next.
    chat.reset();
    EXPECT_FALSE(chat.isPause());
    const HandlerChat::Channel* world = chat.getChannelChatInfo(kWorld);
    ASSERT_NE(world, nullptr);
    // Ten lines are kept: 8 to 15, the system line and the last one. They are numbered afresh from
    // 1.
    ASSERT_EQ(world->size(), HandlerChat::kCachedLines);
    EXPECT_EQ(world->begin()->first, 1);
    EXPECT_EQ(world->begin()->second->text, "<sfont>8</sfont>");
    EXPECT_EQ(world->rbegin()->second->text, "<sfont>last</sfont>");
    EXPECT_EQ(chat.getChannelChatInfo(kPrivate), nullptr);
    // The lines read back are counted on top of the old number, 17 + 10 = 27. The private count
    // stays at 1 although its line was not stored.
    EXPECT_EQ(chat.getNewMsgNum(kWorld), worldCount + static_cast<int32_t>(HandlerChat::kCachedLines));
    EXPECT_EQ(chat.getNewMsgNum(kPrivate), 1);

    // The next save comes five minutes after the last one, not with the first line after the restart.
    say(7002, "<sfont>after</sfont>");
    EXPECT_EQ(ChatCache::decodeLines(*Cache::getData(kStoredLinesKey), HandlerChat::kCachedLines).back().text,
              "<sfont>last</sfont>");

    // Starting up reads them as well, before the server has said anything.
    chat.terminate();
    chat.initialize();
    ASSERT_NE(chat.getChannelChatInfo(kWorld), nullptr);
    EXPECT_EQ(chat.getChannelChatInfo(kWorld)->rbegin()->second->text, "<sfont>last</sfont>");
    // Unlike a reset, terminate drops the old counts, so only the ten lines read back are unread.
    EXPECT_EQ(chat.getNewMsgNum(kWorld), static_cast<int32_t>(HandlerChat::kCachedLines));
}

TEST_F(HandlerChatTest, VipNoticesCountHoursUpToADayAndRememberTheirType) {
    RecordingPrompts prompts;
    // prompts is local to this test, so it is disconnected again before it goes out of scope.
    Prompts::connect(&prompts);
    struct Case {
        MsgVipNotify::Kind kind;
        int32_t seconds;
    };
    for (const Case notice : {Case{MsgVipNotify::Kind::Bought, 86'399}, Case{MsgVipNotify::Kind::Bought, 86'400},
                              Case{MsgVipNotify::Kind::Expired, 0}, Case{static_cast<MsgVipNotify::Kind>(7), 0}}) {
        MsgVipNotify message;
        message.kind = notice.kind;
        message.boughtSeconds = notice.seconds;
        deliverMessage(message);
    }
    Prompts::connect(nullptr);
    // Hours are rounded down: 86,399 seconds give 23, while one second more makes a full day and
    // the other text. Kind 7 shows no prompt, yet it is remembered as the last type.
    EXPECT_THAT(prompts.shown, ElementsAre("COMMON_GAIN_VIP_HOURS_23", "HANDLER_CHAT_VIP_PURCHASE_SUCCESS_1",
                                           "HANDLER_CHAT_VIP_EXPIRED"));
    EXPECT_EQ(chat.getVipNoticeType(), 7);
}

TEST_F(HandlerChatTest, TheServersNoticesOfShortMoneyAreRepeatedInTheChat) {
    for (const int32_t kind : {0, 6, 9, 10, -1}) {
        MsgUINotify notice;
        notice.noticeType = kind;
        deliverMessage(notice);
    }
    // Five kinds leave three lines, so a kind without a text posts nothing. Each line goes to
    // channel 0 as well as to the world channel.
    EXPECT_THAT(textsOf(kWorld),
                ElementsAre("HANDLER_CHAT_NOT_ENOUTH_COIN", "HANDLER_CHAT_REMOVED_EXCEED", "HANDLER_CHAT_GM_SUCCESS"));
    EXPECT_EQ(textsOf(0).size(), 3U);
}

TEST(ChatCacheTest, ReadsTheWholeRecordsBeforeADamagedOne) {
    const std::vector<ChatCache::Line> lines{{1, 0, "Morwen", "", "<sfont>a</sfont>", 1'800'000'000, 7002},
                                             {1, 1, "System", "", "b", 1'800'000'001, 0},
                                             {1, 0, "Aldric", "", "c", 1'800'000'002, 7003}};
    Bytes bytes = ChatCache::encodeLines(lines);
    EXPECT_EQ(ChatCache::decodeLines(bytes, 10), lines);
    EXPECT_EQ(ChatCache::decodeLines(bytes, 2).size(), 2U);
    // Taking one byte off the end damages only the third record; the two before it are still read.
    bytes.resize(bytes.size() - 1);
    EXPECT_EQ(ChatCache::decodeLines(bytes, 10).size(), 2U);

    const ChatCache::Switches switches{{5, false}, {6, true}};
    Bytes pairs = ChatCache::encodeSwitches(switches);
    // Each pair takes 5 bytes, so 9 bytes hold one whole pair and the cut one is dropped.
    EXPECT_EQ(pairs.size(), 10U);
    EXPECT_EQ(ChatCache::decodeSwitches(pairs, 18), switches);
    pairs.pop_back();
    EXPECT_EQ(ChatCache::decodeSwitches(pairs, 18).size(), 1U);
}

} // namespace
} // namespace qf
