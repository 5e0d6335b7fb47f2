/*
 * Takes the game's requests to its platform as message frames and either carries them out or
 * queues an answer. A frame is cut and parsed in sendLocalFrame, then serve handles what a desktop
 * can do and passes the rest to refuseIfAwaited. Answers go through the message manager's queue
 * and not back through the call, and those of HTTP requests come later, from the fetcher's
 * threads.
 */
#include "hosts/desktop/services/DesktopHost.h"

#include "base/AtomicFile.h"
#include "base/Log.h"
#include "base/StreamReader.h"
#include "game/common/model/Prompts.h"
#include "hosts/desktop/services/DesktopFacts.h"
#include "net/IMsgMgr.h"
#include "net/MsgRegistry.h"
#include "net/local/AccountMessages.h"
#include "net/local/ApplicationMessages.h"
#include "net/local/LoaderMessages.h"
#include "net/local/LocalMessageBridge.h"
#include "net/local/ServiceMessages.h"
#include "net/local/StoreMessages.h"
#include "platform/edition/Config.h"
#include "platform/engine/Engine.h"

#include <SDL_clipboard.h>
#include <SDL_keyboard.h>

#include <filesystem>

namespace qf {
namespace {

constexpr const char* kNotAvailable = "Not available on the desktop";
/// Told for an address of a device's own screen, which the player asked for and would otherwise wait for in vain.
constexpr const char* kNoDeviceScreen = "This device cannot open that: it is one of a phone's own screens.";

/// Queues an answer, which the game receives in its next dispatch.
template <class Answer>
void answer(auto fill) {
    // The message is filled before it is queued, because ownership passes to the message manager.
    // The filling function runs within this call, so it may capture the caller's locals by
    // reference.
    auto message = std::make_unique<Answer>();
    fill(*message);
    IMsgMgr::getInstance()->addDispatchMessage(std::move(message));
}

// For answers that need nothing beyond their default values.
template <class Answer>
void answer() {
    answer<Answer>([](Answer&) {});
}

/// The deployment's "desktopPurchase" value names the answer; without it a purchase fails.
DesktopHost::StoreAnswer storeAnswerOfDeployment() {
    using Result = MsgLocChargeResponse::Result;
    // The comparison is exact, so a misspelt or capitalised word such as "Delivered" counts as a
    // failure.
    const std::string named = Config::getInstance()->getDeployment().value(DesktopHost::kPurchaseValue);
    if (named == "delivered")
        return {Result::Delivered, {}};
    if (named == "cancelled")
        return {Result::Cancelled, {}};
    return {Result::Failed, kNotAvailable};
}

// Sends the failing answer for those requests that have one; any other request is dropped without
// a word. The casts rely on the message id naming the concrete type, so each must match its case
// label.
void refuseIfAwaited(const IMsg& request) {
    switch (request.getMsgId()) {
    case MsgLocSendingIoRequest::ID:
        return answer<MsgLocSendingIoResponse>([](auto& invitation) {
            invitation.result = MsgLocSendingIoResponse::Result::Failed;
            invitation.text = kNotAvailable;
        });
    case MsgLocPlatformLoginRequest::ID:
        return answer<MsgLocPlatformLoginResponse>([&](auto& login) {
            login.result = MsgLocPlatformLoginResponse::RESULT::Failed;
            // The answer carries the account of the request back, along with the failure.
            login.account = static_cast<const MsgLocPlatformLoginRequest&>(request).account;
            login.error = kNotAvailable;
        });
    case MsgLocPlatformShareRequest::ID:
        return answer<MsgLocPlatformShareResponse>([](auto& share) {
            share.result = MsgLocPlatformShareResponse::Result::Failed;
            share.text = kNotAvailable;
        });
    case MsgLocLinkLiveSupport::ID:
        // The only failure that the game knows of this service.
        return answer<MsgLocLinkLiveSupportRet>(
            [](auto& support) { support.result = MsgLocLinkLiveSupportRet::Result::NeedsNewerApplication; });
    case MsgLocCheckPackageInstalledRequest::ID:
        return answer<MsgLocCheckPackageInstalledResponse>([&](auto& check) {
            check.package = static_cast<const MsgLocCheckPackageInstalledRequest&>(request).package;
            check.isInstalled = false;
        });
    // The answer has no result to fill in: its type alone tells the outcome.
    case MsgSendEmail::ID: return answer<MsgNotEmailTool>();
    default: return;
    }
}

} // namespace

DesktopHost::DesktopHost(const Options& options)
    : m_externalFolder(options.dataFolder + "/external/"),
      m_deploymentFile(options.deploymentFile),
      m_keyStore(options.dataFolder + "/host.key"),
      m_pages(options.pageOpener) {
    const std::string dumpFolder = options.dataFolder + "/crashes";
    for (const std::string& folder : {m_externalFolder, dumpFolder}) {
        // create_directories also returns false when the folder is already there, so only false
        // together with an error is a failure. It is logged, and the construction goes on.
        if (std::error_code error; !std::filesystem::create_directories(folder, error) && error)
            logError("Cannot create the folder %s: %s", folder.c_str(), error.message().c_str());
    }
    // Comes after the loop above, so the dump folder has been made by the time its path is
    // published.
    setDesktopFacts(options.dataFolder, dumpFolder);
    install(this);
    LocalMessageBridge::install();
}

DesktopHost::~DesktopHost() {
    // Runs before the members are destroyed, so the host is no longer installed while the
    // destructor of m_fetcher waits for its transfers.
    install(nullptr);
}

// Expects one whole frame. Only the first frame cut from the bytes is served; an incomplete frame,
// an id for which no message is made, or a body that does not parse is dropped without an answer.
void DesktopHost::sendLocalFrame(std::span<const uint8_t> frame) {
    FrameCutter cutter;
    cutter.append(frame);
    const std::optional<Frame> cut = cutter.next();
    const std::unique_ptr<IMsg> request = cut ? MsgRegistry::getInstance()->createMessage(cut->id) : nullptr;
    if (!request)
        return;
    if (StreamReader body(cut->getBody()); request->fromStream(body))
        serve(*request);
}

void DesktopHost::showPage(std::string_view url) const {
    // The other reasons for an unopened page, such as a missing program, are only logged by
    // PageOpener.
    if (!m_pages.open(url) && PageOpener::isDeviceScreen(url))
        noticeText(kNoDeviceScreen);
}

void DesktopHost::serve(const IMsg& request) {
    switch (request.getMsgId()) {
    // A restart is an ordinary end with the flag set first; whoever ran the game reads the flag
    // through isRestartWanted afterwards.
    case MsgLocRestartGame::ID: m_isRestartWanted = true; [[fallthrough]];
    case MsgLocExitGame::ID: return Engine::getInstance()->end();
    case MsgLocAuthRequest::ID:
        // Returns at once; the fetcher queues the answer when the transfer has ended.
        return m_fetcher.fetch(static_cast<const MsgLocAuthRequest&>(request).url,
                               Config::getInstance()->getDeployment().caFile);
    case MsgLocShowView::ID: return showPage(static_cast<const MsgLocShowView&>(request).url);
    case MsgLocActivityView::ID: return showPage(static_cast<const MsgLocActivityView&>(request).url);
    case MsgLocPlatformCopy::ID:
        SDL_SetClipboardText(static_cast<const MsgLocPlatformCopy&>(request).text.c_str());
        return;
    case MsgLocUpdateWytSessionRes::ID: return answer<MsgLocUpdateWytSessionRet>();
    case MsgLocChargeRequest::ID:
        return answer<MsgLocChargeResponse>([this](auto& charge) {
            // An answer set through answerPurchasesWith wins over the deployment's.
            const StoreAnswer store = m_storeAnswer.value_or(storeAnswerOfDeployment());
            charge.result = store.result;
            charge.error = store.text;
        });
    // Actions of another type get no answer.
    case MsgLocAction::ID:
        // The list of accounts is ready, and empty.
        if (static_cast<const MsgLocAction&>(request).type == MsgLocAction::ACTION_TYPE::AccountsNeeded)
            answer<MsgLocActionRes>();
        return;
    default: return refuseIfAwaited(request);
    }
}

std::string DesktopHost::getClipboardString() {
    // SDL allocates the text, so it must be released with SDL_free and not with delete.
    const std::unique_ptr<char, decltype(&SDL_free)> text(SDL_GetClipboardText(), SDL_free);
    return text ? text.get() : "";
}

void DesktopHost::showKeyboard(bool show) {
    // SDL reports typed text as input events only between these two calls.
    if (show)
        SDL_StartTextInput();
    else
        SDL_StopTextInput();
}

std::optional<std::string> DesktopHost::readDeployment() {
    // The file is read anew at each call.
    return readWholeFile(m_deploymentFile);
}

} // namespace qf
