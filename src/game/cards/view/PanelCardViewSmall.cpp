/*
 * Shows a page of card types that a caller fills through setupUi, which also brings the page to
 * the front. The list reports clicks on its heads, which open the card's box, and the card handler
 * reports changes, which refresh the list's children. Both registrations live in m_handlerEvents
 * and end with the panel.
 */
#include "game/cards/view/PanelCardViewSmall.h"

#include "game/cards/model/HandlerCardsInfo.h"
#include "game/cards/view/ButtonCards.h"
#include "game/cards/view/CardFastList.h"
#include "game/cards/view/MsgBoxCardView.h"
#include "game/common/view/ScreenMgr.h"

namespace qf {

PanelCardViewSmall* PanelCardViewSmall::getInstance() {
    auto* screen = ScreenMgr::getInstance()->getScreen<ScreenCardViewSmall>();
    return screen ? &screen->panel() : nullptr;
}

bool PanelCardViewSmall::postAttachedFromXml() {
    m_lblTitle = bind<RichLabel>("m_lblTitle");
    m_lblTip = bind<RichLabel>("m_lblTip");
    bindButton("m_BtnReturn", [] { ScreenMgr::getInstance()->popScreen(); });
    m_CardGridList = bind<CardsInfoList>("m_CardGridList");
    m_handlerEvents.listen(*m_CardGridList, FastListEvent::BUTTON_CLICKED,
                           &PanelCardViewSmall::onBtnCardHeadItemClicked);
    return true;
}

bool PanelCardViewSmall::initialize() {
    m_handlerEvents.listen(*HandlerCardsInfo::getInstance(), HandlerCardsInfoEvent::CARDS_INFO_UPDATE,
                           &PanelCardViewSmall::onMsgCardsInfoUpdate);
    return true;
}

// The texts and the list are set before the screen is pushed, so the page comes up with its new
// content and not with that of the last caller.
void PanelCardViewSmall::setupUi(const std::vector<int>& typeIds, std::string_view title, std::string_view tip,
                                 uint32_t flags) {
    m_lblTitle->setText(title);
    m_lblTip->setText(tip);
    m_CardGridList->addChildList(typeIds, {.flags = flags});
    ScreenMgr::getInstance()->pushScreen(ScreenId::CardViewSmall);
}

void PanelCardViewSmall::onBtnCardHeadItemClicked(const FastListEvent& event) {
    // A click whose item is not a card head is ignored.
    if (const auto* head = event.getItem<ButtonCardHeadEx>())
        MsgBoxCardView::open(head->getCardData());
}

void PanelCardViewSmall::onMsgCardsInfoUpdate() {
    m_CardGridList->updateChildrenData();
}

} // namespace qf
