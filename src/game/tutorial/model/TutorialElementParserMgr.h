#pragma once

#include "game/tutorial/model/ITutorialElementParser.h"

#include <map>
#include <string_view>

namespace qf {

/// The parsers of the script elements, by tag.
class TutorialElementParserMgr final {
public:
    /// Built on first use, with a parser for each kind that shows no window. The tutorial manager adds the others.
    static TutorialElementParserMgr* getInstance();

    /// A name that is taken keeps its first parser.
    bool addParser(std::unique_ptr<ITutorialElementParser> parser);
    const ITutorialElementParser* findParser(std::string_view name) const;

private:
    TutorialElementParserMgr();

    std::map<std::string, std::unique_ptr<ITutorialElementParser>, std::less<>> m_parsers;
};

} // namespace qf
