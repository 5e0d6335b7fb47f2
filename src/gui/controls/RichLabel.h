#pragma once

#include "gui/controls/Label.h"
#include "gui/richtext/TextLayout.h"
#include "gui/richtext/TextPainter.h"

namespace qf {

struct RichLabelEvent : Event<RichLabelEvent> {
    QF_EVENT(ELEMENT_CLICKED);

    /// Null if it is no `T`, or if the label has dropped it since the touch.
    template <class T = IGraphElement>
    std::shared_ptr<T> getElement() const {
        return std::dynamic_pointer_cast<T>(element.lock());
    }

    std::weak_ptr<IGraphElement> element;
};

/// Text with markup, drawn glyph by glyph, and the base of every control that has a caption:
///
///     Deal <font color="cs_gold" size="24">5</font> <image id="icon_flame" scale="0.4"/> to <sfont>any name</sfont>
///
/// Elements do not nest. Text from outside goes in through formatMarkup.
class RichLabel : public Label {
public:
    QF_RTTI(RichLabel, Label);
    QF_COPIED_FROM_LAYOUT_STATE(RichLabel);

    using ELEMENT_COLLECTION_tag = TextLine;
    enum RichLabelState : uint32_t { Outline = 0x1, FixedLineHeight = 0x4 };

    static constexpr float DEFAULT_GLYPH_CENTER = 0.49f;
    static constexpr float DEFAULT_OUTLINE_CENTER = 0.51f;
    static constexpr float DEFAULT_SMOOTH = 0.03f;
    static constexpr float DEFAULT_LINE_HEIGHT = 30;
    static constexpr std::string_view DEFAULT_OUTLINE_COLOR_STYLE_ID = "cs_black";
    static constexpr int kAllCharacters = -1;

    RichLabel();

    bool setFontId(std::string_view fontId);
    const std::string& getFontId() const { return m_fontId; }
    /// Counts only with FixedLineHeight.
    void setLineHeight(float height);
    float getLineHeight() const { return m_lineHeight; }
    virtual bool setRichLabelState(uint32_t bits, bool on);
    bool resetRichLabelState(uint32_t state);
    uint32_t getRichLabelState() const { return m_richLabelState; }
    virtual bool setOutlineColorStyle(std::string_view styleId);
    ColorStyle* getOutlineColorStyle() const { return m_outlineColor; }
    void setGlyphEdge(const GlyphEdge& edge);
    const GlyphEdge& getGlyphEdge() const { return m_edge; }
    /// Draws only the first characters. Tells whether the last layout holds more than that.
    bool setNumCharToRender(int count);
    int getNumCharToRender() const { return m_numCharToRender; }

    using Label::setSize;
    void setSize(float x, float y, float z) override;
    std::string getShownText() const override;

    // These bring the layout up to date first. Hyphens and the dots of an ellipsis count as characters.

    Vector3 getTextSize() override;
    int getNumElements();
    /// Clamps the index, which becomes -1 when there is no character.
    Vector3 getElementPos(int& index);
    Vector3 getElementAdvance(int index);
    const TextLayout& getTextLayout();

    /// The first clickable element there, or null.
    std::shared_ptr<IGraphElement> findElementUnderPoint(const Vector3& point) const;

protected:
    void onTouchEnd(const Vector3& point) override;
    void updateText() override;
    void alignText() override;
    void renderText(const RenderData& data) override;
    bool leadsWithGlyphs() const override { return true; }

    /// Both matrices start at the text's origin: `transform` leads to clip space, `model` to view space.
    virtual void renderElements(const Matrix4x4& transform, const Matrix4x4& model, const RenderData& data);
    virtual void onLayoutElementsComplete() {}

private:
    /// The label's own glyphs and pictures, which it keeps while they stay the same.
    void paintElements(const Matrix4x4& transform, const Matrix4x4& model, const RenderData& data);
    void layoutElements();
    void clearElements();
    void createElements(const TiXmlElement& root);
    const IGraphElement* findNearestCharacter(int& index);
    IFont* getFont();

    std::string m_fontId;
    /// Looked up once for each rebuild.
    IFont* m_font = nullptr;
    ElementList m_elements;
    TextLayout m_textLayout;
    uint32_t m_richLabelState = 0;
    GlyphEdge m_edge{DEFAULT_SMOOTH, DEFAULT_GLYPH_CENTER, DEFAULT_OUTLINE_CENTER};
    ColorStyle* m_outlineColor;
    float m_lineHeight = DEFAULT_LINE_HEIGHT;
    int m_numCharToRender = kAllCharacters;
};

} // namespace qf
