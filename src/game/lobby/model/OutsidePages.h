#pragma once

#include <string_view>

namespace qf {

/// The web pages, support channels and offer walls that the host opens for the game. Callers reach them through
/// HandlerMisc. One that answers a bool sends nothing while the server list has turned it off.
class OutsidePages {
public:
    // No web pages: the host has a view of its own for each.
    static constexpr std::string_view GOOGLE_PLAY_RATING_URL = "market://details?id=#0";
    static constexpr std::string_view FREECASH_TAPJOY_URL = "native://tapjoy";
    static constexpr std::string_view FREECASH_SPONSORPAY_URL = "native://sponsorpay";
    static constexpr std::string_view FREECASH_TAPCASH_URL = "native://tapcash";
    static constexpr std::string_view FREECASH_ZUCKS_URL = "native://zucks";
    static constexpr std::string_view LOBI_URL = "native://lobi";

    /// All is the master switch of the others.
    enum class Offer { All, Tapjoy, SponsorPay, TapCash, SendingIo };

    static bool isOfferEnable(Offer offer);
    static void enableOffer(bool enabled, Offer offer);

    static bool openWebPage(std::string_view url, bool isExternal = false);
    /// The page for deleting the account.
    static void openWebPageForum(bool isExternal);
    static void openWebPageFaq();
    static void openWebPageServiceTerms(bool isExternal = false);
    static void openWebPagePrivacyStrategy(bool isExternal = false);
    static void openWebPageFbFansWall();
    static void openWebPageTwitter();
    static void openWebPageExitURL();
    /// The announcements.
    static void openWebActivity();
    static bool openPlayStoreRateUs();
    static void openLobi();
    /// The web shop.
    static bool openMVP();
    static void openPym();
    static void openJpRefund();

    // Offer walls
    static bool openTapjoy();
    static bool openSponsorPay();
    static bool openTapCash();
    static void openCA();
    static void openZucks();
    static bool openSendingIo(std::string_view text);
    static void requestTapjoyActionComplete(std::string_view actionId);

    // Support
    static void OpenFyk();
    static void openWebPageBugReport();
    static void openWebPageLiveSupport();
    static void openWebPagePayLiveSupport();
    /// Through the messenger.
    static void openLinkLiveSupport();
    static void openLinkPayLiveSupport();
    // By e-mail
    static void openWebPurchaseOrders();
    static void openWebLoginProblems();
    static void openWebOtherIssues();
    static void openWebFeedback();
};

} // namespace qf
