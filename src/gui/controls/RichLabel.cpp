/*
 * Turns a caption into a list of elements, lays them out in lines and paints them. Plain text
 * takes a short way that makes its characters directly, while markup goes through an XML document
 * and a parser for each tag. Setters only mark what is out of date: the elements, the layout or
 * just the drawing. Rendering and the measuring methods go through layoutElements first, which
 * brings the rest up to date. The layout points into the element list, so the two have to be
 * replaced together and in the right order.
 */
#include "gui/controls/RichLabel.h"

#include "base/Log.h"
#include "base/StringBuilder.h"
#include "base/XmlUtil.h"
#include "base/math/UiMath.h"
#include "gui/core/UiSystem.h"
#include "gui/render/IRenderSystem.h"
#include "gui/render/KeptDrawing.h"
#include "gui/richtext/ElementParsers.h"
#include "gui/richtext/RichLabelParserMgr.h"
#include "gui/style/StyleMgr.h"
#include "gui/text/FontMgr.h"

#include <tinyxml.h>
#include <utf8cpp/utf8.h>

#include <algorithm>
#include <cctype>

namespace qf {
namespace {

std::string toDocument(std::string_view markup) {
    // XML allows a single root, so the runs of the text are put side by side under one.
    return formatText("<E>#0</E>", XmlUtil::formatToXml(markup, CharElementParser::TAG));
}

/// As the markup reader sees it: it drops a text of nothing else.
bool isWhiteSpace(char character) {
    return std::isspace(static_cast<unsigned char>(character)) != 0;
}

/// Text that the markup reader hands on as it stands, as one run of characters: no tag, no entity, no carriage
/// return (which it would drop), nothing that ends the text early, and valid UTF-8.
bool isPlainText(std::string_view text) {
    // The length is given because the last character is a zero, at which a plain literal would
    // end.
    constexpr std::string_view kMarkup("<&\r\0", 4);
    constexpr unsigned char kFirstNonAscii = 0x80;
    const bool isAscii =
        std::ranges::all_of(text, [](char byte) { return static_cast<unsigned char>(byte) < kFirstNonAscii; });
    // An empty text counts as all white space too, so it is not plain and takes the way through
    // XML. ASCII is valid UTF-8 as it stands, which spares most captions the second walk.
    return text.find_first_of(kMarkup) == std::string_view::npos && !std::ranges::all_of(text, isWhiteSpace) &&
           (isAscii || utf8::find_invalid(text.begin(), text.end()) == text.end());
}

} // namespace

RichLabel::RichLabel()
    : m_fontId(FontMgr::DEFAULT_FONT_ID),
      m_outlineColor(StyleMgr::getInstance()->findColorStyle(DEFAULT_OUTLINE_COLOR_STYLE_ID)) {}

bool RichLabel::setFontId(std::string_view fontId) {
    if (fontId == m_fontId)
        return false;
    m_fontId = fontId;
    FontMgr::getInstance()->loadAhead(fontId);
    // A new layout would not be enough, since the characters themselves are made with the font.
    invalidate(NeedsRebuild);
    updateAutoSize();
    return true;
}

void RichLabel::setLineHeight(float height) {
    m_lineHeight = height;
    setLabelState(NeedsLayout, true);
}

bool RichLabel::setRichLabelState(uint32_t bits, bool on) {
    return resetRichLabelState(on ? m_richLabelState | bits : m_richLabelState & ~bits);
}

bool RichLabel::resetRichLabelState(uint32_t state) {
    if (std::exchange(m_richLabelState, state) == state)
        return false;
    setLabelState(NeedsLayout, true);
    return true;
}

bool RichLabel::setOutlineColorStyle(std::string_view styleId) {
    ColorStyle* style = StyleMgr::getInstance()->findColorStyle(styleId);
    if (std::exchange(m_outlineColor, style) == style)
        return false;
    // The colour moves no glyph, so the layout is kept.
    invalidateDrawing();
    return true;
}

void RichLabel::setGlyphEdge(const GlyphEdge& edge) {
    m_edge = edge;
    invalidateDrawing();
}

bool RichLabel::setNumCharToRender(int count) {
    if (std::exchange(m_numCharToRender, count) != count)
        invalidateDrawing();
    // Compares with the layout as it is, without bringing it up to date. With 10 characters, 4
    // gives true and 10 gives false. The signed size matters for kAllCharacters: -1 gives true,
    // where an unsigned comparison would turn it into a huge number.
    return count < std::ssize(m_textLayout.getCharacters());
}

void RichLabel::setSize(float x, float y, float z) {
    Label::setSize(x, y, z);
    // The lines are built for the window's size, so they have to be built again.
    setLabelState(NeedsLayout, true);
}

std::string RichLabel::getShownText() const {
    std::string shown;
    TiXmlDocument document;
    const TiXmlElement* root = XmlUtil::parseQuietly(document, toDocument(Label::getText()));
    if (!root)
        return shown;
    for (auto* run = root->FirstChildElement(); run; run = run->NextSiblingElement()) {
        // Skips the tags that createElements skips, and runs without text such as pictures. The
        // markup is parsed afresh, so the label's elements need not be up to date.
        if (run->GetText() && RichLabelParserMgr::getInstance()->findParser(run->Value()))
            shown += run->GetText();
    }
    return shown;
}

const TextLayout& RichLabel::getTextLayout() {
    layoutElements();
    return m_textLayout;
}

Vector3 RichLabel::getTextSize() {
    return getTextLayout().getSize();
}

int RichLabel::getNumElements() {
    return static_cast<int>(getTextLayout().getCharacters().size());
}

const IGraphElement* RichLabel::findNearestCharacter(int& index) {
    // Of 5 characters, index 9 becomes 4 and -3 becomes 0. Without characters the upper bound is
    // -1 and wins, which is why it is applied last. Asking for the count also brings the layout up
    // to date for the access below.
    index = std::min(std::max(index, 0), getNumElements() - 1);
    return index < 0 ? nullptr : m_textLayout.getCharacters()[index];
}

Vector3 RichLabel::getElementPos(int& index) {
    const IGraphElement* character = findNearestCharacter(index);
    return character ? character->getPosition() : Vector3{};
}

Vector3 RichLabel::getElementAdvance(int index) {
    const IGraphElement* character = findNearestCharacter(index);
    return character ? character->getAdvance() : Vector3{};
}

std::shared_ptr<IGraphElement> RichLabel::findElementUnderPoint(const Vector3& point) const {
    // Works on the elements as last laid out. Where two overlap, the earlier in the text wins.
    const auto found = std::ranges::find_if(m_elements, [&](const auto& element) { return element->isOnMe(point); });
    return found == m_elements.end() ? nullptr : *found;
}

void RichLabel::onTouchEnd(const Vector3& point) {
    UiSystem* ui = UiSystem::getInstance();
    if (ui->getTouchedWindow() != this)
        return;
    if (const auto element = findElementUnderPoint(point)) {
        // The pointer held here keeps the element alive while global handlers run. Even if one of
        // them changes the text, the label's own event, which holds only a weak pointer, can still
        // reach it.
        ui->dispatchGlobalEvent(SystemEvent::GLOBAL_RICHLABEL_ELEMENT_CLICKED, *this);
        dispatchEvent(RichLabelEvent::ELEMENT_CLICKED, {.element = element});
    }
}

void RichLabel::layoutElements() {
    // The hook runs only after something was really redone, not on each call.
    if (applyPendingChanges())
        onLayoutElementsComplete();
}

void RichLabel::updateText() {
    // Forgotten at each rebuild, so that a changed font id takes effect. The way through markup
    // leaves it null until getFont is called.
    m_font = nullptr;
    const std::string& text = Label::getText();
    if (isPlainText(text) && RichLabelParserMgr::getInstance()->findPlainTextParser()) {
        // Most captions have no markup: their characters are made as the markup of plain text makes them, over
        // those of the last plain text where they can be.
        // Found once, for the characters and for their layout.
        m_font = FontMgr::getInstance()->findFont(m_fontId);
        // A count whose digits change but not their widths keeps its lines and places.
        if (m_textLayout.isBuilt() &&
            CharElementParser::retakePlainCharacters(m_elements, m_font, text, getFontSize())) {
            // The layout is not cleared here, because it still describes the characters that were
            // taken over.
            m_textLayout.keepPlaces();
            return;
        }
        // Cleared before the elements are replaced, as it holds plain pointers to them.
        m_textLayout.clear();
        CharElementParser::setPlainCharacters(m_elements, m_font, text, getFontSize());
        return;
    }
    const std::string xml = toDocument(text);
    TiXmlDocument document;
    // Markup that cannot be parsed leaves the previous elements in place.
    if (const TiXmlElement* root = XmlUtil::parseQuietly(document, xml))
        createElements(*root);
    else
        logError("RichLabel invalid formated XML: %s.", xml.c_str());
}

void RichLabel::clearElements() {
    // The layout goes first, so that it does not point at destroyed elements.
    m_textLayout.clear();
    m_elements.clear();
}

void RichLabel::createElements(const TiXmlElement& root) {
    clearElements();
    for (auto* child = root.FirstChildElement(); child; child = child->NextSiblingElement()) {
        // A tag without a parser is left out along with its text. The others add to the same list
        // in the order of the text, which the layout relies on.
        if (IElementParser* parser = RichLabelParserMgr::getInstance()->findParser(child->Value()))
            parser->parse(m_elements, *child, *this);
    }
}

void RichLabel::alignText() {
    const bool isFixed = m_richLabelState & FixedLineHeight;
    // Without elements no font is asked for, which spares an empty label the lookup. The line
    // height is passed on only with FixedLineHeight, and otherwise the layout gets none.
    m_textLayout.build(m_elements, {.size = getSize(),
                                    .offset = getTextOffset(),
                                    .alignH = getTextAlignH(),
                                    .alignV = getTextAlignV(),
                                    .style = getTextStyle(),
                                    .lineHeight = isFixed ? std::optional(m_lineHeight) : std::nullopt,
                                    .font = m_elements.empty() ? nullptr : getFont(),
                                    .fontSize = getFontSize(),
                                    .color = getTextColorStyle()});
}

IFont* RichLabel::getFont() {
    if (!m_font)
        m_font = FontMgr::getInstance()->findFont(m_fontId);
    if (!m_font) {
        // The label takes on the default id for good: getFontId reports it from now on, and later
        // rebuilds no longer look for the missing font. The result can still be null if the
        // default is not found either.
        m_fontId = FontMgr::DEFAULT_FONT_ID;
        m_font = FontMgr::getInstance()->findFont(m_fontId);
    }
    return m_font;
}

void RichLabel::renderText(const RenderData& data) {
    // Has to come first, since everything below draws from the finished layout.
    layoutElements();
    Matrix4x4 shift;
    // Scrolling moves the text the other way: an offset of (10, 5) and a scroll position of (0,
    // 40) shift it by (10, -35).
    UiMath::buildTranslateMatrix(shift, getTextOffset() - getScrollPosition());
    // Only moved: the axes stay those of the window.
    const Matrix4x4 model = data.world.times(shift, data.world);
    renderElements(IRenderSystem::getInstance()->project(model), model, data);
}

void RichLabel::renderElements(const Matrix4x4& transform, const Matrix4x4& model, const RenderData& data) {
    // The painting is passed as a callback, to run when the kept drawing has to be made anew. A
    // change in how the text looks has to show in the model, the render data or the drawing
    // version, which is why the setters above call invalidateDrawing.
    keptText().draw(model, data, getDrawingVersion(), [&] { paintElements(transform, model, data); });
}

void RichLabel::paintElements(const Matrix4x4& transform, const Matrix4x4& model, const RenderData& data) {
    const bool withBackground = drawsBackgroundWithText();
    const IFont* font = m_textLayout.getLines().empty() ? nullptr : getFont();
    if (!font) {
        // A label without text or font still owes its background when it is drawn along with the
        // text.
        if (withBackground)
            paintLabelBackground(data);
        return;
    }
    // The first matrix element is the horizontal scale as long as the model is not rotated: size
    // 24 at a scale of 1.5 is drawn at 36.
    const TextLook look{.font = *font,
                        .drawnFontSize = static_cast<float>(getFontSize()) * model.m[0],
                        .color = *getTextColorStyle(),
                        .outline = m_richLabelState & Outline ? m_outlineColor : nullptr,
                        .edge = m_edge};
    const TextPainter painter(look, transform, data);
    if (withBackground) {
        // The fill beneath takes the glyphs' paint, and the label is drawn as one run.
        painter.lead(m_textLayout);
        paintLabelBackground(data);
    }
    // Comes after the background, which would otherwise cover the glyphs. The limit is applied
    // only here, so the lines stay where they are while more characters appear.
    painter.paint(m_textLayout, m_numCharToRender);
}

} // namespace qf
