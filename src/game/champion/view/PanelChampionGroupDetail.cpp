/*
 * Shows one play-off fight, chosen by division and group, with both fighters and the buttons for
 * decks, bets and replays. setupUi() stores the two numbers and paints; between enter() and
 * leave(), division and bet updates paint again through the same updateUi(). No pointer to the
 * fight is kept: painting and clicks look it up in HandlerChampion from the two numbers. Painting
 * also stores the fighters' ids in m_sides, where the deck and bet buttons read them when pressed.
 */
#include "game/champion/view/PanelChampionGroupDetail.h"

#include "base/Translate.h"
#include "game/cards/view/PictureCard.h"
#include "game/champion/model/HandlerChampion.h"
#include "game/champion/view/ChampionViews.h"
#include "game/champion/view/MsgBoxChampionBet.h"
#include "game/champion/view/ScreenChampion.h"
#include "game/common/model/FunctionLockConfig.h"
#include "game/common/model/Prompts.h"
#include "game/common/model/StringUtilEx.h"
#include "game/common/view/ButtonCD.h"
#include "game/common/view/ScreenMgr.h"
#include "gui/controls/Button.h"
#include "gui/controls/RichLabel.h"

namespace qf {
namespace {

using ChampionEvent = HandlerChampionEvent;

constexpr int kRefreshSeconds = 5;
constexpr std::string_view kUnknown = "???";

HandlerChampion& champion() {
    return *HandlerChampion::getInstance();
}

} // namespace

bool PanelChampionGroupDetail::postAttachedFromXml() {
    bind<RichLabel>("m_LblTitle");
    bindButton("m_BtnReturn", [] {
        if (auto* screen = ScreenMgr::getInstance()->getScreen<ScreenChampion>())
            screen->setGroupDetailVisible(false);
    });
    m_BtnRefresh = bindButton<ButtonCD>("m_BtnRefresh", &PanelChampionGroupDetail::onBtnRefreshClicked);
    m_BtnVideo = bindButton("m_Panel1/m_BtnVideo", &PanelChampionGroupDetail::onBtnDetailClicked);
    for (size_t index = 0; index < m_sides.size(); ++index) {
        Side& side = m_sides[index];
        const std::string number = std::to_string(index);
        side.panel = bind("m_Panel1/m_Panel" + number);
        side.head = side.panel->bind<PictureCard>("m_PicHead");
        side.name = side.panel->bind<RichLabel>("m_LblName");
        side.power = side.panel->bind<RichLabel>("m_LblPower");
        side.odds = side.panel->bind<RichLabel>("m_LblOdds");
        side.lost = side.panel->bind("m_Result0");
        side.won = side.panel->bind("m_Result1");
        side.betPlate = side.panel->bind("m_PanelBet");
        side.bet = side.panel->bind<RichLabel>("m_PanelBet/m_LblBet");
        // The deck and bet buttons are bound beside the side's panel, not inside it, so hiding the
        // panel leaves them in view and updateUi() has to hide them itself. The lambda takes the
        // index and reads userId at the click, because no fighter is known yet when the buttons
        // are bound.
        side.deck = bindButton("m_Panel1/m_BtnDeck" + number,
                               [this, index] { champion().requestGetCardGroup(m_sides[index].userId); });
        side.betButton = bindButton("m_Panel1/m_BtnBet" + number, [this, index] { onBtnBetClicked(index); });
    }
    return true;
}

void PanelChampionGroupDetail::enter() {
    m_heard.clear();
    // Either event repaints the whole page: a division update can bring new fighters or a result,
    // a bet update new stakes.
    m_heard.listen(champion(), {ChampionEvent::CHAMPION_DIVISION_UPDATE, ChampionEvent::CHAMPION_MY_BET_UPDATE},
                   &PanelChampionGroupDetail::updateUi);
}

void PanelChampionGroupDetail::leave() {
    m_heard.clear();
}

void PanelChampionGroupDetail::setupUi(int32_t division, int32_t group) {
    m_division = division;
    m_group = group;
    updateUi();
}

void PanelChampionGroupDetail::updateUi() {
    const WQXFightRecord* fight = champion().getFightReport(m_division, m_group);
    for (Side& side : m_sides)
        side.panel->setVisible(fight != nullptr);
    // Without a record there is nothing to fill in. The texts keep their old values, unseen, until
    // a later call finds the fight.
    if (!fight) {
        for (Side& side : m_sides) {
            side.deck->setVisible(false);
            side.betButton->setVisible(false);
            side.betPlate->setVisible(false);
        }
        m_BtnVideo->setVisible(false);
        return;
    }
    const WQXFightRecord* myBet = champion().getMyBet(fight->fightId);
    const std::array<const WQXUserInfo*, 2> users{&fight->fighter1, &fight->fighter2};
    // The stakes come from the player's own bet record, found by the fight's id, and are matched
    // to the sides by position: 200 on fighter2 alone gives {0, 200}. Without such a record both
    // are 0.
    const std::array<int32_t, 2> stakes{myBet ? myBet->fighter1.bet : 0, myBet ? myBet->fighter2.bet : 0};
    m_BtnVideo->setVisible(!fight->videos.empty());
    for (size_t index = 0; index < m_sides.size(); ++index) {
        Side& side = m_sides[index];
        const WQXUserInfo& user = *users[index];
        // An id of 0 or less marks a place that nobody has taken yet. Its name, power and odds
        // turn to question marks, and its buttons and bet plate are hidden.
        const bool present = user.playerId > 0;
        side.userId = user.playerId;
        side.deck->setVisible(present);
        // A bet can be placed until a winner is recorded.
        side.betButton->setVisible(present && fight->winnerId <= 0);
        side.head->setHeroInfo(user.heroId, GameDefine::CARD_SIZE::Small);
        side.name->setText(present ? StringUtilEx::formatSystemFont(user.name, true) : std::string(kUnknown));
        side.power->setText(present ? trMarkup("CHAMPION_C_POWER_#0", user.power) : std::string(kUnknown));
        side.odds->setText(
            present ? trMarkup("CHAMPION_C_ODDS_#0", ChampionRules::oddsText(champion().getUserLastOdds(user.playerId)))
                    : std::string(kUnknown));
        // Two marks are needed because a fight has three states. With winner 7 and sides 7 and 9,
        // the first shows as won and the second as lost; with winner 0 neither mark shows.
        side.won->setVisible(present && fight->winnerId > 0 && user.playerId == fight->winnerId);
        side.lost->setVisible(present && fight->winnerId > 0 && user.playerId != fight->winnerId);
        side.betPlate->setVisible(present);
        side.bet->setText(stakes[index] > 0 ? trMarkup("CHAMPION_GROUP_DETAIL_C_BET_#0", stakes[index])
                                            : tr("CHAMPION_GROUP_DETAIL_C_NO_BET"));
    }
}

void PanelChampionGroupDetail::onBtnBetClicked(size_t side) {
    // The record is looked up again at the click, as the handler's data may have changed since the
    // last painting.
    const WQXFightRecord* fight = champion().getFightReport(m_division, m_group);
    if (!fight)
        return;
    // An empty result means that betting is unlocked. Otherwise the player gets a message and the
    // box stays shut.
    if (!FunctionLockConfig::getInstance()->checkFunctionLock(E_FUNCTION_ID::TournamentBets).empty()) {
        alert(tr("CHAMPION_ERROR_RES_C_NO_LEVEL_BET"));
        return;
    }
    MsgBoxChampionBet& box = *MsgBoxChampionBet::getInstance();
    // The box is a shared instance, so it has to be given this fight and fighter before it is
    // shown.
    box.setupUi(fight->fightId, m_sides[side].userId);
    box.showModal();
}

void PanelChampionGroupDetail::onBtnDetailClicked() {
    if (const WQXFightRecord* fight = champion().getFightReport(m_division, m_group))
        showFightReplays(*fight);
}

void PanelChampionGroupDetail::onBtnRefreshClicked() {
    m_BtnRefresh->setupCD(kRefreshSeconds, true);
    // Asks for the whole division, not for the single fight. The page is repainted by the division
    // update that enter() listens for, not here.
    champion().requestGetDivision(m_division);
}

} // namespace qf
