/*
 * Reads from a layout element the properties that all windows share, or copies them from a window
 * already built. parse and copy are the outer calls: they run the virtual parseWindow or
 * copyWindow, through which derived parsers add their own levels, and then raise POST_PARSE once
 * for the finished window. parseWindow collects the element's entries in a BaseEntries first and
 * then sets each property from it. parseWindow and copyWindow go through the same setters in the
 * same order, so a property added to one belongs at the same place in the other.
 */
#include "gui/layout/IWindowParser.h"

#include "base/Log.h"
#include "base/StringUtil.h"
#include "base/math/UiMath.h"
#include "gui/core/LayoutDocument.h"
#include "gui/style/IGraphicsStyle.h"

#include <algorithm>
#include <utility>

namespace qf {
namespace {

// Used where "tip_text_max_w" is missing or is not an integer.
constexpr int kDefaultTipWidth = 275;
/// The bits that a layout's "window_state" leaves alone.
constexpr uint32_t kKeptState = WINDOW_STATE_KEEP_XML | WINDOW_STATE_IN_TEMPLATE;

/// What every window reads of its element. A window's element is asked for all of these, and most of them it leaves
/// out, so its entries are walked once for them all.
constexpr LayoutNameSet kAttributes{
    {"implement_class", "template", "id", "x", "y", "z", "width", "height", "style", "window_state"}};
// A name's place in this set is also its slot in the array that BaseEntries fills, so a name
// looked up with at() below must be listed here.
constexpr LayoutNameSet kProperties{{"scale", "rotation", "color_scale", "gray_scale", "blend_mode", "anchor_point",
                                     "action_id", "window_layout", "window_layout_align_v", "window_layout_align_h",
                                     "dynamic_attr", "text_tip", "tip_align_h", "tip_align_v", "tip_text_align_h",
                                     "tip_text_max_w"}};

/// The element's entries of those names, each read as `LayoutElement`'s getters read it.
class BaseEntries {
public:
    // Keeps a reference to the document and pointers to its entries, so it must not outlive the
    // document. parseWindow holds one only for the length of its call.
    explicit BaseEntries(const LayoutElement& element) : m_document(element.getDocument()) {
        m_document.findAttributes(element.getPlace(), kAttributes, m_attributes);
        m_document.findProperties(element.getPlace(), kProperties, m_properties);
    }

    // Null where the element has no entry of that name; the readers below all accept that.
    const LayoutEntry* attribute(size_t place) const { return m_attributes[place]; }
    const LayoutEntry* property(size_t place) const { return m_properties[place]; }
    const char* value(const LayoutEntry* entry) const { return entry ? m_document.valueOf(*entry) : nullptr; }
    std::string_view string(const LayoutEntry* entry) const {
        const char* text = value(entry);
        return text ? text : std::string_view{};
    }
    // An entry that is present but not a number counts as missing and gives the fallback.
    static float number(const LayoutEntry* entry, float fallback = 0) {
        return entry && entry->isNumber() ? entry->number : fallback;
    }
    static int integer(const LayoutEntry* entry, int fallback = 0) {
        return entry && entry->isInteger() ? entry->integer : fallback;
    }
    template <class Enum>
    static Enum enumeration(const LayoutEntry* entry, Enum fallback) {
        // Layouts store enumerators as numbers, so renumbering an enum changes what existing
        // layouts mean.
        return static_cast<Enum>(integer(entry, static_cast<int>(fallback)));
    }
    // The fallback stands in for the whole vector only. A "scale" that gives just x = 2 is read as
    // (2, 0, 0), while an element without "scale" gets (1, 1, 1).
    Vector3 vector3(const LayoutEntry* entry, const Vector3& fallback = {}) const {
        return entry ? Vector3{component(*entry, "x"), component(*entry, "y"), component(*entry, "z")} : fallback;
    }
    Vector4 vector4(const LayoutEntry* entry, const Vector4& fallback) const {
        if (!entry)
            return fallback;
        return {component(*entry, "x"), component(*entry, "y"), component(*entry, "z"), component(*entry, "w")};
    }

private:
    // A vector's components are attributes of the property's own place in the document. A property
    // without such a place reads as zero in every component.
    float component(const LayoutEntry& vector, LayoutName name) const {
        return vector.property == kNoLayoutPlace ? 0 : number(m_document.findAttribute(vector.property, name));
    }

