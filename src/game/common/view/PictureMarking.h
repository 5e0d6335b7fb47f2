#pragma once

#include "gui/controls/Picture.h"

namespace qf {

class RichLabel;

/// A badge that counts what waits for the player:
///
///     <Picture id="m_PicMark" implement_class="PictureMarking" template="ui/huds/marking.ui" x="40" y="-6"/>
class PictureMarking final : public Picture {
public:
    QF_RTTI(PictureMarking, Picture);
    QF_COPIED_FROM_LAYOUT_STATE(PictureMarking);

    bool postAttachedFromXml() override;
    /// Hidden for 0 or less. A badge only shown (`setVisible`) is a mark with no number.
    void setCount(int count);

private:
    RichLabel* m_LblCount = nullptr;
};

} // namespace qf
