/*
 * Parses JSON arrays, hands them to the readers of announcements and promoted games, and checks
 * the outcome. A reader returns its entries, while the JsonFields passed in beside them holds the
 * verdict on their members, so a caller has to look at both.
 */
#include "game/lobby/model/HandlerMisc.h"
#include "game/lobby/model/HandlerNotice.h"
#include "net/local/ServiceMessages.h"
#include "platform/Json.h"

#include <gtest/gtest.h>

namespace qf {
namespace {

TEST(Bulletin, TheFirstShownAnnouncementUnlessAMemberIsBad) {
    const struct {
        const char* body;
        const char* url; ///< Empty: nothing shown.
        const char* fault;
    } cases[] = {
        {R"([{"isShow": 0, "url": "a"}, {"isShow": "1", "url": "b", "title": "B"}, {"isShow": 1, "url": "c"}])", "b",
         ""},
        {R"([{"isShow": 1, "url": 5}])", "5", ""},
        {R"([{"isShow": "0"}, {"url": "b"}])", "", ""},
        {R"([{"isShow": 1, "url": "a"}, {"isShow": 3000000000}])", "a", "isShow: 3000000000 is out of range"},
        {R"([{"isShow": [1], "url": "a"}])", "", "isShow: is not a number"},
        {R"([{"isShow": "yes", "url": "a"}])", "", "isShow: is not a decimal number"},
        {R"([{"isShow": 1, "url": {"to": "a"}}])", "a", "url: is not a text"},
    };
    for (const auto& [body, url, fault] : cases) {
        SCOPED_TRACE(body);
        JsonFields fields;
        const auto shown = HandlerNotice::shownAnnouncement(parseJsonArray(body).value(), fields);
        EXPECT_EQ(fields.fault(), fault);
        // With a fault the url goes unchecked, so the "a" beside the 3000000000 row is not
        // compared. That row also shows that reading goes on past the first shown entry, since the
        // bad value stands in the second.
        if (*fault == '\0')
            EXPECT_EQ(shown ? shown->url : "", url);
    }
}

TEST(PromotedGames, EveryMemberIsAText) {
    JsonFields fields;
    const auto games = HandlerMisc::readPromotedGames(
        parseJsonArray(R"([{"name": "Rowan", "target_app_sign": "com.rowan", "download_url": "https://r/"}, {}])")
            .value(),
        fields);
    EXPECT_TRUE(fields.isSound());
    // The empty object counts as an entry too, as missing members are no fault.
    ASSERT_EQ(games.size(), 2U);
    EXPECT_EQ(games[0].package, "com.rowan");
    EXPECT_EQ(games[0].downloadLink, "https://r/");

    // Each body gets its own JsonFields, so that a fault found in one cannot pass for a fault in
    // the next.
    for (const char* body : {R"([{"name": {"en": "Rowan"}}])", R"([{"target_app_sign": [1]}])", R"([true])"}) {
        JsonFields bad;
        HandlerMisc::readPromotedGames(parseJsonArray(body).value(), bad);
        EXPECT_FALSE(bad.isSound()) << body;
    }
}

} // namespace
} // namespace qf
