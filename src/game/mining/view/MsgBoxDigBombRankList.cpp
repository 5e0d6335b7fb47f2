/*
 * Shows the dig rooms' final ranking with the player's own place, the reward tiers and the button
 * that claims the reward. Opening the box subscribes to the handler's events, asks the server for
 * fresh data and draws what is already held; each answer then comes back through `onDataUpdate`. A
 * tick renews the countdowns and the claim button, which change with time alone. The rows and the
 * box keep no copy of the ranking, which stays with `HandlerDigBomb`.
 */
#include "game/mining/view/MsgBoxDigBombRankList.h"

#include "base/Saturating.h"
#include "base/TimeUtil.h"
#include "base/Translate.h"
#include "game/cards/view/ButtonReward.h"
#include "game/cards/view/PictureCard.h"
#include "game/common/model/StringUtilEx.h"
#include "game/common/view/RankMedal.h"
#include "game/mining/model/HandlerDigBomb.h"
#include "game/role/model/HandlerRole.h"
#include "gui/controls/Button.h"
#include "gui/controls/List.h"
#include "gui/controls/Picture.h"
#include "gui/controls/RichLabel.h"
#include "gui/controls/TabBar.h"
#include "net/HandlerHeartbeat.h"

namespace qf {
namespace {

using DigEvent = HandlerDigBombEvent;

constexpr const char* kOwnRowStyle = "ngs_formal_icon_a235";
constexpr const char* kRowStyle = "ngs_formal_panel_a063";
constexpr int kRankingTab = 0;

HandlerDigBomb& digs() {
    return *HandlerDigBomb::getInstance();
}

std::string duration(int64_t seconds) {
    return TimeUtil::getTimeDurationString(seconds, false);
}

/// The text of a page's time: before the reward period, after its end, or during it.
std::string periodText(std::string_view before, std::string_view over, std::string_view during) {
    const int64_t now = HandlerHeartbeat::getInstance()->getServerTime();
    // The reward period includes its start and excludes its end. With award time 1000 and end
    // 1600, 400 gives `before` with 600 seconds, 1000 gives `during` with 600 seconds, and 1600
    // gives `over`, which takes no duration.
    if (now < digs().m_nAwardTime)
        return tr(before, duration(saturatingSub(digs().m_nAwardTime, now)));
    if (now >= digs().m_nEndTime)
        return tr(over);
    return tr(during, duration(saturatingSub(digs().m_nEndTime, now)));
}

} // namespace

bool PanelDigBombRankSelfItem::postAttachedFromXml() {
    m_PicBg = bind<Picture>("m_PicBg");
    m_PicRankIcon = bind<Picture>("m_PicRankIcon");
    m_LblRank = bind<RichLabel>("m_LblRank");
    m_LblName = bind<RichLabel>("m_LblName");
    m_PicHead = bind<PictureCard>("m_PicHead");
    m_LblScore = bind<RichLabel>("m_LblScore");
    return true;
}

void PanelDigBombRankSelfItem::setupUi(const WQXUserBetScoreInfo& entry) {
    m_LblName->setText(StringUtilEx::formatSystemFont(entry.name.str()));
    m_PicHead->setHeroInfo(entry.heroId, GameDefine::CARD_SIZE::Small);
    // A medal for every place up to the third, 0 and below among them; the number is set either way.
    const bool isMedal = entry.rank <= RankMedal::kMedalPlaces;
    m_PicRankIcon->setVisible(isMedal);
    m_LblRank->setVisible(!isMedal);
    m_LblRank->setInt(entry.rank);
    if (isMedal)
        m_PicRankIcon->setPieceInfo(RankMedal::pieceOf(entry.rank));
    m_LblScore->setText(formatText("X#0", entry.score));
    // The style is set in both cases, so a row filled again for another player loses the
    // highlight.
    m_PicBg->setBgStyle(entry.playerId == HandlerRole::getInstance()->getPlayerId() ? kOwnRowStyle : kRowStyle);
}

bool PanelDigBombRankRewardItem::postAttachedFromXml() {
    m_LblRank = bind<RichLabel>("m_LblRank");
    m_rewards.bind(*this, "m_List/m_Reward0");
    return true;
}

void PanelDigBombRankRewardItem::setupUi(const WQXReward& tier) {
    // A tier for a single place shows one number: 1 to 1 gives "1", while 4 to 10 gives "4~10".
    const std::string span = tier.rankFrom == tier.rankTo ? formatText("#0", tier.rankFrom)
                                                          : formatText("#0~#1", tier.rankFrom, tier.rankTo);
    m_LblRank->setText(trMarkup("DIG_BOMB_RANK_REWARD_ITEM_C_RANK_#0", span));
    // The number of buttons has to match the tier before the loop indexes them.
    m_rewards.fit(tier.rewards.size());
    for (size_t i = 0; i < tier.rewards.size(); ++i) {
        const RewardItem& reward = tier.rewards[i];
        ButtonReward& button = m_rewards[i];
        button.setData({.type = reward.kind, .count = reward.count, .id = reward.id});
        // Rewards stand in one row from left to right: the first at `kRewardX`, the third two
        // steps further.
        button.setPosition(static_cast<float>(i) * kRewardStep + kRewardX, kRewardY, 0);
    }
}

bool MsgBoxDigBombRankList::postAttachedFromXml() {
    bindButton("m_BtnClose", &MsgBoxDigBombRankList::closeModal);
    m_TabBar = bind<TabBar>("m_TabBar");
    m_TabBar->registerEvent(TabBarEvent::TAB_CHANGED, this, &MsgBoxDigBombRankList::onTabChanged);
    m_ListReward = bind<List>("m_Panel1/m_ListReward");
    m_tiers.bind(*this, "m_Panel1/m_ListReward/m_PanelDigBombRankRewardItemTemplate");
    m_PicRankRewardEmpty = bind<Picture>("m_Panel1/m_PicRankRewardEmpty");
    m_LblRewardTime = bind<RichLabel>("m_Panel1/m_LblRewardTime");
    m_ListRank = bind<List>("m_Panel2/m_ListRank");
    m_players.bind(*this, "m_Panel2/m_ListRank/m_PanelDigBombRankSelfItem");
    m_PicRankSelfEmpty = bind<Picture>("m_Panel2/m_PicRankSelfEmpty");
    m_LblSelfTime = bind<RichLabel>("m_Panel2/m_LblSelfTime");
    m_BtnClaim = bindButton("m_Panel2/m_BtnClaim", [] { digs().requestBombGetReward(); });
    m_LblRankSelfTag = bind<RichLabel>("m_Panel2/m_PanelRankSelf/m_LblRankSelfTag");
    m_LblRankSelf = bind<RichLabel>("m_Panel2/m_PanelRankSelf/m_LblRankSelf");
    m_LblRankScore = bind<RichLabel>("m_Panel2/m_PanelRankScore/m_LblRankScore");
    // The lists are emptied only after the row templates have been bound, since the templates are
    // found by their paths inside these lists.
    m_ListReward->removeAllChildren();
    m_ListRank->removeAllChildren();
    m_PicRankRewardEmpty->setVisible(false);
    m_PicRankSelfEmpty->setVisible(false);
    return true;
}

void MsgBoxDigBombRankList::onShow() {
    tickWhileShown({this, &MsgBoxDigBombRankList::onCountDown});
    // Listening starts before the requests go out, so that no answer can be missed.
    whileShown().listen(digs(),
                        {DigEvent::DIG_BOMB_RANK_LIST, DigEvent::DIG_BOMB_GET_REWARD, DigEvent::DIG_BOMB_REWARD_CFG},
                        &MsgBoxDigBombRankList::onDataUpdate);
    digs().requestBombRankInfo();
    digs().requestBombRewardCfg();
    // Draws at once from what the handler holds. This is needed for the tiers above all: once they
    // are known, `requestBombRewardCfg` sends nothing and no answer would trigger the drawing.
    setupUi();
}

void MsgBoxDigBombRankList::setupUi() {
    const HandlerDigBomb& handler = digs();
    m_players.show(handler.m_lRankList, &PanelDigBombRankSelfItem::setupUi);
    m_PicRankSelfEmpty->setVisible(handler.m_lRankList.empty());
    const int32_t rank = handler.m_nMyRank;
    // Rank 1 has no line above it and an unranked player has no line to go to, so both leave the
    // scroll position alone. Rank 5 scrolls by three row heights, which puts rank 4 at the top;
    // rank 2 gives 0. The row height comes from the sample, which is asked for only when there are
    // rows.
    if (rank > 1 && !m_players.empty()) {
        // The line above the player's own is the first shown.
        m_ListRank->setScrollPosition(0, static_cast<float>(rank - 2) * m_players.getSample().getHeight(), 0);
        m_ListRank->requestLayout();
    }
    m_LblRankSelf->setVisible(rank > 0);
    m_LblRankSelf->setInt(rank);
    // Without a rank the number is hidden, and the tag itself says that the player is not placed.
    m_LblRankSelfTag->setText(
        rank > 0 ? tr("DIG_BOMB_RANK_SELF_C_TAG")
                 : formatText("#0#1", tr("DIG_BOMB_RANK_SELF_C_TAG"), tr("DIG_BOMB_RANK_SELF_C_MISS")));
    m_LblRankScore->setInt(handler.m_nMyScore);
    updateClaimButton();
    m_tiers.show(handler.m_lRewardCfg, &PanelDigBombRankRewardItem::setupUi);
    m_PicRankRewardEmpty->setVisible(handler.m_lRewardCfg.empty());
    // Fills the time texts now, so they do not stay blank or stale until the next tick.
    onCountDown();
}

// Any status but `Claimable` disables the button, and only `Claimed` changes its caption.
void MsgBoxDigBombRankList::updateClaimButton() {
    const int status = digs().GetRewardStatus();
    m_BtnClaim->setEnabled(status == HandlerDigBomb::Claimable);
    m_BtnClaim->setText(tr(status == HandlerDigBomb::Claimed ? "DIG_BOMB_RANK_SELF_C_BTN_CLAIM_DONE"
                                                             : "DIG_BOMB_RANK_SELF_C_BTN_CLAIM"));
}

void MsgBoxDigBombRankList::onCountDown() {
    // The claim status depends on the time as well as on messages: the button has to follow when
    // the reward period starts or ends, although no event announces it here.
    updateClaimButton();
    m_LblSelfTime->setText(periodText("DIG_BOMB_RANK_SELF_C_START_TIME_#0", "DIG_BOMB_RANK_SELF_C_TIME_OUT",
                                      "DIG_BOMB_RANK_SELF_C_TIME_#0"));
    m_LblRewardTime->setText(periodText("DIG_BOMB_RANK_REWARD_C_START_TIME_#0", "DIG_BOMB_RANK_REWARD_C_TIME_OUT",
                                        "DIG_BOMB_RANK_REWARD_C_TIME_#0"));
}

void MsgBoxDigBombRankList::onDataUpdate(const HandlerDigBombEvent& event) {
    // A claim changes neither the ranking nor the tiers. Stopping here also keeps the list where
    // the player scrolled it, since `setupUi` would move it back to the player's own place.
    if (event.is(DigEvent::DIG_BOMB_GET_REWARD))
        return updateClaimButton();
    setupUi();
}

void MsgBoxDigBombRankList::onTabChanged() {
    // Returning to this tab asks for the ranking again; the rows change only when the answer
    // raises `DIG_BOMB_RANK_LIST`.
    if (m_TabBar->getCurrentTab() == kRankingTab)
        digs().requestBombRankInfo();
}

} // namespace qf
