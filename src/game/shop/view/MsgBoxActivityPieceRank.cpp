/*
 * Keeps the ranking list in step with HandlerLootPiece. Showing the box or tapping refresh only
 * sends a query; the rows change when the handler raises its rank event, which runs
 * updateRankList.
 */
#include "game/shop/view/MsgBoxActivityPieceRank.h"

#include "game/common/view/ButtonCD.h"
#include "game/shop/view/AcitvityPieceFastList.h"

namespace qf {

bool MsgBoxActivityPieceRank::postAttachedFromXml() {
    bindButton("m_Panel/m_BtnClose", &MsgBoxActivityPieceRank::closeModal);
    m_RankFastList = bind<AcitvityPieceFastList>("m_Panel/m_RankFastList");
    m_PanelRankTip = bind<Panel>("m_Panel/m_PanelRankTip");
    m_BtnRefresh = bindButton<ButtonCD>("m_Panel/m_BtnRefresh", &MsgBoxActivityPieceRank::onBtnRefreshClicked);
    m_handlerEvents.listen(*HandlerLootPiece::getInstance(), HandlerLootPieceEvent::LOOT_PIECE_ACITVITY_RANK,
                           &MsgBoxActivityPieceRank::updateRankList);
    // Draws what the handler holds now, since the first answer is still to come.
    updateRankList();
    return true;
}

void MsgBoxActivityPieceRank::onShow() {
    HandlerLootPiece::getInstance()->queryPieceActivifyRandk();
}

void MsgBoxActivityPieceRank::onBtnRefreshClicked() {
    HandlerLootPiece::getInstance()->queryPieceActivifyRandk();
    // The cooldown starts with the tap, not with the answer, and opening the box does not start
    // it.
    m_BtnRefresh->setupCD(kRefreshSeconds, false);
}

void MsgBoxActivityPieceRank::updateRankList() {
    const auto& ranking = HandlerLootPiece::getInstance()->getRanking();
    m_RankFastList->addDataList(ranking);
    m_PanelRankTip->setVisible(ranking.empty());
}

} // namespace qf
