#include "game/cards/model/HandlerCardsInfo.h"
#include "game/common/model/IApplication.h"
#include "game/common/model/ModuleMgr.h"
#include "game/common/view/ScreenMgr.h"
#include "game/hero/model/HeroData.h"
#include "game/role/model/HandlerRole.h"
#include "game/shop/model/HandlerMall.h"
#include "game/shop/view/HeroSplitFastList.h"
#include "game/shop/view/PanelArtifactPiece.h"
#include "game/shop/view/PanelPieceItem.h"
#include "game/shop/view/PieceInfoFastList.h"
#include "game/upgrade/view/MsgBoxHeroTalentResult.h"
#include "game/upgrade/view/ScreenHeroUpgrade.h"
#include "gui/animation/Sprite.h"
#include "gui/controls/ToggleButton.h"
#include "gui/core/IWindow.h"
#include "protocol/messages/Artifacts.h"
#include "protocol/messages/Heroes.h"
#include "protocol/messages/Pieces.h"
#include "sandbox/server/Sandbox.h"
#include "sandbox/server/SandboxPlayers.h"
#include "sandbox/server/Session.h"
#include "sandbox/server/answers/Login.h"
#include "sandbox/server/answers/Pieces.h"
#include "tests/journeys/JourneyTest.h"
#include "tests/journeys/NoticeOptionsSpy.h"
#include "tests/journeys/PlayingEffects.h"

#include <algorithm>
#include <map>
#include <set>
#include <utility>
#include <vector>

namespace qf {
namespace {

/// Of the veteran's heroes: the five-star warlord, whose skill stands at level 4 and needs 400 pieces for the next.
/// The veteran holds 250 of his pieces and 160 universal five-star hero pieces, of which half a level's need may
/// help: 150 make up the rest.
constexpr int kWarlord = 4;
constexpr int kWarlordDef = 601;
constexpr int kWarlordSkill = 604;
/// The five-star paladin, the first deck's hero.
constexpr int kPaladin = 1;
/// Every roll of a five-star hero's talent, so far, costs 10000 honour (the veteran has 3400) or 1000 cash (of 1250).
constexpr int kRollCash = 1'000;
/// The upgrade's effects, to the end.
constexpr float kEffectSeconds = 4;

class HeroUpgradeJourney : public JourneyTest {
protected:
    SandboxPlayer& player() { return playerOf(sandbox()); }
    HandlerRole& role() const { return *HandlerRole::getInstance(); }
    PanelHeroUpgrade& panel() const { return *PanelHeroUpgrade::getInstance(); }

