#pragma once

#include "gui/core/Panel.h"

namespace qf {

class PictureCard;
class ToggleButton;

struct PanelHeadItemEvent : Event<PanelHeadItemEvent> {
    QF_EVENT(FACE_SELECTED);
};

/// One of the faces that the player can wear.
class PanelHeadItem final : public Panel {
public:
    QF_RTTI(PanelHeadItem, Panel);

    bool postAttachedFromXml() override;

    /// A hero type, or one of the two guides.
    void setFaceId(int faceId);
    int getFaceId() const { return m_faceId; }
    void setSelected(bool selected);

private:
    void onChecked();

    PictureCard* m_PicPiece = nullptr;
    ToggleButton* m_SelectAll = nullptr;
    int m_faceId = 0;
};

} // namespace qf
