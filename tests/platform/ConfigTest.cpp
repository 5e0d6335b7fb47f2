/*
 * Starts the Config singleton from deployment texts made up in memory and checks what an edition
 * (platform, language, environment, channel) gets from them. The fixture acts as the host: Config
 * asks it for the deployment, and start or startFromText sets that text, clears the previous state
 * and initializes again. The tests then read game ids, keys and addresses, or the complaint about
 * a bad file. Hosts are named after their roles, so an expected address shows directly which role
 * was picked.
 */
#include "platform/edition/Config.h"

#include "base/TimeUtil.h"
#include "platform/Json.h"
#include "platform/settings/Cache.h"
#include "platform/system/IHost.h"
#include "tests/support/LogGuard.h"
#include "tests/support/Matchers.h"
#include "tests/support/TempFolder.h"
#include "tests/support/TestCatalog.h"

#include <thread>

namespace qf {
namespace {

using enum LANGUAGES;
using Platform = DEVICE_PLATFORM;

// Supplies the entries that start puts into the file unless a test replaces them. A value may be
// split by language or platform with a "default" beside it, or be one plain text, as "payment" is.
// Expected results further down, such as "14" for Spanish on Android or "fans" for a missing exit
// page, come from here.
constexpr const char* kDeployment = R"({
    "games": [{"platform": "android", "language": "es", "id": "14"},
              {"platform": "android", "language": "zh_tw", "id": "3"},
              {"platform": "android", "language": "de", "id": "5"},
              {"platform": "android", "language": "kr", "channel": 3, "id": "83", "key": "naver-key"}],
    "keys": {"login": "login-key", "bind": "bind-key", "secret": {"default": "any", "es": "spanish"}, "payment": "pay"},
    "values": {"fanPage": {"default": "fans", "zv_tw": "partner-fans"}, "exitPage": {"ru": "ru-exit"},
               "serviceEmail": {"default": "#0#1@mail", "jp": "desk@partner"}, "payLinkId": {"ios": "U1"},
               "messengerPage": {"default": "home", "android": "ru-android"}}
})";

class Editions : public testing::Test, private IHost {
protected:
    // Config is a singleton and reaches the deployment through the installed host, so the fixture
    // has to be in place before the first start.
    Editions() { IHost::install(this); }
    ~Editions() override {
        // Config and Cache outlive the fixture. The host pointer is withdrawn before the object is
        // gone, and the cleared state keeps one test's edition and stored settings out of the
        // next.
        IHost::install(nullptr);
        m_config.clear();
        Cache::open("");
    }

    /// Starts, as a build for that edition would, from a deployment in which each host is named after its role, with
    /// these entries replaced.
    bool start(std::string_view entries = "{}", const Edition& edition = {}) {
        Json::Value file = parseJsonObject(kDeployment).value();
        for (int role = 0; role <= static_cast<int>(HostRole::JapanRefund); ++role)
            file["hosts"][nameOf(HostRole{role})] = nameOf(HostRole{role});
        // A change replaces a whole top-level entry and is not merged into it. With {"hosts":
        // {"resource": "a"}} the other roles have no host any more, and a new "games" list drops
        // the ids 14, 3, 5 and 83.
        const Json::Value changes = parseJsonObject(entries).value();
        for (const std::string& name : changes.getMemberNames())
            file[name] = changes[name];
        return startFromText(writeJson(file), edition);
    }

    bool startFromText(std::optional<std::string> text, const Edition& edition = {}) {
        m_text = std::move(text);
        // The clear has to come before initialize, which does nothing on a configuration that is
        // already initialized. The text is set first because initialize asks for it. A text of
        // nullopt stands for a deployment that the host does not have.
        m_config.clear();
        m_config.startAs(edition);
        return m_config.initialize();
    }

    // Fields left at {} are taken from the running edition. After a plain start in(English)
    // therefore means English on Android, while after a start on Wp the same call means Wp.
    Endpoints in(LANGUAGES language, Platform platform = {}, CHANNELS channel = {}) const {
        return m_config.endpoints({.platform = platform, .language = language, .channel = channel});
    }

