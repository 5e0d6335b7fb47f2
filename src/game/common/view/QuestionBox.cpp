/*
 * Lays out a question in a reusable modal box and passes each click to its asker as an event.
 * setupUi stores the handler and fills the controls; the handler is connected there if the box is
 * already showing, otherwise in onShow. A click goes through answer, which reports it and then
 * closes the box if the close mask has that button. Closing drops the handler and all listeners,
 * so each showing starts with none left over.
 */
#include "game/common/view/QuestionBox.h"

#include "base/Log.h"
#include "base/Translate.h"
#include "gui/controls/Button.h"
#include "gui/controls/Picture.h"
#include "gui/controls/ToggleButton.h"
#include "gui/core/ModalScreen.h"
#include "gui/core/UiSystem.h"

#include <algorithm>

namespace qf {

bool QuestionBox::postAttachedFromXml() {
    m_LblTitle = bind<RichLabel>("m_LblTitle");
    m_LblMessage = bind<RichLabel>("m_LblMessage");
    m_PicDoNotRemind = bind<Picture>("m_PicDoNotRemind");
    m_BtnDoNotRemind = bind<ToggleButton>("m_BtnDoNotRemind");
    // The toggle only reports its change; it bypasses answer, so it cannot close the box.
    m_BtnDoNotRemind->registerEvent(ButtonEvent::BUTTON_CHECKED, this, [this] { notifyEvent(MsgBoxEvent::Toggle); });
    m_BtnYes = bindAnswer("m_BtnYes", MsgBoxEvent::Yes);
    m_BtnNo = bindAnswer("m_BtnNo", MsgBoxEvent::No);
    m_BtnOk = bindAnswer("m_BtnOk", MsgBoxEvent::Ok);
    m_BtnClose = bindAnswer("m_BtnClose", MsgBoxEvent::Close);

    // The order must match Place: Yes gives the left spot, Ok the middle and No the right.
    m_places = {m_BtnYes->getPosition(), m_BtnOk->getPosition(), m_BtnNo->getPosition()};
    m_messageSizeWithToggle = m_messageSizeWithoutToggle = m_LblMessage->getSize();
    m_messageSizeWithoutToggle.y = bind<Picture>("m_PicBg")->getHeight();
    // The layout's own toggle width and text width are the base from which setupToggle widens for
    // longer texts.
    m_toggleWidth = m_BtnDoNotRemind->getWidth();
    m_toggleTextWidth = m_BtnDoNotRemind->getTextSize().x;
    return true;
}

void QuestionBox::setupUi(const Data& data, const AnswerHandler& onAnswer) {
    logDebug("MsgBoxCommon::setupUi %d %d", onAnswer.isAlive(), static_cast<bool>(onAnswer));
    // This must come before m_onAnswer is replaced and reconnected, while the earlier asker is
    // still the one listening.
    if (isShowing() && !(onAnswer == m_onAnswer))
        withdrawQuestion();
    m_onAnswer = onAnswer;
    m_closeMask = data.closeMask;
    // A box not yet showing is left alone here, because onShow clears all events and then connects
    // the handler itself.
    if (isShowing())
        connectAsker();

    m_LblTitle->setText(data.title);
    m_LblMessage->setTextAlignH(data.messageAlignH);
    m_LblMessage->setText(data.message);

    m_BtnYes->setVisible(data.buttons & MsgBoxEvent::Yes);
    m_BtnOk->setVisible(data.buttons & MsgBoxEvent::Ok);
    m_BtnNo->setVisible(data.buttons & MsgBoxEvent::No);
    m_BtnClose->setVisible(data.buttons & MsgBoxEvent::Close);
    m_BtnYes->setText(data.yesText);
    m_BtnOk->setText(data.okText);
    m_BtnNo->setText(data.noText);
    // A lone Yes or No moves to the middle, but the mask must hold nothing else: Yes | Close keeps
    // Yes on the left.
    m_BtnYes->setPosition(m_places[data.buttons == MsgBoxEvent::Yes ? Middle : Left]);
    m_BtnNo->setPosition(m_places[data.buttons == MsgBoxEvent::No ? Middle : Right]);

    setupToggle(data);
    // Runs last, so a subclass can adjust controls that already hold this question's texts and
    // places.
    onSetUp(data);
}

void QuestionBox::setupToggle(const Data& data) {
    const bool hasToggle = data.buttons & MsgBoxEvent::Toggle;
    m_PicDoNotRemind->setVisible(hasToggle);
    m_BtnDoNotRemind->setVisible(hasToggle);
    m_BtnDoNotRemind->setText(data.toggleText);
    // The box is reused, so a tick made for an earlier question must not carry over.
    m_BtnDoNotRemind->setChecked(false);
    m_BtnDoNotRemind->updateToggle();
    m_LblMessage->setSize(hasToggle ? m_messageSizeWithToggle : m_messageSizeWithoutToggle);

    // Only text beyond the layout's adds width. With a toggle of 200 and text of 120, a new text
    // of 150 gives 230, and a shorter one keeps 200. In a message at x 50 and 430 wide, the 230
    // starts at 50 + 200 / 2 = 150.
    const float width = m_toggleWidth + std::max(0.0f, m_BtnDoNotRemind->getTextSize().x - m_toggleTextWidth);
    Vector3 position = m_BtnDoNotRemind->getPosition();
    position.x = m_LblMessage->getPosition().x + (m_LblMessage->getWidth() - width) / 2;
    m_BtnDoNotRemind->setPosition(position);
}

void QuestionBox::ask(const Data& data, const AnswerHandler& onAnswer) {
    setupUi(data, onAnswer);
    // Asked again while a box shown since stands over it, the question comes up where it can be read and answered.
    showModal();
}

bool QuestionBox::closeIfAskedBy(DispatcherId asker) {
    // isAskedBy takes kNoDispatcher to mean any asker, which here would close somebody else's
    // question.
    if (asker == kNoDispatcher || !isAskedBy(asker))
        return false;
    closeModal();
    return true;
}

void QuestionBox::SetTextAlignH(TextAlignH align) {
    m_LblMessage->setTextAlignH(align);
}

void QuestionBox::notifyEvent(MsgBoxEvent::BUTTON_MASK button) {
    dispatchEvent(MsgBoxEvent::BUTTON_CLICKED, {.button = button, .toggleChecked = m_BtnDoNotRemind->isChecked()});
}

void QuestionBox::answer(MsgBoxEvent::BUTTON_MASK button) {
    // Reported before closing, since onClose removes the listeners.
    notifyEvent(button);
    if (m_closeMask & button)
        closeModal();
}

void QuestionBox::withdrawQuestion() {
    // Its asker may be waiting for the answer to go on, or to let another ask the same: it hears that the question
    // was dismissed. Only those who listen now hear it, so the next asker does not.
    dispatchEvent(MsgBoxEvent::BUTTON_CLICKED,
                  {.button = MsgBoxEvent::Close, .toggleChecked = m_BtnDoNotRemind->isChecked(), .replaced = true});
}

void QuestionBox::connectAsker() {
    // Removes the previous asker's connection, so one handler at most is connected. The lambda
    // holds its own copy, which stays usable after onClose empties m_onAnswer.
    unregisterEvent(this);
    if (m_onAnswer)
        registerEvent(MsgBoxEvent::BUTTON_CLICKED, this,
                      [asker = m_onAnswer](const MsgBoxEvent& answer) { asker(answer); });
}

void QuestionBox::onShow() {
    logDebug("MsgBoxCommon::onShow %d %d", m_onAnswer.isAlive(), static_cast<bool>(m_onAnswer));
    // Listeners registered before the box is shown are dropped here; others than the asker must
    // register afterwards.
    clearAllEvents();
    connectAsker();
}

void QuestionBox::onClose() {
    m_onAnswer = {};
    dispatchEvent(MsgBoxEvent::MSGBOX_CLOSED);
    clearAllEvents();
}

bool QuestionBox::onKeyPressed(KEY_CODE key) {
    if (key != KEY_CODE::Back)
        return false;
    // Back counts as Close if the close mask allows it, whether or not the Close button is
    // visible. Otherwise the key is still consumed and the question stays.
    if (m_closeMask & MsgBoxEvent::Close)
        answer(MsgBoxEvent::Close);
    return true;
}

} // namespace qf
