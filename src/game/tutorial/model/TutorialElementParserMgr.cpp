/*
 * Holds one parser for each script tag and finds it by name. The constructor registers them all,
 * so a caller of getInstance gets a filled table.
 */
#include "game/tutorial/model/TutorialElementParserMgr.h"

#include "game/tutorial/model/TutorialElementParsers.h"
#include "game/tutorial/model/TutorialElements.h"

namespace qf {

TutorialElementParserMgr* TutorialElementParserMgr::getInstance() {
    static TutorialElementParserMgr instance;
    return &instance;
}

TutorialElementParserMgr::TutorialElementParserMgr() {
    // The hook is looked up when a step is made, not now, so the views can set it after this
    // object is built.
    addParser(std::make_unique<TutorialElementConversationParser>(
        [this](const TutorialConversationData& data) { return hooks.makeConversation(data); }));
    addParser(std::make_unique<TutorialElementMaskParser>(
        [this](const TutorialMaskData& data) { return hooks.makeMask(data); }));
    addParser(std::make_unique<TutorialElementSpriteParser>());
    addParser(std::make_unique<TutorialElementActionParser>());
    addParser(std::make_unique<TutorialElementGameStateParser>());
    addParser(std::make_unique<TutorialElementCtrlParser>());
}

bool TutorialElementParserMgr::addParser(std::unique_ptr<ITutorialElementParser> parser) {
    if (!parser)
        return false;
    // Copied, because the string belongs to the parser that moves into the map.
    const std::string name = parser->getName();
    return m_parsers.try_emplace(name, std::move(parser)).second;
}

const ITutorialElementParser* TutorialElementParserMgr::findParser(std::string_view name) const {
    // The map's transparent comparison takes the string_view without building a string.
    const auto found = m_parsers.find(name);
    return found != m_parsers.end() ? found->second.get() : nullptr;
}

} // namespace qf