    static void expectAll(std::initializer_list<std::pair<std::string, const char*>> cases) {
        for (const auto& [actual, expected] : cases)
            EXPECT_EQ(actual, expected);
    }

    Config& m_config = *Config::getInstance();

private:
    std::optional<std::string> readDeployment() override { return m_text; }

    std::optional<std::string> m_text;
};

TEST_F(Editions, TheBuildsEditionHolds) {
    ASSERT_TRUE(start());
    // An Edition without entries is filled up to this one, on which the expectations after a plain
    // start rest.
    EXPECT_EQ(m_config.getEdition(), (Edition{Platform::Android, Spanish, ENVIRONMENT::Production, CHANNELS::Default}));
    EXPECT_FALSE(m_config.isTest() || m_config.hasDebugCommands() || m_config.isNeedLaunchLicense());
    EXPECT_EQ(m_config.getCurrencySign(), "€");
    EXPECT_EQ(m_config.getChatPauseDuration(), 30);
    EXPECT_EQ(Config::getLanguageTag(LANGUAGES{18}), "unknown");
    EXPECT_EQ(Config::getLanguageTag(LANGUAGES{-1}), "unknown");

    // The zone is set before the second initialize on purpose: -5 hours must still read as -5 *
    // 3600 = -18000 seconds afterwards, so that call may reset neither the language nor the zone.
    m_config.setTimeZone(-5);
    m_config.initialize({}, {.language = Thai});
    EXPECT_EQ(m_config.getLanguage(), Spanish) << "A second initialize does nothing";
    EXPECT_EQ(TimeUtil::getGameTimeZone(), -18000);
    // The value is not folded into a day: 30 * 3600 = 108000.
    m_config.setTimeZone(30);
    EXPECT_EQ(TimeUtil::getGameTimeZone(), 108000) << "A zone is hours as they are";
}

// The version text: the build's language and environment, the build's date and time (month, day, hour, minute) and
// its revision.
TEST(BuildVersion, FollowsTheBuildsEdition) {
    // The tags are taken from the build's own defaults, so the test holds whichever language and
    // environment it is built for.
    const std::string edition = Config::getLanguageTag(Config::DEFAULT_LANGUAGES) + "_" +
                                Config::getEnvironmentTag(Config::DEFAULT_ENVIRONMENT);
    EXPECT_THAT(std::string(Config::FULL_VERSION_STRING),
                testing::MatchesRegex("ver: " + edition + " [0-9]{4}_[0-9]{4} \\(" + Config::SVN_VERSION + "\\)"));
}

