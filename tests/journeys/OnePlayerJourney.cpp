#include "game/cards/view/IButtonHero.h"
#include "game/cards/view/PictureCard.h"
#include "game/combat/model/CombatData.h"
#include "game/combat/model/HandlerCombat.h"
#include "game/common/model/ScreenId.h"
#include "game/dungeon/model/HandlerCrusade.h"
#include "game/hero/model/HeroData.h"
#include "game/lobby/model/HandlerGameMenu.h"
#include "game/role/model/HandlerRole.h"
#include "gui/style/StyleMgr.h"
#include "sandbox/server/Sandbox.h"
#include "sandbox/server/SandboxPlayers.h"
#include "tests/journeys/JourneyTest.h"

namespace qf {
namespace {

// What one player is, wherever a module shows them: the sandbox keeps one, and each view draws from it.
class OnePlayerJourney : public JourneyTest {};

// The second account has no guild, and stands where the guild opens: its building leads to the guild's portal.
TEST_F(OnePlayerJourney, ThePlayerWithoutAGuildEntersTheGuildsPortal) {
    playersOf(sandbox()).startAs(SandboxPlayer::Kind::Regular);
    ASSERT_TRUE(launch());
    ASSERT_TRUE(await("m_BtnLegion"));
    tap("m_BtnLegion");
    EXPECT_TRUE(awaitScreen(ScreenId::LegionPortal));
}

// The tower shows the deck's hero at its owner's level and whole, as the hero's own box does.
TEST_F(OnePlayerJourney, TheTowersHeroStandsAtThePlayersLevel) {
    ASSERT_TRUE(launch());
    ASSERT_TRUE(await("m_BtnTower"));
    tap("m_BtnTower");
    ASSERT_TRUE(awaitScreen(ScreenId::Tower));
    ASSERT_TRUE(await("PanelTower/m_BtnHero"));
    wait(1);
    const auto* button = dynamic_cast<const IButtonHero*>(driver().find("PanelTower/m_BtnHero"));
    ASSERT_NE(button, nullptr);
    const HandlerRole& role = *HandlerRole::getInstance();
    const SC_HEROINFO_EX* leader = role.getHeroInfoByIndex(0);
    ASSERT_NE(leader, nullptr);
    HeroData owned;
    ASSERT_TRUE(owned.initWithHeroInstId(leader->heroId, role.getLevel()));
    EXPECT_EQ(button->getHeroData().m_nLevel, role.getLevel());
    EXPECT_EQ(button->getHeroData().m_nMaxHp, owned.m_nMaxHp);
    shot("tower");
}

// The crusade's copy of a hero stands at its owner's level, whole until a fight hurts it, as in the hero's own box.
TEST_F(OnePlayerJourney, TheCrusadesHeroStandsAtThePlayersLevelAndWhole) {
    ASSERT_TRUE(launch());
    tap("m_BtnPortals");
    tap("m_BtnCrusade");
    ASSERT_TRUE(awaitScreen(ScreenId::Crusade));
    const HandlerRole& role = *HandlerRole::getInstance();
    const SandboxPlayer::Hero& aldric = playerOf(sandbox()).heroes.front();
    HandlerCrusade::getInstance()->queryCardList();
    ASSERT_TRUE(driver().awaitThat("the crusade's copies", [&] {
        return HandlerCrusade::getInstance()->getCrusadeHeroByInsId(aldric.record.heroId);
    }));
    HeroData own;
    HeroData copy;
    ASSERT_TRUE(own.initWithHeroInstId(aldric.record.heroId, role.getLevel()));
    ASSERT_TRUE(copy.initWithHeroInstId(aldric.record.heroId, role.getLevel(), true, GameDefine::INSTANCE_SRC_CRUSADE));
    EXPECT_EQ(copy.m_nLevel, role.getLevel());
    EXPECT_EQ(copy.m_nMaxHp, own.m_nMaxHp);
    EXPECT_EQ(copy.m_nHp, copy.m_nMaxHp);
}

// The player's power is the one that their deck shows, wherever the server names it: in the profile that the piece
// plunder and the rankings show, and as the crusade's best, which is that of the strongest deck.
TEST_F(OnePlayerJourney, ThePlayersPowerIsThatOfTheDeckTheyPlay) {
    ASSERT_TRUE(launch());
    HandlerRole& role = *HandlerRole::getInstance();
    int best = 0;
    std::vector<int> deckIds;
    for (const CARDGROUP_INFO& deck : role.getCardGroups())
        deckIds.push_back(deck.groupId);
    ASSERT_GE(deckIds.size(), 2U);
    for (const int deckId : deckIds) {
        SCOPED_TRACE(deckId);
        role.requestSwitchCardGroup(deckId);
        wait(0.2f);
        ASSERT_EQ(role.getCurrGroupId(), deckId);
        EXPECT_EQ(role.getProfile().power, role.getCurrGroupPower());
        best = std::max(best, role.getCurrGroupPower());
    }
    EXPECT_GT(best, 0);
    HandlerCrusade::getInstance()->queryCurrentState();
    wait(0.2f);
    EXPECT_EQ(HandlerCrusade::getInstance()->getMaxCombatPower(), best);
}

// A player who has chosen no face shows as the guide of his gender in the lobby's head. The plunder target box draws
// the face he holds as it stands: face 0, which a card picture draws as the girl guide.
TEST_F(OnePlayerJourney, APlayerWithoutAFaceOfHisOwnIsTheBoyGuideInTheLobbyAndFaceZeroInThePlunderBox) {
    SandboxPlayer& player = playerOf(sandbox());
    player.profile.gender = static_cast<int32_t>(GENDER::Male);
    player.profile.faceId = 0;
    ASSERT_TRUE(launch());
    EXPECT_EQ(HandlerGameMenu::getInstance()->getShownHeadFace(), kGuideBoyFace);
    const auto faceOf = [this](std::string_view path) {
        const auto* face = dynamic_cast<const PictureCard*>(driver().find(path));
        return face ? std::string(face->getPieceInfo()->getId()) : std::string("none at ") + std::string(path);
    };
    ASSERT_TRUE(await("PanelRoleHead/m_PicFace"));
    EXPECT_EQ(faceOf("PanelRoleHead/m_PicFace"), "guide_boy");
    ASSERT_TRUE(open(ScreenId::CardPieceActivity));
    ASSERT_TRUE(await("PanelCardPieceActivityItem[0]/m_BtnSearch"));
    wait(0.5f);
    tap("PanelCardPieceActivityItem[0]/m_BtnSearch");
    ASSERT_TRUE(await("MsgBoxLootPiece/m_PicCard"));
    wait(0.5f);
    EXPECT_EQ(faceOf("MsgBoxLootPiece/m_PicCard"), "guide_girl");
    shot("loot");
}

// A guide's face that a player chose stands as chosen, whatever the player's gender.
TEST_F(OnePlayerJourney, AChosenGuidesFaceStandsAsChosenWhateverThePlayersGender) {
    SandboxPlayer& player = playerOf(sandbox());
    player.profile.gender = static_cast<int32_t>(GENDER::Female);
    player.profile.faceId = kGuideBoyFace;
    ASSERT_TRUE(launch());
    EXPECT_EQ(HandlerGameMenu::getInstance()->getShownHeadFace(), kGuideBoyFace);
}

// A battle's hero is as whole as the deck shows it, its gems and awakening counted: the ladder's own hero as the
// deck's leader, and the magic book's boss by the name, level and hit points that its page shows.
TEST_F(OnePlayerJourney, ABattlesHeroesAreAsWholeAsTheScreensBeforeShowThem) {
    ASSERT_TRUE(launch());
    const HandlerRole& role = *HandlerRole::getInstance();
    const SC_HEROINFO_EX* leader = role.getHeroInfoByIndex(0);
    ASSERT_NE(leader, nullptr);
    HeroData deckHero;
    ASSERT_TRUE(deckHero.initWithHeroInstId(leader->heroId, role.getLevel()));
    HandlerCombat& combat = *HandlerCombat::getInstance();
    const auto battleSide = [&](CombatSide side) -> const CombatPlayer* {
        if (!driver().awaitThat("a battle", [&] { return combat.getCombatData() != nullptr; }))
            return nullptr;
        return &combat.getCombatData()->getPlayer(side);
    };
    ASSERT_TRUE(open(ScreenId::PvpRank));
    ASSERT_TRUE(await("RankPlayerItem[0]/m_BtnFight"));
    wait(1);
    combat.setView(nullptr);
    tap("RankPlayerItem[0]/m_BtnFight");
    const CombatPlayer* own = battleSide(CombatSide::Own);
    ASSERT_NE(own, nullptr);
    EXPECT_EQ(own->hpmax, deckHero.m_nMaxHp);
    EXPECT_EQ(own->hp, deckHero.m_nMaxHp);
    driver().awaitThat("the battle's end", [&] { return !combat.isCombatRunning(); });
    ASSERT_TRUE(goToLobby());

    tap("m_BtnPortals");
    tap("m_BtnMagicBook");
    ASSERT_TRUE(awaitScreen(ScreenId::MagicBook));
    wait(1);
    const auto* page = dynamic_cast<const IButtonHero*>(driver().find("m_BtnHero"));
    ASSERT_NE(page, nullptr) << driver().tree();
    const HeroData boss = page->getHeroData();
    tap("m_BtnFight");
    ASSERT_TRUE(awaitScreen(ScreenId::CommonDeckEditor));
    wait(0.5f);
    tap("m_ScrollCards/ButtonCardHead[0]/m_SelectAll");
    tap("m_TabHeroes");
    wait(0.2f);
    tap("m_ScrollHeros/ButtonHeroHead[0]/m_SelectAll");
    tap("m_BtnSave");
    const CombatPlayer* enemy = battleSide(CombatSide::Enemy);
    ASSERT_NE(enemy, nullptr);
    EXPECT_EQ(enemy->name, boss.m_sName);
    EXPECT_EQ(enemy->lvl, boss.m_nLevel);
    EXPECT_EQ(enemy->hpmax, boss.m_nMaxHp);
    EXPECT_EQ(battleSide(CombatSide::Own)->hpmax, deckHero.m_nMaxHp);
    driver().awaitThat("the battle's end", [&] { return !combat.isCombatRunning(); });
}

} // namespace
} // namespace qf
