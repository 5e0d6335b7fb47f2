/*
 * Turns text into a texture and draws it tinted and aligned within the window. Setters store the
 * value and mark what is stale: text, font size and style need a new texture, alignment a new
 * layout, while colour, offset and margin leave the texture alone. applyPendingChanges does the
 * marked work when the label is measured or drawn, so several changes in between can share one
 * rebuild. The result is drawn through a KeptDrawing tied to the drawing version.
 */
#include "gui/controls/Label.h"

#include "gui/render/KeptDrawing.h"
#include "gui/render/VertexCache.h"
#include "gui/style/IGraphicsStyle.h"
#include "gui/style/StyleMgr.h"

#include <algorithm>

namespace qf {
namespace {

/// What a label without a colour of its own holds: the style manager's, which lives as long as the process.
ColorStyle* plainTextColor() {
    static ColorStyle* const white = StyleMgr::getInstance()->findColorStyle(NULL_STRING);
    return white;
}

} // namespace

Label::Label() : m_textColor(plainTextColor()) {}

Label::~Label() {
    // The label holds the texture until it hands it back, so code that replaces or drops
    // m_textImage must recycle it, as updateText does.
    if (m_textImage)
        IRenderSystem::getInstance()->recycleTexture(m_textImage);
}

bool Label::setText(std::string_view text) {
    if (text == m_text)
        return false;
    m_text = text;
    // Marked before updateAutoSize, so that a measurement through getTextSize sees the new text.
    invalidate(NeedsRebuild);
    updateAutoSize();
    return true;
}

void Label::setFontSize(int size) {
    if (size == m_fontSize)
        return;
    m_fontSize = size;
    invalidate(NeedsRebuild);
    updateAutoSize();
}

bool Label::setTextColorStyle(std::string_view styleId) {
    ColorStyle* style = StyleMgr::getInstance()->findColorStyle(styleId);
    // The colour enters only when the texture is painted, so a new style needs a redraw but no
    // rebuild.
    if (std::exchange(m_textColor, style) == style)
        return false;
    invalidateDrawing();
    return true;
}

bool Label::setLabelState(uint32_t bits, bool on) {
    // Turning bits on invalidates the drawing even if they were already set; turning them off does
    // not.
    if (on && bits)
        invalidateDrawing();
    return setBits(m_labelState, bits, on);
}

bool Label::setTextStyle(uint32_t bits, bool on) {
    return resetTextStyle(on ? m_textStyle | bits : m_textStyle & ~bits);
}

bool Label::resetTextStyle(uint32_t style) {
    if (std::exchange(m_textStyle, style) == style)
        return false;
    invalidate(NeedsRebuild);
    return true;
}

void Label::setTextAlignH(TEXT_ALIGN_H align) {
    if (std::exchange(m_alignH, align) != align)
        invalidate(NeedsLayout);
}

void Label::setTextAlignV(TEXT_ALIGN_V align) {
    if (std::exchange(m_alignV, align) != align)
        invalidate(NeedsLayout);
}

void Label::setTextOffset(float x, float y, float z) {
    // Every label that is built sets it, most of them to what it has already.
    const Vector3 offset{x, y, z};
    if (offset == m_textOffset)
        return;
    m_textOffset = offset;
    setWindowState(WINDOW_STATE_VERTEX_DIRTY, true);
}

void Label::setTextMargin(float top, float bottom, float left, float right) {
    const Vector4 margin{top, bottom, left, right};
    if (margin == m_textMargin)
        return;
    m_textMargin = margin;
    setWindowState(WINDOW_STATE_VERTEX_DIRTY, true);
}

// May create the texture on the spot, so the size fits the current text. Empty text gives a zero
// size.
Vector3 Label::getTextSize() {
    applyPendingChanges();
    return m_textImage ? m_textImage->getSize() : Vector3{};
}

Vector3 Label::getBestSize() {
    const Vector3 text = getTextSize();
    const Vector3 background = IWindow::getBestSize();
    return {std::max(text.x, background.x), std::max(text.y, background.y), text.z};
}

void Label::invalidate(LabelState work) {
    setLabelState(work, true);
    setWindowState(WINDOW_STATE_VERTEX_DIRTY, true);
}

bool Label::applyPendingChanges() {
    if (m_labelState & NeedsRebuild) {
        // A rebuild asks for layout as well, so a new texture is aligned in the same call. The
        // bits are written directly because setLabelState would invalidate the drawing.
        m_labelState = (m_labelState & ~NeedsRebuild) | NeedsLayout;
        updateText();
    }
    if (!setBits(m_labelState, NeedsLayout, false))
        return false;
    alignText();
    return true;
}

void Label::updateText() {
    IRenderSystem* system = IRenderSystem::getInstance();
    // The member is null before the early return, so empty text leaves no texture, a case that
    // getTextSize and paintTextImage check for.
    system->recycleTexture(std::exchange(m_textImage, nullptr));
    if (m_text.empty())
        return;
    m_textImage = system->createTexture2DFromString(
        m_text,
        {.fontSize = static_cast<float>(m_fontSize), .alignH = m_alignH, .boxWidth = getWidth(), .style = m_textStyle});
}

void Label::render(const RenderData& data) {
    // A buffer of GL objects is drawn past the cache, which no kept drawing can hold. A control that draws its
    // background itself and then its text keeps the two apart.
    const bool withText =
        getBgStyle()->getDrawing() == IGraphicsStyle::Drawing::Fill && leadsWithGlyphs() && !drawsThroughGlBuffers();
    // A drawing kept under the other arrangement no longer fits once the background joins or
    // leaves the text.
    if (std::exchange(m_backgroundWithText, withText) != withText)
        invalidateDrawing();
    if (!withText) {
        // The margins widen the background beyond the window. Top 2, bottom 3 and 5 on either side
        // turn 100 by 20 into 110 by 25, starting at (-5, -2).
        const auto [top, bottom, left, right] = m_textMargin;
        renderBackground(data, {-left, -top, 0}, getSize() + Vector3{left + right, top + bottom, 0});
    }
    renderText(data);
}

// Covers the same rectangle as the background in render, so the two calculations must change
// together.
void Label::paintLabelBackground(const RenderData& data) {
    const auto [top, bottom, left, right] = m_textMargin;
    paintBackground(data, {-left, -top, 0}, getSize() + Vector3{left + right, top + bottom, 0});
}

KeptDrawing& Label::keptText() {
    if (!m_keptText)
        m_keptText = std::make_unique<KeptDrawing>();
    return *m_keptText;
}

void Label::renderText(const RenderData& data) {
    // Has to come before the version is read and the text painted, as it may replace m_textImage.
    // The lambda refers to the caller's data and must not outlive this call.
    applyPendingChanges();
    keptText().draw(data.world, data, getDrawingVersion(), [&] { paintTextImage(data); });
}

void Label::paintTextImage(const RenderData& data) {
    if (!m_textImage || !VertexCacheMgr::getInstance()->isReady(m_textImage))
        return;

    IRenderSystem* system = IRenderSystem::getInstance();
    // States other than Disabled are painted as Normal, so hovering or pressing does not change
    // the text's colour or shader.
    const IStyle::STATE state = data.state == IStyle::STATE::Disabled ? data.state : IStyle::STATE::Normal;
    const Vector3& size = m_textImage->getSize();
    // alignedOffset gets the space left over: 40 for a text of 60 in a width of 100, and a
    // negative number when the text is larger than the window.
    const Vector3 aligned{alignedOffset(m_alignH, getWidth() - size.x), alignedOffset(m_alignV, getHeight() - size.y),
                          getPosition().z};
    const Paint paint{.shader = system->createShaderByState(state),
                      .texture = m_textImage,
                      .color = m_textColor->getColorWithScale(state, data.colorScale),
                      .state = state,
                      .gray = data.grayScale};
    VertexCacheMgr::getInstance()->addRect(paint, system->getProjection() * data.world,
                                           {.position = m_textOffset + aligned, .size = size});
}

} // namespace qf