TEST_F(Editions, ABadFileIsRefusedWithThePlaceNamed) {
    // Pairs the replaced entries with the complaint they must cause. The complaint gives the path
    // to the fault, down to the index in a list. Port 65536 is one past the range, 3000000000 does
    // not fit a signed 32-bit integer and must be refused as a range error too, and "80" is a
    // text, not a number.
    const std::pair<const char*, const char*> cases[] = {
        {R"({"hosts": null})", R"("hosts" is missing)"},
        {R"({"hosts": {"resource": "a"}})", R"("hosts.configA" is missing, and there is no default host)"},
        {R"({"hosts": {"default": "https://a/"}})", R"("hosts.default" must be a host name)"},
        {R"({"hosts": {"default": "a", "acount": "b"}})", R"("hosts.acount" is not a known role)"},
        {R"({"cafile": "ca.pem"})", R"("cafile" is not a known entry)"},
        // The build chooses the edition, never the file.
        {R"({"edition": {"language": "en_us"}})", R"("edition" is not a known entry)"},
        {R"({"games": [{"platform": "android", "language": "english", "id": "2"}]})",
         R"("games[0].language" is not a known tag)"},
        {R"({"games": {"a": 1}})", R"("games" must be a list)"},
        {R"({"games": [{"platform": "ios", "language": "de", "id": 5}]})", R"("games[0].id" must be a text)"},
        // Only the editions that the game is published in have an id.
        {R"({"games": [{"platform": "ios", "language": "th", "id": "77"}]})",
         R"("games[0]" is not a published edition)"},
        {R"({"games": [{"platform": "android", "language": "i18n", "id": "13"}]})",
         R"("games[0]" is not a published edition)"},
        {R"({"games": [{"platform": "win32", "language": "en_us", "id": "2"}]})",
         R"("games[0]" is not a published edition)"},
        {R"({"games": [{"platform": "android", "language": "de", "channel": 3, "id": "5"}]})",
         R"("games[0]" is not a published edition)"},
        {R"({"games": [{"platform": "amazon", "language": "de", "id": "5"}]})",
         R"("games[0]" is on amazon, where every edition takes the id of en_us)"},
        // The other games sign with the fallback keys.
        {R"({"games": [{"platform": "android", "language": "de", "id": "5", "key": "k"}]})",
         R"("games[0].key" is for a game that signs with the fallback keys)"},
        {R"({"games": [{"platform": "android", "language": "zh_tw", "id": "3"}, {"platform": "android", "language": "kr",
                        "channel": 4, "id": "84", "key": "k"}]})",
         R"("games[1].key" is for a game that signs with the fallback keys)"},
        {R"({"games": [{"platform": "ios", "language": "kr", "id": "8", "key": "k"}]})",
         R"("games[0].key" is for a game that signs with the fallback keys)"},
        {R"({"keys": {"login": "x", "bind": ""}})", R"("keys.bind" is missing)"},
        {R"({"keys": {"login": "x", "bind": "y", "secret": {"default": "a", "en_us": "b"}}})",
         R"("keys.secret.en_us" shares the default key)"},
        {R"({"keys": {"login": "x", "bind": "y", "payment": {"de": "a", "arb": "b"}}})",
         R"("keys.payment.arb" shares the default key)"},
        {R"({"testServer": {"port": 65536}})", R"("testServer.port" must be a number from 1 to 65535)"},
        {R"({"testServer": {"port": 3000000000}})", R"("testServer.port" must be a number from 1 to 65535)"},
        {R"({"testServer": {"port": "80"}})", R"("testServer.port" must be a number from 1 to 65535)"},
        {R"({"failover": {"accountHost": "a"}})", R"("failover.accountAlternates" is missing)"},
    };
    for (const auto& [entries, complaint] : cases) {
        // The expected error has to exist before start, since the complaint is made during it. A
        // refused file must also leave the configuration uninitialized, not half filled.
        const ExpectedError error(complaint);
        EXPECT_FALSE(start(entries));
        EXPECT_FALSE(m_config.isInitialized());
    }

    const ExpectedError error("The deployment file is");
    // Nothing at all, a list where an object is needed, 5000 nested lists and a syntax error. The
    // deep nesting has to end in an ordinary refusal like the others.
    for (const std::string& text : {std::string(), std::string("[]"), std::string(5000, '['), std::string("{\n,")})
        EXPECT_FALSE(startFromText(text));
    // This is the error of the last text in the loop: its stray comma is the first character of
    // the second line.
    EXPECT_THAT(m_config.getError(), testing::HasSubstr("Line 2, Column 1: "));
    EXPECT_FALSE(startFromText(std::nullopt));
    EXPECT_THAT(m_config.getError(), testing::HasSubstr("missing"));
}

