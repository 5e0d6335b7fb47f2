#pragma once

namespace qf {

class IWindow;
class RichLabel;

/// While the recharge event runs, the reward panels of the premium store make room under their label for its tip:
/// the label's text and the button rise to the top, and the tip, with the time left, shows below the text. Otherwise
/// the tip hides, the label returns to the panel's corner and the button stands in the middle of its height.
class RechargeEventTip {
public:
    void bind(IWindow& panel, RichLabel& label, IWindow& button, RichLabel& tip);
    void layout();

private:
    IWindow* m_panel = nullptr;
    RichLabel* m_label = nullptr;
    IWindow* m_button = nullptr;
    RichLabel* m_tip = nullptr;
};

} // namespace qf
