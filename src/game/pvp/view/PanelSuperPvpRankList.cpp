/*
 * Shows the peak arena's top players and the player's own place. Nothing is drawn until the
 * handler reports an updated list; then the own standing is written from the arena info and the
 * players are handed to the scrolling list. The list keeps its own copy, because its rows are
 * cloned and filled one at a time by index as they are needed, and a row can show several players
 * in turn. A row therefore remembers just the id of the player it shows now, for a tap on the
 * avatar.
 */
#include "game/pvp/view/PanelSuperPvpRankList.h"

#include "base/TimeUtil.h"
#include "base/Translate.h"
#include "game/cards/view/PictureCard.h"
#include "game/common/model/MonsterNameConfig.h"
#include "game/common/view/RankMedal.h"
#include "game/common/view/ScreenMgr.h"
#include "game/pvp/model/HandlerSuperPvp.h"
#include "game/pvp/model/PvpConfig.h"
#include "gui/controls/Button.h"
#include "gui/controls/Picture.h"
#include "gui/controls/RichLabel.h"
#include "gui/core/WindowEvent.h"
#include "gui/layout/UiParser.h"

namespace qf {
namespace {

HandlerSuperPvp& superPvp() {
    return *HandlerSuperPvp::getInstance();
}

} // namespace

// A row

bool PanelSuperPvpRankItem::postAttachedFromXml() {
    m_PicRankIcon = bind<Picture>("m_PicRankIcon");
    m_LblRank = bind<RichLabel>("m_LblRank");
    m_PicHead = bind<PictureCard>("m_PicHead");
    m_LblName = bind<RichLabel>("m_LblName");
    m_LblLevel = bind<RichLabel>("m_LblLevel");
    m_LblSuperPvpScore = bind<RichLabel>("m_LblSuperPvpScore");
    // The picture is not bound as a button, so its click is registered by hand; the handler reads
    // the id at the time of the click and thus fits the row's latest player.
    m_PicHead->registerEvent(WindowEvent::WINDOW_CLICKED, this, &PanelSuperPvpRankItem::onPicHeadClicked);
    return true;
}

void PanelSuperPvpRankItem::setupUi(const PeakArenaUserRankInfo& player) {
    m_playerId = player.playerId;
    RankMedal::showUpToLastMedal(player.rank, *m_PicRankIcon, *m_LblRank);
    m_PicHead->setHeroInfo(player.heroId, GameDefine::CARD_SIZE::Small);
    m_LblName->setText(MonsterNameConfig::getInstance()->getShownName(player.name.str()));
    m_LblLevel->setText(trMarkup("PVP_RANK_LIST_ITEM_LEVEL_#0", player.level));
    // Every tier tells its hourly score, nothing included; a recycled row keeps no score of the player it showed
    // before.
    const auto* tier = PvpConfig::getInstance()->getSuperPvpRewardByRank(player.rank);
    m_LblSuperPvpScore->setVisible(tier != nullptr);
    m_LblSuperPvpScore->setText(tier ? trMarkup("SUPER_PVP_SCORE_HOURE_#0", tier->score) : std::string());
}

void PanelSuperPvpRankItem::onPicHeadClicked() {
    superPvp().requestPlayerInfo(m_playerId);
}

// The list

void SuperPvpRankFastList::addDataList(const std::vector<PeakArenaUserRankInfo>& players) {
    // The new players replace the old ones; despite the name, nothing is appended.
    m_players = players;
    // Rows are cloned from the first child, so without one there is no sample and the count is
    // left alone.
    if (getChildCount() > 0)
        setItemCount(static_cast<int>(m_players.size()));
}

void SuperPvpRankFastList::removeAllChild() {
    // The players go first, so a row asked for while the count changes finds its index out of
    // range and hides itself.
    m_players.clear();
    setItemCount(0);
}

// Returns true only when a row was really filled. With 10 players the indexes 0 to 9 are filled,
// while index 10 hides its row, which could otherwise go on showing an earlier player.
bool SuperPvpRankFastList::onChildrenDataChanged(int index, IWindow* item) {
    if (!item)
        return false;
    if (index < 0 || static_cast<size_t>(index) >= m_players.size()) {
        item->setVisible(false);
        return false;
    }
    item->setVisible(true);
    auto* row = dynamic_cast<PanelSuperPvpRankItem*>(item);
    if (row)
        row->setupUi(m_players[static_cast<size_t>(index)]);
    return row != nullptr;
}

// Gives null when the first child is missing or is of another type, so the caller has to cope with
// getting no row.
std::unique_ptr<IWindow> SuperPvpRankFastList::cloneChild() {
    const auto* sample = dynamic_cast<PanelSuperPvpRankItem*>(getChildByIndex(0));
    return sample ? cloneWindow(*sample) : nullptr;
}

// The page

bool PanelSuperPvpRankList::postAttachedFromXml() {
    bindButton("m_BtnClose", [] { ScreenMgr::getInstance()->popScreen(); });
    m_ListRank = bind<SuperPvpRankFastList>("m_ListRank");
    m_LblRank = bind<RichLabel>("m_PanelRank/m_LblRank");
    m_LblMyRank = bind<RichLabel>("m_PanelRank/m_LblMyRank");
    m_LblSuperPvpScore = bind<RichLabel>("m_LblSuperPvpScore");
    m_handlerEvents.listen(superPvp(), HandlerSuperPvpEvent::SUPER_PVP_RANKLIST_UPDATE,
                           &PanelSuperPvpRankList::onRankListUpdate);
    return true;
}

void PanelSuperPvpRankList::onRankListUpdate() {
    updateSelfRank();
    updateRankList();
}

void PanelSuperPvpRankList::updateSelfRank() {
    const HandlerSuperPvp::SuperPvpInfo& info = superPvp().getSuperPvpInfo();
    // The number is hidden for a player without a rank, so the 0 written next is not seen and the
    // caption tells the state instead.
    m_LblMyRank->setVisible(info.rank > 0);
    m_LblMyRank->setInt(info.rank);
    m_LblRank->setText(tr(info.rank < 1 ? "SUPER_PVP_NO_RANK" : "PVP_RANK_MY_RANK"));
    m_LblSuperPvpScore->setText(trMarkup("SUPER_PVP_SCORE_HOURE_#0", info.scorePerHour));
}

void PanelSuperPvpRankList::updateRankList() {
    m_ListRank->addDataList(superPvp().getSuperPvpRankList());
}

} // namespace qf
