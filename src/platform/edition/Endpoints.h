#pragma once

#include "platform/edition/Edition.h"
#include "platform/edition/HostRole.h"

#include <string>

namespace qf {

class Config;

/// A page of a service, wherever the deployment puts that service.
struct Endpoint {
    HostRole host;
    std::string_view path;
};

/// The web addresses of one edition; Config::endpoints makes one. Most are templates whose placeholders the caller
/// fills with formatUrl. An address whose host the deployment lacks is logged and empty.
///
///     formatUrl(Config::getInstance()->endpoints().get(Endpoints::GET_USER_INFO_URL), userId)
class Endpoints {
public:
    // The account service
    static constexpr Endpoint APPLE_LOGIN_ULVO_URL{
        HostRole::Account,
        "/public/apple_game_center_login_ulvo?m_apple=#0&m_guest=#1&m_key=#2&m_data=#3&m_game_id=#4&keep_time=2592000"};
    static constexpr Endpoint BIND_TO_ULVO_BY_KEY_URL{
        HostRole::Account, "/public/BindToUlvoByKey?signed_key=#0&b_key=#1&s_type=#2&m_key=#3&m_data=#4"};
    static constexpr Endpoint GUEST_BIND_GOOGLE_ACCOUNT{
        HostRole::Account, "/public/GuestBind3rdByKey?access_key=#0&3rd_access_key=#1&s_type=GooglePlus&m_game_id=#2"};
    static constexpr Endpoint GUEST_CREATE_ULVO_ACCOUNT{
        HostRole::Account,
        "/public/CreateULVOAccountByKey?access_key=#0&m_name=#1&m_pass=#2&m_pass2=#2&email=#3&m_game_id=#4"};
    static constexpr Endpoint GOOGLE_LOGIN_URL{
        HostRole::Account, "/public/google_plus_login_ulvo?m_google_plus_token=#0&m_guest=#1&m_key=#2&m_data=#3"
                           "&m_device_type=#4&m_game_id=#5&keep_time=2592000"};
    static constexpr Endpoint ULVO_SIGNUP_URL{
        HostRole::Account,
        "/public/ulvo_register?m_name=#0&m_pass=#1&m_pass2=#1&email=#2&m_game_id=#3&keep_time=2592000"};
    static constexpr Endpoint ULVO_LOGIN_URL{HostRole::Account,
                                             "/public/ulvo_login?m_name=#0&m_pass=#1&m_game_id=#2&keep_time=2592000"};
    static constexpr Endpoint GET_USER_INFO_URL{HostRole::Account, "/public/getUserInfoById?m_id=#0"};

    // Payments, promotion and crash reports
    static constexpr Endpoint MYCARD_SN_URL{HostRole::PaymentProvider,
                                            "/mycard/get_transaction.php?u_id=#0&g_id=#1&item_id=#2&amount=#3"};
    /// The iOS host fills these placeholders itself.
    static constexpr Endpoint PAYMENT_VERIFY{HostRole::PayGateway,
                                             "/apple/callback.php?gameid=%s&u_id=%@&u_id_type=ulvo"};
    static constexpr Endpoint JP_REFUND_URL{HostRole::JapanRefund, "/refund/refund?user_id=#0&token=#1"};
    static constexpr Endpoint GAME_PUSH_URL_ANDROID{
        HostRole::Promotion, "/app-install/client-api.php?gid=#0&uid=#1&platform=#2&pcfm=#3&pcfi=#4&apc=#5&action=#6"};
    static constexpr Endpoint GAME_PUSH_URL_IOS{
        HostRole::Promotion, "/app-install/client-api.php?gid=#0&uid=#1&platform=#2&aid=#3&mac=#4&imei=#5&action=#6"};
    static constexpr Endpoint DUMPFILE_URL{HostRole::CrashCollector, "/api/v1/dump_log.php"};

    // No web pages: for these the host opens a support screen of its own.
    static constexpr std::string_view ULVOCRM_URL = "native://bug";
    static constexpr std::string_view ULVOCRM_LOGIN_URL = "native://ulvocrm_lc_login";
    static constexpr std::string_view ULVOCRM_PURCHASE_URL = "native://ulvocrm_lc_purchase";

    static constexpr int kServerListMirrors = 3;

    Endpoints(const Config& config, const Edition& edition);

    std::string get(const Endpoint& endpoint) const;

    // Complete addresses

    /// The root of downloads, ending in a slash.
    std::string getCdn() const;
    /// Empty for a mirror that the environment lacks, and for an edition without a game id.
    std::string getServerList(int mirror) const;
    /// The web shop.
    std::string getMVP(std::string_view signedKey) const;
    std::string getAgreementUrl() const;
    std::string getPolicyUrl() const;
    std::string getLogoUrl() const;
    std::string getFbFansWallUrl() const;
    std::string getExitURL() const;

    // Templates

    std::string getGuestLoginUlvoUrl() const;
    /// The bulletin's configuration.
    std::string getNoticeShowUrl() const;
    std::string getNoticeUrl() const;
    /// The notices of events.
    std::string getNoticeListUrl() const;
    std::string getFaqUrl() const;
    /// The page for deleting an account.
    std::string getForumUrl() const;
    std::string getAdxReportUrl() const;
    /// The store's price list.
    std::string getSalingListUrl() const;
    std::string getPlatformLogUrl() const;

    // Support: a template, or one of the native addresses

    std::string getBugUrl() const;
    std::string getLiveSupportUrl() const;
    std::string getLiveSupportPayUrl() const;
    std::string getServiceEmail() const;

    // The messenger through which the Russian edition gives support

    std::string getLinkTitle() const;
    std::string getLinkPayTitle() const;
    std::string getLiveSupportLinkId() const;
    std::string getLiveSupportPayLinkId() const;
    std::string getLinkDownloadUrl() const;

    std::string getAppMainActivity() const;

private:
    bool isPartner() const { return m_edition.language == LANGUAGES::TaiwanPartner; }
    bool isProduction() const { return m_edition.environment == ENVIRONMENT::Production; }
    bool usesMessenger() const;
    bool hasMessengerApp() const;
    bool hasSupportPages() const;
    bool hasLiveSupportPages() const;

    std::string getPreReleaseUrl(const Edition& edition, std::string_view file) const;
    std::string getPolicyPage(std::string_view page) const;
    std::string getServicePage(std::string_view languageCode) const;
    std::string getLinkId(std::string_view name) const;

    const Config& m_config;
    Edition m_edition;
    /// The same, but a language that was left unknown is the installed one and not the player's choice.
    Edition m_installed;
};

} // namespace qf
