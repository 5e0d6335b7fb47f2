#pragma once

#include "gui/controls/EditBox.h"
#include "gui/controls/LabelParser.h"

namespace qf {

/// An edit box has the properties of a plain label, not those of a rich one.
struct EditBoxParser : ControlParser<EditBoxParser, EditBox, LabelParser> {
    QF_RTTI(EditBoxParser, LabelParser);

    static void read(const LayoutElement& element, EditBox& box) {
        box.resetEditBoxState(element.getInt("edit_box_state"));
        box.setTips(element.getText("tips"));
    }
    static void copy(const EditBox& from, EditBox& to) {
        to.resetEditBoxState(from.getEditBoxState());
        to.setTips(from.getTips());
    }
};

} // namespace qf
