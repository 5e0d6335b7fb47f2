/*
 * Opens pages and services outside the game by composing an address or a request and sending it to
 * the host as a local message. Most pages pass through show, which refuses an empty address;
 * support links, e-mails, the activity page and the SendingIo invitation have messages of their
 * own. Addresses come from the configured endpoints, the deployment settings or constants, and
 * formatUrl fills their numbered placeholders by argument position. Offers are additionally
 * guarded by feature switches.
 */
#include "game/lobby/model/OutsidePages.h"

#include "base/Digest.h"
#include "base/TimeUtil.h"
#include "base/Translate.h"
#include "base/UrlBuilder.h"
#include "game/login/model/AccountMgr.h"
#include "game/login/model/FeatureSwitches.h"
#include "game/role/model/HandlerRole.h"
#include "net/local/ServiceMessages.h"
#include "platform/edition/Config.h"
#include "platform/system/ISystemUtil.h"

#include <json/json.h>

#include <ctime>

namespace qf {
namespace {

// Indexed by the numeric value of OutsidePages::Offer, so the order here must follow that enum.
// The first entry is also the master switch that isOfferEnable tests for the other offers.
constexpr Feature kOfferFeatures[] = {Feature::Offer, Feature::TapjoyOffer, Feature::SponsorPayOffer,
                                      Feature::TapCashOffer, Feature::SendingOffer};

bool isKnown(OutsidePages::Offer offer) {
    // The cast also rejects negative values, which turn into very large ones.
    return static_cast<size_t>(offer) < std::size(kOfferFeatures);
}

const Config& config() {
    return *Config::getInstance();
}

ISystemUtil& device() {
    return *ISystemUtil::getInstance();
}

const HandlerRole& player() {
    return *HandlerRole::getInstance();
}

const std::string& sessionKey() {
    return currentAccount().ulvoAccessToken;
}

// What show needs besides the address. The defaults describe an untitled page that is not external
// and can be dismissed, so callers name just what differs.
struct Page {
    std::string_view titleKey;
    bool isExternal = false;
    bool isDismissible = true;
};

/// An edition that lacks the page has no address for it.
bool show(std::string_view url, const Page& page = {}) {
    MsgLocShowView view;
    view.url = url;
    view.title = page.titleKey.empty() ? "" : tr(page.titleKey);
    view.firstFlag = page.isExternal;
    view.secondFlag = page.isDismissible;
    // The address is tested before the send, so an edition without the page sends nothing and the
    // caller gets false. Otherwise the result is that of sendLocalMessage.
    return !url.empty() && device().sendLocalMessage(view);
}

std::string pageOf(std::string_view name) {
    return config().getDeployment().value(name, tagOf(config().getLanguage()));
}

/// A partner's page, which the deployment file names; #0 is the player's id.
std::string partnerPage(std::string_view name) {
    return formatUrl(pageOf(name), player().getPlayerId());
}

/// An offer or advertising partner's page, which knows the player by a digest of the id in hex, never the id itself.
std::string signedPartnerPage(std::string_view name, std::string (*digest)(std::string_view)) {
    // The digest is taken over the id's decimal digits as text, not over its binary form. Changing
    // the function or the text would give the same player a different identifier at the partner.
    return formatUrl(pageOf(name), digest(std::to_string(player().getPlayerId())));
}

// Decides which argument list an address is filled with, and the lists are numbered differently:
// #0 is the account's id in the inquiry form but the game's id in the other patterns. A configured
// address must therefore match the language it is used with.
bool usesInquiryForm() {
    return config().getLanguage() == LANGUAGES::Japanese;
}

std::string fillInquiryForm(std::string_view pattern) {
    return formatUrl(pattern, currentAccount().ulvoId, player().getName(), device().getDeviceModel(),
                     device().getSystemVersion(), device().getVersionName());
}

std::string fillServicePage(std::string_view pattern) {
    return formatUrl(pattern, config().getGameId(), sessionKey(), device().getSystemVersion(),
                     device().getVersionName(), tagOf(config().getLanguage()));
}

void showLiveSupport(std::string_view pattern) {
    // Outside the inquiry form the game's version comes before the system's, the reverse of
    // fillServicePage, so the two argument lists cannot be exchanged.
    show(usesInquiryForm() ? fillInquiryForm(pattern)
                           : formatUrl(pattern, config().getGameId(), sessionKey(), currentAccount().ulvoId,
                                       player().getName(), device().getVersionName(), device().getSystemVersion()),
         {.titleKey = "SETTING_SUPPORT"});
}

void sendLinkRequest(const std::string& linkId, const std::string& title) {
    Json::Value request;
    request["linkid"] = linkId;
    request["title"] = title;
    request["downurl"] = config().endpoints().getLinkDownloadUrl();
    // The way back into the game depends on the platform: the main activity on Android, the URL
    // scheme on iOS. On another platform the member is left out.
    if (config().isCurrDevicePlatform(DEVICE_PLATFORM::Android))
        request["jumpurl"] = config().endpoints().getAppMainActivity();
    else if (config().isCurrDevicePlatform(DEVICE_PLATFORM::Ios))
        request["jumpurl"] = device().getBundleURLScheme();
    request["jumppackage"] = device().getPackageName();

    // Fills in the C library's global timezone, which is read below. It counts seconds west of UTC
    // without daylight saving, so UTC+8 is sent as -28800.
    tzset();
    Json::Value& content = request["content"];
    content["game_id"] = config().getGameId();
    content["ulvoid"] = Json::Int64{currentAccount().ulvoId};
    content["signed_key"] = sessionKey();
    content["nickname"] = player().getName();
    content["device"] = device().getDeviceModel();
    content["game_ver"] = device().getVersionName();
    content["system_ver"] = device().getSystemVersion();
    content["timezone"] = Json::Int64{timezone};
    content["time"] = Json::Int64{TimeUtil::getNowTimeStamp()};

    MsgLocLinkLiveSupport message;
    // The host receives the request as JSON text in a single string, so a new member needs no
    // change to the message type.
    message.request = request.toStyledString();
    device().sendLocalMessage(message);
}

void sendEmail(std::string_view subjectKey) {
    MsgSendEmail email;
    email.recipient = "mailto:" + config().endpoints().getServiceEmail();
    // The callers pass the English subject itself as the translation key.
    email.subject = tr(subjectKey);
    device().sendLocalMessage(email);
}

} // namespace

bool OutsidePages::isOfferEnable(Offer offer) {
    // isKnown must come first, since it keeps the index within the table. An offer then needs both
    // the master switch and its own: with Offer off, Tapjoy is disabled even if TapjoyOffer is on.
    return isKnown(offer) && isFeatureOn(Feature::Offer) && isFeatureOn(kOfferFeatures[static_cast<size_t>(offer)]);
}

void OutsidePages::enableOffer(bool enabled, Offer offer) {
    // Changes the one switch that belongs to the offer, so enabling a single offer has no visible
    // effect while the master switch is off. An unknown offer is ignored.
    if (isKnown(offer))
        FeatureSwitches::getInstance()->set(kOfferFeatures[static_cast<size_t>(offer)], enabled);
}

bool OutsidePages::openWebPage(std::string_view url, bool isExternal) {
    return show(url, {.isExternal = isExternal});
}

void OutsidePages::openWebPageForum(bool isExternal) {
    show(fillServicePage(config().endpoints().getForumUrl()), {.isExternal = isExternal});
}

void OutsidePages::openWebPageFaq() {
    show(formatUrl(config().endpoints().getFaqUrl(), config().getGameId()), {.titleKey = "SETTING_FAQ"});
}

void OutsidePages::openWebPageServiceTerms(bool isExternal) {
    show(config().endpoints().getAgreementUrl(), {.titleKey = "SETTING_TERMS", .isExternal = isExternal});
}

void OutsidePages::openWebPagePrivacyStrategy(bool isExternal) {
    show(config().endpoints().getPolicyUrl(), {.titleKey = "SETTING_PRIVACY", .isExternal = isExternal});
}

void OutsidePages::openWebPageFbFansWall() {
    show(config().endpoints().getFbFansWallUrl(), {.isExternal = true});
}

void OutsidePages::openWebPageTwitter() {
    show(partnerPage("twitterPage"), {.isExternal = true});
}

void OutsidePages::openWebPageExitURL() {
    show(config().endpoints().getExitURL(), {.isExternal = true});
}

void OutsidePages::openWebActivity() {
    MsgLocActivityView view;
    view.url = formatUrl(config().endpoints().getNoticeUrl(), config().getGameId(), sessionKey());
    view.title = tr("LOBBY_NEWS");
    device().sendLocalMessage(view);
}

bool OutsidePages::openPlayStoreRateUs() {
    // False covers each way of not opening the page: the feature is off, the device is not
    // Android, or show did not send it.
    return isFeatureOn(Feature::Rate) && config().isCurrDevicePlatform(DEVICE_PLATFORM::Android) &&
           show(formatUrl(GOOGLE_PLAY_RATING_URL, device().getPackageName()));
}

void OutsidePages::openLobi() {
    show(LOBI_URL);
}

bool OutsidePages::openMVP() {
    return isFeatureOn(Feature::WebShop) && show(config().endpoints().getMVP(sessionKey()));
}

void OutsidePages::openPym() {
    show(partnerPage("pymPage"));
}

void OutsidePages::openJpRefund() {
    // The one page here that the player may not dismiss.
    show(formatUrl(config().endpoints().get(Endpoints::JP_REFUND_URL), currentAccount().ulvoId, sessionKey()),
         {.isDismissible = false});
}

bool OutsidePages::openTapjoy() {
    return isOfferEnable(Offer::Tapjoy) && show(FREECASH_TAPJOY_URL);
}

bool OutsidePages::openSponsorPay() {
    return isOfferEnable(Offer::SponsorPay) && show(FREECASH_SPONSORPAY_URL);
}

bool OutsidePages::openTapCash() {
    return isOfferEnable(Offer::TapCash) && show(FREECASH_TAPCASH_URL);
}

void OutsidePages::openCA() {
    show(signedPartnerPage("caPage", sha256), {.isExternal = true});
}

void OutsidePages::openZucks() {
    // Android has a fixed address that carries no player identifier. Elsewhere the page is signed
    // with SHA-1, whereas openCA uses SHA-256.
    if (config().isCurrDevicePlatform(DEVICE_PLATFORM::Android))
        show(FREECASH_ZUCKS_URL);
    else
        show(signedPartnerPage("zucksPage", sha1), {.isExternal = true});
}

bool OutsidePages::openSendingIo(std::string_view text) {
    if (!isOfferEnable(Offer::SendingIo))
        return false;
    MsgLocSendingIoRequest request;
    // Any environment other than production marks the invitation as a test.
    request.isTest = config().getEnvironment() != ENVIRONMENT::Production;
    request.playerId = player().getPlayerId();
    request.playerName = player().getName();
    // A gender that is neither male nor female is sent as "U".
    request.gender = player().getGender() == GENDER::Male ? "M" : player().getGender() == GENDER::Female ? "F" : "U";
    request.text = text;
    // True speaks for the sending of the request alone; the outcome comes separately, to
    // HandlerMisc::onMsgSendingIoResponse.
    return device().sendLocalMessage(request);
}

void OutsidePages::requestTapjoyActionComplete(std::string_view actionId) {
    device().TapjoyActionComplete(actionId);
}

void OutsidePages::OpenFyk() {
    // The TaiwanPartner language gets the fan page in place of the host's own screen.
    if (config().getLanguage() == LANGUAGES::TaiwanPartner)
        openWebPageFbFansWall();
    else
        device().sendLocalMessage(MsgLocOpenFykRes());
}

void OutsidePages::openWebPageBugReport() {
    const std::string pattern = config().endpoints().getBugUrl();
    // The same configured address serves both forms, so its placeholders must follow the list that
    // the current language selects.
    show(usesInquiryForm() ? fillInquiryForm(pattern) : fillServicePage(pattern), {.titleKey = "SETTING_BUG_REPORT"});
}

void OutsidePages::openWebPageLiveSupport() {
    showLiveSupport(config().endpoints().getLiveSupportUrl());
}

void OutsidePages::openWebPagePayLiveSupport() {
    showLiveSupport(config().endpoints().getLiveSupportPayUrl());
}

void OutsidePages::openLinkLiveSupport() {
    // The ordinary and the payment variant differ just in link id and title; the rest of the
    // request is the same.
    sendLinkRequest(config().endpoints().getLiveSupportLinkId(), config().endpoints().getLinkTitle());
}

void OutsidePages::openLinkPayLiveSupport() {
    sendLinkRequest(config().endpoints().getLiveSupportPayLinkId(), config().endpoints().getLinkPayTitle());
}

void OutsidePages::openWebPurchaseOrders() {
    sendEmail("Purchasing Issue");
}

void OutsidePages::openWebLoginProblems() {
    sendEmail("Connection Issue");
}

void OutsidePages::openWebOtherIssues() {
    sendEmail("Other Problem");
}

void OutsidePages::openWebFeedback() {
    sendEmail("Feedback");
}

} // namespace qf
