/*
 * Passes the typed text to HandlerMisc and waits for its SENDING_IO_SENT event before it empties
 * and closes the box. Until that event the text stays in the field, also when the player closes
 * the box with its button, unless resetInput is called.
 */
#include "game/quests/view/MsgBoxSendingIo.h"

#include "base/Log.h"
#include "game/lobby/model/HandlerMisc.h"
#include "gui/controls/Button.h"
#include "gui/controls/EditBox.h"

namespace qf {

bool MsgBoxSendingIo::postAttachedFromXml() {
    m_EditBox = bind<EditBox>("m_EditBox");
    bindButton("m_BtnSend", &MsgBoxSendingIo::onBtnSendClicked);
    bindButton("m_BtnClose", &MsgBoxSendingIo::closeModal);
    m_handlerEvents.listen(*HandlerMisc::getInstance(), HandlerMiscEvent::SENDING_IO_SENT, &MsgBoxSendingIo::onSent);
    return true;
}

void MsgBoxSendingIo::resetInput() {
    m_EditBox->setText({});
}

void MsgBoxSendingIo::onBtnSendClicked() {
    const std::string text = m_EditBox->getContentText();
    logDebug("MsgBoxSendingIo::onBtnSendClicked %s", text.c_str());
    HandlerMisc::openSendingIo(text);
}

void MsgBoxSendingIo::onSent() {
    resetInput();
    closeModal();
}

} // namespace qf
