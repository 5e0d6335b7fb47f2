#pragma once

#include "gui/core/Panel.h"

namespace qf {

class Picture;
class RichLabel;

/// What a stronghold adds to or takes from the troops there: an icon with its tip, and the percentage.
class PictureNewWarBuff final : public Panel {
public:
    QF_RTTI(PictureNewWarBuff, Panel);
    static constexpr int32_t kHitPoints = 0;
    static constexpr int32_t kAttack = 1;

    bool postAttachedFromXml() override;
    void setupUi(int32_t kind, int32_t percent);

private:
    RichLabel* m_RichLabel = nullptr;
    Picture* m_PicIcon = nullptr;
};

} // namespace qf
