/*
 * Turns an action's name into a tree of actions. The name becomes a path, the file's document is
 * parsed once and kept in m_documents, and the tag of its root element picks the registered parser
 * that builds the tree. Parsers have to be registered before a load, because an unknown tag gives
 * null, as do a missing file and bad XML.
 */
#include "gui/actions/ActionParser.h"

#include "base/IFileUtil.h"
#include "base/Log.h"
#include "base/StringBuilder.h"
#include "base/XmlUtil.h"
#include "gui/actions/ActionMgr.h"
#include "gui/core/IWindow.h"

#include <tinyxml.h>

namespace qf {

ActionParser::ActionParser() = default;
ActionParser::~ActionParser() = default;

ActionParser* ActionParser::getInstance() {
    static auto* const instance = new ActionParser;
    return instance;
}

void ActionParser::freeXmlDocCache() {
    // Destroys the documents and the elements in them, so pointers got from findCachedFile end
    // here.
    m_documents.clear();
}

bool ActionParser::addParser(std::unique_ptr<IActionParser> parser) {
    // When the tag is taken, try_emplace does not move from its argument: the first parser stays
    // and the new one is destroyed with the parameter.
    return parser && m_parsers.try_emplace(parser->getTag(), std::move(parser)).second;
}

const IActionParser* ActionParser::findParser(std::string_view tag) const {
    const auto found = m_parsers.find(tag);
    return found == m_parsers.end() ? nullptr : found->second.get();
}

ActionPtr ActionParser::loadFromWindow(IWindow* window, ActionId id) {
    return window ? loadFromId(window, window->getActionId(), id) : nullptr;
}

ActionPtr ActionParser::loadFromId(IWindow* window, std::string_view name, ActionId id) {
    if (!window || name.empty())
        return nullptr;
    // The id is drawn before the file is read, so a load that fails still uses one up.
    return loadFromFile(window, name, id == kNoAction ? ActionMgr::genId() : id);
}

ActionPtr ActionParser::loadFromFile(IWindow* window, std::string_view name, ActionId id) {
    const std::string path = getActionFilePath(name);
    if (path.empty())
        return nullptr;
    if (!cacheAnimFile(name)) {
        logError("loadFromFile: cache anim file failed %s", path.c_str());
        return nullptr;
    }
    // The lookup cannot be null here, since cacheAnimFile has just succeeded for the same path.
    // The folder is the path up to its last slash: with "ui" as the base, the name "hud/open"
    // gives "ui/hud/open.act" and the folder "ui/hud".
    return parseActionFromXml(window, findCachedFile(path)->RootElement(), path.substr(0, path.rfind('/')), id);
}

ActionPtr ActionParser::parseActionFromXml(IWindow* window, const TiXmlElement* element, const std::string& folder,
                                           ActionId id) const {
    if (!element)
        return nullptr;
    const IActionParser* parser = findParser(element->Value());
    if (!parser) {
        logError("parseActionFromXml: can not find parser for class %s", element->Value());
        return nullptr;
    }
    ActionPtr action = parser->parse(window, *element, folder);
    if (action)
        action->setId(id);
    return action;
}

std::string ActionParser::getActionFilePath(std::string_view name) const {
    return name.empty() ? std::string() : formatText("#0/#1.act", m_folder, name);
}

bool ActionParser::cacheAnimFile(std::string_view name) {
    const std::string path = getActionFilePath(name);
    if (findCachedFile(path))
        return true;
    std::string text;
    if (!IFileUtil::getInstance()->readFileIntoString(text, path)) {
        logError("loadXmlFile: load file failed %s", path.c_str());
        return false;
    }
    auto document = std::make_unique<TiXmlDocument>();
    // A document that reads well is kept even without an element: loading it then builds nothing.
    XmlUtil::parseQuietly(*document, text);
    // A document with an error is not kept, so the next request reads the file and logs again.
    if (document->Error()) {
        logError("parseXml failed %s", document->ErrorDesc());
        return false;
    }
    m_documents[path] = std::move(document);
    return true;
}

const TiXmlDocument* ActionParser::findCachedFile(const std::string& path) const {
    const auto found = m_documents.find(path);
    return found == m_documents.end() ? nullptr : found->second.get();
}

} // namespace qf
