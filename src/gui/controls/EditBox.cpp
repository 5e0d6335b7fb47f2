#include "gui/controls/EditBox.h"

#include "base/Log.h"
#include "base/StringUtil.h"
#include "base/XmlUtil.h"
#include "gui/controls/PanelPasteMenu.h"
#include "gui/controls/WindowClip.h"
#include "gui/core/CoordinateUtil.h"
#include "gui/core/UiSystem.h"
#include "gui/richtext/ElementParsers.h"
#include "platform/system/IPlatformUtil.h"

#include <tinyxml.h>

#include <algorithm>

namespace qf {
namespace {

/// Markup of this many bytes takes no more input.
constexpr size_t kFullMarkupSize = 400;
constexpr float kHoldSeconds = 1;

bool isAsciiDigit(char byte) {
    return byte >= '0' && byte <= '9';
}

/// The whole characters that the text's first bytes hold.
std::string cutToBytes(std::string_view text, size_t bytes) {
    return StringUtil::utf16to8(StringUtil::utf8to16(text.substr(0, bytes)));
}

} // namespace

bool EditBox::setText(std::string_view text) {
    const std::string xml = XmlUtil::formatToXml(text, SystemFontElementParser::TAG);
    // What the label shows may only stand for the content (the hint, a password's stars, the digits): a text that
    // reads as it does changes nothing only if it leaves the content as it is.
    if (text == Label::getText() && (text == getText() || xml == getText()))
        return false;
    if (!m_content.assign(xml)) {
        logError("EditBox invalid formated XML: %s.", hasEditBoxState(Password) ? "(a password)" : xml.c_str());
        return false;
    }
    onTextChanged();
    return true;
}

void EditBox::insertText(std::string_view text) {
    // A number box looks at a typed insert's first byte alone; it shows only the digits of what it holds.
    if (hasEditBoxState(DigitsOnly) && !text.empty() && !isAsciiDigit(text.front()))
        return;
    pasteText(text);
}

void EditBox::pasteText(std::string_view text) {
    if (hasReachLimit())
        return;
    const std::string fitting = cutToBytes(text, m_maxChars > 0 ? m_maxChars - getCharacterCount() : text.size());
    if (!fitting.empty() && m_content.appendText(fitting))
        onTextChanged();
}

bool EditBox::addElement(std::unique_ptr<TiXmlElement> element, bool focus) {
    if (!element || hasReachLimit())
        return false;
    m_content.appendElement(std::move(element));
    onTextChanged();
    if (focus)
        requestFocus();
    return true;
}

void EditBox::deleteChar() {
    if (m_content.removeLast())
        onTextChanged();
}

bool EditBox::hasReachLimit() const {
    return (m_maxChars > 0 && getCharacterCount() >= m_maxChars) || getText().size() >= kFullMarkupSize;
}

bool EditBox::setTips(std::string_view text) {
    setEditBoxState(RefreshPending, true);
    return std::exchange(m_tips, std::string(text)) != text;
}

void EditBox::onChar(std::string_view text) {
    // A line feed types nothing and commits nothing: the host has already taken the keyboard down for it.
    if (text == "\b")
        deleteChar();
    else if (text != "\n")
        insertText(text);
}

void EditBox::onTextChanged() {
    updateLabelText();
    if (setEditBoxState(RefreshPending, true))
        dispatchEvent(EditBoxEvent::EDITBOX_TEXT_CHANGE);
}

void EditBox::refreshIfPending() {
    if (setEditBoxState(RefreshPending, false))
        updateLabelText();
}

void EditBox::updateLabelText() {
    if (getText().empty())
        Label::setText(m_tips);
    else if (hasEditBoxState(Password))
        Label::setText(std::string(StringUtil::utf16strlen(getContentText()), '*'));
    else if (hasEditBoxState(DigitsOnly))
        Label::setText(StringUtil::extractNumberFromString(getContentText()));
    else
        Label::setText(getText());
}

void EditBox::setFontSize(int size) {
    m_caret.setSize({m_caret.getSize().x, static_cast<float>(size), 0});
    RichLabel::setFontSize(size);
}

void EditBox::setTextOffset(float x, float y, float z) {
    RichLabel::setTextOffset(x, y, z);
    updateCaretPos();
}

Vector3 EditBox::getTextSize() {
    refreshIfPending();
    return RichLabel::getTextSize();
}

void EditBox::updateCaretPos() {
    Vector3 caret{0, (getHeight() - m_caret.getSize().y) / 2, 0};
    if (int last = getNumElements() - 1; last >= 0) {
        const Vector3 position = getElementPos(last);
        caret = {getText().empty() ? 0 : position.x + getElementAdvance(last).x, position.y, 0};
    }
    m_caret.setPosition(caret);

    const float overhang = getTextOffset().x + caret.x + m_caret.getSize().x - getWidth();
    setScrollPosition(std::max(overhang, 0.0f), 0, 0);
}

void EditBox::requestFocus() {
    // The focus goes first: a box that loses it clears the input window.
    UiSystem* ui = UiSystem::getInstance();
    ui->setFocusedWindow(this);
    ui->setInputWindow(this);
    dispatchEvent(EditBoxEvent::EDITBOX_SHOW_INPUT);
    IPlatformUtil::getInstance()->showIMEKeyboard(true);
}

void EditBox::onFocusIn() {
    m_caret.show();
}

void EditBox::onFocusOut() {
    m_caret.hide();
    IPlatformUtil::getInstance()->showIMEKeyboard(false);
    UiSystem::getInstance()->setInputWindow(nullptr);
}

void EditBox::onTouchBegin(const Vector3& /*point*/) {
    // A hold still pending from a touch that slid off keeps its own time.
    UiSystem* ui = UiSystem::getInstance();
    if (!ui->isScheduled(this, &EditBox::onTouchHold))
        ui->scheduleUpdate(kHoldSeconds, this, &EditBox::onTouchHold, 1);
}

// Only a touch that ends on the box takes the paste offer back: one that slides off or is cancelled still has it.
void EditBox::onTouchEnd(const Vector3& /*point*/) {
    UiSystem::getInstance()->unscheduleUpdate(this, &EditBox::onTouchHold);
    requestFocus();
}

void EditBox::onTouchHold() {
    if (PanelPasteMenu* menu = PanelPasteMenu::getInstance())
        menu->show(IPlatformUtil::getInstance()->getClipboardString(), this,
                   CoordinateUtil::getScreenPosition(this) + m_caret.getPosition());
}

void EditBox::preRender(const RenderData& data) {
    pushClip(*this);
    RichLabel::preRender(data);
}

void EditBox::render(const RenderData& data) {
    refreshIfPending();
    RichLabel::render(data);
}

void EditBox::postRender(const RenderData& data) {
    RichLabel::postRender(data);
    popClip();
}

void EditBox::renderElements(const Matrix4x4& transform, const Matrix4x4& model, const RenderData& data) {
    RichLabel::renderElements(transform, model, data);
    m_caret.render(transform, *getTextColorStyle(), data);
}

} // namespace qf
