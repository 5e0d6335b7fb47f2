#pragma once

#include "gui/controls/RichLabel.h"

namespace qf {

/// Lets a layout keep a label on show that its owner's code would hide.
class VisibleForverLabel final : public RichLabel {
public:
    QF_RTTI(VisibleForverLabel, RichLabel);

    bool setVisible(bool /*visible*/) override { return RichLabel::setVisible(true); }
};

} // namespace qf
