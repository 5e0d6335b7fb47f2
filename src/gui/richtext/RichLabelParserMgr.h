#pragma once

#include "gui/richtext/IElementParser.h"

#include <map>

namespace qf {

/// The tags that rich text knows, each with its parser.
class RichLabelParserMgr {
public:
    static RichLabelParserMgr* getInstance();

    /// Adds the built-in tags.
    bool initialize();
    void terminate() {
        m_parsers.clear();
        m_plainTextParser = nullptr;
    }

    /// False for null and for a tag that is taken.
    bool addParser(std::unique_ptr<IElementParser> parser);
    IElementParser* findParser(std::string_view tag) const;
    /// That of the text outside tags, which every new caption asks for.
    IElementParser* findPlainTextParser() const { return m_plainTextParser; }

private:
    std::map<std::string, std::unique_ptr<IElementParser>, std::less<>> m_parsers;
    IElementParser* m_plainTextParser = nullptr;
};

} // namespace qf
