/*
 * Declares the rectangular kind of mask, which supplies the hit test and the shading, while IMask
 * keeps the hole that setMask() passes on to it unchanged.
 */
#pragma once

#include "game/tutorial/view/IMask.h"

namespace qf {

/// A mask with a rectangular hole.
class MaskRect : public IMask {
public:
    QF_RTTI(MaskRect, IMask);

    static constexpr std::string_view kBackgroundStyle = "ngs_lobby_panel_c13";

    MaskRect();

    void setMask(const Vector3& holeCenter, const Vector3& holeSize) override { storeHole(holeCenter, holeSize); }

protected:
    bool isInHole(const Vector3& fromCenter) const override;
    void renderShade(const RenderData& data) override;
};

} // namespace qf
