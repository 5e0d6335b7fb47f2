#include "gui/layout/IWindowParser.h"

#include "base/Log.h"
#include "base/StringUtil.h"
#include "base/math/UiMath.h"
#include "gui/core/LayoutDocument.h"
#include "gui/style/IGraphicsStyle.h"

#include <algorithm>

namespace qf {
namespace {

constexpr int kDefaultTipWidth = 275;
/// The bits that a layout's "window_state" leaves alone.
constexpr uint32_t kKeptState = WINDOW_STATE_KEEP_XML | WINDOW_STATE_IN_TEMPLATE;

void readAttributes(const LayoutElement& element, IWindow& window) {
    if (const char* name = element.findAttribute("implement_class"))
        window.setImplementClass(name);
    if (const char* path = element.findAttribute("template"))
        window.setTemplate(path);
    const char* id = element.findAttribute("id");
    window.setId(id ? id : "");
    window.setPosition(
        {element.getFloatAttribute("x"), element.getFloatAttribute("y"), element.getFloatAttribute("z")});
    window.setSize(element.getFloatAttribute("width"), element.getFloatAttribute("height"), 0);
    if (const char* style = element.findAttribute("style"))
        window.setBgStyle(style);
    const auto state = static_cast<uint32_t>(element.getIntAttribute("window_state", kDefaultWindowState));
    window.resetWindowState(state | (window.getWindowState() & kKeptState));
}

/// "left", "right" or "across", with a "pin_margin".
void readPin(const LayoutElement& element, IWindow& window) {
    using Pin = IWindow::ScreenPin;
    constexpr std::pair<std::string_view, Pin> kPins[]{
        {"", Pin::None}, {"left", Pin::Left}, {"right", Pin::Right}, {"across", Pin::Across}};
    const std::string_view name = element.getString("pin");
    const auto* pin = std::ranges::find(kPins, name, &std::pair<std::string_view, Pin>::first);
    if (pin == std::end(kPins)) {
        logError("%s: a window is pinned to the left, the right or across, not \"%.*s\"", element.getLocation().c_str(),
                 QF_SV(name));
        return;
    }
    window.setScreenPin(pin->second, element.getFloat("pin_margin"));
}

void readDynamicAttributes(const LayoutElement& element, DynamicAttribute& attributes) {
    using Type = DynamicAttribute::IVarity::TYPE;
    static constexpr char kName[] = "dynamic_attr";
    for (const LayoutEntry* entry = element.findProperty(kName); entry; entry = element.findNextProperty(*entry)) {
        const char* key = element.findPropertyAttribute(*entry, "key");
        const char* type = element.findPropertyAttribute(*entry, "type");
        const char* value = element.findPropertyAttribute(*entry, "value");
        if (!key || !type || !value)
            continue;
        switch (DynamicAttribute::toTypeEnum(type)) {
        case Type::Bool: attributes.setBool(key, StringUtil::str2bool(value).value_or(false)); break;
        case Type::Int: attributes.setInt(key, StringUtil::str2int(value)); break;
        case Type::Float: attributes.setFloat(key, StringUtil::str2float(value)); break;
        case Type::String: attributes.setString(key, value); break;
        default: break;
        }
    }
}

} // namespace

bool IWindowParser::parseWindow(const LayoutElement& element, IWindow& window) const {
    readAttributes(element, window);
    window.setScale(element.getVector3("scale", UiMath::VEC3_ONE));
    window.setRotation(element.getVector3("rotation"));
    window.setColorScale(element.getVector4("color_scale", UiMath::VEC4_ONE));
    window.setGrayScale(element.getFloat("gray_scale", 1));
    window.setBlendMode(element.getEnum("blend_mode", IWindow::BlendMode::Normal));
    window.setAnchorPoint(element.getVector3("anchor_point", IWindow::DEFAULT_ANCHOR_POINT));
    window.setActionId(element.getString("action_id"));
    window.setWindowLayout(element.getEnum("window_layout", IWindow::WINDOW_LAYOUT::None));
    window.setLayoutAlignV(element.getEnum("window_layout_align_v", IWindow::WINDOW_LAYOUT_ALIGN_V::Center));
    window.setLayoutAlignH(element.getEnum("window_layout_align_h", IWindow::WINDOW_LAYOUT_ALIGN_H::Center));
    window.setLayoutGap(element.getFloat("window_layout_gap"));
    window.setLayoutClosesUp(element.getBool("window_layout_close_up"));
    readPin(element, window);
    readDynamicAttributes(element, window.getAttributes());
    window.setTip(element.getText("text_tip"));
    window.setTipAlignH(element.getEnum("tip_align_h", IWindow::ALIGN_H::Center));
    window.setTipAlignV(element.getEnum("tip_align_v", IWindow::ALIGN_V::Bottom));
    window.setTipTextAlignH(element.getEnum("tip_text_align_h", IWindow::ALIGN_H::Center));
    window.setTipMaxTextW(element.getInt("tip_text_max_w", kDefaultTipWidth));
    return true;
}

void IWindowParser::copyWindow(const IWindow& from, IWindow& to) const {
    // As `parseWindow` sets them.
    to.setImplementClass(from.getImplementClass());
    to.setTemplate(from.getTemplate());
    to.setId(from.getId());
    to.setPosition(from.getPosition());
    to.setSize(from.getWidth(), from.getHeight(), 0);
    to.setBgStyle(from.getBgStyle()->getId());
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
    to.setLayoutGap(from.getLayoutGap());
    to.setLayoutClosesUp(from.getLayoutClosesUp());
    to.setScreenPin(from.getScreenPin(), from.getPinMargin());
    to.getAttributes() = from.getAttributes();
    to.setTip(from.getTip());
    to.setTipAlignH(from.getTipAlignH());
    to.setTipAlignV(from.getTipAlignV());
    to.setTipTextAlignH(from.getTipTextAlignH());
    to.setTipMaxTextW(from.getTipMaxTextW());
}

void IWindowParser::copy(const IWindow& from, IWindow& to) {
    copyWindow(from, to);
    invokeEvent(ParserEvent::POST_PARSE, {.target = &to});
}

bool IWindowParser::parse(const LayoutElement& element, IWindow& window) {
    if (!parseWindow(element, window))
        return false;
    invokeEvent(ParserEvent::POST_PARSE, {.target = &window});
    return true;
}

bool IWindowParser::refuse(const LayoutElement& element, const IWindow& window, const Rtti& expected) {
    logError("%s describes a %s, but is applied to a %s", element.getLocation().c_str(), expected.getClsName(),
             window.getRtti()->getClsName());
    return false;
}

} // namespace qf
