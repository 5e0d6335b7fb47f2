/*
 * Checks the achievement table and the two quest handlers by feeding them server messages and
 * reading back what they hold. The fixture starts the shared message queue, table and handlers,
 * and records list changes, completion toasts and the ids of outgoing messages. Tests deliver a
 * message, then compare the lists, the claimable counts and those records. As the handlers are
 * single instances that outlive a test, the fixture takes them down again and restores the
 * switches and the configuration.
 */
#include "game/quests/model/HandlerAchievement.h"

#include "game/login/model/FeatureSwitches.h"
#include "game/quests/model/AchieveConfig.h"
#include "game/quests/model/HandlerEarnCoin.h"
#include "net/IMsgMgr.h"
#include "platform/edition/Config.h"
#include "tests/support/Deliver.h"
#include "tests/support/LogGuard.h"
#include "tests/support/Matchers.h"
#include "tests/support/MemoryFiles.h"

namespace qf {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using Item = HandlerAchievement::AchieveItem;
using Quest = HandlerEarnCoin::DailyQuestItem;

// Builds one row of the achievement table, with the field named by omit left out to make an
// incomplete row. Apart from id and series, the rows are alike.
std::string achievement(int id, int series, const char* omit = "") {
    std::string row = "<Data>";
    const std::pair<const char*, std::string> fields[] = {
        {"m_iID", std::to_string(id)},         {"m_sDisplayName", "N"}, {"m_iTargetNum", "10"}, {"m_iRewardCash", "5"},
        {"m_iSeries", std::to_string(series)}, {"m_iOrder", "1"},       {"m_sDesc", "D#0"}};
    for (const auto& [name, value] : fields) {
        if (std::string_view(name) != omit)
            row += "<" + std::string(name) + ">" + value + "</" + name + ">";
    }
    return row + "</Data>";
}

// Only series 1 is described here, though the fixture also has an achievement of series 2. The
// handler groups by the number in the achievement row, so series 2 appears in its lists all the
// same.
const std::string kSeries =
    "<Datas><Data><m_iID>1</m_iID><m_sDisplayName>S</m_sDisplayName><m_sIcon>icon_star</m_sIcon>"
    "<m_iOrder>1</m_iOrder></Data></Datas>";

TEST(AchieveConfigTest, AMissingFieldStopsTheTableBeforeTheSeriesAndTheFirstOfTwoIdsStays) {
    const ToleratedError missing{"AchievePoint"};
    AchieveConfig table;
    const MemoryFiles files{{AchieveConfig::kAchievementFile, "<Datas>" + achievement(1, 1) + achievement(2, 1) +
                                                                  achievement(3, 1, "m_iOrder") + "</Datas>"},
                            {AchieveConfig::kSeriesFile, kSeries}};
    // Row 3 lacks its order, so the load fails there. Rows 1 and 2 stay readable, but the series
    // file is not taken in any more.
    EXPECT_FALSE(table.initialize());
    EXPECT_NE(table.getAchieveInfoById(2), nullptr);
    EXPECT_EQ(table.getAchieveInfoById(3), nullptr);
    EXPECT_EQ(table.getAchieveSeriesById(1), nullptr);

    AchieveConfig twice;
    // The first set of files is still alive at this point; the later one answers for the same
    // paths, otherwise this load would fail like the one before.
    const MemoryFiles again{
        {AchieveConfig::kAchievementFile, "<Datas>" + achievement(1, 1) + achievement(1, 2) + "</Datas>"},
        {AchieveConfig::kSeriesFile, kSeries}};
    EXPECT_TRUE(twice.initialize());
    // The second row with id 1 names series 2. It is ignored without failing the load.
    EXPECT_EQ(twice.getAchieveInfoById(1)->m_iSeries, 1);
    EXPECT_EQ(twice.getAchieveSeriesById(1)->m_sIcon, "icon_star");
}

/// Both handlers, fed through the message queue, with the table of three achievements in two series.
class QuestHandlersTest : public testing::Test {
protected:
    // The files are a member and so are already served when the shared table loads here. The queue
    // is started before the handlers that get their messages from it.
    QuestHandlersTest() {
        IMsgMgr::getInstance()->initialize();
        AchieveConfig::getInstance()->initialize();
        achievements.initialize();
        quests.initialize();
        achievements.hooks.announceCompleted = [this](int32_t id) { toasted.push_back(id); };
        achievements.registerEvent(HandlerAchievementEvent::ACHIEVELIST_UPDATE, &probe,
                                   [this](const HandlerAchievementEvent& event) { changes.push_back(event.change); });
        // Listening before the send records a request even though no server is connected and the
        // send itself fails.
        IMsgMgr::getInstance()->registerEvent(IMsgMgrEvent::PRE_SEND_MESSAGE, &probe,
                                              [this](const IMsgMgrEvent& event) { sent.push_back(event.msgId); });
    }

