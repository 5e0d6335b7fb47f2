#pragma once

#include "base/StringUtil.h"

#include <algorithm>

/// The game's own ways of writing amounts, names and rich text, and its helpers for collections of ids.
namespace qf::StringUtilEx {

// Amounts

/// "1,234,567"
std::string formatStringWithComma(std::string_view digits);
std::string formatStringWithComma(int64_t value);
/// At most six digits, cut and not rounded: "999,999", "1,234K", "2,147M".
std::string formatInt(int value);
std::string formatInt64(int64_t value);
/// "999", "1k"
std::string formatIntByKilo(int value);
/// "12", "12.5"; without a percent sign.
std::string formatPercentStr(float value);
/// Experience is stored in hundredths. From a thousand million on, it is written in hundred millions: "12.05B".
std::string formatExp(int64_t hundredths);
/// "I" to "X"; "-I" below and "X+" above.
std::string_view getRomeNumber(int number);
/// Rich text that counts the score out in ores worth 81, 27, 9, 3 and 1.
std::string formatOreScore(int score);

// Rich text

/// The text is itself rich text, and is not escaped.
std::string formatFontColor(std::string_view markup, std::string_view colorStyle);
std::string formatFontColor(int64_t value, std::string_view colorStyle);
/// In the device's font, which has every character that a player can type.
std::string formatSystemFont(std::string_view text, bool escape = true);
/// The same, always escaped, and with a line break behind it.
std::string wrapeTextInSysFont(std::string_view text);
/// Escapes markup and control characters. A hexadecimal character reference stays as it is.
std::string formatHtmlText(std::string_view text);
/// On one line.
std::string formatChat(std::string_view text);

struct ServerParamFormat {
    /// Cards, heroes, gems and artifacts can be tapped. The result is rich text, so text from outside is escaped too.
    bool link = false;
    /// The result is to stand in rich text: text from outside is escaped, a name from the game's tables is not.
    bool escape = false;
};
/// The display form of a parameter of a server's notice: plain text, or a reference such as "#C1001" for a card.
/// The names of such things come from ServerTextNames.
std::string parseStringParamFromServer(std::string_view parameter, ServerParamFormat format = {});

// Accounts and names

bool isValidEmailFormat(std::string_view text);
bool isValidPasswordFormat(std::string_view text);
/// The letters and digits before the at sign.
std::string getNameFromEmail(std::string_view email);
/// Shortens a long name with "...".
std::string playerNameFormat(std::string_view name);
/// The https address of a player's portrait, or nothing when it cannot be shown.
std::string formatHeadePicUrl(std::string_view address);
/// Without its digits: the name that all levels of a skill share.
std::string getSkillBaseName(std::string_view name);
using StringUtil::getVersionPart;

// Vectors, sets and maps of ids. An id is narrowed or widened to the collection's type.

template <class Ids>
bool find(const Ids& ids, int64_t id) {
    if constexpr (requires { typename Ids::key_type; })
        return ids.contains(static_cast<typename Ids::key_type>(id));
    else
        return std::ranges::find(ids, static_cast<typename Ids::value_type>(id)) != ids.end();
}

/// Removes the first occurrence, and says whether there was one.
template <class Ids>
bool erase(Ids& ids, int64_t id) {
    if (!find(ids, id))
        return false;
    if constexpr (requires { typename Ids::key_type; })
        ids.erase(static_cast<typename Ids::key_type>(id));
    else
        ids.erase(std::ranges::find(ids, static_cast<typename Ids::value_type>(id)));
    return true;
}

inline void push_back(std::vector<int>& ids, int id, bool unique) {
    if (!unique || !find(ids, id))
        ids.push_back(id);
}

template <class Ids>
void insert(Ids& ids, const auto& more) {
    for (const auto id : more)
        ids.insert(ids.end(), static_cast<typename Ids::value_type>(id));
}

/// The same ids in another kind of collection: convertIds<std::set<int64_t>>(cardIds).
template <class Ids>
Ids convertIds(const auto& source) {
    Ids ids;
    insert(ids, source);
    return ids;
}

template <class Map>
std::vector<typename Map::key_type> key_values(const Map& map) {
    std::vector<typename Map::key_type> keys;
    for (const auto& entry : map)
        keys.push_back(entry.first);
    return keys;
}

} // namespace qf::StringUtilEx
