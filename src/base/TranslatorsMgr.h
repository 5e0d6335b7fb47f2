#pragma once

#include "base/Translator.h"

#include <map>
#include <memory>

namespace qf {

/// Translators for languages other than the player's.
class TranslatorsMgr {
public:
    static TranslatorsMgr* getInstance();

    /// Loads the language's catalog on the first request. Null, now and later, when that fails.
    Translator* getTranslator(const std::string& language);

private:
    std::map<std::string, std::unique_ptr<Translator>> m_translators;
};

} // namespace qf
