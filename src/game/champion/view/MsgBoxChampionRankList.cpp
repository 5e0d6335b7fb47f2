/*
 * Runs a modal box with three ranking tabs and keeps it in step with the tournament handler.
 * Choosing a tab stores its reward type in m_rewardType and sends the matching request. The
 * answers come back as handler events, which redraw the player's own standing first and then a
 * list. That stored type is the state the methods share: it picks the request, the labels of the
 * own standing, the reward shown and the kind of claim sent. The update methods write straight
 * through the bound pointers, so postAttachedFromXml has to run before any of them.
 */
#include "game/champion/view/MsgBoxChampionRankList.h"

#include "base/Saturating.h"
#include "base/TimeUtil.h"
#include "base/Translate.h"
#include "game/cards/view/ButtonReward.h"
#include "game/champion/model/ChampionConfig.h"
#include "game/champion/model/HandlerChampion.h"
#include "game/champion/view/ChampionRankLists.h"
#include "game/champion/view/MsgBoxChampionScoreBuffInfo.h"
#include "game/common/view/PictureMarking.h"
#include "gui/animation/Sprite.h"
#include "gui/controls/Button.h"
#include "gui/controls/Picture.h"
#include "gui/controls/RichLabel.h"
#include "gui/controls/TabBar.h"
#include "net/HandlerHeartbeat.h"

#include <algorithm>

