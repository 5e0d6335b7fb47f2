#pragma once

#include "gui/controls/Button.h"
#include "gui/controls/StyleSlot.h"

namespace qf {

class LayoutElement;

/// What tab buttons and toggle buttons share: a check state, with a background and a text colour for either value.
/// A tap that changes the state raises ButtonEvent::BUTTON_CHECKED; a change by code raises nothing.
class CheckableLabel : public RichLabel {
public:
    bool isChecked() const { return m_checked; }

    // Each tells whether anything changed.
    bool setChecked(bool checked);
    bool setCheckedBgStyle(std::string_view styleId) { return setBackground(m_checkedLook, styleId); }
    bool setUncheckedBgStyle(std::string_view styleId) { return setBackground(m_uncheckedLook, styleId); }
    bool setCheckedTextColorStyle(std::string_view styleId) { return setColor(m_checkedLook, styleId); }
    bool setUncheckedTextColorStyle(std::string_view styleId) { return setColor(m_uncheckedLook, styleId); }

    /// Applies the colour of the present state.
    void updateTextColor();
    Vector3 getBestSize() override;

    void readLooks(const LayoutElement& element);
    /// Sets what `readLooks` reads, as `from` holds it, through the same setters in the same order.
    void copyLooks(const CheckableLabel& from);

protected:
    CheckableLabel();

    /// The state that a tap leads to.
    virtual bool getStateAfterTap() const = 0;
    /// The state has changed, or one of the looks.
    virtual void onLookChanged() = 0;

    void render(const RenderData& data) override;
    void onTouchBegin(const Vector3& point) override;
    void onTouchEnd(const Vector3& point) override;

private:
    struct Look {
        StyleSlot background;
        ColorStyle* textColor = nullptr;
    };

    Look& getLook() { return m_checked ? m_checkedLook : m_uncheckedLook; }
    bool setBackground(Look& look, std::string_view styleId);
    bool setColor(Look& look, std::string_view styleId);
    void changeLook();

    bool m_checked = false;
    Look m_checkedLook;
    Look m_uncheckedLook;
};

} // namespace qf
