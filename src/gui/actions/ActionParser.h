#pragma once

#include "gui/actions/IActionParser.h"

#include <map>

class TiXmlDocument;

namespace qf {

/// Builds trees of actions from ".act" files, each of which it reads once. The trees are not started.
class ActionParser {
public:
    static ActionParser* getInstance();

    /// Registers the built-in elements.
    bool initialize(std::string_view folder);
    /// Drops the elements; the files read stay cached for the whole process.
    void terminate() { freeParsers(); }
    void freeParsers() { m_parsers.clear(); }
    void freeXmlDocCache();

    /// False if its tag is taken.
    bool addParser(std::unique_ptr<IActionParser> parser);
    const IActionParser* findParser(std::string_view tag) const;

    /// The action that the window's layout names in "action_id". See `loadFromId`.
    ActionPtr loadFromWindow(IWindow* window, ActionId id = kNoAction);
    /// Null without a window or a name. The root gets the id, or else a fresh one.
    ActionPtr loadFromId(IWindow* window, std::string_view name, ActionId id = kNoAction);
    ActionPtr loadFromFile(IWindow* window, std::string_view name, ActionId id);
    ActionPtr parseActionFromXml(IWindow* window, const TiXmlElement* element, const std::string& folder,
                                 ActionId id = kNoAction) const;

    std::string getActionFilePath(std::string_view name) const;
    bool cacheAnimFile(std::string_view name);
    const TiXmlDocument* findCachedFile(const std::string& path) const;

private:
    ActionParser();
    ~ActionParser();

    std::string m_folder;
    std::map<std::string, std::unique_ptr<IActionParser>, std::less<>> m_parsers;
    std::map<std::string, std::unique_ptr<TiXmlDocument>> m_documents;
};

} // namespace qf
