#pragma once

#include "game/tutorial/view/IMask.h"

namespace qf {

/// A mask with a round hole, as wide as the larger side of the hole's size.
class MaskCircle : public IMask {
public:
    QF_RTTI(MaskCircle, IMask);

    MaskCircle();

    void setMask(const Vector3& holeCenter, const Vector3& holeSize) override { storeHole(holeCenter, holeSize); }
    float getRadius() const;

protected:
    bool isInHole(const Vector3& fromCenter) const override;
    void renderShade(const RenderData& data) override;
};

} // namespace qf
