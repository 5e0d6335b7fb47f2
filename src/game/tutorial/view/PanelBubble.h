#pragma once

#include "game/tutorial/model/TutorialElements.h"
#include "gui/core/Panel.h"

namespace qf {

class Picture;
class RichLabel;

/// The speech bubble of a tutorial's dialog: one picture a shape, of which two carry a text. A text taller than the
/// layout's grows its bubble upwards, so that the tail stays where it points.
class PanelBubble : public Panel {
public:
    QF_RTTI(PanelBubble, Panel);

    using DIALOG_TYPE = TutorialConversationData::DIALOG_TYPE;

    bool postAttachedFromXml() override;

    /// Shows the bubble of that shape with the text, and returns the label to type it out in. The shapes that carry
    /// no text change nothing and give null.
    RichLabel* setText(std::string_view text, DIALOG_TYPE type);

private:
    /// A bubble that carries a text, as the layout made it.
    struct TextBubble {
        Picture* picture = nullptr;
        RichLabel* label = nullptr;
        Vector3 position;
        Vector3 size;
        Vector3 labelSize;

        void bind(PanelBubble& panel, std::string_view id);
        void fit(std::string_view text);
    };

    Picture* m_PicDown = nullptr;
    Picture* m_PicRight = nullptr;
    Picture* m_PicUp = nullptr;
    Picture* m_PicLeft = nullptr;
    TextBubble m_down;
    TextBubble m_left;
};

} // namespace qf