namespace qf {
namespace {

using ChampionEvent = HandlerChampionEvent;
using Stage = HandlerChampion::E_WQX_STAGE;

/// Room between the own points and the score buff that follows them.
constexpr float kScoreBuffGap = 20;

HandlerChampion& champion() {
    return *HandlerChampion::getInstance();
}

// These four tables are read by the same tab index, so their order must match the Tab enum: entry
// 1 of each belongs to TAB_BET_RANK. A new tab needs an entry in all four as well as a higher
// TAB_COUNT.
constexpr const char* kTabIds[] = {"m_TabBar/m_BtnIndividual", "m_TabBar/m_BtnAllServer", "m_TabBar/m_BtnRankAward"};
constexpr const char* kMarkIds[] = {"m_PicMarkRank", "m_PicMarkBetRank", "m_PicMarkBetAward"};
constexpr const char* kPageIds[] = {"m_Panelindividual", "m_PanelFullservice", "m_PanelRankAward"};
// Turns a tab into the reward type that the handler understands. onTabChanged stores the chosen
// one, while updateSelfRank walks all of them for the marks.
constexpr int32_t kTabRewardTypes[] = {HandlerChampion::REWARD_FINAL_RANK, HandlerChampion::REWARD_BET_RANK,
                                       HandlerChampion::REWARD_SCORE};

} // namespace

bool MsgBoxChampionRankList::postAttachedFromXml() {
    bindButton("m_BtnClose", &MsgBoxChampionRankList::closeModal);
    bindButton("m_BtnRefresh", &MsgBoxChampionRankList::onBtnRefreshClicked);
    m_TabBar = bind<TabBar>("m_TabBar");
    // Tab 0, for instance, binds its mark at "m_TabBar/m_BtnIndividual/m_PicMarkRank" and its
    // empty picture at "m_Panelindividual/m_PicEmpty".
    for (int tab = 0; tab < TAB_COUNT; ++tab) {
        const auto place = static_cast<size_t>(tab);
        m_marks[place] = bind<PictureMarking>(std::string(kTabIds[tab]) + "/" + kMarkIds[tab]);
        m_marks[place]->setCount(0);
        m_empty[place] = bind<Picture>(std::string(kPageIds[tab]) + "/m_PicEmpty");
    }
    m_ChampionRankFastList = bind<ChampionRankFastList>("m_Panelindividual/m_ChampionRankFastList");
    m_ChampBetRankFastList = bind<ChampBetRankFastList>("m_PanelFullservice/m_ChampBetRankFastList");
    m_ChampionBetRankAwardList = bind<ChampionBetRankAwardList>("m_PanelRankAward/m_ChampionBetRankAwardList");
    m_PanelRankPoints = bind("m_PanelRankAward/m_PanelRankPoints");
    m_LbMyPoints = bind<RichLabel>("m_PanelRankAward/m_PanelRankPoints/m_LbMyPoints");
    m_PanelSelf = bind("m_PanelSelf");
    m_LblSelfAllRank = bind<RichLabel>("m_PanelSelf/m_LblSelfAllRank");
    m_LblSelfRank = bind<RichLabel>("m_PanelSelf/m_LblSelfRank");
    m_LblSelfPoint = bind<RichLabel>("m_PanelSelf/m_LblSelfPoint");
    m_LblScoreBuff = bind<RichLabel>("m_PanelSelf/m_LblScoreBuff");
    m_rewards.bind(bind<ButtonReward>("m_PanelSelf/m_BtnSelfReward"), ChampionRewardStrip::Side::Left);
    m_BtnGetAward = bindButton("m_PanelSelf/m_BtnGetAward", &MsgBoxChampionRankList::onBtnGetAwardClicked);
    m_SpriteEffect = bind<Sprite>("m_PanelSelf/m_SpriteEffect");
    m_LbCD = bind<RichLabel>("m_PanelSelf/m_LbCD");

    m_TabBar->registerEvent(TabBarEvent::TAB_CHANGED, this, &MsgBoxChampionRankList::onTabChanged);
    m_LblScoreBuff->registerEvent(WindowEvent::WINDOW_CLICKED, this, &MsgBoxChampionRankList::onScoreBuffClicked);
    // No claim is offered until updateSelfRank has worked out whether there is one.
    m_BtnGetAward->setVisible(false);
    m_SpriteEffect->setVisible(false);
    m_SpriteEffect->stop();

    // The box listens for its whole life, so that it is up to date whenever it shows.
    HandlerChampion& handler = champion();
    // Builds a listener that refreshes the own standing and then one list. The member pointer is
    // captured by value because the listener runs long after this call has returned.
    const auto redraw = [this](void (MsgBoxChampionRankList::*list)()) {
        return [this, list] {
            updateSelfRank();
            (this->*list)();
        };
    };
    // Both events lead to the same redraw, so the order in which the two answers arrive does not
    // matter.
    for (const auto& name : {ChampionEvent::CHAMPION_RANK_REWARD_CFG, ChampionEvent::CHAMPION_FINAL_RANK_LIST})
        handler.registerEvent(name, this, redraw(&MsgBoxChampionRankList::updateRankList));
    handler.registerEvent(ChampionEvent::CHAMPION_SIGNAL_REWARD_CFG, this,
                          redraw(&MsgBoxChampionRankList::updateSignalRewardList));
    handler.registerEvent(ChampionEvent::CHAMPION_BET_RANGE_LIST, this,
                          redraw(&MsgBoxChampionRankList::updateBetRankList));
    // A claimed reward comes through here too: the own standing is redrawn for whichever tab is
    // chosen, which brings the claim button up to date, although the list redrawn with it is the
    // one of the score steps.
    for (const auto& name : {ChampionEvent::CHAMPION_BET_SIGNAL_RANGE_LIST, ChampionEvent::CHAMPION_GET_REWARD})
        handler.registerEvent(name, this, redraw(&MsgBoxChampionRankList::updateBetSignalRewardList));
    return true;
}

void MsgBoxChampionRankList::onGameReset() {
    // The chosen tab stays. The rows read the tournament, which the reset forgets: none show until its answers come
    // again.
    m_ChampionRankFastList->addDataList(0);
    m_ChampBetRankFastList->addDataList(0);
    m_ChampionBetRankAwardList->addDataList(0);
    // Each picture stays up until its own tab's update finds rows to show.
    for (Picture* empty : m_empty)
        empty->setVisible(true);
}

// Draws no list itself; the listeners do that when answers arrive. Only the countdown is driven
// from here, by a tick that runs while the box is shown.
void MsgBoxChampionRankList::onShow() {
    champion().requestRangeInitList(0);
    tickWhileShown({this, &MsgBoxChampionRankList::reloadDataCD});
}

void MsgBoxChampionRankList::onTabChanged() {
    // The clamp keeps the index inside kTabRewardTypes: -1 becomes 0 and 3 becomes 2.
    const int tab = std::clamp(m_TabBar->getCurrentTab(), 0, TAB_COUNT - 1);
    // Must be set before the refresh below, which picks its request by this type.
    m_rewardType = kTabRewardTypes[tab];
    onBtnRefreshClicked();
}

// Also serves as the second half of a tab change. Any type other than the final rank and the score
// asks for the bet ranking.
void MsgBoxChampionRankList::onBtnRefreshClicked() {
    if (m_rewardType == HandlerChampion::REWARD_FINAL_RANK)
        champion().requestGetFinalRangeReq();
    else if (m_rewardType == HandlerChampion::REWARD_SCORE)
        champion().requestGetFinalRangeAwardReq();
    else
        champion().requestBetRangeListReq();
    // The own standing is redrawn at once from what the handler already holds; the list waits for
    // the answer.
    updateSelfRank();
}

// Only sends the claim. The kind depends on the grade as well as the tab, because the special
// grade has a reward row of its own. The button changes when the handler reports
// CHAMPION_GET_REWARD.
void MsgBoxChampionRankList::onBtnGetAwardClicked() {
    champion().requestGetRewardReq(ChampionRules::rankClaimKind(m_rewardType, champion().getMyRankGrade()));
}

void MsgBoxChampionRankList::onScoreBuffClicked() {
    MsgBoxChampionScoreBuffInfo::getInstance()->showModal();
}

void MsgBoxChampionRankList::reloadDataCD() {
    // Measured against the server's time. Once the end has passed the difference is negative and
    // is held at zero: an end of 100 at time 130 gives -30, shown as a duration of 0.
    const int64_t left = saturatingSub(champion().getEndTime(), HandlerHeartbeat::getInstance()->getServerTime());
    m_LbCD->setText(trMarkup("CHAMPION_RANK_CD_#0", TimeUtil::getTimeDurationStringHMS(std::max<int64_t>(left, 0))));
}

// Switches the labels to those of the chosen reward type, fills them, and returns the reward row
// that updateSelfRank needs for the strip and the claim. The blocked flag affects only the text of
// the final rank; the returned row does not depend on it.
WQXReward MsgBoxChampionRankList::showOwnStanding(bool blocked) {
    HandlerChampion& handler = champion();
    const bool finalRank = m_rewardType == HandlerChampion::REWARD_FINAL_RANK;
    const bool betRank = m_rewardType == HandlerChampion::REWARD_BET_RANK;
    // The score tab swaps the whole self panel for the points panel. The reward strip and the
    // claim button lie under m_PanelSelf, so they belong to the two ranking tabs.
    m_PanelSelf->setVisible(finalRank || betRank);
    m_PanelRankPoints->setVisible(!finalRank && !betRank);
    m_LblSelfAllRank->setVisible(finalRank);
    m_LblSelfRank->setVisible(betRank);
    m_LblSelfPoint->setVisible(betRank);
    m_LblScoreBuff->setVisible(betRank);
    if (finalRank) {
        const int32_t grade = handler.getMyRankGrade();
        const WQXReward gradeRow = handler.getChampionAwardItemData(HandlerChampion::REWARD_FINAL_RANK, grade);
        std::string place;
        // Grade -1 means no rank. A grade below the special one is shown by the last place it
        // covers, not by its own number: grade 3 with a rankTo of 8 reads "8". The special grade
        // and anything above it get a text instead of a number.
        if (grade == -1 || blocked)
            place = tr("CHAMPION_RANK_RANG_NO");
        else if (grade < HandlerChampion::kSpecialGrade)
            place = std::to_string(gradeRow.rankTo);
        else
            place = tr("CHAMPION_RANK_RANG_ADD_AWARD");
        m_LblSelfAllRank->setText(trMarkup("CHAMPION_RANK_#0", place));
        // Only the special grade itself takes its reward from row 0 of REWARD_SPECIAL; every other
        // grade returns the row looked up above.
        return grade == HandlerChampion::kSpecialGrade
                   ? handler.getChampionAwardItemData(HandlerChampion::REWARD_SPECIAL, 0)
                   : gradeRow;
    }
    if (betRank) {
        m_LblSelfPoint->setText(trMarkup("CHAMPION_RANK_SELF_POINT_#0", handler.getMyBetScore()));
        const int32_t rank = handler.getMyBetRank();
        // Both ends count as ranked. Rank 0, or one past kRewardedBetRanks, shows the text for no
        // rank.
        const bool ranked = rank >= 1 && rank <= HandlerChampion::kRewardedBetRanks;
        m_LblSelfRank->setText(ranked ? trMarkup("CHAMPION_RANK_SELF_#0", rank)
                                      : trMarkup("CHAMPION_RANK_SELF_#0", tr("CHAMPION_RANK_RANG_NO")));
        // Null stands for no buff at this number of won rounds and is shown as zero percent.
        const ChampionConfig::ScoreBuffDef* buff = ChampionConfig::getInstance()->getScoreBuff(handler.getWinRounds());
        m_LblScoreBuff->setText(formatText("#0%+", ChampionRules::percentText(buff ? buff->percent : 0)));
        // The buff is placed after the points text is set, since its x depends on how wide that
        // text turned out: a label at x 100 with text 60 wide puts the buff at 100 + 60 + 20 =
        // 180. The z is copied so that both stay on one line.
        Vector3 position = m_LblScoreBuff->getPosition();
        position.x = m_LblSelfPoint->getPosition().x + m_LblSelfPoint->getTextSize().x + kScoreBuffGap;
        position.z = m_LblSelfPoint->getPosition().z;
        m_LblScoreBuff->setPosition(position);
        return handler.getChampionAwardItemData(HandlerChampion::REWARD_BET_RANK, rank);
    }
    updateMyRankPoints();
    return handler.getChampionAwardItemData(HandlerChampion::REWARD_SCORE, 0);
}

// Redraws everything except the lists. The own standing has to come before the strip and the claim
// because it yields the reward that both work from. During sign-up and audition there is no result
// yet, so no claim is offered.
void MsgBoxChampionRankList::updateSelfRank() {
    HandlerChampion& handler = champion();
    const int32_t have = handler.isHaveAward(m_rewardType);
    const bool blocked = handler.isStage(Stage::STAGE_SIGN_UP) || handler.isStage(Stage::STAGE_AUDITION);
    // All three marks are refreshed, not just the chosen tab's, so that rewards waiting behind the
    // other tabs show as well.
    for (int tab = 0; tab < TAB_COUNT; ++tab)
        m_marks[static_cast<size_t>(tab)]->setCount(handler.getCanGetAwardCount(kTabRewardTypes[tab]));
    const WQXReward earned = showOwnStanding(blocked);
    // The value is more than a yes or no: the strip is told of any nonzero one, but the claim
    // below needs exactly 1.
    m_rewards.show(earned, !blocked && have != 0);
    // A standing that earns nothing gets no button, even if the handler reports an award.
    const bool claimShown = !blocked && have == 1 && !earned.rewards.empty();
    showClaim(claimShown);
}

// Tells two states apart: whether a claim is shown at all, and whether it can still be made. A
// claim that is shown but cannot be made leaves a disabled button with the "have received"
// caption.
void MsgBoxChampionRankList::showClaim(bool shown) {
    m_BtnGetAward->setVisible(shown);
    m_SpriteEffect->setVisible(shown);
    m_LbCD->setVisible(shown);
    const bool claimable = shown && champion().isCanGetAwardState(m_rewardType);
    if (shown) {
        m_BtnGetAward->setEnabled(claimable);
        m_BtnGetAward->setText(tr(claimable ? "CHAMPION_RANK_RECEIVE" : "CHAMPION_RANK_HAVE_RECEIVE"));
    }
    // Replaces the visibility set above, so the effect shows only while the reward can be claimed.
    m_SpriteEffect->setVisible(claimable);
    if (claimable)
        m_SpriteEffect->start(Sprite::kLoopsOfFile);
    else
        m_SpriteEffect->stop();
}

void MsgBoxChampionRankList::updateMyRankPoints() {
    m_LbMyPoints->setText(trMarkup("CHAMPION_RANK_SELF_POINT_#0", champion().getMyBetScore()));
}

// The rows are the grades of the reward table, not players. With none, the list is hidden and
// keeps its old rows under the empty picture.
void MsgBoxChampionRankList::updateRankList() {
    const int32_t count = champion().getChampionAwardCountByType(HandlerChampion::REWARD_FINAL_RANK);
    m_empty[TAB_FINAL_RANK]->setVisible(count <= 0);
    m_ChampionRankFastList->setVisible(count > 0);
    if (count > 0)
        m_ChampionRankFastList->addDataList(count);
}

void MsgBoxChampionRankList::updateBetRankList() {
    int32_t count = champion().getBetRangeListCount();
    // With nobody ranked yet, the list is as long as the bet reward table: 0 ranked and a maximum
    // of 50 gives 50 rows. The empty picture therefore shows only if the table has no rows either.
    if (count == 0)
        count = champion().getChampionBetAwardMaxCount();
    m_ChampBetRankFastList->setVisible(true);
    m_ChampBetRankFastList->addDataList(count);
    m_empty[TAB_BET_RANK]->setVisible(count <= 0);
}

// Only sets the number of rows; the list's visibility and the empty picture are left to
// updateBetSignalRewardList.
void MsgBoxChampionRankList::updateSignalRewardList() {
    m_ChampionBetRankAwardList->addDataList(champion().getChampionAwardCountByType(HandlerChampion::REWARD_SCORE));
}

void MsgBoxChampionRankList::updateBetSignalRewardList() {
    const int32_t count = champion().getChampionAwardCountByType(HandlerChampion::REWARD_SCORE);
    m_empty[TAB_SCORE_STEPS]->setVisible(count <= 0);
    m_ChampionBetRankAwardList->setVisible(count > 0);
    if (count > 0)
        m_ChampionBetRankAwardList->addDataList(count);
}

} // namespace qf