    // The hook and both listeners capture this fixture, so they must be gone before it is
    // destroyed. Switches and configuration go back as well, since a test here changes them and
    // later tests share them.
    ~QuestHandlersTest() override {
        IMsgMgr::getInstance()->unregisterEvent(&probe);
        achievements.unregisterEvent(&probe);
        achievements.hooks.announceCompleted = nullptr;
        achievements.terminate();
        quests.terminate();
        AchieveConfig::getInstance()->terminate();
        IMsgMgr::getInstance()->terminate();
        FeatureSwitches::getInstance()->set(Feature::Offer, true);
        FeatureSwitches::getInstance()->set(Feature::Rate, true);
        Config::getInstance()->clear();
    }

    void deliverPart(BatchMarker marker, std::vector<Item> items) {
        MsgQueryAchieveListResult part;
        part.marker = marker;
        part.achievements = std::move(items);
        deliverMessage(part);
    }

    void deliverQuests(std::vector<Quest> list) {
        MsgQueryDailyQuestListResult message;
        message.quests = std::move(list);
        deliverMessage(message);
    }

    // Gives the ids of one series in the order held, or an empty list when the series has no
    // entry. The lookup uses find, so asking does not create an entry.
    std::vector<int32_t> idsOf(int32_t series) const {
        std::vector<int32_t> ids;
        const auto found = achievements.getSeries().find(series);
        if (found != achievements.getSeries().end())
            for (const Item& item : found->second)
                ids.push_back(item.achieveId);
        return ids;
    }

