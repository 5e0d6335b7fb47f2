#pragma once

#include "base/math/Vector3.h"

namespace qf {

class IWindow;
class RichLabel;

/// While the recharge event runs, the reward panels of the premium store make room under their label for its tip:
/// the label's text and the button rise to the top, and the tip, with the time left, shows below the text. Otherwise
/// the tip hides, and the label and the button stand where the layout put them.
class RechargeEventTip {
public:
    /// Remembers where the layout put the label and the button.
    void bind(RichLabel& label, IWindow& button, RichLabel& tip);
    void layout();

private:
    RichLabel* m_label = nullptr;
    IWindow* m_button = nullptr;
    RichLabel* m_tip = nullptr;
    Vector3 m_labelBase;
    Vector3 m_buttonBase;
};

} // namespace qf