    const LayoutDocument& m_document;
    std::array<const LayoutEntry*, kAttributes.size()> m_attributes;
    std::array<const LayoutEntry*, kProperties.size()> m_properties;
};

void readAttributes(const BaseEntries& entries, IWindow& window) {
    // Class, template and style are set only when the element names them, so otherwise the window
    // keeps what it had.
    if (const char* name = entries.value(entries.attribute(kAttributes.at("implement_class"))))
        window.setImplementClass(name);
    if (const char* path = entries.value(entries.attribute(kAttributes.at("template"))))
        window.setTemplate(path);
    // Unlike those, the id, position and size are written even when missing, as an empty string
    // and zeros, so nothing of an earlier reading stays.
    const char* id = entries.value(entries.attribute(kAttributes.at("id")));
    window.setId(id ? id : "");
    window.setPosition({BaseEntries::number(entries.attribute(kAttributes.at("x"))),
                        BaseEntries::number(entries.attribute(kAttributes.at("y"))),
                        BaseEntries::number(entries.attribute(kAttributes.at("z")))});
    window.setSize(BaseEntries::number(entries.attribute(kAttributes.at("width"))),
                   BaseEntries::number(entries.attribute(kAttributes.at("height"))), 0);
    if (const char* style = entries.value(entries.attribute(kAttributes.at("style"))))
        window.setBgStyle(style);
    const auto state = static_cast<uint32_t>(
        BaseEntries::integer(entries.attribute(kAttributes.at("window_state")), kDefaultWindowState));
    // The kept bits are added to the layout's word, never cleared by it: 0x2086 (8326) read into a
    // window that has WINDOW_STATE_IN_TEMPLATE gives 0x82086.
    window.resetWindowState(state | (window.getWindowState() & kKeptState));
}

/// Asks for the window's own set only when the element gives it one, so that the many windows without stay small.
void readDynamicAttributes(const LayoutElement& element, const BaseEntries& entries, IWindow& window) {
    using Type = DynamicAttribute::IVarity::TYPE;
    // An element may hold many properties of this name. The set finds one, and the rest are
    // reached from it one after another.
    for (const LayoutEntry* entry = entries.property(kProperties.at("dynamic_attr")); entry;
         entry = element.findNextProperty(*entry)) {
        const char* key = element.findPropertyAttribute(*entry, "key");
        const char* type = element.findPropertyAttribute(*entry, "type");
        const char* value = element.findPropertyAttribute(*entry, "value");
        // An incomplete attribute is passed over without failing the window, and before
        // getAttributes is called for it.
        if (!key || !type || !value)
            continue;
        DynamicAttribute& attributes = window.getAttributes();
        switch (DynamicAttribute::toTypeEnum(type)) {
        // Text that cannot be read as a bool is stored as false, so the key exists all the same.
        case Type::Bool: attributes.setBool(key, StringUtil::str2bool(value).value_or(false)); break;
        case Type::Int: attributes.setInt(key, StringUtil::str2int(value)); break;
        case Type::Float: attributes.setFloat(key, StringUtil::str2float(value)); break;
        case Type::String: attributes.setString(key, value); break;
        // An unknown type leaves the key unset.
        default: break;
        }
    }
}

/// POST_PARSE. Asked for first: hardly a parser has a listener, and every window built would make the event for
/// nothing.
void tellParsed(IWindowParser& parser, IWindow& window) {
    if (parser.hasListeners(ParserEvent::POST_PARSE))
        parser.invokeEvent(ParserEvent::POST_PARSE, {.target = &window});
}

} // namespace

// This lowest level accepts every window and returns true; a false result comes from a derived
// parser. The fallbacks here are the values of a property that the layout leaves out, so changing
// one changes every layout that relies on it.
bool IWindowParser::parseWindow(const LayoutElement& element, IWindow& window) const {
    const BaseEntries entries(element);
    const auto property = [&entries](size_t place) { return entries.property(place); };
    readAttributes(entries, window);
    window.setScale(entries.vector3(property(kProperties.at("scale")), UiMath::VEC3_ONE));
    window.setRotation(entries.vector3(property(kProperties.at("rotation"))));
    window.setColorScale(entries.vector4(property(kProperties.at("color_scale")), UiMath::VEC4_ONE));
    window.setGrayScale(BaseEntries::number(property(kProperties.at("gray_scale")), 1));
    window.setBlendMode(BaseEntries::enumeration(property(kProperties.at("blend_mode")), IWindow::BlendMode::Normal));
    window.setAnchorPoint(entries.vector3(property(kProperties.at("anchor_point")), IWindow::DEFAULT_ANCHOR_POINT));
    window.setActionId(entries.string(property(kProperties.at("action_id"))));
    window.setWindowLayout(
        BaseEntries::enumeration(property(kProperties.at("window_layout")), IWindow::WINDOW_LAYOUT::None));
    window.setLayoutAlignV(BaseEntries::enumeration(property(kProperties.at("window_layout_align_v")),
                                                    IWindow::WINDOW_LAYOUT_ALIGN_V::Center));
    window.setLayoutAlignH(BaseEntries::enumeration(property(kProperties.at("window_layout_align_h")),
                                                    IWindow::WINDOW_LAYOUT_ALIGN_H::Center));
    readDynamicAttributes(element, entries, window);
    // Translated while reading, so the window holds the final text rather than the layout's.
    window.setTip(element.translate(entries.value(property(kProperties.at("text_tip")))));
    window.setTipAlignH(BaseEntries::enumeration(property(kProperties.at("tip_align_h")), IWindow::ALIGN_H::Center));
    window.setTipAlignV(BaseEntries::enumeration(property(kProperties.at("tip_align_v")), IWindow::ALIGN_V::Bottom));
    window.setTipTextAlignH(
        BaseEntries::enumeration(property(kProperties.at("tip_text_align_h")), IWindow::ALIGN_H::Center));
    window.setTipMaxTextW(BaseEntries::integer(property(kProperties.at("tip_text_max_w")), kDefaultTipWidth));
    return true;
}

void IWindowParser::copyWindow(const IWindow& from, IWindow& to) const {
    // As `parseWindow` sets them.
    to.setImplementClass(from.getImplementClass());
    to.setTemplate(from.getTemplate());
    to.setId(from.getId());
    to.setPosition(from.getPosition());
    to.setSize(from.getWidth(), from.getHeight(), 0);
    // setBgStyle takes an id, so the style is handed over by its id. This relies on the source
    // window having a style.
    to.setBgStyle(from.getBgStyle()->getId());
    // The kept bits come from the target alone. The source's are masked out, because they tell how
    // that window was being read and not how it looks.
    to.resetWindowState((from.getWindowState() & ~kKeptState) | (to.getWindowState() & kKeptState));
    to.setScale(from.getScale());
    to.setRotation(from.getRotation());
    to.setColorScale(from.getColorScale());
    to.setGrayScale(from.getGrayScale());
    to.setBlendMode(from.getBlendMode());
    to.setAnchorPoint(from.getAnchorPoint());
    to.setActionId(from.getActionId());
    to.setWindowLayout(from.getWindowLayout());
    to.setLayoutAlignV(from.getLayoutAlignV());
    to.setLayoutAlignH(from.getLayoutAlignH());
    // The const access looks at the target's set without asking for one of its own. The assignment
    // is also needed when only the target has attributes, since they must be replaced by the
    // source's empty set.
    if (!from.getAttributes().empty() || !std::as_const(to).getAttributes().empty())
        to.getAttributes() = from.getAttributes();
    // Already translated when the source was read, so it is passed on as it is.
    to.setTip(from.getTip());
    to.setTipAlignH(from.getTipAlignH());
    to.setTipAlignV(from.getTipAlignV());
    to.setTipTextAlignH(from.getTipTextAlignH());
    to.setTipMaxTextW(from.getTipMaxTextW());
}

// Raises the same event as parse does, so that listeners hear of copied windows too. It comes
// after copyWindow has returned, when every level has copied its part.
void IWindowParser::copy(const IWindow& from, IWindow& to) {
    copyWindow(from, to);
    tellParsed(*this, to);
}

bool IWindowParser::parse(const LayoutElement& element, IWindow& window) {
    // A refused window gets no event, though lower levels may already have set their properties on
    // it.
    if (!parseWindow(element, window))
        return false;
    tellParsed(*this, window);
    return true;
}

// The result is false every time, so that a caller can log and fail in one return statement.
bool IWindowParser::refuse(const LayoutElement& element, const IWindow& window, const Rtti& expected) {
    logError("%s describes a %s, but is applied to a %s", element.getLocation().c_str(), expected.getClsName(),
             window.getRtti()->getClsName());
    return false;
}

} // namespace qf
