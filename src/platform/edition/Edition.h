#pragma once

#include "platform/system/DevicePlatform.h"

#include <optional>
#include <string_view>

namespace qf {

/// The market that an edition is made for. The servers and the settings store know these numbers.
enum class LANGUAGES : int32_t {
    Unknown,
    Trunk, ///< The development trunk.
    English,
    Taiwan,
    TaiwanPartner, ///< Run by the regional partner.
    German,
    French,
    Thai,
    Korean,
    Japanese,
    Russian,
    Italian,
    Brazilian,
    MultiLanguage, ///< The player chooses the language.
    Spanish,
    Arabic,
    Portuguese,
    Turkish,
};

enum class ENVIRONMENT : int32_t { Unknown, PreDev, Dev, PreAlpha, Production };

/// The store through which an edition is distributed.
enum class CHANNELS : int32_t { Unknown, Default, MyCard, Naver, TStore };

/// Names an edition. As an argument, what is left unknown stands for the running edition's value.
struct Edition {
    DEVICE_PLATFORM platform = DEVICE_PLATFORM::Unknown;
    LANGUAGES language = LANGUAGES::Unknown;
    ENVIRONMENT environment = ENVIRONMENT::Unknown;
    CHANNELS channel = CHANNELS::Unknown;

    /// This edition, with what it leaves unknown taken from the other.
    Edition completedBy(const Edition& other) const;

    bool operator==(const Edition&) const = default;
};

struct LanguageInfo {
    const char* tag;
    const char* displayKey;
    const char* flag;
    const char* currencyTag;
    const char* currencySign;
};

/// The languages of the game on Amazon, which all take the id of English there.
inline constexpr LANGUAGES kAmazonLanguages[] = {LANGUAGES::English, LANGUAGES::Taiwan, LANGUAGES::TaiwanPartner,
                                                 LANGUAGES::German,  LANGUAGES::French, LANGUAGES::Russian};

/// Whether the game is published in that edition, and so has an id of its own. An unknown channel stands for the
/// store that the installation is distributed through, which every published edition is on; the Korean edition on
/// Android is on the Naver and T stores too, and on the default one.
bool isPublished(const Edition& edition, CHANNELS installedChannel);

// A value out of range is described as the unknown one.

const LanguageInfo& describe(LANGUAGES language);
const char* tagOf(DEVICE_PLATFORM platform);
const char* tagOf(LANGUAGES language);
const char* tagOf(ENVIRONMENT environment);

/// The platform, language or environment that bears the tag, "unknown" excepted.
template <class Selector>
std::optional<Selector> findByTag(std::string_view tag) {
    const std::string_view unknown = tagOf(Selector::Unknown);
    for (int32_t value = 1; tagOf(Selector{value}) != unknown; ++value) {
        if (tagOf(Selector{value}) == tag)
            return Selector{value};
    }
    return std::nullopt;
}

} // namespace qf