TEST_F(Editions, GameIdsAndKeysFallBack) {
    ASSERT_TRUE(start());
    // Spanish on Android already has "14" from the file. A second id for the same edition is
    // reported and dropped, so the first stays.
    const ExpectedError duplicate("duplicate game id registed 99");
    m_config.addGameId({.platform = Platform::Android, .language = Spanish}, "99");
    // No game is listed for Thai on iOS, so it falls back to "3", the id listed for zh_tw, while
    // English on the MyCard channel gets no id. A game's own key takes the place of the shared
    // ones: "83" gets "naver-key" for binding. Spanish has its own secret, and Arabic takes the
    // default.
    expectAll({
        {m_config.getGameId(), "14"},
        {m_config.getGameId({.platform = Platform::Ios, .language = Thai}), "3"},
        {m_config.getGameId({.language = English, .channel = CHANNELS::MyCard}), ""},
        {m_config.getLoginPublicKey(), "login-key"},
        {m_config.getBindPublicKey(), "bind-key"},
        {m_config.getBindPublicKey("83"), "naver-key"},
        {m_config.getAndroidEncryptSecretKey(), "spanish"},
        {m_config.getAndroidEncryptSecretKey(Arabic), "any"},
        {m_config.getAndroidEncryptPaymentKey(), "pay"},
    });

    // The running game is now "83", so the call without an id finds that game's key without being
    // told.
    ASSERT_TRUE(start("{}", {.language = Korean, .channel = CHANNELS::Naver}));
    EXPECT_EQ(m_config.getLoginPublicKey(), "naver-key");

    // The games with their own signing key.
    ASSERT_TRUE(start(R"({"games": [
        {"platform": "android", "language": "kr", "id": "81", "key": "kr"},
        {"platform": "android", "language": "jp", "id": "90", "key": "jp"},
        {"platform": "ios", "language": "jp", "id": "91", "key": "jp-ios"},
        {"platform": "android", "language": "th", "id": "70", "key": "th"},
        {"platform": "android", "language": "tr", "id": "71", "key": "tr"},
        {"platform": "android", "language": "it", "id": "72", "key": "it"},
        {"platform": "android", "language": "pt", "id": "73", "key": "pt"}]})"));
    expectAll({{m_config.getLoginPublicKey("81"), "kr"},
               {m_config.getBindPublicKey("90"), "jp"},
               {m_config.getLoginPublicKey("91"), "jp-ios"},
               {m_config.getBindPublicKey("70"), "th"},
               {m_config.getLoginPublicKey("71"), "tr"},
               {m_config.getBindPublicKey("72"), "it"},
               {m_config.getLoginPublicKey("73"), "pt"}});
}

// The Korean edition is published on three stores; the file's other games go with the edition's store. Every
// edition on Amazon takes the id of English there.
TEST_F(Editions, ThePublishedEditionsHaveTheirIds) {
    ASSERT_TRUE(start(R"({"games": [
        {"platform": "android", "language": "kr", "channel": 1, "id": "81"},
        {"platform": "android", "language": "kr", "channel": 3, "id": "83"},
        {"platform": "android", "language": "kr", "channel": 4, "id": "84"},
        {"platform": "android", "language": "zh_tw", "channel": 4, "id": "3"},
        {"platform": "wp", "language": "en_us", "id": "62"},
        {"platform": "amazon", "language": "en_us", "id": "52"}]})",
                      {.channel = CHANNELS::TStore}));
    // The running edition is on TStore, so Korean without a channel means that store and gets
    // "84", while Default and Naver must be named to get "81" and "83". On Amazon, Russian and
    // TaiwanPartner take "52", the id listed for en_us. Spanish on Amazon and Thai on iOS get "3",
    // the id of the zh_tw game.
    expectAll({
        {m_config.getGameId({.platform = Platform::Android, .language = Korean, .channel = CHANNELS::Default}), "81"},
        {m_config.getGameId({.platform = Platform::Android, .language = Korean, .channel = CHANNELS::Naver}), "83"},
        {m_config.getGameId({.platform = Platform::Android, .language = Korean}), "84"},
        {m_config.getGameId({.platform = Platform::Wp, .language = English}), "62"},
        {m_config.getGameId({.platform = Platform::Amazon, .language = Russian}), "52"},
        {m_config.getGameId({.platform = Platform::Amazon, .language = TaiwanPartner}), "52"},
        {m_config.getGameId({.platform = Platform::Amazon, .language = Spanish}), "3"},
        {m_config.getGameId({.platform = Platform::Ios, .language = Thai}), "3"},
    });
}

