#include "platform/edition/Edition.h"

#include <algorithm>

namespace qf {
namespace {

constexpr const char* kPlatformTags[] = {"unknown", "win32", "android", "ios", "flash", "amazon", "wp"};
constexpr const char* kEnvironmentTags[] = {"unknown", "pre-dev", "dev", "pre-alpha", "production"};

constexpr LanguageInfo kLanguages[] = {
    {"unknown", "LANGUAGE_UNKNOWN", "none", "USD", "$"}, {"trunk", "LANGUAGE_TRUNK", "none", "USD", "$"},
    {"en_us", "LANGUAGE_EN_US", "none", "USD", "$"},     {"zh_tw", "LANGUAGE_ZH_TW", "none", "TWD", "$"},
    {"zv_tw", "LANGUAGE_ZV_TW", "none", "TWD", "$"},     {"de", "LANGUAGE_DE", "germany_icon", "EUR", "€"},
    {"fr", "LANGUAGE_FR", "france_icon", "EUR", "€"},    {"th", "LANGUAGE_TH", "none", "THB", "฿"},
    {"kr", "LANGUAGE_KR", "none", "KRW", "￦"},          {"jp", "LANGUAGE_JP", "none", "JPY", "￥"},
    {"ru", "LANGUAGE_RU", "russia_icon", "RUB", "RUB"},  {"it", "LANGUAGE_IT", "none", "EUR", "$"},
    {"ba", "LANGUAGE_BA", "none", "BRL", "$"},           {"i18n", "LANGUAGE_I18N", "none", "EUR", "$"},
    {"es", "LANGUAGE_ES", "none", "EUR", "€"},           {"arb", "LANGUAGE_ARB", "none", "ARB", "$"},
    {"pt", "LANGUAGE_PT", "none", "BRL", "BRL"},         {"tr", "LANGUAGE_TR", "none", "TRY", "TRY"},
};

/// The languages of the game on iOS. Android has them all, and four more.
constexpr LANGUAGES kOnIos[] = {LANGUAGES::English, LANGUAGES::Taiwan,   LANGUAGES::TaiwanPartner,
                                LANGUAGES::German,  LANGUAGES::French,   LANGUAGES::Russian,
                                LANGUAGES::Korean,  LANGUAGES::Japanese, LANGUAGES::Spanish};
constexpr LANGUAGES kOnlyOnAndroid[] = {LANGUAGES::Thai, LANGUAGES::Italian, LANGUAGES::Portuguese, LANGUAGES::Turkish};
constexpr CHANNELS kKoreanAndroidStores[] = {CHANNELS::Default, CHANNELS::Naver, CHANNELS::TStore};

template <class Row, size_t Count, class Selector>
const Row& rowOf(const Row (&table)[Count], Selector selector) {
    const auto index = static_cast<size_t>(selector);
    return table[index < Count ? index : 0];
}

template <class Selector>
Selector knownOr(Selector selector, Selector other) {
    return selector == Selector::Unknown ? other : selector;
}

} // namespace

Edition Edition::completedBy(const Edition& other) const {
    return {knownOr(platform, other.platform), knownOr(language, other.language),
            knownOr(environment, other.environment), knownOr(channel, other.channel)};
}

bool isPublished(const Edition& edition, CHANNELS installedChannel) {
    const auto isIn = [](const auto& values, auto value) {
        return std::ranges::find(values, value) != std::end(values);
    };
    const bool isKoreanAndroid = edition.platform == DEVICE_PLATFORM::Android && edition.language == LANGUAGES::Korean;
    const CHANNELS channel = knownOr(edition.channel, installedChannel);
    if (channel != installedChannel && !(isKoreanAndroid && isIn(kKoreanAndroidStores, channel)))
        return false;
    switch (edition.platform) {
    case DEVICE_PLATFORM::Android: return isIn(kOnIos, edition.language) || isIn(kOnlyOnAndroid, edition.language);
    case DEVICE_PLATFORM::Ios: return isIn(kOnIos, edition.language);
    case DEVICE_PLATFORM::Amazon: return isIn(kAmazonLanguages, edition.language);
    case DEVICE_PLATFORM::Wp: return edition.language == LANGUAGES::English;
    default: return false;
    }
}

const LanguageInfo& describe(LANGUAGES language) {
    return rowOf(kLanguages, language);
}

const char* tagOf(DEVICE_PLATFORM platform) {
    return rowOf(kPlatformTags, platform);
}

const char* tagOf(LANGUAGES language) {
    return describe(language).tag;
}

const char* tagOf(ENVIRONMENT environment) {
    return rowOf(kEnvironmentTags, environment);
}

} // namespace qf
