/*
 * Builds the web addresses that one edition of the game uses. Typically a method picks a HostRole
 * and a path from the edition's language, platform and environment; get() then looks up that
 * role's host in the deployment, and secureUrl() joins the two over https, or logs and returns an
 * empty string when there is no host. Language choices sit partly in the kSites table and partly
 * in the methods' own conditions. Most methods read m_edition, while the downloads and the shop
 * read m_installed. Many results still carry #0, #1 and so on, which stay in place for the caller
 * to fill.
 */
#include "platform/edition/Endpoints.h"

#include "base/Localization.h"
#include "base/Log.h"
#include "base/UrlBuilder.h"
#include "platform/edition/Config.h"

#include <algorithm>

namespace qf {
namespace {

using enum HostRole;
using enum LANGUAGES;

/// The port of the platform's log pages, added when the deployment names the host alone.
constexpr std::string_view kPlatformLogPort = ":8088";

/// Where a language's pages are, and what the policy and support sites call the language.
struct Sites {
    HostRole web;
    // Kept apart from `web` because the two can differ: the kr row has its pages on Web3 and its
    // event notices on Web2.
    HostRole eventNotices;
    HostRole collector;
    const char* policyTag;
    // Read by getForumUrl alone; the other support pages use tagOf or leave the language to the
    // caller.
    const char* supportCode;
};

// The row number is the numeric value of the language, so the rows must stay in the order of
// LANGUAGES. Row 0 also serves the languages that have no row. The partner row can leave its
// policy tag empty because getPolicyPage returns before reading it.
constexpr Sites kSites[] = {
    {Web1, Web1, Collector1, "eng", "en"},          // unknown
    {Web1, Web1, Collector1, "eng", "tr"},          // trunk
    {Web1, Web1, Collector1, "eng", "en"},          // en_us
    {Web3, Web3, Collector3, "cht", "tw"},          // zh_tw
    {PartnerWeb, Web3, PartnerCollector, "", "tw"}, // zv_tw
    {Web2, Web2, Collector2, "deu", "de"},          // de
    {Web2, Web2, Collector2, "fra", "fr"},          // fr
    {Web1, Web2, Collector1, "tha", "th"},          // th
    {Web3, Web2, Collector4, "kor", "kr"},          // kr
    {Web4, Web2, Collector2, "jpn", "ja"},          // jp
    {Web2, Web2, Collector2, "rus", "ru"},          // ru
    {Web1, Web2, Collector1, "ita", "it"},          // it
    {Web1, Web1, Collector2, "eng", "ba"},          // ba
    {Web2, Web2, Collector2, "eng", "en"},          // i18n
    {Web2, Web2, Collector2, "eso", "es"},          // es
    {Web2, Web2, Collector2, "ara", "arb"},         // arb
    {Web1, Web2, Collector1, "ptb", "pt"},          // pt
    {Web1, Web2, Collector1, "trk", "tr"},          // tr
};

constexpr Endpoint kJapanInquiry{JapanInquiry,
                                 "/contact/qx/inquiry.php?user_id=#0&user_name=#1&model=#2&os=#3&game_ver=#4"};
// The numbering matches kPaymentChat and getServicePage, so one list of arguments fits all three.
// kJapanInquiry is numbered differently: #2 is the uid here and the device model there.
constexpr Endpoint kLiveChat{Support,
                             "/game/livechat/#0?signed_key=#1&uid=#2&username=#3&game_info=Game_version#4dev_ver#5"};
constexpr Endpoint kPaymentChat{
    Support, "/game/livechat/#0/payment?signed_key=#1&uid=#2&username=#3&game_info=Game_version#4dev_ver#5"};

// A negative value would turn into a very large size_t, so this one comparison guards both ends of
// the table.
bool isListed(LANGUAGES language) {
    return static_cast<size_t>(language) < std::size(kSites);
}

const Sites& sitesOf(LANGUAGES language) {
    return kSites[isListed(language) ? static_cast<size_t>(language) : 0];
}

bool isAnyOf(LANGUAGES language, std::initializer_list<LANGUAGES> languages) {
    return std::ranges::find(languages, language) != languages.end();
}

// Nothing is put between host and path, so a path has to begin with a slash. The path goes in as
// an argument and not as part of the pattern, so its own #0 is not taken for the host's.
std::string secureUrl(HostRole role, std::string_view host, std::string_view path) {
    if (!host.empty())
        return formatText("https://#0#1", host, path);
    logError("The deployment file names no host for \"%s\"", nameOf(role));
    return {};
}

} // namespace

// The editions are copies, so a later change of the config's edition does not reach this object.
// The config itself is held by reference and must outlive it; the deployment and the channel are
// read from it on each call.
Endpoints::Endpoints(const Config& config, const Edition& edition)
    : m_config(config),
      m_edition(edition.completedBy(config.getEdition())),
      m_installed(edition.completedBy(config.getInstalledEdition())) {}

// The endpoint only views its path. Text built inside the argument, as in getForumUrl, lives until
// the full expression ends and so outlasts this call; an Endpoint kept in a variable needs its
// text kept as well.
std::string Endpoints::get(const Endpoint& endpoint) const {
    return secureUrl(endpoint.host, m_config.getDeployment().host(endpoint.host), endpoint.path);
}

std::string Endpoints::getCdn() const {
    if (!isProduction()) {
        // The edition's own environment decides that this is a pre-release folder, but the
        // folder's environment is taken from the installed edition. The empty file name leaves the
        // address ending in a slash.
        const Edition folder{.environment = m_config.getInstalledEdition().environment};
        return getPreReleaseUrl(folder.completedBy(m_installed), "");
    }
    const char* platform = tagOf(m_installed.platform);
    // English and the two Taiwan editions have fixed folder names; the other languages use their
    // tag as the folder.
    switch (m_installed.language) {
    case English: return get({Resource, formatText("/#0/en/", platform)});
    case Taiwan: return get({Resource, formatText("/#0/tw/", platform)});
    case TaiwanPartner: return get({PartnerImage, formatText("/orrowyn/#0/tw/", platform)});
    default: return get({Resource, formatText("/#0/#1/", platform, tagOf(m_installed.language))});
    }
}

std::string Endpoints::getServerList(int mirror) const {
    if (!isProduction()) {
        const Edition folder{.language = m_config.getInstalledEdition().language};
        // Before release there is a single list, so mirrors 1 and 2 come back empty.
        return mirror <= 0 ? getPreReleaseUrl(folder.completedBy(m_edition), "server_config") : "";
    }
    const std::string gameId = m_config.getGameId({.platform = m_edition.platform, .language = m_edition.language});
    // The range check also protects the indexing of hosts below.
    if (gameId.empty() || mirror < 0 || mirror >= kServerListMirrors)
        return {};
    // Mirror 0 is ConfigA, 1 the standby and 2 ConfigB. The partner has its own hosts for 0 and 2
    // but shares the standby.
    const HostRole hosts[kServerListMirrors] = {isPartner() ? PartnerConfigA : ConfigA, ConfigStandby,
                                                isPartner() ? PartnerConfigB : ConfigB};
    // Only the first mirror is essential.
    if (mirror > 0 && m_config.getDeployment().host(hosts[mirror]).empty())
        return {};
    // Mirrors 1 and 2 reach this call only with a host, since get() would log a missing one as an
    // error. Mirror 0 comes here unchecked, so its absence is logged.
    return get({hosts[mirror], formatUrl("/appconf/#0/server_config", gameId)});
}

std::string Endpoints::getMVP(std::string_view signedKey) const {
    const bool isOnFirstHost = m_installed.platform == DEVICE_PLATFORM::Wp ||
                               isAnyOf(m_installed.language, {Thai, Italian, Portuguese, Turkish});
    // Both placeholders are filled here, so the caller gets a finished address. The game id
    // belongs to the installed edition, in step with the choice of host.
    return get({isOnFirstHost ? Web1 : Web2,
                formatUrl("/shop.php?gid=#0&signed_key=#1", m_config.getGameId(m_installed), signedKey)});
}

std::string Endpoints::getAgreementUrl() const {
    return getPolicyPage("/terms_of_service");
}

std::string Endpoints::getPolicyUrl() const {
    return getPolicyPage("/privacy_policy");
}

std::string Endpoints::getLogoUrl() const {
    return isPartner() ? get({PartnerUpdate, "/orrowyn/logo.png"}) : get({Resource, "/logo.png"});
}

std::string Endpoints::getFbFansWallUrl() const {
    return m_config.getDeployment().value("fanPage", tagOf(m_edition.language));
}

std::string Endpoints::getExitURL() const {
    const std::string page = m_config.getDeployment().value("exitPage", tagOf(m_edition.language));
    // The exit page is optional in the deployment; without one the player is sent to the fan page.
    return page.empty() ? getFbFansWallUrl() : page;
}

std::string Endpoints::getGuestLoginUlvoUrl() const {
    return get(
        {GuestLogin, "/public/guest_user_login_ulvo?m_guest=#0&m_key=#1&m_data=#2&m_game_id=#3&keep_time=2592000"});
}

std::string Endpoints::getNoticeShowUrl() const {
    // The partner is tested first. Of the others, only Taiwan reads its bulletin from ConfigB, the
    // host that getServerList uses as its last mirror.
    const HostRole host = isPartner() ? PartnerConfigA : m_edition.language == Taiwan ? ConfigB : ConfigA;
    return get({host, "/appconf/#0/bulletin_config"});
}

std::string Endpoints::getNoticeUrl() const {
    // Both pages number their placeholders alike, so the caller need not know which one was
    // chosen.
    return get({sitesOf(m_edition.language).web, m_edition.language == Korean ? "/notice_kr.php?gid=#0&signed_key=#1"
                                                                              : "/notice.php?gid=#0&signed_key=#1"});
}

std::string Endpoints::getNoticeListUrl() const {
    return get({sitesOf(m_edition.language).eventNotices, "/api/event_notice.php?gid=#0&signed_key=#1"});
}

std::string Endpoints::getFaqUrl() const {
    return get({sitesOf(m_edition.language).web, "/help.php?gid=#0"});
}

std::string Endpoints::getForumUrl() const {
    const std::string page = "/game/service/#0?signed_key=#1&mobile=1&dev_ver=#2&game_ver=#3&l=";
    // The code is joined on, not formatted in, which leaves #0 to #3 for the caller. The de row
    // gives an address ending in "&l=de&method=delete_account".
    return get({Support, page + sitesOf(m_edition.language).supportCode + "&method=delete_account"});
}

std::string Endpoints::getAdxReportUrl() const {
    return get({sitesOf(m_edition.language).collector, "/adlog.php?g_id=#0&userid=#1&channel=#2"});
}

std::string Endpoints::getSalingListUrl() const {
    // The substitutions are made on a copy. isPartner() and isProduction() go on reading
    // m_edition, and Trunk becomes plain Taiwan, not the partner.
    Edition store = m_edition;
    if (store.platform == DEVICE_PLATFORM::Win32)
        store.platform = DEVICE_PLATFORM::Android;
    if (store.language == Trunk)
        store.language = Taiwan;
    if (!isProduction())
        return getPreReleaseUrl(store, "get_game_card");

    // The query takes the place of #0 in this pattern and brings its own #0, and sometimes #1,
    // into the result for the caller.
    const auto priceList = [this](std::string_view query) {
        return get({isPartner() ? PartnerPay : Pay, formatText("/api/get_game_card.php#0", query)});
    };
    // Judged after the substitution above, so a Korean Win32 edition counts as Android and can get
    // the Naver or TStore list.
    const bool isKoreanAndroid = store.language == Korean && store.platform == DEVICE_PLATFORM::Android;
    // The order of these tests matters. iOS comes first, so a partner edition on iOS gets the
    // apple list even in the MyCard channel. A partner on Amazon in another channel passes every
    // test and ends at the android list.
    if (store.platform == DEVICE_PLATFORM::Ios)
        return priceList("?g_id=#0&m_id=#1&p_name=apple");
    if (isPartner() && m_config.getChannel() == CHANNELS::MyCard)
        return priceList("?g_id=#0&m_id=#1&p_name=mycard");
    if (!isPartner() && store.platform == DEVICE_PLATFORM::Amazon)
        return priceList("?g_id=#0&p_name=amazonmobile");
    if (isKoreanAndroid && store.channel == CHANNELS::Naver)
        return priceList("?g_id=#0&p_name=naver");
    if (isKoreanAndroid && store.channel == CHANNELS::TStore)
        return priceList("?g_id=#0&p_name=tstore");
    return priceList("?g_id=#0&m_id=#1&p_name=android");
}

std::string Endpoints::getPlatformLogUrl() const {
    const bool isAsian = isAnyOf(m_edition.language, {Taiwan, Korean, Japanese});
    const HostRole role = isPartner() ? PartnerUserView : isAsian ? UserView2 : UserView1;
    std::string host = m_config.getDeployment().host(role);
    // A colon alone does not prove a port, as a bracketed IPv6 host contains colons too. Such a
    // host names a port only if something follows the closing bracket.
    const bool namesPort = host.find(':') != std::string::npos && !host.ends_with(']');
    // An empty host stays empty; with the port added it would look like a host to secureUrl, which
    // would then build an address instead of logging the gap.
    if (!host.empty() && !namesPort)
        host += kPlatformLogPort;
    return secureUrl(role, host,
                     "/?game_id=#0&cookie_id=#1&session_id=#2&newbie=0&step=#3&account=#4&client_type=android");
}

// Unknown needs its own test because it has a row in kSites, which is enough for hasSupportPages()
// on Wp.
std::string Endpoints::getBugUrl() const {
    if (!hasSupportPages() || m_edition.language == Unknown)
        return std::string(ULVOCRM_URL);
    if (m_edition.language == Japanese)
        return get(kJapanInquiry);
    return get({isPartner() ? PartnerSupport : Support,
                "/game/service/#0?signed_key=#1&mobile=1&dev_ver=#2&game_ver=#3&l=#4&login"});
}

std::string Endpoints::getLiveSupportUrl() const {
    if (!hasLiveSupportPages())
        return std::string(ULVOCRM_LOGIN_URL);
    // Outside Wp only Thai, Korean, Japanese, Turkish and English get this far, so the cases for
    // Unknown, Trunk, Taiwan, the partner and the multi-language edition serve Wp alone. The
    // placeholders of the result depend on the case taken.
    switch (m_edition.language) {
    case Unknown:
    case Trunk:
    case English:
    case Taiwan: return get(kLiveChat);
    case TaiwanPartner: return getFbFansWallUrl();
    case Japanese: return get(kJapanInquiry);
    case Thai: return get({Support, "/?gid=#0"});
    case Turkish: return get({Ticket, "/?gid=#0"});
    case MultiLanguage: return getServicePage(tagOf(Brazilian));
    default: return getServicePage(tagOf(m_edition.language));
    }
}

std::string Endpoints::getLiveSupportPayUrl() const {
    if (!hasLiveSupportPages())
        return std::string(ULVOCRM_PURCHASE_URL);
    // This differs from getLiveSupportUrl in more than the payment chat: Taiwan keeps the ordinary
    // chat, and Thai, Turkish and the multi-language edition take the service page under their own
    // tag.
    switch (m_edition.language) {
    case Unknown:
    case Trunk:
    case English: return get(kPaymentChat);
    case Taiwan: return get(kLiveChat);
    case TaiwanPartner: return getFbFansWallUrl();
    case Japanese: return get(kJapanInquiry);
    default: return getServicePage(tagOf(m_edition.language));
    }
}

std::string Endpoints::getServiceEmail() const {
    const std::string tag = tagOf(m_edition.language);
    std::string pattern = m_config.getDeployment().value("serviceEmail", tag);
    // These addresses are returned as the deployment gives them, neither translated nor formatted.
    if (isPartner() || m_edition.language == Japanese)
        return pattern;

    // A catalog may send its language's mail elsewhere by translating the pattern.
    if (const auto translated = Localization::getInstance()->getTranslator().findText(pattern))
        pattern = *translated;
    // The dot belongs to the second argument, so English leaves no stray one. The pattern "#0#1"
    // gives "help" for English on Android, and "ihelp." followed by the tag for Russian on iOS.
    return formatText(pattern, m_edition.platform == DEVICE_PLATFORM::Ios ? "ihelp" : "help",
                      m_edition.language == English ? "" : "." + tag);
}

std::string Endpoints::getLinkTitle() const {
    return usesMessenger() ? "Orrowyn RU Login" : "Orrowyn:";
}

std::string Endpoints::getLinkPayTitle() const {
    return usesMessenger() ? "Orrowyn RU Pay" : "Orrowyn:";
}

std::string Endpoints::getLiveSupportLinkId() const {
    return getLinkId("supportLinkId");
}

std::string Endpoints::getLiveSupportPayLinkId() const {
    return getLinkId("payLinkId");
}

std::string Endpoints::getLinkDownloadUrl() const {
    if (!hasMessengerApp())
        return {};
    // The platform alone decides whether there is an address; the language only decides the key it
    // is looked up by. getLinkId asks for both.
    return m_config.getDeployment().value("messengerPage", usesMessenger() ? tagOf(m_edition.platform) : "");
}

std::string Endpoints::getAppMainActivity() const {
    return m_edition.platform == DEVICE_PLATFORM::Android ? "com.ulvo.tolvik.quillfen.Quillfen" : "";
}

bool Endpoints::usesMessenger() const {
    return isAnyOf(m_edition.language, {Trunk, Russian});
}

bool Endpoints::hasMessengerApp() const {
    return m_edition.platform == DEVICE_PLATFORM::Android || m_edition.platform == DEVICE_PLATFORM::Ios;
}

// The four languages have pages on every platform. On Wp each language with a row in kSites has
// them, which is the only way the partner edition qualifies.
bool Endpoints::hasSupportPages() const {
    return isAnyOf(m_edition.language, {Thai, Korean, Japanese, Turkish}) ||
           (m_config.isCurrDevicePlatform(DEVICE_PLATFORM::Wp) && isListed(m_edition.language));
}

bool Endpoints::hasLiveSupportPages() const {
    return hasSupportPages() || m_edition.language == English;
}

std::string Endpoints::getPreReleaseUrl(const Edition& edition, std::string_view file) const {
    return get({PreRelease, formatText("/vyk_cdn/orrowyn_x/#0/#1/#2/#3", tagOf(edition.platform),
                                       tagOf(edition.language), tagOf(edition.environment), file)});
}

std::string Endpoints::getPolicyPage(std::string_view page) const {
    if (isPartner())
        return get({PartnerPolicy, page});
    return get({Policy, UrlBuilder(page).add("tag", sitesOf(m_edition.language).policyTag).build()});
}

std::string Endpoints::getServicePage(std::string_view languageCode) const {
    // #2 and #3 are skipped to stay in step with kLiveChat, whose #4 and #5 are also the game
    // version and dev_ver.
    std::string page = "/game/service/#0?signed_key=#1&mobile=1&dev_ver=#5&game_ver=#4&l=";
    return get({Support, page.append(languageCode).append("&login")});
}

std::string Endpoints::getLinkId(std::string_view name) const {
    return usesMessenger() && hasMessengerApp() ? m_config.getDeployment().value(name, tagOf(m_edition.platform)) : "";
}

} // namespace qf
