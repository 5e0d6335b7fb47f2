#include "game/cards/view/PanelCardViewSmall.h"

#include "game/cards/model/HandlerCardsInfo.h"
#include "game/common/view/ScreenMgr.h"
#include "gui/controls/ScrollContainer.h"

namespace qf {

PanelCardViewSmall* PanelCardViewSmall::getInstance() {
    auto* screen = ScreenMgr::getInstance()->getScreen<ScreenCardViewSmall>();
    return screen ? &screen->panel() : nullptr;
}

bool PanelCardViewSmall::postAttachedFromXml() {
    m_lblTitle = bind<RichLabel>("m_lblTitle");
    m_lblTip = bind<RichLabel>("m_lblTip");
    bindButton("m_BtnReturn", [] { ScreenMgr::getInstance()->popScreen(); });
    // TODO(common): make m_CardGridList a CardsInfoList, which keeps only the heads in view
    m_heads.bind(*this, "m_CardGridList/m_BtnCardHead", [this](ButtonCardHeadEx& head) {
        head.registerEvent(ButtonEvent::BUTTON_CLICKED, this, &PanelCardViewSmall::onBtnCardHeadItemClicked);
    });
    return true;
}

bool PanelCardViewSmall::initialize() {
    HandlerCardsInfo::getInstance()->registerEvent(HandlerCardsInfoEvent::CARDS_INFO_UPDATE, this,
                                                   &PanelCardViewSmall::onMsgCardsInfoUpdate);
    return true;
}

void PanelCardViewSmall::setupUi(const std::vector<int>& typeIds, std::string_view title, std::string_view tip,
                                 uint32_t flags) {
    m_lblTitle->setText(title);
    m_lblTip->setText(tip);
    m_heads.clear();
    for (const int typeId : typeIds) {
        if (CardData card; card.initWithCardType(typeId, 0))
            m_heads.append().setCardData(card, GameDefine::CARD_SIZE::Small, flags);
    }
    bind<ScrollContainer>("m_CardGridList")->setScrollPosition(0, 0, 0);
    ScreenMgr::getInstance()->pushScreen(ScreenId::CardViewSmall);
}

void PanelCardViewSmall::onBtnCardHeadItemClicked(const ButtonEvent& /*event*/) {
    // TODO(cards): show the sender's card in MsgBoxCardView (mode 0x20, page 0, CardDisplay::Usual)
}

void PanelCardViewSmall::onMsgCardsInfoUpdate() {
    for (ButtonCardHeadEx* head : m_heads.all())
        head->updateUi();
}

} // namespace qf
