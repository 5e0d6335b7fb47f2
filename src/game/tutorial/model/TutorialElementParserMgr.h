#pragma once

#include "base/events/Hook.h"
#include "game/tutorial/model/ITutorialElement.h"
#include "game/tutorial/model/ITutorialElementParser.h"

#include <map>
#include <string_view>

namespace qf {

struct TutorialConversationData;
struct TutorialMaskData;

/// The parsers of the script elements, by tag.
class TutorialElementParserMgr final {
public:
    /// The dialog and the mask are windows of the views, which make them (ViewHooks.cpp).
    struct Hooks {
        Hook<std::unique_ptr<ITutorialElement>(const TutorialConversationData&)> makeConversation{
            "TutorialElementParserMgr.makeConversation"};
        Hook<std::unique_ptr<ITutorialElement>(const TutorialMaskData&)> makeMask{"TutorialElementParserMgr.makeMask"};
    } hooks;

    /// Built on first use, with a parser for every kind of step.
    static TutorialElementParserMgr* getInstance();

    /// A name that is taken keeps its first parser.
    bool addParser(std::unique_ptr<ITutorialElementParser> parser);
    const ITutorialElementParser* findParser(std::string_view name) const;

private:
    TutorialElementParserMgr();

    std::map<std::string, std::unique_ptr<ITutorialElementParser>, std::less<>> m_parsers;
};

} // namespace qf
