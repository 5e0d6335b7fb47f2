#pragma once

#include "base/math/Vector3.h"
#include "platform/edition/Deployment.h"
#include "platform/edition/Endpoints.h"

#include <tuple>

namespace qf {

/// Knows which edition is running, and answers every question that depends on it. Main thread only.
class Config {
public:
    using LANGUAGES = qf::LANGUAGES;
    using ENVIRONMENT = qf::ENVIRONMENT;
    using CHANNELS = qf::CHANNELS;

    // The edition that the build is made for, chosen when it is configured (docs/deployment.md). For what is really
    // running, ask the getters: a test may start another edition, and the server chooser another environment.
    static const DEVICE_PLATFORM DEFAULT_DEVICE_PLATFORM;
    static const LANGUAGES DEFAULT_LANGUAGES;
    static const ENVIRONMENT DEFAULT_ENVIRONMENT;
    static const CHANNELS DEFAULT_CHANNEL;
    static Edition getBuildEdition() {
        return {DEFAULT_DEVICE_PLATFORM, DEFAULT_LANGUAGES, DEFAULT_ENVIRONMENT, DEFAULT_CHANNEL};
    }

    // Settings keys
    static constexpr const char* LAST_CHOOSED_LANGUAGE = "LAST_CHOOSED_LANGUAGE";
    static constexpr const char* LAUNCH_LICENSE = "LAUNCH_LICENSE";
    static constexpr const char* LAUNCH_PROVISION = "LAUNCH_PROVISION_1.0";

    // Given by the build (docs/deployment.md): the source revision, the build's date and time as MMDD_hhmm, and the
    // version text "ver: <language>_<environment> <date and time> (<revision>)" of the build's edition.
    static const char* const SVN_VERSION;
    static const char* const BUILD_TIME;
    static const std::string FULL_VERSION_STRING;

    static constexpr Vector3 kDesignSize{960, 640, 0};

    static Config* getInstance();

    /// Sets up the build's edition, with the servers of the host's deployment file, once: later calls do nothing.
    /// Open the Cache first. When the file is missing or bad, the reason is logged and kept for getError.
    bool initialize();
    /// The same from a deployment at hand, for the edition given: what it leaves unknown is the one to start.
    void initialize(Deployment deployment, const Edition& edition = {});
    /// For tests, which play editions other than the build's in one program: the edition that the next initialize
    /// sets up in place of the build's, as a build made for it would. What it leaves unknown is the build's.
    void startAs(const Edition& edition) { m_startingEdition = edition; }
    void terminate() {}
    /// Back to the state before initialize, with the build's edition to start. Only the text for crash reports stays.
    void clear();

    bool isInitialized() const { return m_bInitialized; }
    const std::string& getError() const { return m_error; }

    // The edition

    const Deployment& getDeployment() const { return m_deployment; }
    /// As built: its language may be MultiLanguage.
    const Edition& getInstalledEdition() const { return m_installedEdition; }
    /// As running: with the language that the player of the multi-language edition chose.
    const Edition& getEdition() const { return m_edition; }

    DEVICE_PLATFORM getPlatform() const { return m_edition.platform; }
    LANGUAGES getLanguage() const { return m_edition.language; }
    ENVIRONMENT getEnvironment() const { return m_edition.environment; }
    CHANNELS getChannel() const { return m_edition.channel; }
    bool isCurrDevicePlatform(DEVICE_PLATFORM platform) const { return platform == getPlatform(); }

    /// The web addresses of the running edition, or of one that differs from it as given.
    Endpoints endpoints(const Edition& edition = {}) const { return {*this, edition}; }

    // Names. These take the unknown value as it is.

    static std::string getDeviceTag(DEVICE_PLATFORM platform) { return tagOf(platform); }
    static std::string getLanguageTag(LANGUAGES language) { return tagOf(language); }
    static std::string getEnvironmentTag(ENVIRONMENT environment) { return tagOf(environment); }
    static std::string getLanguageTagDisplay(LANGUAGES language);
    static std::string getLanguageFlag(LANGUAGES language) { return describe(language).flag; }
    /// The multi-language edition's guess from the device's language.
    static LANGUAGES getSystemDefaultLanguage();
    /// The player's choice in the multi-language edition, as stored; the device's guess when none is stored, or when
    /// the stored value names no language (a damaged store).
    static LANGUAGES getStoredLanguageChoice();

