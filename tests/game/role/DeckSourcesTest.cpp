/*
 * Feeds a plunder event, its defence deck and a crusade deck to their handlers as server messages,
 * then reads them back through HandlerRole. Each role query names the source it wants and a
 * position. The plunder source answers with cards and a hero; the other sources tested give 0 for
 * both. The handlers are shared instances, so the fixture initialises and terminates them around
 * each test.
 */
#include "base/TimeUtil.h"
#include "base/events/EventDispatcherMgr.h"
#include "game/dungeon/model/HandlerCrusade.h"
#include "game/role/model/HandlerRole.h"
#include "game/shop/model/HandlerLootPiece.h"
#include "net/HandlerHeartbeat.h"
#include "net/IMsgMgr.h"
#include "protocol/messages/Crusade.h"
#include "tests/support/Deliver.h"
#include "tests/support/LogGuard.h"

#include <gtest/gtest.h>

namespace qf {
namespace {

using namespace GameDefine;

constexpr int kDefenceHero = 3;
constexpr int kSecondDefenceCard = 8;
constexpr int kHour = 3600;
constexpr int64_t kNoArtifact = -1;

/// The player's deck queries for the decks that are not the player's own: the plunder's defence deck and a mode's deck.
class DeckSourcesTest : public testing::Test {
protected:
    DeckSourcesTest() {
        IMsgMgr::getInstance()->initialize();
        plunder.initialize();
        crusade.initialize();
        // The server clock is set before the activity arrives, because the event's window, one
        // hour either side of kNow, is judged against it.
        HandlerHeartbeat::getInstance()->synchronizeServerTime(kNow, static_cast<int32_t>(TimeUtil::getTime()));
        MsgQueryCurrentHuntActivityResult activity;
        activity.activity = {.activityId = 7,
                             .startTime = static_cast<int32_t>(kNow - kHour),
                             .endTime = static_cast<int32_t>(kNow + kHour)};
        deliverMessage(activity);
        MsgQueryMyDefendGoupResult defence;
        defence.heroId = kDefenceHero;
        defence.cardIds = {7, kSecondDefenceCard};
        deliverMessage(defence);
        // The crusade deck is filled with hero 11 and cards 21 and 22, so the zeros expected for
        // its source cannot come from an empty deck.
        MsgGetCursadeCardGoupResult crusadeDeck;
        crusadeDeck.deckHeroId = 11;
        crusadeDeck.deckCardIds = {21, 22};
        deliverMessage(crusadeDeck);
    }
    ~DeckSourcesTest() override {
        crusade.terminate();
        plunder.terminate();
        IMsgMgr::getInstance()->terminate();
        EventDispatcherMgr::getInstance()->terminate();
    }

    HandlerLootPiece& plunder = *HandlerLootPiece::getInstance();
    HandlerCrusade& crusade = *HandlerCrusade::getInstance();
    const HandlerRole& role = *HandlerRole::getInstance();
    // Members are built before the constructor body runs, so this guard is in place when
    // delivering the running activity makes the handler ask for the defence deck.
    ToleratedError m_defenceQuery{"send message MsgQueryMyDefendGoupReq failed"};
};

TEST_F(DeckSourcesTest, OnlyThePlunderDefenceIsReadThroughThePlayersDecks) {
    struct Case {
        INSTANCE_SRC source;
        int position;
        int card;
        int hero;
    };
    // The defence deck's one hero answers at any position, even one past its cards; its artifact list is always empty.
    const Case cases[] = {
        {INSTANCE_SRC_LOOT_PIECE, 1, kSecondDefenceCard, kDefenceHero},
        {INSTANCE_SRC_LOOT_PIECE, 0, 7, kDefenceHero},
        {INSTANCE_SRC_LOOT_PIECE, 5, 0, kDefenceHero},
        {INSTANCE_SRC_LOOT_PIECE, -1, 0, kDefenceHero},
        {INSTANCE_SRC_CRUSADE, 0, 0, 0},
        {INSTANCE_SRC_LEGION_BATTLE, 0, 0, 0},
        {INSTANCE_SRC_ACTIVITY, 0, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "source " << c.source << ", position " << c.position);
        EXPECT_EQ(role.getCardInsIdByIndex(c.position, 0, c.source), c.card);
        EXPECT_EQ(role.getHeroInstIdByIndex(c.position, 0, c.source), c.hero);
        EXPECT_EQ(role.getArtifactInsIdByIndex(c.position, 0, c.source), kNoArtifact);
    }
}

} // namespace
} // namespace qf
