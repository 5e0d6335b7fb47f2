#include "game/cards/model/HandlerCardsInfo.h"
#include "game/common/view/ScreenMgr.h"
#include "game/role/model/HandlerRole.h"
#include "game/upgrade/view/ScreenArtifactUpgrade.h"
#include "game/upgrade/view/ScreenCardEvolve.h"
#include "protocol/messages/Artifacts.h"
#include "protocol/messages/Evolution.h"
#include "sandbox/server/Sandbox.h"
#include "sandbox/server/SandboxPlayers.h"
#include "sandbox/server/Session.h"
#include "tests/journeys/JourneyTest.h"

namespace qf {

// The sandbox's veteran holds these.
constexpr int kEvolvable = 18; ///< An Ice Bear of level 10, three stars, in no deck.
constexpr int kFiveStars = 2;  ///< A Phoenix of level 10, whose evolution takes race-dungeon materials.
constexpr int kEvolveGold = 60'000;
constexpr int64_t kHammer = 1; ///< An artifact of level 4, with 14 of the 20 pieces that its next level takes.
constexpr int kHammerPieces = 20101;

class EvolveJourney : public JourneyTest {
protected:
    void openEvolve(std::string_view tab, int card) {
        if (ScreenMgr::getInstance()->getCurScreenId() == ScreenId::CardEvolve) {
            back();
            wait(0.5f);
        }
        ScreenMgr::getInstance()->pushScreen(ScreenId::CardEvolve, true,
                                             DynamicAttribute()
                                                 .setString(ScreenCardEvolve::INTENT_KEY_SETUP, tab)
                                                 .setInt(ScreenCardEvolve::INTENT_KEY_CARDID, card));
        ASSERT_TRUE(awaitScreen(ScreenId::CardEvolve));
    }

    void dismissNotice() {
        await("MsgBoxReward");
        tap("MsgBoxReward");
        awaitGone("MsgBoxReward");
    }

    /// Beside its card, which would open the card's details.
    void closeDisplay() {
        driver().tapAt({40, 600, 0});
        awaitGone("MsgBoxEvolveDisplay");
    }

    static bool isEvolved(int card) {
        const SC_CARDINFO* record = HandlerRole::getInstance()->getCardInfoByInsId(card);
        return record && record->evolveSkillId > 0;
    }

