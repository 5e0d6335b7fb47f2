/*
 * Fills the war's reward box: two tabs of rank bands and two tabs of claimable tiers, with a line
 * that counts down the time left. On opening, the box copies the reward tables from the war
 * handler and draws the first tab; later events redraw the current tab, and new configuration
 * renews the copies first. Rows take their tiers from these copies, but read claim states and
 * quest progress from the handler each time they are drawn. A claim goes out through the handler,
 * and the row changes only when an event brings the next redraw.
 */
#include "game/war/view/MsgBoxWarAward.h"

#include "base/StringBuilder.h"
#include "base/TimeUtil.h"
#include "base/Translate.h"
#include "game/common/view/Guards.h"
#include "game/war/model/HandlerWar.h"
#include "game/war/model/WarDataConfig.h"
#include "gui/controls/Button.h"
#include "gui/controls/Picture.h"
#include "gui/controls/ProgressBarH.h"
#include "gui/controls/RichLabel.h"
#include "gui/controls/TabBar.h"

#include <algorithm>

namespace qf {
namespace {

HandlerWar& war() {
    return *HandlerWar::getInstance();
}

// The two results of getAwardScoreStatus that showScoreTier tells apart. Any other value leaves
// the claim button visible but disabled.
constexpr int32_t kClaimed = 2;
constexpr int32_t kClaimable = 1;
/// A quest tier has no score to reach.
constexpr int32_t kNoScore = -1;

/// By tab: the description of the page.
constexpr std::string_view kDescriptions[] = {"WAR_AWARD_HONOR_RANK_DES", "WAR_AWARD_BUILD_RANK_DES",
                                              "WAR_AWARD_HONOR_AWARD_DES", "WAR_AWARD_TASK_AWARD_DES"};

} // namespace

void showWarRewards(RowList<ButtonReward>& buttons, const std::vector<BATTLE::Reward>& rewards) {
    buttons.show(rewards, [](ButtonReward& button, const BATTLE::Reward& reward) {
        button.setReward({.kind = ERewardItemType{reward.type}, .id = reward.id, .count = reward.count});
    });
}

bool PanelWarAwardRankItem::postAttachedFromXml() {
    bind<Picture>("m_PicVipMask/m_PicIcon");
    m_pLblRankZone = bind<RichLabel>("m_pLblRankZone");
    m_rewards.bind(*this, "m_LstReward/m_BtnReward_1");
    return true;
}

// A band of a single rank shows one number: first and last rank 1 give "1", while 4 and 10 give "4
// ~ 10". The category only chooses the wording around the range.
void PanelWarAwardRankItem::setupUi(const BATTLE::RankReward& tier, int category) {
    const std::string range = tier.firstRank == tier.lastRank ? formatText("#0", tier.firstRank)
                                                              : formatText("#0 ~ #1", tier.firstRank, tier.lastRank);
    m_pLblRankZone->setText(trMarkup(category == BATTLE::REWARD_EXPLOIT_RANK ? "WAR_AWARD_HONOR_RANK_ITEM_#0"
                                                                             : "WAR_AWARD_BUILD_RANK_ITEM_#0",
                                     range));
    showWarRewards(m_rewards, tier.rewards);
}

bool PanelWarGetAwardItem::postAttachedFromXml() {
    m_RLItemRank = bind<RichLabel>("m_RLItemRank");
    // The tag and category are read at the moment of the click, not when the button is bound, so a
    // row that has been filled again claims the tier it now shows.
    m_BtnClaim = bindButton(
        "m_BtnClaim", [this] { war().requestBattleGetReward(getTag(), BATTLE::REWARD_CATEGORY_DEF{m_category}); });
    bind<RichLabel>("m_BtnClaim/m_LblBtn")->setText(tr("WAR_AWARD_GET"));
    m_PicSelect = bind<Picture>("m_PicSelect");
    m_PicSelect->setVisible(false);
    m_Panel_Exp = bind("m_Panel_Exp");
    m_Panel_Exp->setVisible(false);
    m_PreViewBarHExp = bind<ProgressBarH>("m_Panel_Exp/m_PreViewBarHExp");
    m_ProgressBarHExp = bind<ProgressBarH>("m_Panel_Exp/m_ProgressBarHExp");
    m_LblPercent = bind<RichLabel>("m_Panel_Exp/m_LblPercent");
    m_RLItemDes = bind<RichLabel>("m_Panel_Exp/m_RLItemDes");
    m_PicIcon_1 = bind<Picture>("m_PicVipMask/m_PicIcon_1");
    m_PicIcon_2 = bind<Picture>("m_PicVipMask/m_PicIcon_2");
    m_rewards.bind(*this, "m_LstReward/m_BtnReward_1");
    return true;
}

// The tag must be set before showScoreTier or showQuest runs, since both look up their state by
// it. The tick and the claim button are reset first because showQuest changes them only for a
// quest already taken; a row that showed a claimed tier before would otherwise keep its tick.
void PanelWarGetAwardItem::setupUi(const BATTLE::ScoreReward& tier, int category) {
    m_category = category;
    m_scoreNeeded = tier.score;
    setTag(tier.awardId);
    m_PicSelect->setVisible(false);
    m_BtnClaim->setVisible(true);
    if (category == BATTLE::REWARD_SCORE)
        showScoreTier();
    else
        showQuest();
    showWarRewards(m_rewards, tier.rewards);
}

// Score and quest tiers share the same rows, so this method and showQuest each set the panel, the
// rank text and both icons explicitly, undoing what the other left.
void PanelWarGetAwardItem::showScoreTier() {
    m_Panel_Exp->setVisible(false);
    m_RLItemRank->setVisible(true);
    m_PicIcon_1->setVisible(true);
    m_PicIcon_2->setVisible(false);
    m_RLItemRank->setText(trMarkup("WAR_AWARD_HONOR_AWARD_ITEM_DES_#0", m_scoreNeeded));
    const int32_t status = war().getAwardScoreStatus(getTag());
    m_PicSelect->setVisible(status == kClaimed);
    m_BtnClaim->setVisible(status != kClaimed);
    m_BtnClaim->setEnabled(status == kClaimable);
}

void PanelWarGetAwardItem::showQuest() {
    m_RLItemRank->setVisible(false);
    m_Panel_Exp->setVisible(true);
    m_PicIcon_1->setVisible(false);
    m_PicIcon_2->setVisible(true);
    const BATTLE::QuestTask& quest = *war().getQuestTaskByID(getTag());
    const int32_t target = HandlerWar::questTarget(quest);
    // The progress field doubles as the claimed mark: at kQuestTaken it is no amount to display,
    // so the bars are filled from the target instead and the figures are hidden.
    if (quest.progress == HandlerWar::kQuestTaken) {
        m_PreViewBarHExp->setProgress(target, 0, target);
        m_ProgressBarHExp->setProgress(target, 0, target);
        m_PicSelect->setVisible(true);
        m_BtnClaim->setVisible(false);
        m_LblPercent->setVisible(false);
    } else {
        m_LblPercent->setVisible(true);
        m_LblPercent->setText(formatText("#0/#1", quest.progress, target));
        // Only the bars are capped. Progress 12 with a target of 10 fills them to 10, while the
        // text still reads "12/10".
        const int32_t shown = std::min(quest.progress, target);
        m_PreViewBarHExp->setProgress(shown, 0, target);
        m_ProgressBarHExp->setProgress(shown, 0, target);
        m_BtnClaim->setEnabled(HandlerWar::isQuestClaimable(quest));
    }
    if (const WarDataConfig::QuestInfo* info = WarDataConfig::getInstance()->getWarTastInfoById(getTag()))
        m_RLItemDes->setText(info->description);
}

bool MsgBoxWarAward::postAttachedFromXml() {
    bindButton("m_BtnReturn", &MsgBoxWarAward::closeModal);
    m_TabBar = bind<TabBar>("m_PanelMgr/m_TabBar");
    // The ids are listed in the order of WAR_TABS, whose values showTab passes to selectTab and
    // compares with the tab it is given.
    for (std::string_view id : {"m_TabHonorRank", "m_TabBuildRank", "m_TabHonorAward", "m_TabBuildAward"})
        m_TabBar->bind(id);
    m_TabBar->registerEvent(TabBarEvent::TAB_CHANGED, this, [this] { showTab(m_TabBar->getCurrentTab()); });
    m_PanelHonorRank = bind("m_PanelMgr/m_PanelHonorRank");
    m_PanelHonorAward = bind("m_PanelMgr/m_PanelHonorAward");
    m_RLRankDes = bind<RichLabel>("m_PanelMgr/m_PanelHonorRank/m_PanelInfo/m_RLRankDes");
    m_rankItems.bind(*this, "m_PanelMgr/m_PanelHonorRank/m_ListHonorRank/m_ItemTemplate");
    m_RLAwardDes = bind<RichLabel>("m_PanelMgr/m_PanelHonorAward/m_PanelInfo/m_RLAwardDes");
    m_RLAwardTime = bind<RichLabel>("m_PanelMgr/m_PanelHonorAward/m_RLAwardTime");
    m_awardItems.bind(*this, "m_PanelMgr/m_PanelHonorAward/m_ListHonorAward/m_ItemTemplate");
    return true;
}

void MsgBoxWarAward::onShow() {
    Subscriptions& shown = whileShown();
    // Both events leave the copied tables alone. Drawing the current tab again is enough, because
    // each claimable row asks the handler afresh for its state.
    shown.listen(war(), {HandlerWarEvent::WAR_AWARD_GET_REWARD, HandlerWarEvent::WAR_AWARD_UPDATE_PASV},
                 [this] { showTab(m_tab); });
    // New configuration makes the copies stale, so they are taken again before the redraw.
    shown.listen(war(), HandlerWarEvent::WAR_AWARD_CONFIG_INFO, [this] {
        initData();
        showTab(m_tab);
    });
    // Every second while shown, the first a second after the opening: a restart that takes the box off the screen
    // stops it too.
    m_countdown = everySecond({this, [this] {
                                   if (isShowing())
                                       reloadDataCD();
                                   else
                                       m_countdown = {};
                               }});
    // The copies must be taken before the tab is shown, because updateUi builds its rows from them
    // and not from the handler.
    initData();
    showTab(TAB_HONOR_RANK);
}

void MsgBoxWarAward::onClose() {
    m_countdown = {};
}

void MsgBoxWarAward::initData() {
    m_scoreRewards = war().m_scoreRewards;
    m_questRewards = war().m_questRewards;
    m_exploitRanks = war().getRankRewardData(BATTLE::REWARD_EXPLOIT_RANK);
    m_constructionRanks = war().getRankRewardData(BATTLE::REWARD_CONSTRUCTION_RANK);
}

// Stores the tab before updateUi, which reads m_tab. The two rank tabs share one description label
// and the two award tabs the other, so the text is set again on each call.
void MsgBoxWarAward::showTab(int tab) {
    m_tab = tab;
    m_TabBar->selectTab(tab);
    updateUi();
    if (tab >= 0 && tab < std::ssize(kDescriptions)) {
        RichLabel* label = tab <= TAB_BUILD_RANK ? m_RLRankDes : m_RLAwardDes;
        label->setText(tr(kDescriptions[static_cast<size_t>(tab)]));
    }
}

void MsgBoxWarAward::updateUi() {
    const bool isRankTab = m_tab == TAB_HONOR_RANK || m_tab == TAB_BUILD_RANK;
    m_PanelHonorRank->setVisible(isRankTab);
    m_PanelHonorAward->setVisible(!isRankTab);
    switch (m_tab) {
    case TAB_HONOR_RANK:
    case TAB_BUILD_RANK: {
        const auto& tiers = m_tab == TAB_HONOR_RANK ? m_exploitRanks : m_constructionRanks;
        // The tab number serves as the reward category here: TAB_HONOR_RANK and
        // REWARD_EXPLOIT_RANK are both 0, TAB_BUILD_RANK and REWARD_CONSTRUCTION_RANK both 1.
        // Renumbering either enum would give the bands the wrong wording.
        m_rankItems.show(
            tiers, [this](PanelWarAwardRankItem& item, const BATTLE::RankReward& tier) { item.setupUi(tier, m_tab); });
        break;
    }
    case TAB_HONOR_AWARD:
        m_awardItems.show(m_scoreRewards, [](PanelWarGetAwardItem& item, const BATTLE::ScoreReward& tier) {
            item.setupUi(tier, BATTLE::REWARD_SCORE);
        });
        break;
    case TAB_TASK_AWARD: {
        // Quests are recast as score tiers so that one row type serves both tabs. The quest's id
        // travels as awardId and becomes the row's tag, by which showQuest finds the progress and
        // description and the button sends its claim.
        std::vector<BATTLE::ScoreReward> quests;
        for (const BATTLE::QuestReward& quest : m_questRewards)
            quests.push_back({.awardId = quest.questTask, .score = kNoScore, .rewards = quest.rewards});
        m_awardItems.show(quests, [](PanelWarGetAwardItem& item, const BATTLE::ScoreReward& tier) {
            item.setupUi(tier, BATTLE::REWARD_QUEST);
        });
        break;
    }
    default: break;
    }
}

void MsgBoxWarAward::reloadDataCD() {
    // Once the time has run out the line stays at zero: -5 is shown as 0.
    const int64_t left = std::max<int64_t>(war().getTimeRemaining(), 0);
    m_RLAwardTime->setText(trMarkup("WAR_AWARD_HONOR_AWARD_TIME_#0", TimeUtil::getTimeDurationStringDHM(left, false)));
}

} // namespace qf
