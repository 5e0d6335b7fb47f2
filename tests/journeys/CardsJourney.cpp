/*
 * Plays the card library and card evolution handlers against the sandbox server and checks what
 * they hold afterwards. State reaches them in two ways: a test pushes a server message, or it
 * calls a request method and the sandbox answers. Either way the test lets game time pass through
 * awaitAnswer before it reads the handlers. The fixture launches the game anew for each test, so
 * expected ids and counts start from the veteran's holdings.
 */
#include "game/cards/model/HandlerCardsInfo.h"
#include "game/upgrade/model/HandlerCardEvolve.h"
#include "protocol/messages/Artifacts.h"
#include "protocol/messages/Cards.h"
#include "protocol/messages/System.h"
#include "sandbox/server/Sandbox.h"
#include "sandbox/server/SandboxPlayers.h"
#include "tests/journeys/JourneyTest.h"
#include "tests/support/LogGuard.h"

namespace qf {
namespace {

using Ids = std::vector<int>;
using ArtifactIds = std::vector<int64_t>;

/// With the sandbox's veteran.
class CardsJourney : public JourneyTest {
protected:
    void SetUp() override { ASSERT_TRUE(launch()); }
    void awaitAnswer() { wait(0.1F); }

    // Bound while the fixture is constructed, before SetUp launches the game, and still used after
    // relaunch, so both handlers must stay the same objects throughout.
    HandlerCardsInfo& library = *HandlerCardsInfo::getInstance();
    HandlerCardEvolve& evolution = *HandlerCardEvolve::getInstance();
};

TEST_F(CardsJourney, ArtifactsAreAddedLevelledLockedAndRememberedOnceSold) {
    MsgPlayerArtifacts more;
    // 9 and 11 join the held 1, 2 and 3. The tables have no 99999, so 10 appears in none of the
    // lists below.
    more.artifacts = {{9, 20301}, {10, 99999}, {11, 20510}};
    sandbox().messages().push(more);
    library.requestArtifactUpgrade(1, 20101, true); // Its own pieces fall short: the universal ones make up
    library.requestArtifactParam(1, 11);
    awaitAnswer();
    EXPECT_EQ(library.getAllArtifact(), ArtifactIds({1, 2, 3, 9, 11}));
    EXPECT_EQ(library.getEnableUpgradeArtifact(), ArtifactIds({9, 3, 2, 1}));
    CardData hammer;
    ASSERT_TRUE(hammer.initWithCardInsId(1, true, GameDefine::INSTANCE_SRC_WAR, CardData::DECK_USAGE::Artifact));
    EXPECT_EQ(std::tuple(hammer.m_iLvl, hammer.m_bLocked), std::tuple(5, true));

    library.requestArtifactSell({2}, 0);
    awaitAnswer();
    ASSERT_TRUE(relaunch());
    // 2 was sold. 9 and 11 were pushed to the client without entering the sandbox's player, so the
    // relaunch does not bring them back.
    EXPECT_EQ(library.getAllArtifact(), ArtifactIds({1, 3}));
    // Type 202 is still found after the sale, so this lookup does not tell whether an artifact is
    // in the bag.
    EXPECT_TRUE(library.findCardByTypeId(202, CardData::DECK_USAGE::Artifact));
    EXPECT_FALSE(library.findCardByTypeId(204, CardData::DECK_USAGE::Artifact));
}

// A second list adds to the first, even an artifact that it already held. A refresh that the tables cannot read keeps
// a place in the bag without an id: a new one is added, and a held one loses its id.
TEST_F(CardsJourney, ArtifactListsAddUpAndAnUnreadableRefreshKeepsItsPlace) {
    ASSERT_EQ(library.getAllArtifact(), ArtifactIds({1, 2, 3}));
    MsgPlayerArtifacts more;
    more.artifacts = {{3, 20510}, {9, 20301}};
    sandbox().messages().push(more);
    // 11 is not held and 2 is, which covers both outcomes of an unreadable refresh.
    for (const int64_t id : {11, 2}) {
        MsgRefreshArtifact unknown;
        unknown.artifact = {id, 99999};
        sandbox().messages().push(unknown);
    }
    awaitAnswer();
    EXPECT_EQ(library.getAllArtifact(), ArtifactIds({1, 3, 3, 9}));
    // Three held, two from the list and one place for 11 make 6. The places of 11 and 2 have no
    // id, which leaves the four ids above.
    EXPECT_EQ(library.getArtifactNum(), 6);
    ASSERT_TRUE(library.getArtifactByInstId(3));
    EXPECT_EQ(library.getArtifactByInstId(3)->m_iDefID, 20501) << "the first of the two";

    MsgDeleteArtifact gone;
    gone.artifactId = 3;
    sandbox().messages().push(gone);
    awaitAnswer();
    // One delete takes one entry, the first 3, so the lookup now reaches the second, 20510.
    EXPECT_EQ(library.getAllArtifact(), ArtifactIds({1, 3, 9}));
    ASSERT_TRUE(library.getArtifactByInstId(3));
    EXPECT_EQ(library.getArtifactByInstId(3)->m_iDefID, 20510);
}

TEST_F(CardsJourney, TheLibraryIsAskedForOnceAndAFullBagBlocksAClaim) {
    // Waiting inside the loop lets the first answer arrive before the second request, which must
    // then send no query.
    for (int times = 0; times < 2; ++times) {
        library.requestCardsInfo(false);
        awaitAnswer();
    }
    EXPECT_EQ(sandbox().messages().received<MsgQueryCardLibraryReq>().size(), 1);
    EXPECT_TRUE(library.findCardByTypeId(7));
    EXPECT_TRUE(library.findKnowedCardByTypeId(23) && !library.findCardByTypeId(23));

    // True means that the amount does not fit. With 40 cards, room would be 260: 260 passes and
    // 261 does not. Likewise 47 artifacts and the three held make 50, and 48 is one too many.
    const int room = 300 - int(playerOf(sandbox()).cards.size());
    EXPECT_FALSE(library.checkMaxNum(ERewardItemType::Card, room));
    EXPECT_FALSE(library.checkMaxNum(ERewardItemType::Artifact, 47));
    EXPECT_FALSE(library.checkMaxNum(ERewardItemType::Gold, INT32_MAX));
    EXPECT_TRUE(library.checkMaxNum(ERewardItemType::Card, room + 1));
    EXPECT_TRUE(library.checkMaxNum(ERewardItemType::Artifact, 48));
    await("MsgBoxReward");
}

// The library's warnings and the artifacts' refusals stand in place in the notice box from their first frame.
TEST_F(CardsJourney, TheLibrarysNoticesShowInPlace) {
    const ToleratedError serverLimit("Server check");
    const std::pair<const char*, std::function<void()>> cases[] = {
        {"card bag", [this] { library.checkMaxNum(ERewardItemType::Card, INT32_MAX); }},
        {"artifact bag", [this] { library.checkMaxNum(ERewardItemType::Artifact, 48); }},
        {"artifact refusal",
         [this] {
             // The refusal must be set up before the request that it answers.
             server().refuseOnce<MsgArtifactLevelUp, MsgArtifactLevelUpRes>(E_ArtifactRes{7});
             library.requestArtifactUpgrade(1, 20101, true);
         }},
        {"server's limit",
         [this] {
             MsgOptionItemLimit limit;
             limit.kind = MsgOptionItemLimit::Kind::HeroBagFull;
             sandbox().messages().push(limit);
         }},
    };
    for (const auto& [name, warn] : cases) {
        SCOPED_TRACE(name);
        warn();
        ASSERT_TRUE(await("MsgBoxReward/m_Panel"));
        EXPECT_NEAR(driver().find("MsgBoxReward/m_Panel")->getPosition().x, 0, 0.5f);
        // A notice left open would satisfy the next case's await.
        dismissNotices();
    }
}

TEST_F(CardsJourney, ACardEvolvesAndThenInheritsASkill) {
    constexpr int kPhoenix = 2;
    constexpr int kPhoenixType = 22;
    constexpr int kRing = 37;
    constexpr int kGriffinSkill = 1504; // The first skill of the instructor, a Royal Griffin
    EXPECT_EQ(evolution.getAllCanEvolveCardList(false), Ids({18, 5, 3, kPhoenix}));
    EXPECT_EQ(evolution.getAllCanEvolveCardList(true), Ids({5, 3, kPhoenix}));
    EXPECT_FALSE(evolution.checkCardCanInherit(kPhoenix));

    evolution.requestEvolveCard(kPhoenix);
    awaitAnswer();
    EXPECT_EQ(evolution.getAllCanInheritCardList(false), Ids({4, 1, kPhoenix}));
    EXPECT_EQ(evolution.getAllInheritMateCardList(kPhoenixType, kPhoenix), Ids({kRing}));
    EXPECT_EQ(evolution.getAllInheritMateCardList(3, -1), Ids({29, 28}));
    EXPECT_EQ(evolution.getMinLevelMaterCardId(), 29) << "the newer one, as neither has less experience";

    // Must precede the instructor list, which leaves out the ids added here. The callback captures
    // nothing, so it cannot dangle after the test.
    evolution.supplyBusyCards({&evolution, [](std::set<int>& busy) { busy.insert(33); }});
    const Ids instructors = evolution.getAllInstructorCardList(1);
    EXPECT_EQ(instructors.front(), 32) << "34 is of the apprentice's type, and 33 busy";
    EXPECT_EQ(instructors.back(), 12) << "those before it stand in decks";

    evolution.requestInhertCardSkill(kPhoenix, kRing, 32, 0, false);
    awaitAnswer();
    EXPECT_EQ(evolution.getProficiencyByCardInsIdAndSkillId(kPhoenix, kGriffinSkill), 0.5F);
    // Drops the client's copy, so that the second 0.5 can come only from the server's answer.
    evolution.reset();
    EXPECT_FALSE(evolution.hasLocalProficiencyData(kPhoenix));
    evolution.requestInheritProficiencyInfo(kPhoenix);
    awaitAnswer();
    EXPECT_EQ(evolution.getProficiencyByCardInsIdAndSkillId(kPhoenix, kGriffinSkill), 0.5F);
}

} // namespace
} // namespace qf
