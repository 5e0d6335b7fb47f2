/*
 * Keeps one translator per language for the life of the process.
 */
#include "base/TranslatorsMgr.h"

#include "base/StringBuilder.h"

namespace qf {

TranslatorsMgr* TranslatorsMgr::getInstance() {
    static TranslatorsMgr instance;
    return &instance;
}

Translator* TranslatorsMgr::getTranslator(const std::string& language) {
    const auto [entry, isNew] = m_translators.try_emplace(language);
    if (isNew) {
        auto translator = std::make_unique<Translator>(language);
        // A failed load leaves the null entry in place, so later calls do not read the file again.
        if (translator->initialize(formatText("configs/#0.mo", language)))
            entry->second = std::move(translator);
    }
    return entry->second.get();
}

} // namespace qf