    // From here on, an argument that is left out or unknown stands for the running edition's value.

    std::string getCurrencyTag(LANGUAGES language = {}) const { return info(language).currencyTag; }
    std::string getCurrencySign(LANGUAGES language = {}) const { return info(language).currencySign; }

    /// The publisher's id. An edition without one borrows that of Taiwan on Android; failing that, it is empty.
    std::string getGameId(const Edition& edition = {}) const;
    void addGameId(const Edition& edition, const std::string& id);

    // Keys: never to be logged, shown or stored.

    std::string getLoginPublicKey(const std::string& gameId = {}) const;
    std::string getBindPublicKey(const std::string& gameId = {}) const;
    std::string getAndroidEncryptSecretKey(LANGUAGES language = {}) const;
    std::string getAndroidEncryptPaymentKey(LANGUAGES language = {}) const;

    /// The seconds that a player must wait between two chat messages.
    int getChatPauseDuration(DEVICE_PLATFORM platform = {}) const;

    // The launch screens. The setters store the player's acceptance at once.

    bool isNeedLaunchLicense() const;
    void setNeedLaunchLicense(bool isNeeded);
    bool isNeedLaunchPublish() const { return getLanguage() == LANGUAGES::Japanese; }
    bool isNeedLaunchMinor() const { return getLanguage() == LANGUAGES::Japanese; }
    bool isNeedLaunchProvision() const;
    void setNeedLaunchProvision(bool isNeeded);

    /// The zone in which every time is shown, from the server list. TimeUtil keeps it.
    void setTimeZone(int hours);

    // Switches

    /// Start-up offers the server chooser instead of the published server list.
    bool isTest() const {
        const ENVIRONMENT installed = getInstalledEdition().environment;
        return installed == ENVIRONMENT::PreDev || installed == ENVIRONMENT::Dev;
    }
    /// For the server chooser. A test edition stays one.
    void setEnvironment(ENVIRONMENT environment) { m_edition.environment = environment; }
    /// Chat accepts the client's debug commands.
    bool hasDebugCommands() const { return getEnvironment() != ENVIRONMENT::Production; }
    /// Loading panels show their debug text.
    bool hasDebugTexts() const { return getEnvironment() != ENVIRONMENT::Production; }

    bool isShowFps() const { return m_bShowFps; }
    void setShowFps(bool show) { m_bShowFps = show; }
    /// Whether crash reports are made.
    bool isDumpEnabled() const { return m_bDumpEnabled; }
    void setDumpEnabled(bool enabled) { m_bDumpEnabled = enabled; }
    /// Whether a deliberate crash may be set off, to try the reporter: a tester arms it first, so that a stray
    /// command cannot end the game.
    bool isCrashTestArmed() const { return m_isCrashTestArmed; }
    void armCrashTest() { m_isCrashTestArmed = true; }
    /// Free text that is added to crash reports.
    const std::string& getDumpParam() const { return m_strDumpParam; }
    void setDumpParam(std::string text) { m_strDumpParam = std::move(text); }

private:
    using GameKey = std::tuple<CHANNELS, DEVICE_PLATFORM, LANGUAGES>;

    Config() { clear(); }
    const LanguageInfo& info(LANGUAGES language) const;
    GameKey gameKeyOf(const Edition& edition) const;
    std::string getSigningKey(const std::string& gameId, const std::string& generalKey) const;

    Deployment m_deployment;
    Edition m_startingEdition;
    Edition m_installedEdition;
    Edition m_edition;
    std::map<GameKey, std::string> m_mapGameIds;
    std::map<std::string, std::string> m_mapGameKeys;
    std::string m_error;
    std::string m_strDumpParam;
    bool m_bInitialized = false;
    bool m_bShowFps = false;
    bool m_bDumpEnabled = true;
    bool m_isCrashTestArmed = false;
};

} // namespace qf
