/*
 * Fills the page of the player's bets, which has two tabs: his bets on single fights, and the
 * play-off players with his stakes on who becomes champion. setupUi() picks the tab and paints,
 * and between enter() and leave() the handler's events paint again, save in the sign-up and the
 * audition. updateUi() fills both lists and both headers whichever tab is open, so a change of tab
 * needs only new totals. The rows keep an id, not a record, and look up or request what a click
 * needs. Both kinds of row share showStake(), so stakes, wins and losses follow one pattern.
 */
#include "game/champion/view/PanelChampionMyBet.h"

#include "base/TimeUtil.h"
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
#include "game/common/view/PictureMarking.h"
#include "game/common/view/RankMedal.h"
#include "game/common/view/ScreenMgr.h"
#include "gui/animation/Sprite.h"
#include "gui/controls/Button.h"
#include "gui/controls/Picture.h"
#include "gui/controls/RichLabel.h"
#include "gui/controls/TabBar.h"

namespace qf {
namespace {

using ChampionEvent = HandlerChampionEvent;
namespace rules = ChampionRules;

constexpr int kRefreshSeconds = 5;
/// The places whose icon shows once the champion is known.
constexpr int kIconPlaces = 2;

HandlerChampion& champion() {
    return *HandlerChampion::getInstance();
}

/// The stake on a side, and once the fight is decided what it won or lost; the tip then keeps the stake.
void showStake(RichLabel& label, int32_t stake, int64_t winnerId, int64_t sideId, int32_t odds,
               std::string_view stakeKey, std::string_view winKey, std::string_view loseKey) {
    // Tip and text are emptied first because the same label is painted again on later updates.
    // Without this, a row now showing a record with no stake would keep the amount it had before.
    label.setTip("");
    label.setText("");
    if (stake <= 0)
        return;
    const std::string staked = trMarkup(stakeKey, stake);
    label.setText(staked);
    label.setTipAlignV(IWindow::ALIGN_V::Top);
    label.setTouchable(true);
    if (winnerId <= 0)
        return;
    // With 100 staked on side 5, an undecided fight shows the 100 as text and no tip. If 5 wins,
    // the text becomes the winnings and the tip keeps the 100; if 8 wins, the text shows the 100
    // as lost.
    label.setTip(staked);
    label.setText(winnerId == sideId ? trMarkup(winKey, rules::winnings(stake, odds)) : trMarkup(loseKey, stake));
}

} // namespace

bool PanelChampionMyBetItem::postAttachedFromXml() {
    m_BtnDetail = bindButton("m_BtnDetail", &PanelChampionMyBetItem::onBtnDetailkClicked);
    for (size_t index = 0; index < m_sides.size(); ++index) {
        const std::string number = std::to_string(index);
        Side& side = m_sides[index];
        side.lost = bind("m_Fail" + number);
        side.won = bind("m_Succ" + number);
        side.level = bind<RichLabel>("m_LblLevel" + number);
        side.amount = bind<RichLabel>("m_LblAmount" + number);
        side.odds = bind<RichLabel>("m_LblPower" + number);
        side.name = bind<RichLabel>("m_LblName" + number);
        side.head = bind<PictureCard>("m_PicHead" + number);
    }
    return true;
}

void PanelChampionMyBetItem::setupUi(const WQXFightRecord& fight) {
    // The id is kept for the detail button, which looks the bet up again when pressed, so the row
    // does not depend on how long the record passed in stays alive.
    m_fightId = fight.fightId;
    const std::array<const WQXUserInfo*, 2> users{&fight.fighter1, &fight.fighter2};
    for (size_t index = 0; index < m_sides.size(); ++index) {
        const Side& side = m_sides[index];
        const WQXUserInfo& user = *users[index];
        side.head->setHeroInfo(user.heroId, GameDefine::CARD_SIZE::Small);
        side.name->setText(StringUtilEx::formatSystemFont(user.name, true));
        side.level->setText(trMarkup("CHAMPION_C_LEVEL_#0", user.level));
        // These are the odds stored in the bet's own record, and the winnings below are worked out
        // from them too. The fight's detail page asks the handler for getUserLastOdds() instead,
        // so the two pages can differ.
        side.odds->setText(trMarkup("CHAMPION_C_OLD_ODDS_#0", rules::oddsText(user.odds)));
        // The test for a positive winner matters: in an undecided fight with winner 0, a place
        // with the id 0 would otherwise count as won.
        side.won->setVisible(fight.winnerId > 0 && fight.winnerId == user.playerId);
        side.lost->setVisible(fight.winnerId > 0 && fight.winnerId != user.playerId);
        showStake(*side.amount, user.bet, fight.winnerId, user.playerId, user.odds, "CHAMPION_MYBET_GROUP_C_BET_#0",
                  "CHAMPION_MYBET_GROUP_C_BET_WIN_#0", "CHAMPION_MYBET_GROUP_C_BET_LOSE_#0");
    }
    // Until a winner is recorded the button stays in view but disabled, with a caption that says
    // so.
    m_BtnDetail->setText(tr(fight.winnerId < 1 ? "CHAMPION_MYBET_ITEM_C_COMING_SOON" : "CHAMPION_MYBET_ITEM_C_DETAIL"));
    m_BtnDetail->setEnabled(fight.winnerId > 0);
}

void PanelChampionMyBetItem::onBtnDetailkClicked() {
    if (const WQXFightRecord* fight = champion().getMyBet(m_fightId))
        showFightReplays(*fight);
}

bool PanelChampionMyBetUserItem::postAttachedFromXml() {
    m_PicRankIcon = bind<Picture>("m_PicRankIcon");
    m_LblAmount = bind<RichLabel>("m_LblAmount");
    m_LblOdds = bind<RichLabel>("m_LblOdds");
    m_LblLevel = bind<RichLabel>("m_LblLevel");
    m_LblPower = bind<RichLabel>("m_LblPower");
    m_LblName = bind<RichLabel>("m_LblName");
    m_BtnBet = bindButton("m_BtnBet", &PanelChampionMyBetUserItem::onBtnBetClicked);
    // m_userId is read at the press, so a row that was refilled for another player asks for that
    // player's cards.
    bindButton("m_BtnDeck", [this] { champion().requestGetCardGroup(m_userId); });
    m_PicHead = bind<PictureCard>("m_PicHead");
    return true;
}

// The place counts from 1 in the order of the handler's players. A championId below 1 means that
// the final is not decided.
void PanelChampionMyBetUserItem::setupUi(const WQXUserInfo& user, int place, int64_t championId) {
    m_userId = user.playerId;
    m_PicHead->setHeroInfo(user.heroId, GameDefine::CARD_SIZE::Small);
    m_LblName->setText(StringUtilEx::formatSystemFont(user.name, true));
    m_LblLevel->setText(trMarkup("CHAMPION_C_LEVEL_#0", user.level));
    m_LblPower->setText(trMarkup("CHAMPION_C_POWER_#0", user.power));
    m_LblOdds->setText(trMarkup("CHAMPION_C_ODDS_#0", rules::oddsText(user.odds)));
    // Bets on the champion close as soon as either sign appears: a known champion, or a round past
    // the first.
    m_BtnBet->setVisible(championId < 1 && champion().getStageRound() <= 1);
    // The champion takes the part of the winner and this row's player that of the side, so once
    // the final is decided, stakes on everybody else turn into losses.
    showStake(*m_LblAmount, user.bet, championId, user.playerId, user.odds, "CHAMPION_GROUP_DETAIL_C_AMOUNT_#0",
              "CHAMPION_GROUP_DETAIL_C_AMOUNT_WIN_#0", "CHAMPION_GROUP_DETAIL_C_AMOUNT_LOSE_#0");
    // Only the champion and the runner-up have a place icon.
    const bool hasIcon = place <= kIconPlaces && championId > 0;
    m_PicRankIcon->setVisible(hasIcon);
    // The cast gives null if the widget is not a Picture, and the icon is then left as it is. The
    // hasIcon test also means that pieceOf() is not asked for a place beyond 2.
    auto* icon = dynamic_cast<Picture*>(m_PicRankIcon);
    if (hasIcon && icon)
        icon->setPieceInfo(RankMedal::pieceOf(place));
}

void PanelChampionMyBetUserItem::onBtnBetClicked() {
    if (!FunctionLockConfig::getInstance()->checkFunctionLock(E_FUNCTION_ID::TournamentBets).empty()) {
        alert(tr("CHAMPION_ERROR_RES_C_NO_LEVEL_BET"));
        return;
    }
    MsgBoxChampionBet& box = *MsgBoxChampionBet::getInstance();
    // Only the player is passed, without a fight, unlike the call on the fight's detail page: this
    // stake is on the champion.
    box.setupUi(m_userId);
    box.showModal();
}

bool PanelChampionMyBet::postAttachedFromXml() {
    m_fights.bind(*this, "m_PanelMyBet/m_ListMyBet/m_PanelMyBetItem");
    m_players.bind(*this, "m_PanelChampion/m_ListChampion/m_PanelChampionMyBetUserItem");
    // Each list keeps its header first, and a shorter record gives up the lines just below it.
    m_fights.shrinkFromFront();
    m_players.shrinkFromFront();
    m_ListMyBet = bind("m_PanelMyBet/m_ListMyBet");
    m_ListChampion = bind("m_PanelChampion/m_ListChampion");
    m_PicEmpty = bind("m_PanelMyBet/m_PicEmpty");
    m_PicEmpty->setVisible(false);
    // The order of both arrays has to match TAB_FIGHTS and TAB_CHAMPION. The loop fills m_headers
    // by position, while the claim buttons and updateUi() pick a header by its tab, so a swap
    // would show one tab's reward above the other's list.
    const std::array<std::string, 2> lists{"m_PanelMyBet/m_ListMyBet/m_PanelTop",
                                           "m_PanelChampion/m_ListChampion/m_PanelTop"};
    const std::array<std::string, 2> tabs{"m_TabBar/m_BtnMyBet/m_PicMark", "m_TabBar/m_BtnChampion/m_PicMark"};
    for (size_t index = 0; index < m_headers.size(); ++index) {
        Header& header = m_headers[index];
        header.reward = bind<RichLabel>(lists[index] + "/m_LblReward");
        header.claim = bind<Button>(lists[index] + "/m_BtnClaim");
        header.glow = bind<Sprite>(lists[index] + "/m_BtnClaim/m_Sprite");
        header.mark = bind<PictureMarking>(tabs[index]);
    }
    // The two rewards are claimed by separate requests, so taking one leaves the other header's
    // button to its own pending amount.
    m_headers[TAB_FIGHTS].claim->registerEvent(ButtonEvent::BUTTON_CLICKED, this,
                                               [] { champion().requestBetReward(); });
    m_headers[TAB_CHAMPION].claim->registerEvent(ButtonEvent::BUTTON_CLICKED, this,
                                                 [] { champion().requestGetBetChampionReward(); });
    bindButton("m_BtnClose", [] {
        if (auto* screen = ScreenMgr::getInstance()->getScreen<ScreenChampion>())
            screen->setMyBetVisible(false);
    });
    m_BtnRefresh = bindButton<ButtonCD>("m_BtnRefresh", &PanelChampionMyBet::onBtnRefreshClicked);
    m_LbTotallReward = bind<RichLabel>("m_LbTotallReward");
    m_TabBar = bind<TabBar>("m_TabBar");
    m_TabBar->registerEvent(TabBarEvent::TAB_CHANGED, this, &PanelChampionMyBet::updateTotals);
    return true;
}

void PanelChampionMyBet::enter() {
    m_heard.clear();
    m_heard.listen(champion(),
                   {ChampionEvent::CHAMPION_DIVISION_UPDATE, ChampionEvent::CHAMPION_MY_BET_UPDATE,
                    ChampionEvent::CHAMPION_PLAYER_UPDATE, ChampionEvent::CHAMPION_SUMMARY},
                   &PanelChampionMyBet::onDataUpdate);
}

void PanelChampionMyBet::leave() {
    m_heard.clear();
}

void PanelChampionMyBet::onDataUpdate() {
    // The sign-up and the audition have no bets: the lists keep what they showed.
    if (champion().isStage(HandlerChampion::STAGE_SIGN_UP) || champion().isStage(HandlerChampion::STAGE_AUDITION))
        return;
    updateUi();
}

void PanelChampionMyBet::setupUi(int tab) {
    // The tab is chosen before painting, because updateTotals() reads it back from the tab bar.
    // updateUi() is called directly, so opening the page paints even in the stages in which
    // onDataUpdate() does nothing.
    m_TabBar->selectTab(tab);
    updateUi();
    // Each opening starts at the top of both lists.
    m_ListMyBet->setScrollPosition(0, 0, 0);
    m_ListChampion->setScrollPosition(0, 0, 0);
}

void PanelChampionMyBet::updateUi() {
    const std::vector<WQXFightRecord>& bets = champion().getMyBets();
    m_PicEmpty->setVisible(bets.empty());
    m_fights.show(bets, &PanelChampionMyBetItem::setupUi);
    const WQXFightRecord* final = champion().getFightReport(HandlerChampion::DIV_FINALS, HandlerChampion::GROUP_FINAL);
    // The champion is the winner of the final. Without a record of that fight the id is 0, which
    // the rows take as undecided.
    const int64_t championId = final ? final->winnerId : 0;
    const std::vector<WQXUserInfo>& players = champion().getPlayers();
    // The number of rows is fitted first, since the loop needs one for each player. players[0]
    // gets place 1 and so an icon once the champion is known; players[2] gets place 3 and none.
    m_players.fit(players.size());
    for (size_t index = 0; index < players.size(); ++index)
        m_players[index].setupUi(players[index], static_cast<int>(index) + 1, championId);
    updateTotals();
    showHeader(m_headers[TAB_FIGHTS], "CHAMPION_MYBET_C_MYBET_REWARD_#0", champion().getPendingBetReward());
    showHeader(m_headers[TAB_CHAMPION], "CHAMPION_MYBET_C_CHAMPION_REWARD_#0",
               champion().getPendingChampionBetReward());
}

void PanelChampionMyBet::updateTotals() {
    // Reached from updateUi() and from a change of tab. The source of the numbers and the text's
    // key switch together, so the caption fits the totals it holds.
    const bool fights = m_TabBar->getCurrentTab() == TAB_FIGHTS;
    const rules::Totals totals = fights ? champion().getTotalMyBet() : champion().getTotalChampionBet();
    m_LbTotallReward->setText(
        trMarkup(fights ? "CHAMPION_MYBET_GROUP_C_REWARD_#0_#1" : "CHAMPION_MYBET_CHAMPION_C_REWARD_#0_#1",
                 totals.stake, totals.winnings));
}

void PanelChampionMyBet::showHeader(const Header& header, std::string_view key, int32_t pending) {
    // One amount drives the whole header. At 0 the text still shows the 0, the claim button is
    // disabled, and glow and mark are off; at 300 the button works and the mark counts 1, as it
    // tells that something waits, not how much.
    header.reward->setText(trMarkup(key, pending));
    header.claim->setEnabled(pending > 0);
    header.glow->setVisible(pending > 0);
    header.glow->start(Sprite::kLoopsOfFile);
    header.mark->setCount(pending > 0 ? 1 : 0);
}

void PanelChampionMyBet::onBtnRefreshClicked() {
    // Only the open tab's data is asked for. Both tabs share the one button and its cooldown, so
    // refreshing one tab holds back a refresh of the other as well.
    if (m_TabBar->getCurrentTab() == TAB_FIGHTS)
        champion().requestGetMyBet();
    else
        champion().requestGetAllPlayer();
    m_BtnRefresh->setupCD(kRefreshSeconds, true);
}

} // namespace qf
