/*
 * Enlarges a button while it is pressed and draws an optional glow behind it. The scale at rest is
 * kept apart from the scale in effect: the press tween changes only the latter, so the button has
 * a fixed size to return to. The glow needs no tween, as it follows the touched state at each
 * draw.
 */
#include "gui/controls/ButtonAction.h"

#include "gui/controls/PieceDrawing.h"
#include "gui/style/StyleMgr.h"

namespace qf {
namespace {

constexpr float kPressSeconds = 0.01f;

} // namespace

ButtonAction::ButtonAction() : m_glowPiece(StyleMgr::getInstance()->findPieceInfo(NULL_STRING)) {}

bool ButtonAction::postAttachedFromXml() {
    m_baseScale = getScale();
    return true;
}

void ButtonAction::setScale(float x, float y, float z) {
    IWindow::setScale(x, y, z);
    m_baseScale = getScale();
}

void ButtonAction::setPressed(bool pressed) {
    // A window hears twice of the finger that comes down on it or lifts from it.
    if (std::exchange(m_pressed, pressed) == pressed)
        return;
    m_pressTween.run({.from = pressed ? 0 : m_actionScale,
                      .to = pressed ? m_actionScale : 0,
                      .duration = kPressSeconds,
                      .curve = TweenUtil::TWEEN_TYPE::Quintic,
                      .onValue = {this, &ButtonAction::applyPressOffset}});
}

// Goes to the base class, since the override would take the swollen scale for the scale at rest.
// The offset is added, not multiplied: 0.2 turns a base of 1 into 1.2, and a base of 2 into 2.2.
void ButtonAction::applyPressOffset(float offset) {
    IWindow::setScale(m_baseScale.x + offset, m_baseScale.y + offset, m_baseScale.z + offset);
}

bool ButtonAction::setGlowPieceInfo(std::string_view pieceId) {
    PieceInfo* piece = StyleMgr::getInstance()->findPieceInfo(pieceId);
    if (std::exchange(m_glowPiece, piece) == piece)
        return false;
    setWindowState(WINDOW_STATE_VERTEX_DIRTY, true);
    return true;
}

bool ButtonAction::setGlowScale(float scale) {
    m_glowScale = scale;
    setWindowState(WINDOW_STATE_VERTEX_DIRTY, true);
    return true;
}

void ButtonAction::render(const RenderData& data) {
    renderGlow(data);
    Label::render(data);
}

void ButtonAction::renderGlow(const RenderData& data) const {
    // "No glow" is the piece whose id is NULL_STRING, not a null pointer.
    if (!hasWindowState(WINDOW_STATE_TOUCHED) || m_glowPiece->getId() == NULL_STRING)
        return;
    const Vector3 size = m_glowPiece->getSize() * m_glowScale;
    // A glow larger than the button starts at a negative position: 120 wide on a button of 100, it
    // begins at -10.
    drawPiece(*m_glowPiece, (getSize() - size) / 2, size, data.state, data);
}

void ButtonActionParser::read(const LayoutElement& element, ButtonAction& button) {
    button.setActionScale(element.getFloat("action_scale", ButtonAction::kDefaultActionScale));
    button.setGlowPieceInfo(element.getString("glow_piece_info"));
    button.setGlowScale(element.getFloat("glow_scale", 1));
}

void ButtonActionParser::copy(const ButtonAction& from, ButtonAction& to) {
    to.setActionScale(from.getActionScale());
    to.setGlowPieceInfo(from.getGlowPieceInfo()->getId());
    to.setGlowScale(from.getGlowScale());
}

} // namespace qf