    int skillOf(int heroId) const { return role().getHeroInfoByInsId(heroId)->skillIds[0]; }
    int talentOf(int heroId, int slot) const { return role().getHeroInfoByInsId(heroId)->talentIds[slot]; }
    size_t rolls() { return sandbox().messages().received<MsgHeroEvolutReq>().size(); }
};

TEST_F(HeroUpgradeJourney, UniversalPiecesMakeUpWhatTheHeroLacks) {
    ASSERT_TRUE(launch());
    ASSERT_TRUE(open(ScreenId::HeroUpgrade));
    EXPECT_EQ(panel().getHeroId(), kPaladin);
    ASSERT_TRUE(pickHero("m_PanelCard/m_BtnHelp", kWarlord));
    EXPECT_EQ(panel().getHeroId(), kWarlord);
    EXPECT_EQ(panel().getUniversalToUse(), 150);
    expect("m_PanelBar/m_LblPercent", "250 + 150");
    shot("ready");

    // The upgrade's sprite stays in place and is drawn only while it plays: its layout hides it when stopped.
    const auto* sprite = dynamic_cast<const Sprite*>(panel().find("m_PanelSkill/m_SpriteSkill3"));
    ASSERT_NE(sprite, nullptr);
    const auto isDrawn = [&] { return sprite->isPlaying() || !(sprite->getSpriteState() & Sprite::HiddenWhenStopped); };
    EXPECT_TRUE(sprite->isVisible());
    EXPECT_FALSE(isDrawn()) << "at rest";

    tap("m_PanelSkill/m_BtnOk");
    expect("MsgBoxCommon", "150 universal 5");
    NoticeOptionsSpy notices(Prompts::get());
    tap("MsgBoxCommon/m_BtnYes");
    EXPECT_TRUE(driver().awaitThat("the sprite", isDrawn, kEffectSeconds));
    wait(kEffectSeconds);
    EXPECT_FALSE(isDrawn()) << "after its end";
    EXPECT_TRUE(sprite->isVisible());
    EXPECT_EQ(skillOf(kWarlord), kWarlordSkill + 1);
    // The skill now wakes the hero: the notice that says so stands in place.
    EXPECT_THAT(notices.shownAs, testing::ElementsAre(std::pair{false, false}));
    EXPECT_EQ(HandlerMall::getInstance()->getHeroPieceByDefId(kWarlordDef)->count, 0);
    // The ten universal pieces left count toward the next level's 500.
    EXPECT_EQ(panel().getUniversalToUse(), 10);
    expect("m_PanelBar/m_LblPercent", "0 + 10");
    EXPECT_EQ(player().balances[money_type::Honor], 3'400 - 200);
    shot("upgraded");
}

// The function starts from the deck's hero whether the screen is entered or already showing.
TEST_F(HeroUpgradeJourney, TheFunctionStartsFromTheDecksHeroAlsoOverItsOwnScreen) {
    ASSERT_TRUE(launch());
    ASSERT_TRUE(ModuleMgr::getInstance()->openFunctionById(E_FUNCTION_ID::HeroUpgrade));
    ASSERT_TRUE(awaitScreen(ScreenId::HeroUpgrade));
    EXPECT_EQ(panel().getHeroId(), kPaladin);
    panel().setUpgradeHeroId(kWarlord);
    ASSERT_TRUE(ModuleMgr::getInstance()->openFunctionById(E_FUNCTION_ID::HeroUpgrade));
    EXPECT_EQ(panel().getHeroId(), kPaladin);
}

// The effects of an upgrade play for a few seconds with the upgrade button still live: a tap among them that would
// spend universal pieces asks first, as any other does.
TEST_F(HeroUpgradeJourney, ATapWhileTheEffectsPlayStillAsksForTheUniversalPieces) {
    ASSERT_TRUE(launch());
    ASSERT_TRUE(open(ScreenId::HeroUpgrade));
    ASSERT_TRUE(pickHero("m_PanelCard/m_BtnHelp", kWarlord));
    sandbox().messages().push(MsgHeroSkillStrengthRes{});
    wait(0.2f);
    tap("m_PanelSkill/m_BtnOk");
    EXPECT_TRUE(expect("MsgBoxCommon", "150 universal 5"));
    EXPECT_TRUE(sandbox().messages().received<MsgHeroSkillStrengthReq>().empty());
}

// The upgrade's effects are drawn only while the screen is: left among them, they stand still and play on to their
// end at the next visit, which then tells of the awakening.
TEST_F(HeroUpgradeJourney, AnUpgradeLeftDuringItsBurstPlaysOnAtTheNextVisit) {
    ASSERT_TRUE(launch());
    ASSERT_TRUE(open(ScreenId::HeroUpgrade));
    ASSERT_TRUE(pickHero("m_PanelCard/m_BtnHelp", kWarlord));
    tap("m_PanelSkill/m_BtnOk");
    tap("MsgBoxCommon/m_BtnYes");
    ASSERT_TRUE(driver().awaitThat("the burst", [&] { return !particlesPlaying(panel()).empty(); }, kEffectSeconds));
    back();
    wait(kEffectSeconds);
    EXPECT_FALSE(isShown("MsgBoxReward"));
    ASSERT_TRUE(open(ScreenId::HeroUpgrade));
    const auto* lastBurst = dynamic_cast<const Particle*>(driver().find("m_PanelSkill/m_ParticleSkill3"));
    ASSERT_NE(lastBurst, nullptr);
    EXPECT_TRUE(driver().awaitThat("the last burst", [&] { return lastBurst->isPlaying(); }, kEffectSeconds));
    EXPECT_TRUE(expect("MsgBoxReward", "may now awaken"));
}

TEST_F(HeroUpgradeJourney, WithoutHonourNothingIsSentAndTheScreenGoesOn) {
    player().balances[money_type::Honor] = 150;
    ASSERT_TRUE(launch());
    ASSERT_TRUE(open(ScreenId::HeroUpgrade));
    ASSERT_TRUE(pickHero("m_PanelCard/m_BtnHelp", kWarlord));
    tap("m_PanelSkill/m_BtnOk");
    expect("MsgBoxReward", "not have enough honor");
    tap("MsgBoxReward");
    wait(0.3F);
    EXPECT_TRUE(sandbox().messages().received<MsgHeroSkillStrengthReq>().empty());
    EXPECT_EQ(skillOf(kWarlord), kWarlordSkill);

    tap("m_BtnView");
    expect("MsgBoxHeroSkillView/m_PanelNewSkill/m_LblLevel", "5");
    tap("MsgBoxHeroSkillView/m_BtnClose");
    tap("m_PanelTalent/m_Panel1/m_BtnPreView");
    await("MsgBoxHeroTalentView/PanelTalentView[2]");
}

// Before any roll, OK is live: it closes the box and the slot keeps its talent.
TEST_F(HeroUpgradeJourney, OkBeforeARollClosesTheBoxAndTakesNothing) {
    ASSERT_TRUE(launch());
    ASSERT_TRUE(open(ScreenId::HeroUpgrade));
    const int before = talentOf(kPaladin, 0);
    tap("m_PanelTalent/m_Panel0/m_BtnUpgrade");
    ASSERT_TRUE(await("MsgBoxHeroTalentResult"));
    ASSERT_FALSE(isShown("MsgBoxHeroTalentResult/m_PanelNewTalent"));
    const IWindow* ok = driver().find("MsgBoxHeroTalentResult/m_BtnOk");
    ASSERT_NE(ok, nullptr);
    EXPECT_TRUE(ok->isEnabled());
    tap("MsgBoxHeroTalentResult/m_BtnOk");
    wait(0.5F);
    EXPECT_FALSE(isShown("MsgBoxHeroTalentResult"));
    EXPECT_EQ(talentOf(kPaladin, 0), before);
    EXPECT_EQ(rolls(), 0U);
}

// A talent's tip left open when the preview is closed is there again when the preview opens.
TEST_F(HeroUpgradeJourney, ATalentsTipLeftOpenStaysOpenAcrossThePreview) {
    ASSERT_TRUE(launch());
    ASSERT_TRUE(open(ScreenId::HeroUpgrade));
    tap("m_PanelTalent/m_Panel1/m_BtnPreView");
    ASSERT_TRUE(await("MsgBoxHeroTalentView/PanelTalentView[0]"));
    tap("MsgBoxHeroTalentView/PanelTalentView[0]");
    ASSERT_TRUE(await("MsgBoxHeroTalentView/m_BtnTip"));
    back();
    ASSERT_TRUE(awaitGone("MsgBoxHeroTalentView"));
    tap("m_PanelTalent/m_Panel1/m_BtnPreView");
    ASSERT_TRUE(await("MsgBoxHeroTalentView/PanelTalentView[0]"));
    EXPECT_TRUE(isShown("MsgBoxHeroTalentView/m_BtnTip"));
}

TEST_F(HeroUpgradeJourney, ATalentRolledForCashIsTakenWhenTheShortHonourRefuses) {
    ASSERT_TRUE(launch());
    ASSERT_TRUE(open(ScreenId::HeroUpgrade));
    const int before = talentOf(kPaladin, 0);
    tap("m_PanelTalent/m_Panel0/m_BtnUpgrade");
    ASSERT_TRUE(await("MsgBoxHeroTalentResult"));
    EXPECT_FALSE(isShown("MsgBoxHeroTalentResult/m_PanelNewTalent"));

    // Honour is short: the player is told, and nothing is sent.
    tap("m_BtnUpgradeHonor");
    expect("MsgBoxReward", "not have enough");
    tap("MsgBoxReward");
    wait(0.3F);
    EXPECT_EQ(rolls(), 0U);

    tap("m_BtnUpgradeCash");
    expect("MsgBoxCommon", "1000 diamonds");
    tap("MsgBoxCommon/m_BtnYes");
    ASSERT_TRUE(await("MsgBoxHeroTalentResult/m_PanelNewTalent"));
    EXPECT_EQ(rolls(), 1U);
    EXPECT_EQ(player().balances[money_type::Cash], 1'250 - kRollCash);
    const int offered = role().getOfferedTalent(kPaladin, 0);
    ASSERT_NE(offered, 0);
    shot("rolled");

    tap("MsgBoxHeroTalentResult/m_BtnOk");
    wait(0.5F);
    EXPECT_FALSE(isShown("MsgBoxHeroTalentResult"));
    EXPECT_NE(offered, before);
    EXPECT_EQ(talentOf(kPaladin, 0), offered);
    EXPECT_EQ(role().getOfferedTalent(kPaladin, 0), 0);
}

TEST_F(HeroUpgradeJourney, TheBackKeyKeepsTheOldTalentAndTheRollStaysWithItsSlot) {
    player().balances[money_type::Cash] = 5'000;
    ASSERT_TRUE(launch());
    ASSERT_TRUE(open(ScreenId::HeroUpgrade));
    const int before = talentOf(kPaladin, 1);
    // Kept before any roll: the server is told to keep the old one all the same.
    tap("m_PanelTalent/m_Panel1/m_BtnUpgrade");
    tap("MsgBoxHeroTalentResult/m_BtnCancel");
    wait(0.3F);
    EXPECT_FALSE(isShown("MsgBoxHeroTalentResult"));
    ASSERT_EQ(sandbox().messages().received<MsgHeroEvolutConfirm>().size(), 1U);
    EXPECT_EQ(sandbox().messages().received<MsgHeroEvolutConfirm>()[0].talentId, 0);
    EXPECT_EQ(talentOf(kPaladin, 1), before);

    tap("m_PanelTalent/m_Panel1/m_BtnUpgrade");
    tap("MsgBoxHeroTalentResult/m_BtnUpgradeCash");
    tap("MsgBoxCommon/m_BtnYes");
    ASSERT_TRUE(await("MsgBoxHeroTalentResult/m_PanelNewTalent"));

    back();
    expect("MsgBoxCommon", "keeps its old one");
    tap("MsgBoxCommon/m_BtnYes");
    wait(0.5F);
    EXPECT_FALSE(isShown("MsgBoxHeroTalentResult"));
    const auto confirms = sandbox().messages().received<MsgHeroEvolutConfirm>();
    ASSERT_EQ(confirms.size(), 2U);
    EXPECT_EQ(confirms[1].talentId, 0);
    EXPECT_EQ(talentOf(kPaladin, 1), before);

    // A roll of one slot is never offered for another, nor for another hero.
    tap("m_PanelTalent/m_Panel1/m_BtnUpgrade");
    tap("MsgBoxHeroTalentResult/m_BtnUpgradeCash");
    tap("MsgBoxCommon/m_BtnYes");
    ASSERT_TRUE(await("MsgBoxHeroTalentResult/m_PanelNewTalent"));
    tap("MsgBoxHeroTalentResult/m_BtnClose");
    tap("MsgBoxCommon/m_BtnNo");
    EXPECT_TRUE(isShown("MsgBoxHeroTalentResult/m_PanelNewTalent"));
    EXPECT_EQ(role().getOfferedTalent(kPaladin, 2), 0);
    EXPECT_EQ(role().getOfferedTalent(kWarlord, 1), 0);
}

// A roll answered after its box was closed is not offered in another slot's box: taken there, it would replace the
// talent of the slot that was rolled, not the one on show.
TEST_F(HeroUpgradeJourney, ALateRollOfOneSlotIsNotOfferedInAnotherSlotsBox) {
    player().balances[money_type::Cash] = 5'000;
    ASSERT_TRUE(launch());
    ASSERT_TRUE(open(ScreenId::HeroUpgrade));
    const int rolledSlotsTalent = talentOf(kPaladin, 1);
    tap("m_PanelTalent/m_Panel2/m_BtnUpgrade");
    ASSERT_TRUE(await("MsgBoxHeroTalentResult"));
    // The roll of slot 1, whose box was closed before its answer came.
    role().requestHeroUpgradeTalent(kPaladin, 1, true);
    wait(0.5F);
    EXPECT_FALSE(isShown("MsgBoxHeroTalentResult/m_PanelNewTalent"));
    EXPECT_EQ(talentOf(kPaladin, 1), rolledSlotsTalent);
}

/// Of the veteran's pieces: 12 of the 30 of the four-star lich, which 18 of the 20 universal four-star card pieces
/// complete; 34 of the griffin's, complete without help.
constexpr int kLich = 400;
constexpr int kGriffin = 500;
/// The veteran's level-2 artifact of type 202, in no deck, which splits into 9 pieces; 11 more make a whole.
constexpr int64_t kSpareArtifact = 2;
constexpr int kArtifactPieces = 20201;
constexpr int kPiecesInView = 8;
constexpr int kArtifactsInView = 8;

class PieceJourney : public HeroUpgradeJourney {
protected:
    /// The cell that shows the definition's pieces, as the list has it now.
    std::string pieceCell(int defId) {
        auto* list = dynamic_cast<PieceInfoFastList*>(driver().find("m_FastScrollPiece"));
        const auto& pieces = list->getInfoList();
        const auto found = std::ranges::find(pieces, defId, &PIECE_INFO_tag::defId);
        if (found != pieces.end()) {
            list->scrollPageByIndex(static_cast<int>(found - pieces.begin()));
            wait(0.1F);
        }
        for (int item = 0; item < kPiecesInView; ++item) {
            const std::string path = "m_FastScrollPiece/PanelPieceItem[" + std::to_string(item) + "]";
            const auto* cell = dynamic_cast<PanelPieceItem*>(driver().find(path));
            if (cell && cell->isVisible() && cell->getPiece().defId == defId)
                return path;
        }
        ADD_FAILURE() << "no cell for " << defId;
        return "m_FastScrollPiece";
    }
    std::string artifactCell(int64_t id) {
        for (int item = 0; item < kArtifactsInView; ++item) {
            const std::string path = "m_PanelArtifact/PanelArtifactPieceItem[" + std::to_string(item) + "]";
            const auto* cell = dynamic_cast<PanelArtifactPieceItem*>(driver().find(path));
            if (cell && cell->getId() == id)
                return path;
        }
        ADD_FAILURE() << "no cell for " << id;
        return "m_PanelArtifact";
    }
    size_t exchanges() { return sandbox().messages().received<MsgExchangeCard>().size(); }
    int owned(int cardDefId) const {
        int count = 0;
        for (const auto& card : role().getCards().all())
            count += card.cardDefId == cardDefId ? 1 : 0;
        return count;
    }
};

TEST_F(PieceJourney, UniversalPiecesCompleteACardAfterARefusalThatChangesNothing) {
    ASSERT_TRUE(launch());
    ASSERT_TRUE(open(ScreenId::CardPiece));
    wait(0.5F);
    const int griffins = owned(kGriffin);

    // The server refuses a complete set: nothing shows and nothing changes.
    sandbox().messages().refuseOnce<MsgExchangeCard, MsgExchangeCardRs>(PlainResult::Failed);
    tap(pieceCell(kGriffin) + "/m_BtnExchange");
    wait(0.5F);
    EXPECT_EQ(exchanges(), 1U);
    EXPECT_FALSE(isShown("MsgBoxCardReward"));
    EXPECT_EQ(HandlerMall::getInstance()->getCardPieceByDefId(kGriffin)->count, 34);

    // The lich lacks 18, which the universal pieces make up once the player agrees.
    const std::string lich = pieceCell(kLich);
    expect(lich + "/m_LbNum", "12 + 18");
    tap(lich + "/m_BtnExchange");
    expect("MsgBoxCommon", "18 universal 4");
    tap("MsgBoxCommon/m_BtnYes");
    ASSERT_TRUE(await("MsgBoxCardReward"));
    shot("exchanged");
    EXPECT_EQ(exchanges(), 2U);
    EXPECT_EQ(owned(kLich), 1);
    EXPECT_EQ(owned(kGriffin), griffins);
    EXPECT_EQ(role().getUnivPieceByTypeAndStar(0, 4).count, 2);
}

// One kind toggle at a time narrows the list and the universal buttons to its kind; both survive a visit elsewhere.
TEST_F(PieceJourney, AKindToggleListsItsKindAndShowsItsUniversalPiecesAcrossVisits) {
    ASSERT_TRUE(launch());
    ASSERT_TRUE(open(ScreenId::CardPiece));
    const auto shows = [this](PIECE_INFO_tag::Kind kind, bool cardButtons, bool heroButtons) {
        const auto& pieces = dynamic_cast<PieceInfoFastList*>(driver().find("m_FastScrollPiece"))->getInfoList();
        EXPECT_FALSE(pieces.empty());
        EXPECT_TRUE(std::ranges::all_of(pieces, [kind](const PIECE_INFO_tag& piece) { return piece.kind == kind; }));
        for (int n = 1; n <= 4; ++n)
            EXPECT_EQ(isShown("m_PanelUniversal/m_BtnUnive_" + std::to_string(n)), n <= 2 ? cardButtons : heroButtons)
                << "button " << n;
    };
    tap("m_BtnSortCard");
    wait(0.3F);
    shows(PIECE_INFO_tag::Kind::Card, true, false);

    tap("m_BtnSortHero");
    wait(0.3F);
    EXPECT_FALSE(dynamic_cast<ToggleButton*>(driver().find("m_BtnSortCard"))->isChecked());
    shows(PIECE_INFO_tag::Kind::Hero, false, true);

    ASSERT_TRUE(open(ScreenId::Lobby));
    ASSERT_TRUE(open(ScreenId::CardPiece));
    wait(0.3F);
    EXPECT_TRUE(dynamic_cast<ToggleButton*>(driver().find("m_BtnSortHero"))->isChecked());
    shows(PIECE_INFO_tag::Kind::Hero, false, true);
}

TEST_F(PieceJourney, AnOwnedHerosPiecesLeadToItsUpgrade) {
    ASSERT_TRUE(launch());
    ASSERT_TRUE(open(ScreenId::CardPiece));
    tap("m_BtnSortHero");
    wait(0.3F);
    tap(pieceCell(kWarlordDef) + "/m_BtnExchange");
    expect("MsgBoxCommon", "already have this hero");
    tap("MsgBoxCommon/m_BtnNo");
    ASSERT_TRUE(awaitScreen(ScreenId::HeroUpgrade));
    EXPECT_EQ(panel().getHeroId(), kWarlord);
    EXPECT_EQ(exchanges(), 0U);
}

TEST_F(PieceJourney, TheSplitPageSplitsAHeroThatStandsInNoDeck) {
    ASSERT_TRUE(launch());
    ASSERT_TRUE(open(ScreenId::CardPiece));
    tap("m_TabSplit");
    wait(0.3F);
    const size_t spare = role().getMateriaHero().size();
    ASSERT_GT(spare, 0U);
    EXPECT_FALSE(isShown("m_LblTipSplit"));
    tap("m_FastScroll/PanelHero2PieceItem[0]/m_BtnSplit");
    ASSERT_TRUE(await("MsgBoxSplit/m_BtnConfirm"));
    std::map<int64_t, int32_t> defIds;
    for (const int64_t heroId : role().getMateriaHero())
        defIds[heroId] = role().getHeroInfoByInsId(heroId)->heroDefId;
    tap("MsgBoxSplit/m_BtnConfirm");
    wait(1);
    const std::vector<MsgResolveMultHero> requests = sandbox().messages().received<MsgResolveMultHero>();
    ASSERT_EQ(requests.size(), 1U);
    ASSERT_THAT(requests.front().heroIds, testing::SizeIs(1));
    EXPECT_EQ(role().getMateriaHero().size(), spare - 1);
    EXPECT_TRUE(isShown("m_FastScroll"));

    // The pieces are revealed in the card reward box, as every other gain of hero pieces is.
    HeroData split;
    ASSERT_TRUE(split.initWithHeroDefId(defIds[requests.front().heroIds.front()], 1));
    ASSERT_TRUE(await("MsgBoxCardReward/m_BtnHeroPiece"));
    EXPECT_TRUE(expect("MsgBoxCardReward/m_BtnHeroPiece", std::to_string(split.m_nResolveNum)));
    EXPECT_FALSE(isShown("MsgBoxReward"));
    shot("split pieces revealed");
}

// The split list is made again when a split is answered, not on every change to the heroes: a hero that the server
// takes away alone stays listed until the list is made again.
TEST_F(PieceJourney, TheSplitListIsMadeAgainOnASplitsAnswer) {
    ASSERT_TRUE(launch());
    ASSERT_TRUE(open(ScreenId::CardPiece));
    tap("m_TabSplit");
    wait(0.3F);
    const auto& list = dynamic_cast<const HeroSplitFastList&>(*driver().find("m_FastScroll"));
    const size_t spare = role().getMateriaHero().size();
    ASSERT_GE(spare, 2U);
    ASSERT_EQ(static_cast<size_t>(list.getChildNum()), spare);
    const int32_t taken = role().getMateriaHero().back();
    server().withNewestSession([&](Session& session) { player().removeHero(session, taken); });
    wait(0.5F);
    ASSERT_EQ(role().getMateriaHero().size(), spare - 1);
    EXPECT_EQ(static_cast<size_t>(list.getChildNum()), spare);

    tap("m_FastScroll/PanelHero2PieceItem[0]/m_BtnSplit");
    ASSERT_TRUE(await("MsgBoxSplit/m_BtnConfirm"));
    tap("MsgBoxSplit/m_BtnConfirm");
    wait(1);
    ASSERT_EQ(role().getMateriaHero().size(), spare - 2);
    EXPECT_EQ(static_cast<size_t>(list.getChildNum()), spare - 2);
}

// A cell filled again with a hero that cannot be made empties its texts and takes no tap; its lock stays as it was.
TEST_F(PieceJourney, ASplitCellOfAnUnknownHeroLeavesItsLock) {
    ASSERT_TRUE(launch());
    ASSERT_TRUE(open(ScreenId::CardPiece));
    tap("m_TabSplit");
    wait(0.3F);
    const int32_t hero = role().getMateriaHero().front();
    HandlerRole::getInstance()->requestHeroLock(hero, true);
    wait(0.5F);
    ASSERT_TRUE(role().getHeroIsLock(hero));
    auto& list = dynamic_cast<HeroSplitFastList&>(*driver().find("m_FastScroll"));
    list.addChildList(std::vector<int64_t>{hero});
    wait(0.5F);
    const std::string cell = "m_FastScroll/PanelHero2PieceItem[0]";
    ASSERT_TRUE(isShown(cell + "/m_PicLock"));
    constexpr int32_t kNoHero = 999'999;
    list.addChildList(std::vector<int64_t>{kNoHero});
    wait(0.5F);
    EXPECT_FALSE(driver().find(cell + "/m_BtnSplit")->isEnabled());
    EXPECT_FALSE(driver().find(cell + "/m_BtnHero")->isEnabled());
    EXPECT_EQ(driver().find(cell + "/m_LbName")->getShownText(), "");
    EXPECT_TRUE(isShown(cell + "/m_PicLock"));
}

// The split page leaves out what stands in the player's own decks; an artifact that only a mode's group names is
// offered.
TEST_F(PieceJourney, TheSplitPageLeavesOutTheArtifactsOfThePlayersOwnDecksAlone) {
    ASSERT_TRUE(launch());
    const std::vector<int64_t> ownDecks = role().getAllEditorArtifact();
    ASSERT_FALSE(ownDecks.empty());
    IEventDispatcher mode;
    role().supplyModeDecks({&mode, [](DeckedInstances& decked) { decked.artifacts.insert(kSpareArtifact); }});
    ASSERT_TRUE(open(ScreenId::CardPiece));
    tap("m_TabArtifacts");
    wait(0.3F);
    std::set<int64_t> offered;
    for (int item = 0;; ++item) {
        const auto* cell = dynamic_cast<PanelArtifactPieceItem*>(
            driver().find("m_PanelArtifact/PanelArtifactPieceItem[" + std::to_string(item) + "]"));
        if (!cell)
            break;
        offered.insert(cell->getId());
    }
    EXPECT_TRUE(offered.contains(kSpareArtifact));
    for (const int64_t id : ownDecks)
        EXPECT_FALSE(offered.contains(id)) << id;
}

// A shorter artifact page gives up its first cells and fills the rest again in order.
TEST_F(PieceJourney, AShorterArtifactPageGivesUpItsFirstCells) {
    ASSERT_TRUE(launch());
    ASSERT_TRUE(open(ScreenId::CardPiece));
    tap("m_TabArtifacts");
    wait(0.3F);
    const auto cells = [this] {
        std::vector<const IWindow*> shown;
        for (int item = 0; item < kArtifactsInView; ++item) {
            const IWindow* cell = driver().find("m_PanelArtifact/PanelArtifactPieceItem[" + std::to_string(item) + "]");
            if (cell && cell->isVisible())
                shown.push_back(cell);
        }
        return shown;
    };
    const auto before = cells();
    ASSERT_GE(before.size(), 2U);
    tap(artifactCell(kSpareArtifact) + "/m_BtnSplit");
    tap("MsgBoxCommon/m_BtnYes");
    wait(0.5F);
    tap("MsgBoxReward");
    wait(0.3F);
    const auto after = cells();
    ASSERT_EQ(after.size(), before.size() - 1);
    EXPECT_TRUE(std::equal(after.begin(), after.end(), before.begin() + 1));
}

TEST_F(PieceJourney, AnArtifactIsSplitAndItsPiecesMadeWhole) {
    holdArtifactPieces(player(), kArtifactPieces, 11);
    ASSERT_TRUE(launch());
    ASSERT_TRUE(open(ScreenId::CardPiece));
    tap("m_TabArtifacts");
    wait(0.3F);
    const std::string cell = artifactCell(kSpareArtifact);
    expect(cell + "/m_LbNum", "9");

    // Declined, nothing is sent.
    tap(cell + "/m_BtnSplit");
    tap("MsgBoxCommon/m_BtnNo");
    wait(0.3F);
    EXPECT_TRUE(sandbox().messages().received<MsgArtifactSell>().empty());

    // The yes splits the artifact that was tapped, even when its cell shows another one by then.
    tap(cell + "/m_BtnSplit");
    auto& asked = dynamic_cast<PanelArtifactPieceItem&>(*driver().find(cell));
    const int64_t other = HandlerCardsInfo::getInstance()->getAllArtifact().front() == kSpareArtifact
                              ? HandlerCardsInfo::getInstance()->getAllArtifact().back()
                              : HandlerCardsInfo::getInstance()->getAllArtifact().front();
    asked.setupUi(other, PanelArtifactPiece::MODE_ARTIFACTS);
    tap("MsgBoxCommon/m_BtnYes");
    wait(0.5F);
    tap("MsgBoxReward");
    const auto sold = sandbox().messages().received<MsgArtifactSell>();
    ASSERT_EQ(sold.size(), 1U);
    EXPECT_EQ(sold.front().artifactIds, std::vector<int64_t>{kSpareArtifact});
    EXPECT_EQ(HandlerCardsInfo::getInstance()->getArtifactByInstId(kSpareArtifact), nullptr);
    EXPECT_EQ(HandlerMall::getInstance()->getCardPieceByDefId(kArtifactPieces, GameDefine::DECK_USAGE::Artifact)->count,
              20);

    tap("m_TabArtifactPieces");
    wait(0.3F);
    tap(artifactCell(kArtifactPieces) + "/m_BtnExchange");
    tap("MsgBoxCommon/m_BtnYes");
    wait(0.5F);
    EXPECT_EQ(sandbox().messages().received<MsgArtifactExchange>().size(), 1U);
    EXPECT_EQ(HandlerMall::getInstance()->getCardPieceByDefId(kArtifactPieces, GameDefine::DECK_USAGE::Artifact)->count,
              0);
    shot("exchanged");
}

// The server list can take either artifact tab away; a restart brings both back until a list says "0" again.
TEST_F(PieceJourney, TheServerListHidesAnArtifactTabUntilARestart) {
    sandbox().state<LoginState>().serverList["Update"]["isArtifactExchangeShowFlag"] = "0";
    ASSERT_TRUE(launch());
    ASSERT_TRUE(open(ScreenId::CardPiece));
    EXPECT_FALSE(isShown("m_TabArtifactPieces"));
    EXPECT_TRUE(isShown("m_TabArtifacts"));

    sandbox().state<LoginState>().serverList["Update"].removeMember("isArtifactExchangeShowFlag");
    sandbox().state<LoginState>().serverList["Update"]["isArtifactDecomposeShowFlag"] = "0";
    IApplication::getInstance()->restartGame({});
    ASSERT_TRUE(awaitGame());
    ASSERT_TRUE(open(ScreenId::CardPiece));
    EXPECT_TRUE(isShown("m_TabArtifactPieces"));
    EXPECT_FALSE(isShown("m_TabArtifacts"));

    sandbox().state<LoginState>().serverList["Update"].removeMember("isArtifactDecomposeShowFlag");
    IApplication::getInstance()->restartGame({});
    ASSERT_TRUE(awaitGame());
    ASSERT_TRUE(open(ScreenId::CardPiece));
    EXPECT_TRUE(isShown("m_TabArtifactPieces"));
    EXPECT_TRUE(isShown("m_TabArtifacts"));
}

} // namespace
} // namespace qf
