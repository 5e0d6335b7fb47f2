/*
 * Binds the controls of one boon line, opens the card viewer from its card button and passes its
 * claim on to HandlerActivity.
 */
#include "game/activity/view/WelfareItem.h"

#include "game/activity/model/HandlerActivity.h"
#include "game/cards/view/ButtonCards.h"
#include "game/cards/view/MsgBoxCardView.h"
#include "gui/controls/Picture.h"
#include "gui/controls/RichLabel.h"

namespace qf {

bool WelfareItem::postAttachedFromXml() {
    m_BtnCardHead = bindButton<ButtonCardHead>("m_Panel2/m_BtnCardHead", &WelfareItem::onCardClicked);
    m_Picture = bind<Picture>("m_Panel2/m_BtnCardHead/m_Picture1/m_Picture");
    m_LbContent = bind<RichLabel>("m_LbContent");
    m_LbCondiction = bind<RichLabel>("m_LbCondiction");
    m_LbState = bind<RichLabel>("m_LbState");
    return true;
}

void WelfareItem::onCardClicked() {
    // The data is read at the click, so the viewer gets what the button holds then.
    MsgBoxCardView::open(m_BtnCardHead->getCardData(), {.mode = CardViewMode::Navigate});
}

void WelfareItem::onApplyClicked() {
    // Index 0 goes out as boon 1; the line itself changes nothing here.
    HandlerActivity::getInstance()->requestGetBoon(m_iBoonKind, m_iLevelIndex + 1);
}

} // namespace qf
