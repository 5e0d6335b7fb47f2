/*
 * Limits drawing to a window's scaled rectangle by pushing a render state with a clip, and
 * restores the former state on pop. Nested clips can only shrink the area, and each push needs its
 * own pop.
 */
#include "gui/controls/WindowClip.h"

#include "gui/core/CoordinateUtil.h"
#include "gui/core/UiSystem.h"
#include "gui/render/IRenderSystem.h"

#include <algorithm>

namespace qf {
namespace {

RenderState::ClipRect intersection(const RenderState::ClipRect& a, const RenderState::ClipRect& b) {
    const int32_t left = std::max(a.x, b.x);
    const int32_t bottom = std::max(a.y, b.y);
    const int32_t right = std::min(a.x + a.width, b.x + b.width);
    const int32_t top = std::min(a.y + a.height, b.y + b.height);
    // Rectangles that do not meet get a zero extent, not a negative one: 0..10 and 20..30 give
    // left 20, right 10 and width 0.
    return {left, bottom, std::max(right - left, 0), std::max(top - bottom, 0)};
}

} // namespace

void pushClip(const IWindow& window) {
    IRenderSystem* system = IRenderSystem::getInstance();
    const RenderState outer = system->getRenderState();
    system->pushRenderState();
    const Vector3& anchor = window.getAnchorPoint();
    const Vector3 size{window.getWidth() * window.getScale().x, window.getHeight() * window.getScale().y, 0};
    // Scaling happens about the anchor. A width of 100 at scale 0.5 and anchor 0.5 gives a size of
    // 50 and an inset of 25.
    const Vector3 inset{(window.getWidth() - size.x) * anchor.x, (window.getHeight() - size.y) * anchor.y, 0};
    system->enableClipRect(CoordinateUtil::getScreenPosition(&window) + inset + UiSystem::getInstance()->getOffsetPos(),
                           size);
    if (outer.has(RenderState::Clip)) {
        // Only the rectangle changes: the blend, culling and depth test of the windows around stay.
        RenderState clipped = system->getRenderState();
        clipped.clipRect = intersection(outer.clipRect, clipped.clipRect);
        system->setRenderState(clipped);
    }
}

void popClip() {
    IRenderSystem::getInstance()->popRenderState();
}

} // namespace qf
