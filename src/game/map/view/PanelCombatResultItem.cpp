/*
 * Sends the player from a piece of advice to what it suggests, by raising NAVIGATE_TO with the
 * advice's kind. The explore variant also shows a recommended card and sends it along.
 */
#include "game/map/view/PanelCombatResultItem.h"

#include "base/Translate.h"
#include "game/cards/view/ButtonCards.h"
#include "game/cards/view/MsgBoxCardView.h"
#include "game/map/model/MapPassRecommendConfig.h"

namespace qf {

bool PanelCombatResultItem::postAttachedFromXml() {
    m_LblDesc = bind<RichLabel>("m_LblDesc");
    // The method is virtual, so this one binding reaches the override in PanelCombatResultExplore,
    // whose own postAttachedFromXml must therefore call this one.
    bindButton("m_BtnGo", &PanelCombatResultItem::dispatchNavigateEvent);
    return true;
}

void PanelCombatResultItem::dispatchNavigateEvent() {
    invokeEvent(PanelCombatResultItemEvent::NAVIGATE_TO, {.kind = m_kind});
}

bool PanelCombatResultExplore::postAttachedFromXml() {
    m_BtnCardPiece = bindButton<ButtonCardHeadPiece>("m_BtnCardPiece",
                                                     [this] { MsgBoxCardView::open(m_BtnCardPiece->getCardData()); });
    return PanelCombatResultItem::postAttachedFromXml();
}

// Both lookups come before any control is touched, so on false the card and text stay as they
// were.
bool PanelCombatResultExplore::setupUi(int32_t mapId, int32_t gateId, int32_t level) {
    const auto* advice = MapPassRecommendConfig::getInstance()->findMapPassRecommendInfo(mapId, gateId, level);
    CardData card;
    if (!advice || !card.initWithCardDefId(advice->Card))
        return false;
    m_BtnCardPiece->setCardData(card, GameDefine::CARD_SIZE::Small);
    m_LblDesc->setText(trMarkup("PANEL_COMBAT_RESULT_EXPLORE_RECOMMEND_#0", card.m_sDisplayName));
    return true;
}

void PanelCombatResultExplore::dispatchNavigateEvent() {
    invokeEvent(PanelCombatResultItemEvent::NAVIGATE_TO, {.kind = m_kind, .card = m_BtnCardPiece->getCardData()});
}

} // namespace qf
