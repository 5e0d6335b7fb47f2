#include "gui/layout/UiParser.h"

#include "base/IFileUtil.h"
#include "base/Log.h"
#include "base/XmlUtil.h"
#include "gui/core/LayoutDocument.h"
#include "gui/core/NumberedLayout.h"
#include "gui/layout/IWindowParser.h"

#include <tinyxml.h>

#include <algorithm>
#include <typeinfo>

namespace qf {
namespace {

/// Stands for the file's name where a layout was given as text.
constexpr std::string_view kNoFile = "(text)";

std::shared_ptr<TiXmlDocument> parseDocument(const std::string& text, std::string_view path) {
    auto document = std::make_shared<NumberedLayout>(std::string(path));
    // An earlier error stays; a document of comments alone has none yet.
    if (!document->parseLayout(text))
        document->SetError(TiXmlBase::TIXML_ERROR_DOCUMENT_EMPTY, nullptr, nullptr, TIXML_ENCODING_UTF8);
    return document;
}

LayoutSource sourceForAttach(const std::shared_ptr<TiXmlDocument>& document, std::string_view path) {
    if (!document->Error())
        return {document, document->RootElement()};
    logError("attachFromXml failed, Error Desc=%s, (%d, %d) in %.*s", document->ErrorDesc(), document->ErrorRow(),
             document->ErrorCol(), QF_SV(path));
    return nullptr;
}

LayoutSource parseForAttach(const std::string& text, std::string_view path) {
    return sourceForAttach(parseDocument(text, path), path);
}

LayoutSource parseForLoad(const std::string& text, std::string_view path) {
    const auto document = parseDocument(text, path);
    if (!document->Error())
        return {document, document->RootElement()};
    logError("loadFromXml failed %s in %.*s:%d", document->ErrorDesc(), QF_SV(path), document->ErrorRow());
    return nullptr;
}

/// What a window keeps over its template's in any case, or what only chose how it was built.
constexpr std::string_view kKeptOverTemplate[] = {
    "id", "x", "y", "z", "template", "implement_class", "scale", "action_id", "over_template"};

bool isKeptOverTemplate(const char* name) {
    return std::ranges::find(kKeptOverTemplate, std::string_view(name)) != std::end(kKeptOverTemplate);
}

/// Whether a property of the template's root is the one that the window's own element writes.
bool isSameProperty(const TiXmlElement& property, const TiXmlElement& own) {
    if (std::string_view(property.Value()) != own.Value())
        return false;
    const char* key = own.Attribute("key");
    const char* theirs = property.Attribute("key");
    return !key || (theirs && std::string_view(key) == theirs);
}

/// The template's root with what the window's own element writes over it: its attributes, and each of its properties
/// in place of the template's of that name (a "dynamic_attr", of that key). The same root if the window writes nothing
/// of its own. Only the root's attributes and properties are copied: its windows are built from the template itself,
/// which stays parsed, so that every user of the template shares their elements.
LayoutSource overlay(const LayoutSource& root, const TiXmlElement& own) {
    std::vector<const TiXmlAttribute*> attributes;
    for (const TiXmlAttribute* attribute = own.FirstAttribute(); attribute; attribute = attribute->Next()) {
        if (!isKeptOverTemplate(attribute->Name()))
            attributes.push_back(attribute);
    }
    std::vector<const TiXmlElement*> properties;
    for (const TiXmlElement* child = own.FirstChildElement(); child; child = child->NextSiblingElement()) {
        if (LayoutElement::isProperty(*child) && !isKeptOverTemplate(child->Value()))
            properties.push_back(child);
    }
    if (attributes.empty() && properties.empty())
        return root;

    const TiXmlDocument* source = root->GetDocument();
    auto document = std::make_shared<LayoutDocument>(source ? source->Value() : "");
    TiXmlElement copy(root->Value());
    for (const TiXmlAttribute* attribute = root->FirstAttribute(); attribute; attribute = attribute->Next())
        copy.SetAttribute(attribute->Name(), attribute->Value());
    for (const TiXmlElement* child = root->FirstChildElement(); child; child = child->NextSiblingElement()) {
        if (LayoutElement::isProperty(*child))
            copy.InsertEndChild(*child);
    }
    auto* merged = document->InsertEndChild(copy)->ToElement();
    for (const TiXmlAttribute* attribute : attributes)
        merged->SetAttribute(attribute->Name(), attribute->Value());
    for (const TiXmlElement* property : properties) {
        for (TiXmlElement *child = merged->FirstChildElement(), *next = nullptr; child; child = next) {
            next = child->NextSiblingElement();
            if (isSameProperty(*child, *property))
                merged->RemoveChild(child);
        }
    }
    // The properties go first, where a layout writes them.
    TiXmlNode* firstChild = merged->FirstChild();
    for (const TiXmlElement* property : properties) {
        if (firstChild)
            merged->InsertBeforeChild(firstChild, *property);
        else
            merged->InsertEndChild(*property);
    }
    return {document, merged};
}

std::string print(const TiXmlElement& element) {
    TiXmlPrinter printer;
    element.Accept(&printer);
    return printer.CStr();
}

} // namespace

UiParser::UiParser() = default;
UiParser::~UiParser() = default;

UiParser* UiParser::getInstance() {
    static UiParser instance;
    return &instance;
}

void UiParser::terminate() {
    freeParsers();
    m_templates.clear();
    LayoutOrigin::forgetRecent();
}

bool UiParser::addParser(std::unique_ptr<IWindowParser> parser) {
    const char* className = parser ? parser->getClassName() : nullptr;
    return className && m_parsers.try_emplace(className, std::move(parser)).second;
}

IWindowParser* UiParser::findParser(std::string_view className) const {
    const auto found = m_parsers.find(className);
    return found != m_parsers.end() ? found->second.get() : nullptr;
}

IWindowParser* UiParser::findParser(const LayoutElement& element) const {
    if (const char* className = element.findAttribute("implement_class")) {
        if (IWindowParser* parser = findParser(className))
            return parser;
        logError("can not find parser for implement class %s in %s", className, element.getLocation().c_str());
    }
    IWindowParser* parser = findParser(element.getXml().Value());
    if (!parser)
        logError("can not find parser for base class %s in %s", element.getXml().Value(),
                 element.getLocation().c_str());
    return parser;
}

std::vector<std::string_view> UiParser::getClassNames() const {
    std::vector<std::string_view> names;
    for (const auto& [name, parser] : m_parsers)
        names.push_back(name);
    std::ranges::sort(names);
    return names;
}

void UiParser::freeParsers() {
    m_parsers.clear();
}

LayoutSource UiParser::readLayout(std::string_view path) {
    if (const auto cached = m_templates.find(path); cached != m_templates.end())
        return cached->second;
    std::string text;
    if (IFileUtil::getInstance()->readFileIntoString(text, path)) {
        // The windows built from it need not keep it: their file can be read again.
        const auto document = parseDocument(text, path);
        LayoutSource source = sourceForAttach(document, path);
        if (source)
            LayoutOrigin::noteParsed(std::string(path), document);
        return source;
    }
    logError("attachFromFile: load file failed %.*s", QF_SV(path));
    return nullptr;
}

bool UiParser::attachFromFile(std::string_view path, IWindow* window, const ITranslator* translator) {
    return attachFromXml(readLayout(path), window, translator);
}

bool UiParser::attachFromXml(const std::string& text, IWindow* window, const ITranslator* translator) {
    return attachFromXml(parseForAttach(text, kNoFile), window, translator);
}

bool UiParser::attachFromXml(const LayoutSource& element, IWindow* window, const ITranslator* translator) {
    if (!element || !QF_ASSERT(window) || !fill(element, *window, translator))
        return false;
    window->placePinned();
    return postInitialize(window);
}

std::unique_ptr<IWindow> UiParser::loadFromFile(std::string_view path, const ITranslator* translator) {
    std::string text;
    if (IFileUtil::getInstance()->readFileIntoString(text, path))
        return load(parseForLoad(text, path), translator);
    logError("loadFromFile: load file failed %.*s", QF_SV(path));
    return nullptr;
}

std::unique_ptr<IWindow> UiParser::loadFromXml(const std::string& text, const ITranslator* translator) {
    return load(parseForLoad(text, kNoFile), translator);
}

std::unique_ptr<IWindow> UiParser::load(const LayoutSource& source, const ITranslator* translator) {
    if (!source)
        return nullptr;
    const LayoutElement element(*source, translator);
    IWindowParser* parser = findParser(element);
    std::unique_ptr<IWindow> window = parser ? parser->createWindow() : nullptr;
    if (!window || !parseWindowFromXml(source, element, *parser, *window))
        return nullptr;
    window->placePinned();
    postInitialize(window.get());
    return window;
}

std::unique_ptr<IWindow> UiParser::clone(const IWindow& sample, const ITranslator* translator) {
    const IWindowParser* parser = findParser(sample.getRtti()->getClsName());
    const LayoutSource source = parser ? sample.getLayoutSource() : nullptr;
    std::unique_ptr<IWindow> copy = source ? parser->createWindow() : nullptr;
    const IWindow* created = copy.get();
    if (!created || typeid(*created) != typeid(sample)) {
        logError("can not clone %s \"%s\": it needs a layout, and a parser for its own class",
                 sample.getRtti()->getClsName(), sample.getId().c_str());
        return nullptr;
    }
    return attachFromXml(source, copy.get(), translator) ? std::move(copy) : nullptr;
}

bool UiParser::fill(const LayoutSource& source, IWindow& window, const ITranslator* translator) {
    const LayoutElement element(*source, translator);
    IWindowParser* parser = findParser(element);
    return parser && parseWindowFromXml(source, element, *parser, window);
}

bool UiParser::parseWindowFromXml(const LayoutSource& source, const LayoutElement& element, IWindowParser& parser,
                                  IWindow& window) {
    if (!parser.parse(element, window)) {
        logError("parseWindowFromXml: parse window failed, class=%s in %s", parser.getClassName(),
                 element.getLocation().c_str());
        return false;
    }
    const bool inTemplate = window.hasWindowState(WINDOW_STATE_IN_TEMPLATE);
    if (inTemplate || window.getTemplate().empty())
        buildChildren(source, window, element.getTranslator());
    else
        applyTemplate(window, element.getBool("over_template") ? &*source : nullptr);

    if (!inTemplate) {
        window.setLayoutSource(source);
        if (window.hasWindowState(WINDOW_STATE_KEEP_XML))
            window.fetchXmlData(print(*source));
    }
    return true;
}

void UiParser::buildChildren(const LayoutSource& source, IWindow& parent, const ITranslator* translator) {
    // The children are lined up once, at the end, rather than three times for each of them.
    const IWindow::WINDOW_LAYOUT layout = parent.getWindowLayout();
    parent.setWindowLayout(IWindow::WINDOW_LAYOUT::None);
    for (const TiXmlElement* xml = source->FirstChildElement(); xml; xml = xml->NextSiblingElement()) {
        if (LayoutElement::isProperty(*xml))
            continue;
        const LayoutElement element(*xml, translator);
        IWindowParser* parser = findParser(element);
        IWindow* child = parser ? parent.addChild(parser->createWindow()) : nullptr;
        if (child && !parseWindowFromXml({source, xml}, element, *parser, *child))
            parent.removeChild(child);
    }
    parent.setWindowLayout(layout);
}

void UiParser::updateTemplate(IWindow& window) {
    applyTemplate(window, nullptr);
}

void UiParser::applyTemplate(IWindow& window, const TiXmlElement* own) {
    const std::string path = window.getTemplate();
    if (std::ranges::find(m_templatesBeingApplied, path) != m_templatesBeingApplied.end()) {
        logError("template %s includes itself", path.c_str());
        return;
    }
    window.removeAllChildren();
    const LayoutSource source = readLayout(path);
    if (!source)
        return;
    m_templates.try_emplace(path, source);

    const std::string id = window.getId();
    const std::string actionId = window.getActionId();
    const Vector3 scale = window.getScale();
    const Vector3 position = window.getPosition();

    m_templatesBeingApplied.push_back(path);
    window.setWindowState(WINDOW_STATE_IN_TEMPLATE, true);
    const LayoutSource root = own ? overlay(source, *own) : source;
    fill(root, window, nullptr);
    if (root != source)
        buildChildren(source, window, nullptr);
    window.setWindowState(WINDOW_STATE_IN_TEMPLATE, false);
    m_templatesBeingApplied.pop_back();

    window.setId(id);
    if (!actionId.empty())
        window.setActionId(actionId);
    window.setScale(scale);
    window.setPosition(position);
}

bool UiParser::postInitialize(IWindow* window) {
    if (!window || window->hasWindowState(WINDOW_STATE_IN_TEMPLATE))
        return false;
    // By index, because a hook may add windows or take them out.
    for (int index = 0; index < window->getChildCount(); ++index) {
        if (!postInitialize(window->getChildren()[index]))
            return false;
    }
    if (window->postAttachedFromXml())
        return true;
    logError("window %s post attached from xml failed", window->getId().c_str());
    return false;
}

} // namespace qf
