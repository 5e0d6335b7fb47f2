/*
 * Shows war rankings in a scrolling list, one ranking for each tab. The tab number doubles as the
 * rank type and travels as a tag: showTab sets it on the list, the list copies it to each row, and
 * the row picks its figures by it. Opening the box or changing the tab requests a new list and
 * draws the one HandlerWar already has; the answer redraws the current tab.
 */
#include "game/war/view/MsgBoxWarRank.h"

#include "base/Translate.h"
#include "game/cards/view/PictureCard.h"
#include "game/common/model/MonsterNameConfig.h"
#include "game/common/view/RankMedal.h"
#include "game/war/model/HandlerWar.h"
#include "gui/controls/Button.h"
#include "gui/controls/Picture.h"
#include "gui/controls/RichLabel.h"
#include "gui/controls/TabBar.h"

namespace qf {
namespace {

HandlerWar& war() {
    return *HandlerWar::getInstance();
}

} // namespace

bool PanelWarRankItem::postAttachedFromXml() {
    m_PicRankIcon = bind<Picture>("m_PicRankIcon");
    m_LblRank = bind<RichLabel>("m_LblRank");
    m_PicHead = bind<PictureCard>("m_PicHead");
    m_LblName = bind<RichLabel>("m_LblName");
    m_LblLevel = bind<RichLabel>("m_LblLevel");
    m_RLMaxPower = bind<RichLabel>("m_RLMaxPower");
    m_RLHighest = bind<RichLabel>("m_RLHighest");
    m_RLBuilder = bind<RichLabel>("m_RLBuilder");
    return true;
}

void PanelWarRankItem::setupUi(const BATTLE::RankInfo& row) {
    m_heroId = row.heroId;
    // The tag must be set before this call, as onChildrenDataChanged does.
    const bool isExploit = getTag() == BATTLE::RANK_TYPE_EXPLOIT;
    m_RLMaxPower->setVisible(isExploit);
    m_RLHighest->setVisible(isExploit);
    m_RLBuilder->setVisible(!isExploit);
    if (isExploit) {
        m_RLMaxPower->setText(trMarkup("WAR_RANK_ITEM_MAX_FORCE_#0", row.maxForce));
        m_RLHighest->setText(trMarkup("WAR_RANK_ITEM_MAX_POWER_#0", row.score));
    } else {
        m_RLBuilder->setText(trMarkup("WAR_RANK_ITEM_BUILD_#0", row.score));
    }
    RankMedal::showUpToLastMedal(row.rank, *m_PicRankIcon, *m_LblRank);
    m_PicHead->setHeroInfo(row.heroId, GameDefine::CARD_SIZE::Small);
    const std::string name = MonsterNameConfig::getInstance()->getShownName(row.name.str());
    m_LblName->setText(name);
    m_LblName->setTip(name);
    m_LblLevel->setText(trMarkup("PVP_RANK_LIST_ITEM_LEVEL_#0", row.level));
}

void WarRankFastList::addDataList(const std::vector<BATTLE::RankInfo>& rows) {
    // A copy of its own, so that rows scrolled in later do not depend on the handler's list.
    m_rows = rows;
    // Without a child there is no sample for cloneChild, so the count is not set.
    if (getChildCount() > 0)
        setItemCount(static_cast<int32_t>(m_rows.size()));
}

bool WarRankFastList::onChildrenDataChanged(int index, IWindow* item) {
    if (!item)
        return false;
    // A row window without data is hidden, so it cannot show an old player: with 5 rows, index 5
    // is already outside.
    if (index < 0 || index >= std::ssize(m_rows)) {
        item->setVisible(false);
        return false;
    }
    auto* row = dynamic_cast<PanelWarRankItem*>(item);
    if (!row)
        return false;
    row->setVisible(true);
    row->setTag(getTag());
    row->setupUi(m_rows[static_cast<size_t>(index)]);
    return true;
}

// Gives null when the first child is not a PanelWarRankItem.
std::unique_ptr<IWindow> WarRankFastList::cloneChild() {
    const auto* sample = dynamic_cast<PanelWarRankItem*>(getChildByIndex(0));
    return sample ? cloneWindow(*sample) : nullptr;
}

bool MsgBoxWarRank::postAttachedFromXml() {
    m_TabBar = bind<TabBar>("m_TabBar");
    bind("m_TabBar/m_TB_Exploits");
    bind("m_TabBar/m_TB_Constru");
    m_TabBar->registerEvent(TabBarEvent::TAB_CHANGED, this, &MsgBoxWarRank::onTabChanged);
    bindButton("m_BtnClose", &MsgBoxWarRank::closeModal);
    m_RankFastList = bind<WarRankFastList>("m_RankFastList");
    return true;
}

void MsgBoxWarRank::onShow() {
    whileShown().listen(war(), HandlerWarEvent::WAR_AWARD_RANK_LIST, &MsgBoxWarRank::onRankDataUpdate);
    war().requestBattleRankList(BATTLE::RANK_TYPE_TOKEN{m_tab});
    showTab(m_tab);
}

void MsgBoxWarRank::onTabChanged() {
    const int tab = m_TabBar->getCurrentTab();
    war().requestBattleRankList(BATTLE::RANK_TYPE_TOKEN{tab});
    showTab(tab);
}

void MsgBoxWarRank::showTab(int tab) {
    m_tab = tab;
    m_TabBar->selectTab(tab);
    // Without a list of its own the tab keeps the rows on show.
    if (const std::vector<BATTLE::RankInfo>* rows = war().getRankListData(tab)) {
        // The tag changes only together with the rows and before them, since filling a row reads
        // it. Rows kept from another tab thus keep the tag that fits their figures.
        m_RankFastList->setTag(tab);
        m_RankFastList->addDataList(*rows);
    }
}

// Does not look at which list arrived: the current tab is drawn again if the handler has a list
// for it.
void MsgBoxWarRank::onRankDataUpdate() {
    if (war().getRankListData(m_tab))
        showTab(m_tab);
}

} // namespace qf
