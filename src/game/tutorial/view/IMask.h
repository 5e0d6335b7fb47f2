#pragma once

#include "game/tutorial/model/TutorialElements.h"
#include "gui/core/IWindow.h"

namespace qf {

class IShader;

/// A window as large as the device that takes every touch but those in its hole, which reach the windows beneath.
/// Around the hole it lays a shade, so that the player sees where to tap.
class IMask : public IWindow {
public:
    QF_RTTI(IMask, IWindow);

    using MASK_TYPE = TutorialMaskType;

    /// How dark the world around the hole is.
    static constexpr Vector4 kDefaultShade{0.01f, 0.02f, 0.05f, 0.65f};
    /// The shade fades in over this many units outside the hole's edge.
    static constexpr float kShadeFeather = 12;

    MASK_TYPE getMaskType() const { return m_type; }
    /// Relative to the mask's position.
    const Vector3& getHoleCenter() const { return m_holeCenter; }
    const Vector3& getHoleSize() const { return m_holeSize; }
    virtual void setMask(const Vector3& holeCenter, const Vector3& holeSize) = 0;

    /// Whether a point of the mask's own frame lies in the hole.
    bool holeContains(const Vector3& point) const { return isInHole(point - m_holeCenter); }

    /// A colour with no alpha lays no shade.
    void setShade(const Vector4& color) {
        m_shade = color;
        markForRedraw();
    }
    const Vector4& getShade() const { return m_shade; }

    /// False, so that the touch goes through, in the hole; true elsewhere, the mask's own bounds aside.
    bool isOnMe(const Vector3& point) const override;

protected:
    /// At the top left of its layer, and as large as the device.
    explicit IMask(MASK_TYPE type);

    /// Whether a point of the mask's own frame, less the hole's centre, lies in the hole.
    virtual bool isInHole(const Vector3& fromCenter) const = 0;
    void render(const RenderData& data) override;
    /// Lays the shade with the hole: `beginShade`, the hole's own uniforms, then `endShade`.
    virtual void renderShade(const RenderData& data) = 0;
    /// The hole's program, ready but for the hole's uniforms; null if it cannot draw.
    IShader* beginShade(const RenderData& data, std::string_view shaderFile) const;
    /// Covers the mask's rectangle.
    void endShade(IShader& shader) const;

    void storeHole(const Vector3& holeCenter, const Vector3& holeSize) {
        m_holeCenter = holeCenter;
        m_holeSize = holeSize;
        markForRedraw();
    }

private:
    MASK_TYPE m_type;
    Vector3 m_holeCenter;
    Vector3 m_holeSize;
    Vector4 m_shade = kDefaultShade;
};

} // namespace qf