    const MemoryFiles files{{AchieveConfig::kAchievementFile,
                             "<Datas>" + achievement(11, 1) + achievement(12, 1) + achievement(21, 2) + "</Datas>"},
                            {AchieveConfig::kSeriesFile, kSeries}};
    const ToleratedError unconnected{"send message"};
    // These are the shared instances, not copies: whatever a test leaves in them lasts until the
    // destructor terminates them.
    HandlerAchievement& achievements = *HandlerAchievement::getInstance();
    HandlerEarnCoin& quests = *HandlerEarnCoin::getInstance();
    EventProbe probe;
    std::vector<HandlerAchievementEvent::Change> changes;
    std::vector<int32_t> toasted;
    std::vector<MsgId> sent;
};

using enum HandlerAchievementEvent::Change;

TEST_F(QuestHandlersTest, AListInPartsIsDrawnOnceWithoutTheClosingPartsItemsAndUnknownIdsCountToo) {
    deliverPart(BatchMarker::First, {{11, 1, 10}, {99, 1, 1}});
    deliverPart(BatchMarker::Middle, {{21, 0, 3}, {12, 1, 12}});
    EXPECT_THAT(changes, IsEmpty());
    // The closing part only ends the batch. Were its item taken, 21 would be listed twice in
    // series 2 and the count would be 4 instead of 3.
    deliverPart(BatchMarker::Last, {{21, 1, 9}});
    EXPECT_THAT(changes, ElementsAre(ListDrawn));
    EXPECT_THAT(idsOf(1), ElementsAre(11, 12));
    EXPECT_THAT(idsOf(2), ElementsAre(21));
    // 99 is not in the table: it is not shown, yet the server holds it claimable.
    EXPECT_EQ(achievements.getClaimableCount(), 3);

    // A further part without a first one adds to the list held.
    deliverPart(BatchMarker::Middle, {{21, 1, 9}});
    // Items are appended without a check for duplicates, so the same id is now held twice.
    EXPECT_THAT(idsOf(2), ElementsAre(21, 21));
    // A new first part starts over.
    deliverPart(BatchMarker::First, {{21, 1, 9}});
    EXPECT_THAT(idsOf(1), IsEmpty());
    EXPECT_EQ(achievements.getClaimableCount(), 1);
}

// An answer of id zero refuses the oldest claim: it is told as such and changes nothing else.
TEST_F(QuestHandlersTest, ClaimsAndCompletionsChangeTheCountAndIdZeroChangesNothing) {
    // 11 and 21 are claimable and 12 is still under way, so the count starts at 2.
    deliverPart(BatchMarker::First, {{11, 1, 10}, {12, 0, 3}, {21, 1, 9}});
    // A message left as constructed has id zero. The refused claim is reported as a change, the
    // completion with id zero is not.
    MsgTakeAchieveRewardResult taken;
    deliverMessage(taken);
    MsgNotifyAchieveCompleted completed;
    deliverMessage(completed);
    EXPECT_THAT(changes, ElementsAre(Refused));
    EXPECT_EQ(achievements.getClaimableCount(), 2);
    EXPECT_THAT(toasted, IsEmpty());

    taken.achieveId = 21;
    deliverMessage(taken);
    EXPECT_THAT(idsOf(2), IsEmpty());
    // Taking the last item of a series removes the series itself, so code that walks the map meets
    // no empty group.
    EXPECT_FALSE(achievements.getSeries().contains(2));
    taken.achieveId = 11;
    deliverMessage(taken);
    EXPECT_THAT(idsOf(1), ElementsAre(12));
    EXPECT_EQ(achievements.getClaimableCount(), 0);

    completed.achieveId = 12;
    deliverMessage(completed);
    // Completing 12 lifts the count from 0 to 1 and leaves the item in its list; only taking the
    // reward removes it.
    EXPECT_EQ(achievements.getClaimableCount(), 1);
    EXPECT_THAT(toasted, ElementsAre(12));
    EXPECT_THAT(changes, ElementsAre(Refused, Taken, Taken, Completed));
    deliverMessage(MsgUpdateAchieveStat{});
    // The statistics message touches neither list nor count, so the four changes from before are
    // still the only ones.
    EXPECT_EQ(changes.size(), 4U);

    // An id the table lacks counts as it completes, and its confirmation only lowers the count.
    completed.achieveId = 99;
    deliverMessage(completed);
    EXPECT_EQ(achievements.getClaimableCount(), 2);
    taken.achieveId = 99;
    deliverMessage(taken);
    // The count falls from 2 to 1 although no list holds 99, and the item 12 stays where it is.
    EXPECT_EQ(achievements.getClaimableCount(), 1);
    EXPECT_THAT(idsOf(1), ElementsAre(12));

    achievements.reset();
    EXPECT_TRUE(achievements.getSeries().empty());
    EXPECT_EQ(achievements.getClaimableCount(), 0);
}

TEST_F(QuestHandlersTest, QuestsEnterByEditionAndSwitchAndCountWithoutTheKindsWithoutACount) {
    struct Case {
        DEVICE_PLATFORM platform;
        bool rate;
        bool offer;
        std::vector<int32_t> listed;
        int32_t claimable;
    };
    // Only the draw quest can be claimed: it has 5 of 3 and is not taken. The store quest has 1 of
    // 2, the last one is taken, and kinds 0, 3 and 5 do not count even where their numbers reach
    // the target.
    const Quest offerWall{.questId = 1, .kind = 0, .target = 1, .progress = 1};
    const Quest draw{.questId = 2, .kind = 1, .target = 3, .progress = 5};
    const Quest toAchievements{.questId = 3, .kind = 3, .target = 0, .progress = 0};
    const Quest rating{.questId = 4, .kind = 5, .target = 9, .progress = 9};
    const Quest store{.questId = 5, .kind = 2, .target = 2, .progress = 1};
    const Quest drawn{.questId = 6, .kind = 1, .target = 1, .progress = 1, .taken = true};
    // Kind 0 follows the offer switch and kind 5 the rate switch. On iOS kind 5 stays out even
    // with its switch on, so id 4 is missing from the third list.
    for (const Case& test : {Case{DEVICE_PLATFORM::Android, true, true, {1, 2, 3, 4, 5, 6}, 1},
                             Case{DEVICE_PLATFORM::Android, false, false, {2, 3, 5, 6}, 1},
                             Case{DEVICE_PLATFORM::Ios, true, true, {1, 2, 3, 5, 6}, 1}}) {
        // The configuration of the previous case is cleared first, and platform and switches are
        // set before the list is delivered, so that each list meets its own settings.
        Config::getInstance()->clear();
        Config::getInstance()->initialize({}, {.platform = test.platform});
        FeatureSwitches::getInstance()->set(Feature::Rate, test.rate);
        FeatureSwitches::getInstance()->set(Feature::Offer, test.offer);
        deliverQuests({offerWall, draw, toAchievements, rating, store, drawn});
        std::vector<int32_t> listed;
        for (const Quest& quest : quests.getQuests())
            listed.push_back(quest.questId);
        EXPECT_EQ(listed, test.listed);
        EXPECT_EQ(quests.getCouldClaimCount(), test.claimable);
    }
    // A visit kind starts at nothing of one, whatever the server said.
    EXPECT_EQ(quests.getEarnCoinById(4), nullptr);
    Config::getInstance()->clear();
    Config::getInstance()->initialize({}, {.platform = DEVICE_PLATFORM::Android});
    FeatureSwitches::getInstance()->set(Feature::Rate, true);
    deliverQuests({rating});
    // The server sent 9 of 9, but 0 of 1 is held. The quest therefore does not count as claimable,
    // and the next check starts from zero.
    EXPECT_EQ(quests.getEarnCoinById(4)->progress, 0);
    EXPECT_EQ(quests.getEarnCoinById(4)->target, 1);

    deliverMessage(MsgNotifyNewDailyQuest{});
    // The notice of a new quest adds one to the count without sending a list.
    EXPECT_EQ(quests.getCouldClaimCount(), 1);
    deliverQuests({draw});
    // A full list counts afresh: the draw quest alone makes 1, and the one added by the notice is
    // not carried over.
    EXPECT_EQ(quests.getCouldClaimCount(), 1);
}

TEST_F(QuestHandlersTest, AListAndAClaimEachWaitForTheirOwnAnswer) {
    deliverQuests(
        {{.questId = 2, .kind = 1, .target = 1, .progress = 1}, {.questId = 5, .kind = 1, .target = 1, .progress = 1}});
    // Drops what was recorded so far, so that the comparison below sees only the requests made
    // from here on.
    sent.clear();
    EXPECT_TRUE(quests.requestEarnCoinList());
    // The first list is still awaited, so a second request is turned down and sends nothing.
    EXPECT_FALSE(quests.requestEarnCoinList());
    // The awaited list does not hold a claim back, but an awaited claim holds back the next.
    EXPECT_TRUE(quests.requestTakeDaily(2));
    EXPECT_FALSE(quests.requestTakeDaily(5));
    EXPECT_THAT(sent, ElementsAre(MsgQueryDailyQuestList::ID, MsgTakeDailyQuestReq::ID));

    MsgTakeDailyQuestResult answer;
    // Id 7 is not in the list. The answer still ends the wait, so the player is not locked out of
    // further claims, but it marks no quest as taken.
    answer.questId = 7;
    deliverMessage(answer);
    EXPECT_FALSE(quests.isClaimPending());
    EXPECT_FALSE(quests.getEarnCoinById(2)->taken);
    quests.requestTakeDaily(2);
    answer.questId = 2;
    deliverMessage(answer);
    EXPECT_TRUE(quests.getEarnCoinById(2)->taken);
    // Both quests were claimable; with 2 taken, only 5 is left.
    EXPECT_EQ(quests.getCouldClaimCount(), 1);
}

} // namespace
} // namespace qf
