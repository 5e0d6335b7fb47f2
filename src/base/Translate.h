#pragma once

#include "base/StringBuilder.h"

namespace qf {

/// The key's text in the player's language, or the key pointer itself when the catalog lacks it.
const char* locateGetTranslation(const char* key);

/// A translated text as it stands: tr("OK").
std::string tr(std::string_view key);

/// A translated text with its placeholders filled: tr("LEVEL_#0", level).
template <class... Values>
std::string tr(std::string_view key, const Values&... values) {
    return formatText(tr(key), values...);
}

/// The same for rich text: the values cannot add tags (see formatMarkup).
template <class... Values>
std::string trMarkup(std::string_view key, const Values&... values) {
    return formatMarkup(tr(key), values...);
}

} // namespace qf
