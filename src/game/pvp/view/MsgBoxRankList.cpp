/*
 * Shows the ladder's top players in a scrolling list, together with the player's own rank. Opening
 * the box sends two requests, and the answers come back as one kind of event whose rankType
 * decides which part is redrawn. The list keeps its own copy of the entries and fills a row when
 * the scroll control hands it an index. A row remembers the player it was last filled with, for
 * the click on the portrait.
 */
#include "game/pvp/view/MsgBoxRankList.h"

#include "base/Translate.h"
#include "game/cards/view/PictureCard.h"
#include "game/common/model/MonsterNameConfig.h"
#include "game/common/view/RankMedal.h"
#include "game/pvp/model/HandlerPvp.h"
#include "game/role/view/MsgBoxPlayerInfo.h"
#include "gui/controls/Button.h"
#include "gui/controls/Picture.h"
#include "gui/controls/RichLabel.h"
#include "gui/layout/UiParser.h"

namespace qf {

bool PanelRankItem::postAttachedFromXml() {
    m_PicRankIcon = bind<Picture>("m_PicRankIcon");
    m_LblRank = bind<RichLabel>("m_LblRank");
    m_PicHead = bind<PictureCard>("m_PicHead");
    // The click reads m_playerId when it happens, not when it is registered, so a row that has
    // been filled again opens the profile of the player it shows now.
    m_PicHead->registerEvent(WindowEvent::WINDOW_CLICKED, this, [this] {
        MsgBoxPlayerInfo::getInstance()->setupId(m_playerId, MsgBoxPlayerInfo::VIEW_BY_LADDER)->showModal();
    });
    m_LblName = bind<RichLabel>("m_LblName");
    m_LblLevel = bind<RichLabel>("m_LblLevel");
    m_LblWinRate = bind<RichLabel>("m_LblWinRate");
    m_LblPower = bind<RichLabel>("m_LblPower");
    m_LblTotalBattle = bind<RichLabel>("m_LblTotalBattle");
    return true;
}

// Writes every label and picture anew, because the same row can be handed another index later; a
// field left out here would keep the previous player's value.
void PanelRankItem::setupUi(const ChallengeUserRankInfo& entry) {
    m_playerId = entry.playerId;
    RankMedal::showUpToLastMedal(entry.rank, *m_PicRankIcon, *m_LblRank);
    m_PicHead->setHeroInfo(entry.heroDefId, GameDefine::CARD_SIZE::Small);
    const std::string name = MonsterNameConfig::getInstance()->getShownName(entry.name.str());
    m_LblName->setText(name);
    m_LblName->setTip(name);
    m_LblLevel->setText(trMarkup("PVP_RANK_LIST_ITEM_LEVEL_#0", entry.level));
    m_LblPower->setText(trMarkup("PVP_RANK_LIST_ITEM_POWER_#0", entry.power));
    m_LblWinRate->setText(trMarkup("PVP_RANK_LIST_ITEM_WIN_RATE_#0", entry.winRate));
    m_LblTotalBattle->setText(trMarkup("PVP_RANK_LIST_ITEM_TOTAL_BATTLE_#0", entry.battleCount));
}

// The entries are copied, so the rows do not depend on the handler's vector staying unchanged. The
// item count is set only if the list has a child, since cloneChild needs the first one as its
// sample.
void RankFastList::addDataList(const std::vector<ChallengeUserRankInfo>& entries) {
    m_entries = entries;
    if (getChildCount() > 0)
        setItemCount(static_cast<int32_t>(m_entries.size()));
}

bool RankFastList::onChildrenDataChanged(int index, IWindow* item) {
    if (!item)
        return false;
    // With 50 entries, index 49 is filled and index 50 hides its row. A valid index has to show
    // the row again, as it may have been hidden earlier.
    if (index < 0 || index >= static_cast<int>(m_entries.size())) {
        item->setVisible(false);
        return false;
    }
    item->setVisible(true);
    auto* row = dynamic_cast<PanelRankItem*>(item);
    if (row)
        row->setupUi(m_entries[static_cast<size_t>(index)]);
    // True only if the row was really filled; an item of another type stays visible but reports
    // false.
    return row != nullptr;
}

std::unique_ptr<IWindow> RankFastList::cloneChild() {
    // A missing first child, or one of another type, makes the cast null, and no row is cloned.
    const auto* sample = dynamic_cast<PanelRankItem*>(getChildByIndex(0));
    return sample ? cloneWindow(*sample) : nullptr;
}

bool MsgBoxRankList::postAttachedFromXml() {
    bindButton("m_BtnClose", &MsgBoxRankList::closeModal);
    m_RankFastList = bind<RankFastList>("m_RankFastList");
    m_LblMyRank = bind<RichLabel>("m_PanelRank/m_LblMyRank");
    m_handlerEvents.listen(*HandlerPvp::getInstance(), HandlerPvpEvent::PVP_RANKING_LIST_UPDATE,
                           &MsgBoxRankList::onRankListUpdate);
    return true;
}

void MsgBoxRankList::onShow() {
    // Nothing is drawn here: earlier contents stay until the answers come. Their order does not
    // matter, as each updates its own part.
    HandlerPvp::getInstance()->requestRankList(HandlerPvp::RANK_TYPE_TOP);
    HandlerPvp::getInstance()->requestRankList(HandlerPvp::RANK_TYPE_SELF);
}

void MsgBoxRankList::onRankListUpdate(const HandlerPvpEvent& event) {
    const HandlerPvp& pvp = *HandlerPvp::getInstance();
    if (event.rankType == HandlerPvp::RANK_TYPE_SELF)
        m_LblMyRank->setInt(pvp.getRank(HandlerPvp::RANK_TYPE_SELF));
    else if (event.rankType == HandlerPvp::RANK_TYPE_TOP)
        m_RankFastList->addDataList(pvp.getRankListByType(HandlerPvp::RANK_TYPE_TOP));
}

} // namespace qf