// The host may ask for host data, and so start the edition, from a thread of its own while the game starts.
TEST_F(Editions, StartOnceWhenTheHostAndTheGameStartThemTogether) {
    ASSERT_TRUE(start());
    for (int round = 0; round < 100; ++round) {
        // The clear makes both calls compete for the start again in each round; without it they
        // would find the work done and return at once.
        m_config.clear();
        std::thread host([this] { m_config.initialize(); });
        m_config.initialize();
        // The join comes before the assertion, because a failed ASSERT_EQ leaves the function and
        // destroying a thread that is still joinable ends the program.
        host.join();
        ASSERT_EQ(m_config.getGameId(), "14");
    }
}

TEST_F(Editions, TheMultiLanguageEditionRunsAsTheChosenLanguage) {
    const Edition multiLanguage{.language = MultiLanguage};
    ASSERT_TRUE(start("{}", multiLanguage));
    // With no stored choice the edition runs as German and takes its id "5". The addresses keep to
    // the build's own edition: the path says i18n, and the shop gets gid 3, not 5.
    EXPECT_EQ(m_config.getLanguage(), German);
    EXPECT_EQ(m_config.getGameId(), "5");
    EXPECT_EQ(m_config.endpoints().getCdn(), "https://resource/android/i18n/");
    EXPECT_EQ(m_config.endpoints().getMVP("k"), "https://web2/shop.php?gid=3&signed_key=k");

    // Any stored language runs as it stands, English as German. A value that names no language (a damaged store)
    // counts as none: it has no catalogue or styles to start with.
    const std::pair<int, LANGUAGES> stored[] = {{static_cast<int>(Russian), Russian},
                                                {static_cast<int>(English), German},
                                                {static_cast<int>(Taiwan), Taiwan},
                                                {static_cast<int>(Japanese), Japanese},
                                                {static_cast<int>(Trunk), Trunk},
                                                {static_cast<int>(Turkish), Turkish},
                                                {static_cast<int>(MultiLanguage), German},
                                                {0, German},
                                                {-1, German},
                                                {99, German}};
    for (const auto& [value, language] : stored) {
        SCOPED_TRACE(value);
        // The choice is read while starting, so it must be stored before the start. It lives in
        // Cache, which the clear of the configuration leaves alone.
        Cache::setInt(Config::LAST_CHOOSED_LANGUAGE, value);
        ASSERT_TRUE(start("{}", multiLanguage));
        EXPECT_EQ(m_config.getLanguage(), language);
        // The id must be the one that a lookup by language gives, even for languages without a
        // game of their own in the file, which then share the fallback.
        EXPECT_EQ(m_config.getGameId(), m_config.getGameId({.language = language}));
    }
}

TEST_F(Editions, AcceptedTermsAreNotShownAtTheNextStart) {
    const TempFolder folder;
    Cache::open(folder.path());
    ASSERT_TRUE(start("{}", {.language = Korean}));
    // The two kinds of terms belong to different editions: Korean asks for the licence and not for
    // the provision, Japanese for the provision.
    EXPECT_TRUE(m_config.isNeedLaunchLicense());
    EXPECT_FALSE(m_config.isNeedLaunchProvision());
    m_config.setNeedLaunchLicense(false);

    // Opening the store again drops what was not flushed, so an acceptance kept there must have
    // been flushed by setNeedLaunchLicense itself. Accepting the licence must not settle the
    // provision either, which the Japanese start still asks for.
    Cache::open(folder.path());
    EXPECT_FALSE(m_config.isNeedLaunchLicense());
    ASSERT_TRUE(start("{}", {.language = Japanese}));
    EXPECT_TRUE(m_config.isNeedLaunchProvision());
}

