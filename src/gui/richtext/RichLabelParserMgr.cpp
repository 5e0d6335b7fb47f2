/*
 * Keeps one parser for each tag in a single shared registry, and remembers the font parser apart,
 * so that plain text needs no map lookup.
 */
#include "gui/richtext/RichLabelParserMgr.h"

#include "gui/richtext/ElementParsers.h"

namespace qf {

RichLabelParserMgr* RichLabelParserMgr::getInstance() {
    static RichLabelParserMgr instance;
    return &instance;
}

bool RichLabelParserMgr::initialize() {
    addParser(std::make_unique<CharElementParser>(CharElementParser::TAG));
    addParser(std::make_unique<SystemFontElementParser>(SystemFontElementParser::TAG));
    addParser(std::make_unique<ImageElementParser>(ImageElementParser::TAG));
    return true;
}

bool RichLabelParserMgr::addParser(std::unique_ptr<IElementParser> parser) {
    if (!parser)
        return false;
    // Copied before the move below. The bare pointer stays good afterwards, since the map then
    // owns that same object.
    const std::string tag = parser->getTag();
    IElementParser* const added = parser.get();
    // A taken tag keeps its first parser; the refused one dies with the argument.
    if (!m_parsers.try_emplace(tag, std::move(parser)).second)
        return false;
    if (tag == CharElementParser::TAG)
        m_plainTextParser = added;
    return true;
}

IElementParser* RichLabelParserMgr::findParser(std::string_view tag) const {
    const auto found = m_parsers.find(tag);
    return found == m_parsers.end() ? nullptr : found->second.get();
}

} // namespace qf
