/*
 * Shows the chat's emoticon grid as a modal box and hands the picture id of a clicked emoticon to
 * the callback given to show(). Binding the layout wires the buttons and the grid's scroll-stop
 * event, so the page dots follow the scrolling without help from the caller. A pick leaves the box
 * open; a touch that reaches the box itself closes it.
 */
#include "game/social/view/MsgBoxChatEmoticon.h"

#include "gui/actions/ActionMgr.h"
#include "gui/actions/Tweens.h"
#include "gui/controls/ButtonAction.h"
#include "gui/controls/GridList.h"
#include "gui/controls/Picture.h"
#include "gui/core/ModalScreen.h"
#include "gui/style/BitmapStyle.h"
#include "gui/style/PieceInfo.h"

namespace qf {

bool MsgBoxChatEmoticon::postAttachedFromXml() {
    m_GridList = bind<GridList>("m_GridList");
    m_GridList->registerEvent(ScrollEvent::SCROLL_ACTION_STOP, this, &MsgBoxChatEmoticon::updateUi);
    bindEach(m_pageDots, "m_RepeatPicture/m_PicMapsPoint/m_Picture#0");
    bindEach(m_emoticons, "m_GridList/m_BtnEmoticon#0", 0);
    for (ButtonAction* button : m_emoticons)
        button->registerEvent(ButtonEvent::BUTTON_CLICKED, this, &MsgBoxChatEmoticon::onBtnEmoticonsClicked);
    return true;
}

void MsgBoxChatEmoticon::show(const Callback<const PanelChatEmoticonEvent&>& onPicked) {
    m_onPicked = onPicked;
    // Centred: its layout keeps the frame within the part of the page that every shape shows, over the chat window.
    showModal(MODAL_PLAIN);
    // showModal has placed the box by now, so this is its resting position; the slide starts 350
    // units below and ends here.
    const Vector3 end = getPosition();
    ActionMgr::getInstance()->runAction(
        std::make_unique<ActionMoveTo>(this, Vector3{end.x, end.y + kSlideFrom, end.z}, end, kSlideSeconds));
    updateUi();
}

void MsgBoxChatEmoticon::onTouchEnd(const Vector3& /*point*/) {
    closeModal();
}

void MsgBoxChatEmoticon::onBtnEmoticonsClicked(const ButtonEvent& event) {
    // Each step may yield null, and a button without a normal-state bitmap piece then picks
    // nothing.
    const auto* button = event.getSender<IWindow>();
    const auto* style = button ? dynamic_cast<const BitmapStyle*>(button->getBgStyle()) : nullptr;
    const PieceInfo* piece = style ? style->getPieceInfo(IStyle::STATE::Normal) : nullptr;
    if (piece)
        m_onPicked({.pictureId = piece->getId()});
}

void MsgBoxChatEmoticon::updateUi() {
    // A negative page index counts as 0, and one past the last dot lights the last: with two dots,
    // index 3 lights dot 1.
    const size_t page = static_cast<size_t>(std::max(m_GridList->getPageIndexX(), 0));
    const size_t lit = std::min(page, m_pageDots.size() - 1);
    for (size_t dot = 0; dot < m_pageDots.size(); ++dot)
        m_pageDots[dot]->setAlpha(dot == lit ? 1.0f : kDimmedDot);
}

} // namespace qf