TEST_F(Editions, ProductionAddressesFollowTheEdition) {
    ASSERT_TRUE(start());
    // Server lists are asked for by index: configA for 0, configStandby for 1, partnerConfigB for
    // the partner's 2, and an empty text past the end, as for Spanish at 3. #0 and #1 are left in
    // place for the caller to fill, whereas a key passed in is escaped, "a&b" becoming "a%26b". A
    // language number outside the known ones, such as 40, still gets an address. The sales list
    // for TStore has no m_id, and Amazon goes under the name android.
    expectAll({
        {in(English).getCdn(), "https://resource/android/en/"},
        {in(TaiwanPartner, Platform::Ios).getCdn(), "https://partnerImage/orrowyn/ios/tw/"},
        {in(Spanish).getServerList(0), "https://configA/appconf/14/server_config"},
        {in(TaiwanPartner).getServerList(1), "https://configStandby/appconf/3/server_config"},
        {in(TaiwanPartner).getServerList(2), "https://partnerConfigB/appconf/3/server_config"},
        {in(Spanish).getServerList(3), ""},
        {in(Taiwan).getNoticeShowUrl(), "https://configB/appconf/#0/bulletin_config"},
        {in(Thai).getMVP("a&b"), "https://web1/shop.php?gid=3&signed_key=a%26b"},
        {in(Korean).getNoticeUrl(), "https://web3/notice_kr.php?gid=#0&signed_key=#1"},
        {in(LANGUAGES{40}).getFaqUrl(), "https://web1/help.php?gid=#0"},
        {in(Turkish).getAgreementUrl(), "https://policy/terms_of_service?tag=trk"},
        {in(TaiwanPartner).getPolicyUrl(), "https://partnerPolicy/privacy_policy"},
        {in(Korean, {}, CHANNELS::TStore).getSalingListUrl(),
         "https://pay/api/get_game_card.php?g_id=#0&p_name=tstore"},
        {in(Korean).getSalingListUrl(), "https://pay/api/get_game_card.php?g_id=#0&m_id=#1&p_name=android"},
        {in(TaiwanPartner, Platform::Amazon).getSalingListUrl(),
         "https://partnerPay/api/get_game_card.php?g_id=#0&m_id=#1&p_name=android"},
    });
    // Just the beginning is compared, with the port 8088 that is added to the bare host name.
    EXPECT_THAT(in(Japanese).getPlatformLogUrl(), testing::StartsWith("https://userView2:8088/?game_id=#0&"));
}

TEST_F(Editions, OtherEnvironmentsUseThePreReleaseHost) {
    ASSERT_TRUE(start("{}", {.platform = Platform::Win32, .language = Trunk, .environment = ENVIRONMENT::Dev}));
    EXPECT_TRUE(m_config.isTest() && m_config.hasDebugTexts());
    // Outside production one host serves everything, and the path tells the editions apart by
    // platform, language and environment. There is a single server list, so index 1 is empty. The
    // sales list stays under android/zh_tw although the running edition is win32/trunk.
    const Endpoints endpoints = m_config.endpoints();
    expectAll({
        {endpoints.getCdn(), "https://preRelease/vyk_cdn/orrowyn_x/win32/trunk/dev/"},
        {endpoints.getServerList(0), "https://preRelease/vyk_cdn/orrowyn_x/win32/trunk/dev/server_config"},
        {endpoints.getServerList(1), ""},
        {endpoints.getSalingListUrl(), "https://preRelease/vyk_cdn/orrowyn_x/android/zh_tw/dev/get_game_card"},
    });
}

