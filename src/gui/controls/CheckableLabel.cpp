/*
 * Keeps a check state with one look for each value, and draws the look that matches. Setters that
 * find a real change mark the vertices dirty and call onLookChanged, where a subclass can react. A
 * tap asks the subclass for the next state and raises events only if the state then differs.
 */
#include "gui/controls/CheckableLabel.h"

#include "gui/core/UiSystem.h"
#include "gui/layout/LayoutElement.h"
#include "gui/style/ColorStyle.h"
#include "gui/style/StyleMgr.h"

#include <algorithm>

namespace qf {

CheckableLabel::CheckableLabel() {
    // Written directly, not through setColor: that leads to onLookChanged, which is pure virtual
    // here and must not be called during construction. updateTextColor and copyLooks read the id
    // of these styles without a null check.
    m_checkedLook.textColor = m_uncheckedLook.textColor = StyleMgr::getInstance()->findColorStyle(NULL_STRING);
}

bool CheckableLabel::setChecked(bool checked) {
    if (std::exchange(m_checked, checked) == checked)
        return false;
    changeLook();
    return true;
}

bool CheckableLabel::setBackground(Look& look, std::string_view styleId) {
    if (!look.background.set(styleId))
        return false;
    changeLook();
    // Either background counts towards getBestSize, so even the one not showing can alter the
    // size.
    updateAutoSize();
    return true;
}

bool CheckableLabel::setColor(Look& look, std::string_view styleId) {
    ColorStyle* color = StyleMgr::getInstance()->findColorStyle(styleId);
    if (std::exchange(look.textColor, color) == color)
        return false;
    invalidate(NeedsRebuild);
    changeLook();
    return true;
}

void CheckableLabel::changeLook() {
    setWindowState(WINDOW_STATE_VERTEX_DIRTY, true);
    onLookChanged();
}

void CheckableLabel::updateTextColor() {
    setTextColorStyle(getLook().textColor->getId());
}

// Takes the largest of the label and both backgrounds on each axis, so that a change of state
// alone does not resize the box. A label of 80x30 with backgrounds of 100x20 and 90x40 gives
// 100x40.
Vector3 CheckableLabel::getBestSize() {
    const Vector3 label = RichLabel::getBestSize();
    const Vector3& checked = m_checkedLook.background.getSize();
    const Vector3& unchecked = m_uncheckedLook.background.getSize();
    return {std::max({label.x, checked.x, unchecked.x}), std::max({label.y, checked.y, unchecked.y}), label.z};
}

void CheckableLabel::render(const RenderData& data) {
    // Starts from IWindow's render, not RichLabel's, because the background comes from the current
    // look and has to lie under the text.
    IWindow::render(data);
    getLook().background.render(*this, {}, getSize(), data);
    renderText(data);
}

void CheckableLabel::onTouchBegin(const Vector3& /*point*/) {
    UiSystem::getInstance()->dispatchGlobalEvent(SystemEvent::GLOBAL_BUTTON_TOUCH_BEGIN, *this);
}

void CheckableLabel::onTouchEnd(const Vector3& /*point*/) {
    UiSystem* ui = UiSystem::getInstance();
    ui->dispatchGlobalEvent(SystemEvent::GLOBAL_BUTTON_TOUCH_END, *this);
    // The order matters: setChecked changes the state, so it may run only once the touch is known
    // to have begun here.
    if (ui->getTouchBeginWindow() == this && setChecked(getStateAfterTap())) {
        ui->dispatchGlobalEvent(SystemEvent::GLOBAL_BUTTON_CHECKED, *this);
        dispatchEvent(ButtonEvent::BUTTON_CHECKED);
    }
}

void CheckableLabel::readLooks(const LayoutElement& element) {
    setChecked(element.getBool("checked"));
    setCheckedBgStyle(element.getString("checked_bg_style", NULL_STRING));
    setUncheckedBgStyle(element.getString("unchecked_bg_style", NULL_STRING));
    setCheckedTextColorStyle(element.getString("checked_text_color_style", NULL_STRING));
    setUncheckedTextColorStyle(element.getString("unchecked_text_color_style", NULL_STRING));
}

void CheckableLabel::copyLooks(const CheckableLabel& from) {
    setChecked(from.m_checked);
    setCheckedBgStyle(from.m_checkedLook.background.getStyleId());
    setUncheckedBgStyle(from.m_uncheckedLook.background.getStyleId());
    setCheckedTextColorStyle(from.m_checkedLook.textColor->getId());
    setUncheckedTextColorStyle(from.m_uncheckedLook.textColor->getId());
}

} // namespace qf
