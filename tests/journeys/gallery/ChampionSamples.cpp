/*
 * Takes pictures of the champion tournament by putting the sandbox server's tournament into a
 * chosen stage and letting the client follow. openAt does that and opens the screen, and most
 * samples then go on to a page or box. The tournament lives in the sandbox and is shared by all
 * these samples, so each is registered with a closer that ends in restore; those that open a modal
 * box close it first.
 */
#include "game/champion/model/HandlerChampion.h"
#include "game/champion/view/MsgBoxChampionBet.h"
#include "game/champion/view/MsgBoxChampionBetBuffInfo.h"
#include "game/champion/view/MsgBoxChampionRankList.h"
#include "game/champion/view/MsgBoxChampionScoreBuffInfo.h"
#include "game/champion/view/ScreenChampion.h"
#include "game/common/view/ScreenMgr.h"
#include "sandbox/server/Sandbox.h"
#include "sandbox/server/answers/Champion.h"
#include "tests/journeys/gallery/Gallery.h"

namespace qf {
namespace {

/// The tournament at that stage, with the player signed up from the audition on.
Gallery::Opener openAt(int32_t stage, std::string ready) {
    // The arguments are captured by value because the opener runs after this call has returned.
    return [stage, ready](JourneyTest& game) {
        SandboxTournament& tournament = tournamentOf(game.sandbox());
        tournament.stage = stage;
        tournament.signedUp = stage >= HandlerChampion::STAGE_AUDITION;
        // This push tells the client of the new stage, and the wait of a second gives it time to
        // arrive before the screen is opened.
        pushTournament(game.sandbox());
        game.wait(1);
        game.open(ScreenId::Champion);
        // The pages fill in at the server's next summary.
        pushTournament(game.sandbox());
        settle(game, ready);
    };
}

/// The bet box on the second fighter of a final.
void openBet(JourneyTest& game) {
    // The control named to openAt is the one tapped next, so the tap does not come before the page
    // has filled. The same pairing is used by most samples below.
    openAt(HandlerChampion::STAGE_FINALS, "m_PanelFinals/m_BtnDetail42")(game);
    game.tap("m_PanelFinals/m_BtnDetail42");
    game.await("PanelChampionGroupDetail/m_Panel1/m_BtnBet1");
    game.tap("PanelChampionGroupDetail/m_Panel1/m_BtnBet1");
    settle(game, "MsgBoxChampionBet/m_BtnOk");
}

void restore(JourneyTest& game) {
    SandboxTournament& tournament = tournamentOf(game.sandbox());
    // Assigning through the reference resets the sandbox's own tournament to its defaults, and the
    // push then lets the client know. Without this, the stage chosen by a sample would stay in
    // force after it.
    tournament = SandboxTournament{};
    pushTournament(game.sandbox());
    game.wait(1);
}

} // namespace

void addChampionSamples(Gallery& gallery) {
    gallery.add("ScreenChampion", openAt(HandlerChampion::STAGE_SIGN_UP, "PanelChapionRegisterItem[3]"), restore);
    gallery.add("ScreenChampion.audition", openAt(HandlerChampion::STAGE_AUDITION, "PanelChampionAuditionItem[2]"),
                restore);
    gallery.add("ScreenChampion.finals",
                openAt(HandlerChampion::STAGE_FINALS, "m_PanelFinals/m_Panel3/m_Lst/m_LblName"), restore);
    gallery.add("ScreenChampion.divisions", openAt(HandlerChampion::STAGE_DIVISIONS, "m_BtnDivision3"), restore);
    gallery.add(
        "ScreenChampion.bets",
        [](JourneyTest& game) {
            openAt(HandlerChampion::STAGE_FINALS, "m_PanelRight/m_BtnMyBet")(game);
            game.tap("m_PanelRight/m_BtnMyBet");
            settle(game, "PanelChampionMyBet/PanelChampionMyBetItem[1]");
        },
        restore);
    gallery.add(
        "ScreenChampion.championBets",
        [](JourneyTest& game) {
            openAt(HandlerChampion::STAGE_FINALS, "m_PanelBottom/m_BtnBet")(game);
            game.tap("m_PanelBottom/m_BtnBet");
            settle(game, "PanelChampionMyBet/PanelChampionMyBetUserItem[4]");
        },
        restore);
    gallery.add(
        "ScreenChampion.group",
        [](JourneyTest& game) {
            openAt(HandlerChampion::STAGE_FINALS, "m_PanelFinals/m_BtnDetail41")(game);
            game.tap("m_PanelFinals/m_BtnDetail41");
            settle(game, "PanelChampionGroupDetail/m_Panel1/m_BtnBet1");
        },
        restore);
    // The box is closed before the tournament is reset, so that it does not stay open over the
    // next picture. Both bet samples share this closer.
    const auto closeBet = [](JourneyTest& game) {
        MsgBoxChampionBet::getInstance()->closeModal();
        restore(game);
    };
    gallery.add("MsgBoxChampionBet", openBet, closeBet);
    // The longest stake the field takes, far beyond the balance, stays as typed and shows red.
    gallery.add(
        "MsgBoxChampionBet.beyondBalance",
        [](JourneyTest& game) {
            openBet(game);
            game.tap("MsgBoxChampionBet/m_LblAmount");
            // The three backspaces remove up to three characters already in the field before the
            // nine digits go in; a longer starting amount would leave its first digits in front.
            game.driver().type("\b\b\b999999999");
            game.wait(kRestSeconds);
        },
        closeBet);
    gallery.add(
        "ScreenChampion.division",
        [](JourneyTest& game) {
            openAt(HandlerChampion::STAGE_DIVISIONS, "m_BtnDivision0")(game);
            game.tap("m_BtnDivision0");
            settle(game, "PanelChampionDivisionDetail/m_PanelFighter/m_Panel16/m_Lst/m_LblName");
        },
        [](JourneyTest& game) {
            // The screen is looked up again and may be absent, so the division detail is hidden
            // only when there is a screen to hide it on.
            if (auto* screen = ScreenMgr::getInstance()->getScreen<ScreenChampion>())
                screen->setDivisionDetailVisible(false);
            restore(game);
        });
    gallery.add(
        "MsgBoxChampionRankList",
        [](JourneyTest& game) {
            openAt(HandlerChampion::STAGE_RESULTS, "m_PanelRight/m_BtnRank")(game);
            game.tap("m_PanelRight/m_BtnRank");
            settle(game, "MsgBoxChampionRankList/PanelChampionRankItem[2]");
        },
        [](JourneyTest& game) {
            MsgBoxChampionRankList::getInstance()->closeModal();
            restore(game);
        });
    gallery.add(
        "MsgBoxChampionScoreBuffInfo",
        [](JourneyTest& game) {
            openAt(HandlerChampion::STAGE_RESULTS, "m_PanelRight/m_BtnRank")(game);
            // The results page is prepared just as for the rank list, but the rank button is not
            // tapped: the box is shown directly over the page.
            MsgBoxChampionScoreBuffInfo::getInstance()->showModal();
            settle(game, "MsgBoxChampionScoreBuffInfo/PanelChampionScoreBuffItem[3]");
        },
        [](JourneyTest& game) {
            MsgBoxChampionScoreBuffInfo::getInstance()->closeModal();
            restore(game);
        });
    gallery.add(
        "MsgBoxChampionBetBuffInfo",
        [](JourneyTest& game) {
            openAt(HandlerChampion::STAGE_FINALS, "m_PanelFinals/m_Panel2/m_PanelBuff/m_BtnBuff")(game);
            // Unlike the score buffs, this box is opened through its own button, found in the buff
            // panel of m_Panel2 on the finals page.
            game.tap("m_PanelFinals/m_Panel2/m_PanelBuff/m_BtnBuff");
            settle(game, "MsgBoxChampionBetBuffInfo/PanelChampionBetBuffItem[4]");
        },
        [](JourneyTest& game) {
            MsgBoxChampionBetBuffInfo::getInstance()->closeModal();
            restore(game);
        });
}

} // namespace qf
