#pragma once

#include "hosts/desktop/services/HttpFetcher.h"
#include "hosts/desktop/services/KeyStore.h"
#include "hosts/desktop/services/PageOpener.h"
#include "net/local/StoreMessages.h"
#include "platform/system/IHost.h"

#include <optional>

namespace qf {

class IMsg;

/// Plays the part of the Java side on a desktop. What a desktop cannot do, it answers with the
/// service's failure code, so the game never waits in vain and never believes in a false success.
/// The web pages that the game shows, such as its terms and its news, open as the desktop opens a page.
class DesktopHost final : public IHost {
public:
    /// How a purchase is answered, in place of a store: no payment is ever made.
    struct StoreAnswer {
        MsgLocChargeResponse::Result result = MsgLocChargeResponse::Result::Failed;
        std::string text;
    };
    /// The deployment value that names the answer: "delivered", "cancelled", or else a failure.
    static constexpr const char* kPurchaseValue = "desktopPurchase";

    struct Options {
        /// Holds the device id, the key file, the crash reports and the external files.
        std::string dataFolder;
        std::string deploymentFile;
        /// The program that opens the web pages which the game shows; none while nobody watches.
        std::string pageOpener = PageOpener::kDesktopOpener;
    };

    /// Sets the device facts, and is the installed host for as long as it exists.
    explicit DesktopHost(const Options& options);
    ~DesktopHost() override;

    /// Whether the game, having asked to end, wants to be started again.
    bool isRestartWanted() const { return m_isRestartWanted; }
    /// Answers every later purchase so, whatever the deployment says; nothing restores the deployment's answer.
    void answerPurchasesWith(StoreAnswer answer) { m_storeAnswer = std::move(answer); }

    void sendLocalFrame(std::span<const uint8_t> frame) override;
    /// A desktop's connection counts as unmetered.
    NetworkType getNetworkType() override { return NetworkType::Wifi; }
    std::string getClipboardString() override;
    std::string getExternalFileDir() override { return m_externalFolder; }
    void showKeyboard(bool show) override;
    std::optional<std::string> readDeployment() override;
    std::optional<std::string> protect(std::string_view secret) override { return m_keyStore.protect(secret); }
    std::optional<std::string> unprotect(std::string_view text) override { return m_keyStore.unprotect(text); }

private:
    void serve(const IMsg& request);
    /// Opens the page; one of a device's own screens, which the desktop has not, is told to the player instead.
    void showPage(std::string_view url) const;

    std::string m_externalFolder;
    std::string m_deploymentFile;
    KeyStore m_keyStore;
    HttpFetcher m_fetcher;
    PageOpener m_pages;
    bool m_isRestartWanted = false;
    std::optional<StoreAnswer> m_storeAnswer;
};

} // namespace qf
