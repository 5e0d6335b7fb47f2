/*
 * Looks keys up in Localization's translator; tr copies the text, so its result outlives the
 * catalog.
 */
#include "base/Translate.h"

#include "base/Localization.h"

namespace qf {

const char* locateGetTranslation(const char* key) {
    return Localization::getInstance()->getTranslator().translateText(key);
}

std::string tr(std::string_view key) {
    return locateGetTranslation(std::string(key).c_str());
}

} // namespace qf
