#pragma once

#include "base/Rtti.h"
#include "base/Translator.h"

namespace qf {

/// Holds the catalog of the player's language. To translate a text, include base/Translate.h.
class Localization {
public:
    static constexpr Rtti RTTI{"Localization", nullptr};
    static Localization* getInstance();

    /// Always succeeds: without a catalog the game still runs, showing its keys.
    bool initialize(std::string_view path);
    void terminate() {}

    Translator& getTranslator() { return m_translator; }

private:
    Translator m_translator;
};

} // namespace qf
