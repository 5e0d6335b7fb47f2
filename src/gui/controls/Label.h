#pragma once

#include "gui/core/IWindow.h"
#include "gui/text/TextStyle.h"

namespace qf {

class ColorStyle;
class ITexture;
class KeptDrawing;

/// Plain text in the device's font, drawn as one image. Setters only note what changed: the image is made when
/// the label is next drawn or measured.
class Label : public IWindow {
public:
    QF_RTTI(Label, IWindow);
    QF_COPIED_FROM_LAYOUT_STATE(Label);

    using TEXT_ALIGN_H = TextAlignH;
    using TEXT_ALIGN_V = TextAlignV;
    enum LabelState : uint32_t { NeedsRebuild = 0x1, NeedsLayout = 0x2 };

    static constexpr int kDefaultFontSize = 30;

    Label();
    ~Label() override;

    /// False if the text stays the same.
    virtual bool setText(std::string_view text);
    virtual bool setInt(int value) { return setText(std::to_string(value)); }
    virtual bool setInt64(int64_t value) { return setText(std::to_string(value)); }
    virtual const std::string& getText() const { return m_text; }
    std::string getShownText() const override { return m_text; }

    virtual void setFontSize(int size);
    int getFontSize() const { return m_fontSize; }
    /// An unknown id gives white.
    virtual bool setTextColorStyle(std::string_view styleId);
    /// Never null.
    ColorStyle* getTextColorStyle() const { return m_textColor; }
    /// Sets or clears TextStyle bits.
    virtual bool setTextStyle(uint32_t bits, bool on);
    /// Replaces all of them.
    bool resetTextStyle(uint32_t style);
    uint32_t getTextStyle() const { return m_textStyle; }

    void setTextAlignH(TEXT_ALIGN_H align);
    void setTextAlignV(TEXT_ALIGN_V align);
    TEXT_ALIGN_H getTextAlignH() const { return m_alignH; }
    TEXT_ALIGN_V getTextAlignV() const { return m_alignV; }
    virtual void setTextOffset(float x, float y, float z);
    void setTextOffset(const Vector3& offset) { setTextOffset(offset.x, offset.y, offset.z); }
    const Vector3& getTextOffset() const { return m_textOffset; }
    /// How far the background reaches beyond the window. The text does not move.
    virtual void setTextMargin(float top, float bottom, float left, float right);
    virtual void setTextMargin(const Vector4& margin) { setTextMargin(margin.x, margin.y, margin.z, margin.w); }
    const Vector4& getTextMargin() const { return m_textMargin; }

    virtual bool setLabelState(uint32_t bits, bool on);

    virtual Vector3 getTextSize();
    Vector3 getBestSize() override;

protected:
    void render(const RenderData& data) override;

    /// Rebuilds and lays out the text as far as needed. True if it was laid out.
    bool applyPendingChanges();
    virtual void updateText();
    virtual void alignText() {}
    virtual void renderText(const RenderData& data);

    /// Takes a LabelState bit, and marks the geometry too.
    void invalidate(LabelState work);
    /// What the text is drawn into, to be kept while the label does not change.
    KeptDrawing& keptText();

    /// Whether the text's kept drawing can begin in the paint of its glyphs, so that a flat background drawn into it
    /// takes that paint and the whole label is one run (`VertexCache::leadWith`).
    virtual bool leadsWithGlyphs() const { return false; }
    /// Whether the text's kept drawing draws the background first, in its place, as `render` last chose.
    bool drawsBackgroundWithText() const { return m_backgroundWithText; }
    /// The background, with the text's margins.
    void paintLabelBackground(const RenderData& data);

private:
    void paintTextImage(const RenderData& data);

    std::unique_ptr<KeptDrawing> m_keptText;
    std::string m_text;
    int m_fontSize = kDefaultFontSize;
    ITexture* m_textImage = nullptr;
    uint32_t m_labelState = 0;
    bool m_backgroundWithText = false;
    TEXT_ALIGN_H m_alignH = TEXT_ALIGN_H::Center;
    TEXT_ALIGN_V m_alignV = TEXT_ALIGN_V::Center;
    uint32_t m_textStyle = 0;
    ColorStyle* m_textColor;
    Vector3 m_textOffset;
    Vector4 m_textMargin;
};

} // namespace qf
