// Where a window is, and where its automatic layout puts its children.

#include "base/math/UiMath.h"
#include "gui/core/CoordinateUtil.h"
#include "gui/core/IWindow.h"
#include "gui/core/UiSystem.h"

#include <algorithm>
#include <optional>

namespace qf {
namespace {

/// Either alignment enumeration, without its axis.
enum class Alignment { Start, Center, End, Spread };

/// Where something begins that leaves `room` unused.
float alignedOffset(Alignment alignment, float room) {
    switch (alignment) {
    case Alignment::Center: return room / 2;
    case Alignment::End: return room;
    default: return 0;
    }
}

struct Axis {
    float Vector3::* component;
    Alignment alignment;
};

/// Lines up every child, hidden ones too, along the main axis, each after the one before; only a spread row or column
/// puts room between them.
void lineUp(const IWindow& window, Axis main, Axis cross) {
    float room = window.getSize().*main.component;
    for (const IWindow* child : window.getChildren())
        room -= child->getSize().*main.component;

    const auto gaps = static_cast<float>(std::max(window.getChildCount() - 1, 1));
    const float spread = main.alignment == Alignment::Spread ? std::max(room / gaps, 0.0f) : 0;
    float next = alignedOffset(main.alignment, room);
    for (IWindow* child : window.getChildren()) {
        Vector3 position = child->getPosition();
        position.*main.component = next;
        position.*cross.component =
            alignedOffset(cross.alignment, (window.getSize() - child->getSize()).*cross.component);
        child->setPosition(position.x, position.y, position.z);
        next += child->getSize().*main.component + spread;
    }
}

} // namespace

void IWindow::setPosition(float x, float y, float z) {
    if (m_position != Vector3{x, y, z})
        markForRedraw();
    m_position = {x, y, z};
    m_state |= WINDOW_STATE_TRANSFORM_DIRTY;
}

void IWindow::setPosition(const Vector3& position) {
    setPosition(position.x, position.y, position.z);
    internalUpdateLayout(false, true);
}

void IWindow::setScrollPosition(float x, float y, float z) {
    // A scrolled window's drawing may depend on its scroll position too.
    if (m_scrollPosition != Vector3{x, y, z})
        invalidateDrawing();
    m_scrollPosition = {x, y, z};
    m_state |= WINDOW_STATE_TRANSFORM_DIRTY;
    dispatchEvent(WindowEvent::SCROLL_CHANGE);
}

void IWindow::setSize(float x, float y, float z) {
    m_size = {x, y, z};
    m_state |= WINDOW_STATE_TRANSFORM_DIRTY | WINDOW_STATE_VERTEX_DIRTY;
    invalidateDrawing();
    internalUpdateLayout(true, true);
}

void IWindow::setAnchorPoint(float x, float y, float z) {
    m_anchorPoint = {x, y, z};
    m_state |= WINDOW_STATE_TRANSFORM_DIRTY | WINDOW_STATE_VERTEX_DIRTY;
    invalidateDrawing();
}

void IWindow::setRotation(float x, float y, float z) {
    if (m_rotation != Vector3{x, y, z})
        markForRedraw();
    m_rotation = {x, y, z};
    m_state |= WINDOW_STATE_TRANSFORM_DIRTY;
}

void IWindow::setScale(float x, float y, float z) {
    if (m_scale != Vector3{x, y, z})
        markForRedraw();
    m_scale = {x, y, z};
    m_state |= WINDOW_STATE_TRANSFORM_DIRTY;
}

void IWindow::updateAutoSize() {
    if (hasWindowState(WINDOW_STATE_AUTO_SIZE))
        setSize(getBestSize());
}

void IWindow::internalUpdateTransform() {
    // Most windows are only placed, neither scaled nor turned: their matrix is the translation.
    const bool onlyPlaced = m_scale == UiMath::VEC3_ONE && m_rotation == UiMath::VEC3_ZERO;
    Matrix4x4 turned;
    if (!onlyPlaced) {
        UiMath::buildScaleMatrix(turned, m_scale);
        if (m_rotation != UiMath::VEC3_ZERO) {
            Matrix4x4 rotation;
            UiMath::buildRotationXYZMatrix(rotation, m_rotation);
            turned *= rotation;
        }
    }

    // The anchor stays in its place while everything else turns and stretches about it.
    const Vector3 anchor = getAnchorOffset();
    const Vector3 place = hasWindowState(WINDOW_STATE_SCALED_ANCHOR) ? anchor * m_scale : anchor;
    UiMath::buildTranslateMatrix(m_localMatrix, m_position + (place - turned * anchor));
    if (!onlyPlaced) {
        m_localMatrix *= turned;
        return;
    }
    // As the product with the identity would leave it, bit for bit: its sums of zeros make a negative zero positive,
    // which an anchor of a negative zero can leave in the translation.
    constexpr int kTranslation = 3;
    for (int at = Matrix4x4::kOrigin; at < Matrix4x4::kOrigin + kTranslation; ++at)
        m_localMatrix.m[at] += 0.0f;
}

Vector3 IWindow::fromParent(const Vector3& point) {
    updateTransform();
    return Matrix4x4(m_localMatrix).invert() * point;
}

Vector3 IWindow::toScreen(const Vector3& point) {
    updateTransform();
    const Vector3 inParent = m_localMatrix * point;
    return m_parent ? m_parent->toScreen(inParent - m_parent->m_scrollPosition) : inParent;
}

// A window without rare values lays out nothing, so that the defaults that every layout sets cost no walk.
void IWindow::setWindowLayout(WINDOW_LAYOUT layout) {
    setRare(&Rare::layout, layout);
    if (m_rare)
        alignLayout();
}

void IWindow::setLayoutAlignH(WINDOW_LAYOUT_ALIGN_H align) {
    setRare(&Rare::layoutAlignH, align);
    if (m_rare)
        alignLayout();
}

void IWindow::setLayoutAlignV(WINDOW_LAYOUT_ALIGN_V align) {
    setRare(&Rare::layoutAlignV, align);
    if (m_rare)
        alignLayout();
}

void IWindow::alignLayout() {
    const Rare& rare = this->rare();
    if (rare.layout == WINDOW_LAYOUT::None)
        return;
    const Axis horizontal{&Vector3::x, static_cast<Alignment>(rare.layoutAlignH)};
    const Axis vertical{&Vector3::y, static_cast<Alignment>(rare.layoutAlignV)};
    if (rare.layout == WINDOW_LAYOUT::Horizontal)
        lineUp(*this, horizontal, vertical);
    else if (rare.layout == WINDOW_LAYOUT::Vertical)
        lineUp(*this, vertical, horizontal);
}

void IWindow::internalUpdateLayout(bool own, bool parent) {
    if (own)
        alignLayout();
    if (parent && m_parent)
        m_parent->alignLayout();
}

bool IWindow::setWindowState(uint32_t bits, bool on) {
    if (on && (bits & WINDOW_STATE_VERTEX_DIRTY))
        invalidateDrawing();
    const uint32_t before = m_state;
    if (!setBits(m_state, bits, on))
        return false;
    if (drawsOtherwise(before, m_state))
        markForRedraw();
    return true;
}

void IWindow::resetWindowState(uint32_t state) {
    invalidateDrawing();
    m_state = state;
}

bool IWindow::drawsOtherwise(uint32_t before, uint32_t after) {
    // What only input and the layout reader look at, and the end of a change that was drawn already.
    constexpr uint32_t kNotDrawn = WINDOW_STATE_NO_TOUCH | WINDOW_STATE_KEEP_XML | WINDOW_STATE_IN_TEMPLATE;
    const uint32_t changed = (before ^ after) & ~kNotDrawn;
    return (changed & ~(WINDOW_STATE_VERTEX_DIRTY | WINDOW_STATE_TRANSFORM_DIRTY)) != 0 ||
           (changed & after & (WINDOW_STATE_VERTEX_DIRTY | WINDOW_STATE_TRANSFORM_DIRTY)) != 0;
}

} // namespace qf
