/*
 * Keeps one text for each state and gives the label the one that applies. A changed text or look
 * only raises a flag, and the next render applies text and colour together, so several changes
 * between two draws need one update.
 */
#include "gui/controls/ToggleButton.h"

namespace qf {

bool ToggleButton::setCheckedText(std::string_view text) {
    m_checkedText = text;
    onLookChanged();
    return true;
}

bool ToggleButton::setUncheckedText(std::string_view text) {
    m_uncheckedText = text;
    onLookChanged();
    return true;
}

bool ToggleButton::setText(std::string_view text) {
    m_checkedText = m_uncheckedText = text;
    // With both texts equal there is no state to consult, so the label takes the text at once.
    RichLabel::setText(text);
    return true;
}

void ToggleButton::updateToggle() {
    RichLabel::setText(isChecked() ? m_checkedText : m_uncheckedText);
    updateTextColor();
}

void ToggleButton::render(const RenderData& data) {
    // Has to precede the base class's drawing, or this frame would show the old text.
    if (setToggleButtonState(NeedsToggleUpdate, false))
        updateToggle();
    CheckableLabel::render(data);
}

void ToggleButtonParser::read(const LayoutElement& element, ToggleButton& toggle) {
    toggle.readLooks(element);
    toggle.setCheckedText(element.getText("checked_text"));
    toggle.setUncheckedText(element.getText("unchecked_text"));
}

void ToggleButtonParser::copy(const ToggleButton& from, ToggleButton& to) {
    to.copyLooks(from);
    to.setCheckedText(from.getCheckedText());
    to.setUncheckedText(from.getUncheckedText());
}

} // namespace qf
