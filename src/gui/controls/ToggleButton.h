#pragma once

#include "gui/controls/CheckableLabel.h"
#include "gui/controls/RichLabelParser.h"

namespace qf {

/// A check box or a switch: every tap inverts it. Its text and colour follow the state at the next draw.
class ToggleButton : public CheckableLabel {
public:
    QF_RTTI(ToggleButton, RichLabel);
    QF_COPIED_FROM_LAYOUT_STATE(ToggleButton);

    enum ToggleButtonState : uint32_t { NeedsToggleUpdate = 0x1 };

    bool setCheckedText(std::string_view text);
    bool setUncheckedText(std::string_view text);
    const std::string& getCheckedText() const { return m_checkedText; }
    const std::string& getUncheckedText() const { return m_uncheckedText; }
    /// For both states.
    bool setText(std::string_view text) override;

    virtual bool setToggleButtonState(uint32_t bits, bool on) { return setBits(m_toggleState, bits, on); }
    /// Applies the text and the colour of the present state now.
    void updateToggle();

protected:
    bool getStateAfterTap() const override { return !isChecked(); }
    void onLookChanged() override { setToggleButtonState(NeedsToggleUpdate, true); }
    void render(const RenderData& data) override;

private:
    std::string m_checkedText;
    std::string m_uncheckedText;
    uint32_t m_toggleState = 0;
};

/// "checked_text" and "unchecked_text" replace "text", even when they are absent.
struct ToggleButtonParser : ControlParser<ToggleButtonParser, ToggleButton, RichLabelParser> {
    QF_RTTI(ToggleButtonParser, RichLabelParser);
    static void read(const LayoutElement& element, ToggleButton& toggle);
    static void copy(const ToggleButton& from, ToggleButton& to);
};

QF_PARSER_TEMPLATE(ToggleButtonParserTemplate, ToggleButtonParser);

} // namespace qf
