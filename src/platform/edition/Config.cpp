/*
 * Settles which edition is running and answers questions that depend on it, such as game ids, keys
 * and launch notices. initialize() reads and parses the host's deployment text and hands the
 * result to its overload, which combines the editions and fills the lookup tables. Later lookups
 * complete a partly given edition from m_edition, so they depend on that having run. Once it has
 * succeeded, further calls change nothing until clear().
 */
#include "platform/edition/Config.h"

#include "base/Log.h"
#include "base/TimeUtil.h"
#include "base/Translate.h"
#include "platform/settings/Cache.h"
#include "platform/system/IHost.h"
#include "platform/system/ISystemUtil.h"

#include <algorithm>
#include <limits>
#include <mutex>

namespace qf {
namespace {

// The upper bound for a stored choice: a language with a higher number is taken for damage and
// replaced by the guess until this is moved.
constexpr LANGUAGES kLastLanguage = LANGUAGES::Turkish;

// The build's configuration names the edition by these numbers.
constexpr Edition kBuildEdition{DEVICE_PLATFORM{QF_EDITION_PLATFORM}, LANGUAGES{QF_EDITION_LANGUAGE},
                                ENVIRONMENT{QF_EDITION_ENVIRONMENT}, CHANNELS{QF_EDITION_CHANNEL}};

// Used for editions of several languages. English, whether stored or guessed from the device,
// becomes German here, while getStoredLanguageChoice() still reports English.
LANGUAGES chosenLanguage() {
    const LANGUAGES chosen = Config::getStoredLanguageChoice();
    return chosen == LANGUAGES::English ? LANGUAGES::German : chosen;
}

void storeNow(const char* key, bool value) {
    Cache::setBool(key, value);
    Cache::flush();
}

/// The host may start the edition from a thread of its own, for the data that it reads back.
std::recursive_mutex& initializing() {
    // Never destroyed, so a host thread can still lock it while the process's statics are being
    // torn down. It is recursive because initialize() holds it while calling its overload, which
    // locks it again.
    static auto* mutex = new std::recursive_mutex;
    return *mutex;
}

} // namespace

constexpr DEVICE_PLATFORM Config::DEFAULT_DEVICE_PLATFORM = kBuildEdition.platform;
constexpr LANGUAGES Config::DEFAULT_LANGUAGES = kBuildEdition.language;
constexpr ENVIRONMENT Config::DEFAULT_ENVIRONMENT = kBuildEdition.environment;
constexpr CHANNELS Config::DEFAULT_CHANNEL = kBuildEdition.channel;
const char* const Config::SVN_VERSION = QF_REVISION;
const char* const Config::BUILD_TIME = QF_BUILD_TIME;
const std::string Config::FULL_VERSION_STRING = std::string("ver: ") + tagOf(kBuildEdition.language) + "_" +
                                                tagOf(kBuildEdition.environment) + " " + QF_BUILD_TIME + " (" +
                                                QF_REVISION + ")";

Config* Config::getInstance() {
    static Config instance;
    return &instance;
}

bool Config::initialize() {
    const std::scoped_lock lock(initializing());
    if (m_bInitialized)
        return true;

    const auto text = IHost::getInstance()->readDeployment();
    std::string complaint;
    const CHANNELS channel = m_startingEdition.completedBy(kBuildEdition).channel;
    if (auto deployment = text ? Deployment::parse(*text, complaint, channel) : std::nullopt) {
        initialize(std::move(*deployment));
        return true;
    }
    // m_bInitialized stays false, so a later call tries again; success then clears this message.
    m_error = text ? "The deployment file is bad: " + complaint : "The deployment file is missing or cannot be read";
    logError("%s", m_error.c_str());
    return false;
}

void Config::initialize(Deployment deployment, const Edition& edition) {
    const std::scoped_lock lock(initializing());
    if (m_bInitialized)
        return;

    m_deployment = std::move(deployment);
    // The caller's edition comes first, then the starting edition, then the build's.
    // m_installedEdition keeps MultiLanguage, while m_edition receives the language actually used.
    m_installedEdition = edition.completedBy(m_startingEdition).completedBy(kBuildEdition);
    m_edition = m_installedEdition;
    if (m_edition.language == LANGUAGES::MultiLanguage)
        m_edition.language = chosenLanguage();

    // addGameId() completes its keys from m_edition, so the edition must be final before the first
    // id is added.
    m_mapGameIds.clear();
    for (const Deployment::Game& game : m_deployment.games) {
        addGameId(game.edition, game.id);
        // A game without a key of its own is left out, and getSigningKey() then falls back to the
        // general key.
        if (!game.signingKey.empty())
            m_mapGameKeys.emplace(game.id, game.signingKey);
    }
    // Every edition on Amazon carries the id of English there.
    for (const Deployment::Game& game : m_deployment.games) {
        if (game.edition.platform != DEVICE_PLATFORM::Amazon || game.edition.language != LANGUAGES::English)
            continue;
        // This second pass runs after all listed games are in, so an id listed for an Amazon
        // language wins over the English one; addGameId() keeps the first and logs the other.
        for (const LANGUAGES language : kAmazonLanguages) {
            if (language != LANGUAGES::English)
                addGameId({.platform = DEVICE_PLATFORM::Amazon, .language = language, .channel = game.edition.channel},
                          game.id);
        }
    }
    m_error.clear();
    m_bShowFps = false;
    m_bInitialized = true;
}

// Returns to the build's edition rather than to an empty one, and lets initialize() run again. The
// starting edition is dropped too, so it has to be set again before that.
void Config::clear() {
    m_deployment = {};
    m_startingEdition = {};
    m_installedEdition = kBuildEdition;
    m_edition = kBuildEdition;
    m_mapGameIds.clear();
    m_mapGameKeys.clear();
    m_error.clear();
    m_bInitialized = false;
    m_bShowFps = false;
    m_bDumpEnabled = true;
    m_isCrashTestArmed = false;
    TimeUtil::setGameTimeZone(std::nullopt);
}

std::string Config::getLanguageTagDisplay(LANGUAGES language) {
    return tr(describe(language).displayKey);
}

// Takes the first of the three languages whose tag occurs anywhere in the device's language text,
// and English if none does.
LANGUAGES Config::getSystemDefaultLanguage() {
    const std::string& deviceLanguage = ISystemUtil::getInstance()->getLanguage();
    for (const LANGUAGES language : {LANGUAGES::Russian, LANGUAGES::French, LANGUAGES::German}) {
        if (deviceLanguage.find(tagOf(language)) != std::string::npos)
            return language;
    }
    return LANGUAGES::English;
}

LANGUAGES Config::getStoredLanguageChoice() {
    const LANGUAGES guess = getSystemDefaultLanguage();
    const LANGUAGES stored{Cache::getInt(LAST_CHOOSED_LANGUAGE, static_cast<int>(guess))};
    // A value that names no language (a damaged store) has no catalogue or styles to start with.
    const bool namesALanguage =
        stored > LANGUAGES::Unknown && stored <= kLastLanguage && stored != LANGUAGES::MultiLanguage;
    return namesALanguage ? stored : guess;
}

// Tries the edition asked for, then the id of Taiwan on Android in the same channel. If neither is
// listed, the result is empty.
std::string Config::getGameId(const Edition& edition) const {
    const Edition lender{
        .platform = DEVICE_PLATFORM::Android, .language = LANGUAGES::Taiwan, .channel = edition.channel};
    for (const Edition& candidate : {edition, lender}) {
        if (const auto found = m_mapGameIds.find(gameKeyOf(candidate)); found != m_mapGameIds.end())
            return found->second;
    }
    return {};
}

// The first id registered for a key stays; a later one is only logged.
void Config::addGameId(const Edition& edition, const std::string& id) {
    if (!m_mapGameIds.emplace(gameKeyOf(edition), id).second)
        logError("duplicate game id registed %s", id.c_str());
}

std::string Config::getLoginPublicKey(const std::string& gameId) const {
    return getSigningKey(gameId, m_deployment.loginKey);
}

std::string Config::getBindPublicKey(const std::string& gameId) const {
    return getSigningKey(gameId, m_deployment.bindKey);
}

std::string Config::getAndroidEncryptSecretKey(LANGUAGES language) const {
    return m_deployment.secretKeys.get(info(language).tag);
}

std::string Config::getAndroidEncryptPaymentKey(LANGUAGES language) const {
    return m_deployment.paymentKeys.get(info(language).tag);
}

// An unknown platform stands for the running one.
int Config::getChatPauseDuration(DEVICE_PLATFORM platform) const {
    constexpr int kDeveloperPause = 3;
    constexpr int kPlayerPause = 30;
    const bool isWin32 = Edition{.platform = platform}.completedBy(m_edition).platform == DEVICE_PLATFORM::Win32;
    return isWin32 ? kDeveloperPause : kPlayerPause;
}

// The notice is due until a false has been stored, since a missing entry counts as true. Other
// languages never need it, whatever is stored.
bool Config::isNeedLaunchLicense() const {
    return getLanguage() == LANGUAGES::Korean && Cache::getBool(LAUNCH_LICENSE, true);
}

void Config::setNeedLaunchLicense(bool isNeeded) {
    storeNow(LAUNCH_LICENSE, isNeeded);
}

bool Config::isNeedLaunchProvision() const {
    return getLanguage() == LANGUAGES::Japanese && Cache::getBool(LAUNCH_PROVISION, true);
}

void Config::setNeedLaunchProvision(bool isNeeded) {
    storeNow(LAUNCH_PROVISION, isNeeded);
}

void Config::setTimeZone(int hours) {
    // Hours beyond these would overflow the offset in seconds.
    constexpr int kMostHours = std::numeric_limits<int>::max() / kSecondsPerHour;
    // Both signs are limited, so the product always fits an int: 8 hours give 28800 seconds, and
    // with 3600 seconds to the hour the limit is 596523 hours.
    TimeUtil::setGameTimeZone(std::clamp(hours, -kMostHours, kMostHours) * kSecondsPerHour);
}

const LanguageInfo& Config::info(LANGUAGES language) const {
    return describe(language == LANGUAGES::Unknown ? getLanguage() : language);
}

// The environment is not part of the key, so editions that differ only in it share one game id.
Config::GameKey Config::gameKeyOf(const Edition& edition) const {
    const Edition complete = edition.completedBy(m_edition);
    return {complete.channel, complete.platform, complete.language};
}

// An empty id stands for the running edition's game. The general key is returned for games that
// are unknown or brought no key of their own.
std::string Config::getSigningKey(const std::string& gameId, const std::string& generalKey) const {
    const auto found = m_mapGameKeys.find(gameId.empty() ? getGameId() : gameId);
    return found == m_mapGameKeys.end() ? generalKey : found->second;
}

} // namespace qf
