/*
 * Converts tutorial steps between script XML and objects, with one parser for each tag. The small
 * read helpers change a target only when its attribute can be used, so the defaults of a fresh
 * object survive; the write helpers leave out values that reading would restore anyway. Steps
 * whose classes are known here are built directly. Conversations and masks are first read into
 * plain data and then handed to the maker given to the parser's constructor, which returns the
 * finished element.
 */
#include "game/tutorial/model/TutorialElementParsers.h"

#include "base/Translate.h"
#include "base/XmlUtil.h"
#include "game/tutorial/model/TutorialElementAction.h"
#include "game/tutorial/model/TutorialElementCtrl.h"
#include "game/tutorial/model/TutorialElementGameState.h"
#include "game/tutorial/model/TutorialElementSprite.h"
#include "game/tutorial/model/TutorialElements.h"

#include <tinyxml.h>

namespace qf {
namespace {

// Numbers are whole in the files. An attribute that is absent, or no whole number, leaves the default.

template <class Target>
void readInt(const TiXmlElement& xml, const char* name, Target& target) {
    // The cast also serves enums and does not check the range: a game_state of 5 becomes
    // DisableTouch, while 99 becomes a value with no enumerator, which the code that uses it has
    // to handle.
    if (int32_t value = 0; XmlUtil::readWholeAttribute(xml, name, value))
        target = static_cast<Target>(value);
}

void readBool(const TiXmlElement& xml, const char* name, bool& target) {
    // Any number but 0 turns the flag on, and an explicit 0 turns it off even where the default is
    // on.
    if (int32_t value = 0; XmlUtil::readWholeAttribute(xml, name, value))
        target = value != 0;
}

void readFloat(const TiXmlElement& xml, const char* name, float& target) {
    if (int32_t value = 0; XmlUtil::readWholeAttribute(xml, name, value))
        target = static_cast<float>(value);
}

void readText(const TiXmlElement& xml, const char* name, std::string& target) {
    // An attribute that is present but empty does overwrite the target, with empty text; only an
    // absent one leaves it alone.
    if (const char* text = xml.Attribute(name))
        target = text;
}

/// x, y and z; the size and the offset have no depth.
void readVector(const TiXmlElement& xml, const char* x, const char* y, const char* z, Vector3& target) {
    readFloat(xml, x, target.x);
    readFloat(xml, y, target.y);
    // A null name means that the vector has no third attribute, and z keeps its default.
    if (z)
        readFloat(xml, z, target.z);
}

void writeInt(TiXmlElement& xml, const char* name, int value) {
    xml.SetAttribute(name, value);
}

void writeIntUnlessZero(TiXmlElement& xml, const char* name, float value) {
    // The fraction is cut off first, because the files hold whole numbers: 12.9 is written as 12,
    // and 0.5 becomes 0 and is left out.
    if (const int whole = static_cast<int>(value); whole != 0)
        writeInt(xml, name, whole);
}

void writeFlag(TiXmlElement& xml, const char* name, bool value) {
    // Suits only flags that are off by default, since an absent attribute reads back as the
    // default.
    if (value)
        writeInt(xml, name, 1);
}

template <class Enum>
int asInt(Enum value) {
    return static_cast<int>(value);
}

template <class Element>
const Element& as(const ITutorialElement& element) {
    // Not checked at run time, so the element must really be of this class; findParser with the
    // element's own tag gives the matching parser.
    return static_cast<const Element&>(element);
}

/// The data of a step that the views make, whose class is not known here.
template <class Data>
const Data& dataOf(const ITutorialElement& element) {
    // Data is no base of ITutorialElement, so this casts across to another base of the element's
    // real class, which needs dynamic_cast. An element that does not also derive from Data throws
    // std::bad_cast.
    return dynamic_cast<const Data&>(element);
}

// The tag is the name under which the manager finds the parser, so what is written here is read
// back by the same parser.
std::unique_ptr<TiXmlElement> makeXml(const ITutorialElementParser& parser) {
    return std::make_unique<TiXmlElement>(parser.getName().c_str());
}

} // namespace

// Conversation

TutorialElementConversationParser::TutorialElementConversationParser(Maker make)
    : ITutorialElementParser(std::string(kName)), m_make(std::move(make)) {}

std::unique_ptr<ITutorialElement> TutorialElementConversationParser::fromXml(const TiXmlElement& xml) const {
    TutorialConversationData data;
    readInt(xml, "type", data.type);
    readInt(xml, "left", data.left);
    readInt(xml, "right", data.right);
    // The script holds a translation key, and the data gets the translated text. Without the
    // attribute the text keeps its default.
    if (const char* key = xml.Attribute("conv"))
        data.text = tr(key);
    readText(xml, "control_path", data.controlPath);
    readBool(xml, "use_abs_pos", data.useAbsPos);
    readBool(xml, "skip_anim", data.skipAnim);
    readVector(xml, "x", "y", "z", data.position);
    // The size is given as w and h and goes into x and y of the vector.
    readVector(xml, "w", "h", nullptr, data.size);
    readInt(xml, "arrow_rotation", data.arrowRotation);
    readBool(xml, "click_anywhere_to_continue", data.clickAnywhereToContinue);
    readInt(xml, "dialog_type", data.dialogType);
    // The element, and whether there is one at all, is up to the maker; this class sees only the
    // data.
    return m_make(data);
}

std::unique_ptr<TiXmlElement> TutorialElementConversationParser::toXml(const ITutorialElement& element) const {
    using Type = TutorialConversationData::CONVERSATION_TYPE;
    const auto& conversation = dataOf<TutorialConversationData>(element);
    auto xml = makeXml(*this);
    writeInt(*xml, "type", asInt(conversation.type));
    // Only the speakers that the type uses are written: a conversation of type Left keeps its left
    // id and drops a right one that was set.
    if (conversation.type == Type::Left || conversation.type == Type::Both)
        writeInt(*xml, "left", conversation.left);
    if (conversation.type == Type::Right || conversation.type == Type::Both)
        writeInt(*xml, "right", conversation.right);
    xml->SetAttribute("conv", conversation.text);
    if (!conversation.controlPath.empty())
        xml->SetAttribute("control_path", conversation.controlPath);
    writeFlag(*xml, "use_abs_pos", conversation.useAbsPos);
    writeFlag(*xml, "skip_anim", conversation.skipAnim);
    writeFlag(*xml, "click_anywhere_to_continue", conversation.clickAnywhereToContinue);
    writeIntUnlessZero(*xml, "x", conversation.position.x);
    writeIntUnlessZero(*xml, "y", conversation.position.y);
    writeIntUnlessZero(*xml, "z", conversation.position.z);
    writeIntUnlessZero(*xml, "w", conversation.size.x);
    writeIntUnlessZero(*xml, "h", conversation.size.y);
    // Compared with the named default instead of zero, so that a rotation of 0 is still written if
    // the default is another value.
    if (conversation.arrowRotation != TutorialConversationData::kDefaultArrowRotation)
        writeInt(*xml, "arrow_rotation", conversation.arrowRotation);
    if (conversation.dialogType != TutorialConversationData::DIALOG_TYPE::Normal)
        writeInt(*xml, "dialog_type", asInt(conversation.dialogType));
    return xml;
}

// Mask

TutorialElementMaskParser::TutorialElementMaskParser(Maker make)
    : ITutorialElementParser(std::string(kName)), m_make(std::move(make)) {}

std::unique_ptr<ITutorialElement> TutorialElementMaskParser::fromXml(const TiXmlElement& xml) const {
    TutorialMaskData data;
    readInt(xml, "type", data.type);
    readText(xml, "control_path", data.controlPath);
    readInt(xml, "arrow_type", data.arrowType);
    readBool(xml, "use_abs_pos", data.useAbsPos);
    readVector(xml, "x", "y", "z", data.position);
    readVector(xml, "w", "h", nullptr, data.size);
    // The offset has its own attribute names, apart from the position's x and y, so a mask can
    // carry both.
    readVector(xml, "offset_x", "offset_y", nullptr, data.offset);
    return m_make(data);
}

std::unique_ptr<TiXmlElement> TutorialElementMaskParser::toXml(const ITutorialElement& element) const {
    const auto& mask = dataOf<TutorialMaskData>(element);
    auto xml = makeXml(*this);
    // Written even at its default, unlike the optional attributes below.
    writeInt(*xml, "type", asInt(mask.type));
    if (!mask.controlPath.empty())
        xml->SetAttribute("control_path", mask.controlPath);
    if (mask.arrowType != TutorialMaskData::ARROW_TYPE::None)
        writeInt(*xml, "arrow_type", asInt(mask.arrowType));
    writeFlag(*xml, "use_abs_pos", mask.useAbsPos);
    writeIntUnlessZero(*xml, "x", mask.position.x);
    writeIntUnlessZero(*xml, "y", mask.position.y);
    writeIntUnlessZero(*xml, "z", mask.position.z);
    writeIntUnlessZero(*xml, "w", mask.size.x);
    writeIntUnlessZero(*xml, "h", mask.size.y);
    writeIntUnlessZero(*xml, "offset_x", mask.offset.x);
    writeIntUnlessZero(*xml, "offset_y", mask.offset.y);
    return xml;
}

// Sprite and action: without their id there is nothing to keep.

TutorialElementSpriteParser::TutorialElementSpriteParser()
    : ITutorialElementParser(TutorialElementSprite::RTTI.getClsName()) {}

std::unique_ptr<ITutorialElement> TutorialElementSpriteParser::fromXml(const TiXmlElement& xml) const {
    // Checked before anything is built; an empty id is present and passes, only a missing one
    // gives null.
    const char* effectId = xml.Attribute("effect_id");
    if (!effectId)
        return nullptr;
    auto element = std::make_unique<TutorialElementSprite>();
    element->effectId = effectId;
    readText(xml, "control_path", element->controlPath);
    return element;
}

std::unique_ptr<TiXmlElement> TutorialElementSpriteParser::toXml(const ITutorialElement& element) const {
    const auto& sprite = as<TutorialElementSprite>(element);
    auto xml = makeXml(*this);
    xml->SetAttribute("effect_id", sprite.effectId);
    // Written even when empty; it reads back as the same empty path.
    xml->SetAttribute("control_path", sprite.controlPath);
    return xml;
}

// The tag comes from the class's RTTI name, so a change of that name also changes the tag that
// scripts must use.
TutorialElementActionParser::TutorialElementActionParser()
    : ITutorialElementParser(TutorialElementAction::RTTI.getClsName()) {}

std::unique_ptr<ITutorialElement> TutorialElementActionParser::fromXml(const TiXmlElement& xml) const {
    const char* actId = xml.Attribute("act_id");
    if (!actId)
        return nullptr;
    auto element = std::make_unique<TutorialElementAction>();
    // The text is copied into the element, because the pointer belongs to the XML node.
    element->actId = actId;
    readText(xml, "control_path", element->controlPath);
    return element;
}

std::unique_ptr<TiXmlElement> TutorialElementActionParser::toXml(const ITutorialElement& element) const {
    const auto& action = as<TutorialElementAction>(element);
    auto xml = makeXml(*this);
    xml->SetAttribute("act_id", action.actId);
    xml->SetAttribute("control_path", action.controlPath);
    return xml;
}

// Game state

TutorialElementGameStateParser::TutorialElementGameStateParser()
    : ITutorialElementParser(TutorialElementGameState::RTTI.getClsName()) {}

// Nothing is required here, so the result is never null: without game_state the operation stays
// None, and playing such a step does nothing.
std::unique_ptr<ITutorialElement> TutorialElementGameStateParser::fromXml(const TiXmlElement& xml) const {
    auto element = std::make_unique<TutorialElementGameState>();
    readInt(xml, "game_state", element->op);
    readText(xml, "param", element->param);
    return element;
}

std::unique_ptr<TiXmlElement> TutorialElementGameStateParser::toXml(const ITutorialElement& element) const {
    const auto& state = as<TutorialElementGameState>(element);
    auto xml = makeXml(*this);
    writeInt(*xml, "game_state", asInt(state.op));
    // The parameter stays text in both directions and becomes a number only when the step is
    // played, so text that is no number survives being read and written.
    if (!state.param.empty())
        xml->SetAttribute("param", state.param);
    return xml;
}

// Ctrl: in a file, a flag that is left out is off.

TutorialElementCtrlParser::TutorialElementCtrlParser()
    : ITutorialElementParser(TutorialElementCtrl::RTTI.getClsName()) {}

std::unique_ptr<ITutorialElement> TutorialElementCtrlParser::fromXml(const TiXmlElement& xml) const {
    auto element = std::make_unique<TutorialElementCtrl>();
    readText(xml, "control_path", element->controlPath);
    // A fresh element has both flags on, so they are cleared before reading. With only visible="1"
    // in the file, the window is shown and disabled.
    element->visible = false;
    element->enabled = false;
    readBool(xml, "visible", element->visible);
    readBool(xml, "enable", element->enabled);
    return element;
}

std::unique_ptr<TiXmlElement> TutorialElementCtrlParser::toXml(const ITutorialElement& element) const {
    const auto& ctrl = as<TutorialElementCtrl>(element);
    auto xml = makeXml(*this);
    if (!ctrl.controlPath.empty())
        xml->SetAttribute("control_path", ctrl.controlPath);
    // Both flags are written out as 1 or 0, so the file states the whole effect and does not lean
    // on the rule for absent flags.
    writeInt(*xml, "visible", ctrl.visible ? 1 : 0);
    writeInt(*xml, "enable", ctrl.enabled ? 1 : 0);
    return xml;
}

} // namespace qf