    int evolveRequests() { return static_cast<int>(sandbox().messages().received<MsgCardEvoluteReq>().size()); }
};

TEST_F(EvolveJourney, EvolvesACardWithItsShowAndResult) {
    ASSERT_TRUE(launch());
    openEvolve(ScreenCardEvolve::FIELD_EVOLVE, kEvolvable);
    expect("m_BtnEvolve", "60,000");
    const int64_t gold = HandlerRole::getInstance()->getGold();
    tap("m_BtnEvolve");
    await("MsgBoxEvolveDisplay");
    wait(1);
    shot("evolving");
    wait(5);
    expect("MsgBoxEvolveDisplay/m_LblEvolveSuccessTip", "The card has evolved!");
    shot("evolved");
    EXPECT_TRUE(isEvolved(kEvolvable));
    EXPECT_EQ(HandlerRole::getInstance()->getGold(), gold - kEvolveGold);

    closeDisplay();
    // The tab is empty again, and asks for the next card.
    await("m_PanelEvolveCard/m_PanelUnSelect/m_BtnSelectCardEvolve");
    EXPECT_EQ(evolveRequests(), 1);
}

TEST_F(EvolveJourney, RefusalsLeaveTheCardToTryAgain) {
    ASSERT_TRUE(launch());
    openEvolve(ScreenCardEvolve::FIELD_EVOLVE, kEvolvable);
    sandbox().messages().refuseOnce<MsgCardEvoluteReq, MsgCardEvoluteResult>(
        MsgCardEvoluteResult::Result::NotEnoughGold);
    tap("m_BtnEvolve");
    await("MsgBoxReward");
    expect("MsgBoxReward", "You don't have enough gold.");
    shot("refused");
    dismissNotice();
    EXPECT_FALSE(isEvolved(kEvolvable));

    tap("m_BtnEvolve");
    await("MsgBoxEvolveDisplay");
    EXPECT_EQ(evolveRequests(), 2);
    wait(6);
    closeDisplay();
    EXPECT_TRUE(isEvolved(kEvolvable));
}

TEST_F(EvolveJourney, ChecksWhatItCanBeforeAsking) {
    ASSERT_TRUE(launch());
    openEvolve(ScreenCardEvolve::FIELD_EVOLVE, -1);
    tap("m_BtnEvolve");
    expect("MsgBoxReward", "Choose a card to evolve first.");
    dismissNotice();

    openEvolve(ScreenCardEvolve::FIELD_EVOLVE, kFiveStars);
    shot("materials");
    tap("m_BtnEvolve");
    expect("MsgBoxReward", "You do not have the materials that this evolution takes.");
    dismissNotice();
    EXPECT_EQ(evolveRequests(), 0);
}

TEST_F(EvolveJourney, UpgradesAnArtifactWithUniversalPieces) {
    ASSERT_TRUE(launch());
    ScreenMgr::getInstance()->getScreen<ScreenArtifactUpgrade>()->panel().setupUi(kHammer);
    ASSERT_TRUE(open(ScreenId::ArtifactUpgrade));
    expect("m_LblProgress", "14/20");
    EXPECT_FALSE(driver().find("m_BtnUpgrade")->isEnabled());

    tap("m_BtnCheckBox");
    expect("m_LblProgress", "20/20");
    const int64_t universal = HandlerRole::getInstance()->getBalance(money_type::ArtifactScore);
    sandbox().messages().once([](Session& session, const MsgArtifactLevelUp& request) {
        MsgArtifactLevelUpRes refusal;
        refusal.artifactId = request.artifactId;
        refusal.result = E_ArtifactRes::NotEnoughCoins;
        session.send(refusal);
    });
    tap("m_BtnUpgrade");
    tap("MsgBoxCommon/m_BtnYes");
    dismissNotice();
    EXPECT_EQ(HandlerCardsInfo::getInstance()->getArtifactByInstId(kHammer)->m_iLvl, 4);

    tap("m_BtnUpgrade");
    tap("MsgBoxCommon/m_BtnYes");
    wait(0.5f);
    shot("upgrading");
    wait(3);
    EXPECT_EQ(HandlerCardsInfo::getInstance()->getArtifactByInstId(kHammer)->m_iLvl, 5);
    EXPECT_EQ(HandlerRole::getInstance()->getBalance(money_type::ArtifactScore), universal - 6);
    const auto sent = sandbox().messages().received<MsgArtifactLevelUp>();
    ASSERT_EQ(sent.size(), 2U);
    EXPECT_EQ(sent.back().pieceDefId, kHammerPieces);
    EXPECT_EQ(sent.back().boxTicked, 1);
    // The next level wants 25 pieces, and the kind has none left.
    expect("m_LblProgress", "25/25");
    shot("upgraded");
}

TEST_F(EvolveJourney, TheHubOpensWhatIsOpenAndSaysWhyTheRestIsNot) {
    playersOf(sandbox()).startAs(SandboxPlayer::Kind::Regular);
    ASSERT_TRUE(launch());
    ASSERT_TRUE(open(ScreenId::UpgradeMenu));
    shot("locked");
    EXPECT_TRUE(driver().find("m_BtnHero/m_BtnHero")->isEnabled());
    EXPECT_FALSE(driver().find("m_BtnEvolve/m_BtnEvolve")->isEnabled());
    expect("m_LblEvolve", "20");
    EXPECT_FALSE(driver().find("m_BtnArtifact/m_BtnArtifact")->isEnabled());
    EXPECT_FALSE(driver().find("m_BtnGem/m_BtnGem")->isEnabled());
}

TEST_F(EvolveJourney, TheHubLeadsToEvolutionAndArtifacts) {
    ASSERT_TRUE(launch());
    ASSERT_TRUE(open(ScreenId::UpgradeMenu));
    shot("open");
    tap("m_BtnEvolve/m_BtnEvolve");
    ASSERT_TRUE(awaitScreen(ScreenId::CardEvolve));
    await("m_PanelEvolveCard/m_PanelUnSelect/m_BtnSelectCardEvolve");
    back();
    ASSERT_TRUE(awaitScreen(ScreenId::UpgradeMenu));
    tap("m_BtnArtifact/m_BtnArtifact");
    ASSERT_TRUE(awaitScreen(ScreenId::ArtifactUpgrade));
    await("m_BtnSelectMain");
    EXPECT_EQ(ScreenMgr::getInstance()->getScreen<ScreenArtifactUpgrade>()->panel().getArtifactId(),
              PanelArtifactUpgrade::kNoArtifact);
}

} // namespace qf