TEST_F(Editions, SupportIsNativeUnlessTheEditionHasPages) {
    ASSERT_TRUE(start());
    const TestCatalog catalog{};
    // The mail pattern "#0#1@mail" is filled here: "help" and nothing for English, "ihelp" and
    // ".fr" for French on iOS. German has no exit page and falls back to the fan page "fans",
    // while the pay link id, listed for ios, is given to Russian and not to German. The numbers of
    // the placeholders differ between addresses: dev_ver is #2 in the Thai bug page but #5 in its
    // payment page, so callers must fill each address in its own order.
    expectAll({
        {in(Spanish).getBugUrl(), "native://bug"},
        {in(English).getBugUrl(), "native://bug"},
        {in(Thai).getBugUrl(),
         "https://support/game/service/#0?signed_key=#1&mobile=1&dev_ver=#2&game_ver=#3&l=#4&login"},
        {in(Japanese).getBugUrl(),
         "https://japanInquiry/contact/qx/inquiry.php?user_id=#0&user_name=#1&model=#2&os=#3&game_ver=#4"},
        {in(MultiLanguage).getForumUrl(),
         "https://support/game/service/#0?signed_key=#1&mobile=1&dev_ver=#2&game_ver=#3&l=en&method=delete_account"},
        {in(German, Platform::Wp).getLiveSupportUrl(), "native://ulvocrm_lc_login"},
        {in(Turkish).getLiveSupportUrl(), "https://ticket/?gid=#0"},
        {in(Thai).getLiveSupportPayUrl(),
         "https://support/game/service/#0?signed_key=#1&mobile=1&dev_ver=#5&game_ver=#4&l=th&login"},
        {in(English).getServiceEmail(), "help@mail"},
        {in(French, Platform::Ios).getServiceEmail(), "ihelp.fr@mail"},
        {in(Japanese).getServiceEmail(), "desk@partner"},
        {in(Russian).getExitURL(), "ru-exit"},
        {in(German).getExitURL(), "fans"},
        {in(Russian).getLinkTitle(), "Orrowyn RU Login"},
        {in(German).getLinkPayTitle(), "Orrowyn:"},
        {in(Russian, Platform::Amazon).getLiveSupportLinkId(), ""},
        {in(Russian, Platform::Ios).getLiveSupportPayLinkId(), "U1"},
        {in(German, Platform::Ios).getLiveSupportPayLinkId(), ""},
        {in(Trunk).getLinkDownloadUrl(), "ru-android"},
        {in(German).getLinkDownloadUrl(), "home"},
        {in(Russian, Platform::Amazon).getLinkDownloadUrl(), ""},
    });
    // The catalog is asked after the getters have run, so a text key they looked for in vain would
    // be listed here.
    EXPECT_THAT(catalog.missingKeys(), testing::IsEmpty());

    ASSERT_TRUE(start("{}", {.platform = Platform::Wp}));
    EXPECT_EQ(in(TaiwanPartner).getLiveSupportUrl(), "partner-fans");
    // The multi-language edition's support pages speak Brazilian for the chat and its own tag for payments.
    EXPECT_THAT(in(MultiLanguage).getLiveSupportUrl(), testing::EndsWith("&l=ba&login"));
    EXPECT_THAT(in(MultiLanguage).getLiveSupportPayUrl(), testing::EndsWith("&l=i18n&login"));
    EXPECT_EQ(in(Taiwan).getLiveSupportPayUrl(),
              "https://support/game/livechat/#0?signed_key=#1&uid=#2&username=#3&game_info=Game_version#4dev_ver#5");
    EXPECT_THAT(in(Spanish).getBugUrl(), testing::StartsWith("https://support/game/service/#0"));
}

TEST_F(Editions, ARoleWithoutAHostTakesTheDefaultOrIsReported) {
    // A default host stands in for the roles that are not listed, and it may bring a port. The
    // platform log then uses 4443, without the 8088 that a bare host name gets.
    ASSERT_TRUE(start(R"({"hosts": {"default": "localhost:4443"}})"));
    EXPECT_EQ(m_config.endpoints().get(Endpoints::DUMPFILE_URL), "https://localhost:4443/api/v1/dump_log.php");
    EXPECT_THAT(m_config.endpoints().getPlatformLogUrl(), testing::StartsWith("https://localhost:4443/?"));

    // Without a default, these four roles are enough to start. A missing standby host gives an
    // empty server list address before any error is expected, but a missing web2 host, which the
    // Spanish help page needs, is reported when the address is asked for.
    ASSERT_TRUE(start(R"({"hosts": {"resource": "a", "configA": "a", "guestLogin": "a", "account": "a"}})"));
    EXPECT_EQ(m_config.endpoints().getServerList(1), "");
    const ExpectedError error(R"(no host for "web2")");
    EXPECT_EQ(m_config.endpoints().getFaqUrl(), "");
}

} // namespace
} // namespace qf
