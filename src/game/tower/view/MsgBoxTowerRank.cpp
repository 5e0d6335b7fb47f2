/*
 * Shows two tower rankings on two tabs, with a countdown to the end of the battle. Showing the box
 * or changing the tab only sends a request; the rows are drawn when a TOWER_RANK_LIST event
 * arrives. Both the request and the drawing pick the ranking from the tab selected at that moment.
 * Countdown events refresh the time while the box is shown, and the end of the tower closes it.
 */
#include "game/tower/view/MsgBoxTowerRank.h"

#include "base/TimeUtil.h"
#include "base/Translate.h"
#include "game/cards/view/PictureCard.h"
#include "game/common/model/StringUtilEx.h"
#include "game/common/view/RankMedal.h"
#include "game/role/model/HandlerRole.h"
#include "game/role/view/MsgBoxPlayerInfo.h"
#include "game/tower/model/HandlerTower.h"
#include "gui/controls/Button.h"
#include "gui/controls/List.h"
#include "gui/controls/Picture.h"
#include "gui/controls/RichLabel.h"
#include "gui/controls/TabBar.h"

#include <algorithm>

namespace qf {
namespace {

using TowerEvent = HandlerTowerEvent;

HandlerTower& tower() {
    return *HandlerTower::getInstance();
}

int64_t ownId() {
    return HandlerRole::getInstance()->getPlayerId();
}

} // namespace

bool TowerRankItem::postAttachedFromXml() {
    m_PicRankIcon = bind<Picture>("m_PicRankIcon");
    m_LblRank = bind<RichLabel>("m_LblRank");
    m_PicHead = bind<PictureCard>("m_PicHead");
    m_PicHead->registerEvent(WindowEvent::WINDOW_CLICKED, this, &TowerRankItem::onBtnHeadClicked);
    m_LblName = bind<RichLabel>("m_LblName");
    m_LblLevel = bind<RichLabel>("m_LblLevel");
    m_LblPower = bind<RichLabel>("m_LblPower");
    m_LblScore = bind<RichLabel>("m_LblScore");
    m_PicBg = bind<Picture>("m_PicBg");
    return true;
}

void TowerRankItem::setupUi(const TowerUserRankInfo& entry) {
    m_playerId = entry.playerId;
    RankMedal::showUpToLastMedal(entry.rank, *m_PicRankIcon, *m_LblRank);
    // The background picture marks the player's own row.
    m_PicBg->setVisible(entry.playerId == ownId());
    m_LblName->setText(StringUtilEx::formatSystemFont(entry.name.str()));
    m_LblLevel->setText(trMarkup("TOWER_RANK_ITEM_C_LVL", entry.level));
    m_LblPower->setText(trMarkup("TOWER_RANK_ITEM_C_POWER", entry.power));
    m_LblScore->setText(trMarkup("TOWER_RANK_ITEM_C_SCORE", entry.score));
    m_PicHead->setHeroInfo(entry.heroId, GameDefine::CARD_SIZE::Small);
}

void TowerRankItem::onBtnHeadClicked() {
    // Zero is the id of a row that has not been filled yet. The player's own head opens nothing
    // either.
    if (m_playerId == 0 || m_playerId == ownId())
        return;
    MsgBoxPlayerInfo::getInstance()->setupId(m_playerId, MsgBoxPlayerInfo::VIEW_TOWER_RANK)->showModal();
}

bool MsgBoxTowerRank::postAttachedFromXml() {
    bindButton("m_BtnClose", &MsgBoxTowerRank::closeModal);
    m_LblCD = bind<RichLabel>("m_LblCD");
    m_TbrGroup = bind<TabBar>("m_TbrGroup");
    m_handlerEvents.listen(*m_TbrGroup, TabBarEvent::TAB_CHANGED, &MsgBoxTowerRank::requestCurrentTab);
    m_LblRank = bind<RichLabel>("m_Panel0/m_PanelRank/m_LblRank");
    m_ListRank0 = bind<List>("m_Panel0/m_ListRank0");
    m_ListRank1 = bind<List>("m_Panel1/m_ListRank1");
    m_rows0.bind(*this, "m_Panel0/m_ListRank0/m_ItemTemplate");
    m_rows1.bind(*this, "m_Panel1/m_ListRank1/m_ItemTemplate");
    m_rows0.shrinkFromFront();
    m_rows1.shrinkFromFront();
    // The lists are emptied only after the rows are bound, because the item templates are looked
    // up by a path that leads through these lists.
    m_ListRank0->removeAllChildren();
    m_ListRank1->removeAllChildren();
    // The rows follow every ranking that comes, shown or not.
    m_handlerEvents.listen(tower(), TowerEvent::TOWER_RANK_LIST, &MsgBoxTowerRank::onDataUpdate);
    return true;
}

void MsgBoxTowerRank::onShow() {
    whileShown().listen(tower(), {TowerEvent::TOWER_COUNT_DOWN, TowerEvent::TOWER_END}, &MsgBoxTowerRank::onDataUpdate);
    // A countdown event is made by hand so that the time is drawn at once by the same branch that
    // serves real events, without waiting for the next one.
    HandlerTowerEvent countDown;
    countDown.setOrigin(TowerEvent::TOWER_COUNT_DOWN, tower().getDispatcherId());
    onDataUpdate(countDown);
    requestCurrentTab();
}

bool MsgBoxTowerRank::isFirstTab() const {
    return m_TbrGroup->getCurrentTab() == 0;
}

void MsgBoxTowerRank::requestCurrentTab() {
    tower().requestTowerRankList(isFirstTab() ? HandlerTower::RANK_TYPE_CURRENT : HandlerTower::RANK_TYPE_OTHER);
}

void MsgBoxTowerRank::onDataUpdate(const HandlerTowerEvent& event) {
    if (event.is(TowerEvent::TOWER_COUNT_DOWN)) {
        const int64_t left = tower().getLeftBattleTime();
        m_LblCD->setText(
            trMarkup("TOWER_RANK_C_BATTLE_CD", TimeUtil::getLeftTimeFormatAuto(left, {.ceilHours = true})));
        // With no time left the label is hidden, so the text just set for zero or less is not
        // seen.
        m_LblCD->setVisible(left > 0);
    } else if (event.is(TowerEvent::TOWER_END)) {
        closeModal();
    } else if (event.is(TowerEvent::TOWER_RANK_LIST)) {
        setupUi();
    }
}

float MsgBoxTowerRank::scrollTarget(float rowTop, float listHeight, float contentHeight) {
    // The upper limit is applied first and zero last. A row at 900 in a list 400 high with 1000 of
    // content gives 600, the last full view. With 300 of content the limit is -100, and the outer
    // max turns it into 0.
    return std::max(std::min(rowTop, contentHeight - listHeight), 0.0F);
}

// The ranking is read from the handler, not from the event, so an answer for the other tab just
// redraws the selected one from what is held for it.
void MsgBoxTowerRank::setupUi() {
    const bool isFirst = isFirstTab();
    const auto& entries =
        tower().getRankList(isFirst ? HandlerTower::RANK_TYPE_CURRENT : HandlerTower::RANK_TYPE_OTHER);
    RowList<TowerRankItem>& rows = isFirst ? m_rows0 : m_rows1;
    List& list = isFirst ? *m_ListRank0 : *m_ListRank1;
    rows.show(entries, &TowerRankItem::setupUi);
    // The second ranking has no label for the player's own place and keeps its scroll position.
    if (!isFirst)
        return;
    // Stays 0 when the player is not among the entries, which puts the list at its top.
    float ownTop = 0;
    for (size_t i = 0; i < entries.size(); ++i) {
        if (entries[i].playerId == ownId())
            ownTop = static_cast<float>(i) * rows.getSample().getHeight();
    }
    // The rank comes from the handler and not from the search above, so the label does not depend
    // on the player being among the entries.
    const int32_t rank = tower().getRank();
    m_LblRank->setText(rank == HandlerTower::kNotRanked ? tr("TOWER_RANK_ITEM_C_NO_RANK")
                                                        : trMarkup("TOWER_RANK_ITEM_C_RANK", rank));
    list.setScrollPosition(0, scrollTarget(ownTop, list.getHeight(), list.getContentSize().y), 0);
}

} // namespace qf
