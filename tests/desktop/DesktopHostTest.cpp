/*
 * Tests the services that the desktop gives the game in place of a phone's. A test sends a local
 * message through ISystemUtil, the DesktopHost acts on it, and an answer, where there is one,
 * comes back through the queue of IMsgMgr once that is dispatched. Other tests look at what is
 * left behind: the engine's state, the log, the opener's record, or files in a temporary folder.
 * The last one tests KeyStore by itself, without a host.
 */
#include "hosts/desktop/services/DesktopHost.h"

#include "net/IMsgMgr.h"
#include "net/local/AccountMessages.h"
#include "net/local/ApplicationMessages.h"
#include "net/local/LoaderMessages.h"
#include "net/local/ServiceMessages.h"
#include "net/local/StoreMessages.h"
#include "platform/engine/Engine.h"
#include "platform/system/ISystemUtil.h"
#include "tests/support/LogGuard.h"
#include "tests/support/Matchers.h"
#include "tests/support/SlowFileLayer.h"
#include "tests/support/TempFolder.h"

#include <httplib.h>

#include <filesystem>
#include <thread>

namespace qf {
namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;

/// Long enough that a caller who waited for the device would be seen to.
constexpr auto kSlowSync = 200ms;

class DesktopHostTest : public testing::Test, public IEventDispatcher {
protected:
    ~DesktopHostTest() override { Engine::getInstance()->stop(); }

    // Sends the request and returns its answer, or nothing if none came in time. The answer must
    // not arrive during the send itself, only from a dispatch. With no patience the queue is
    // dispatched exactly once, which suits answers that are ready at once; a web request needs the
    // repeated dispatches.
    template <class Answer>
    std::optional<Answer> ask(const IMsg& request, std::chrono::seconds patience = 0s) {
        std::optional<Answer> answer;
        IMsgMgr& messages = *IMsgMgr::getInstance();
        messages.subscribeMessage(Answer::ID,
                                  {this, [&](const IMsg& got) { answer = dynamic_cast<const Answer&>(got); }});
        EXPECT_TRUE(m_system.sendLocalMessage(request));
        EXPECT_FALSE(answer) << "An answer must wait for the dispatch";

        const auto deadline = std::chrono::steady_clock::now() + patience;
        for (messages.dispatchMessageQueue(); !answer && std::chrono::steady_clock::now() < deadline;
             messages.dispatchMessageQueue())
            std::this_thread::sleep_for(2ms);
        // The subscription refers to the local answer, so it must be gone before this function
        // returns.
        messages.unsubscribeMessage(this);
        return answer;
    }

    // Declared ahead of the host so that the folder exists when the host is built and is removed
    // only after the host is gone.
    const TempFolder m_data;
    DesktopHost m_host{{.dataFolder = m_data.path(), .deploymentFile = m_data.path("deployment.json")}};
    ISystemUtil& m_system = *ISystemUtil::getInstance();
};

TEST_F(DesktopHostTest, AnswersWhatADesktopLacksWithItsFailure) {
    // value() throws when there is no answer, so silence fails the test just as a wrong result
    // does.
    EXPECT_EQ(ask<MsgLocChargeResponse>(MsgLocChargeRequest()).value().result, MsgLocChargeResponse::Result::Failed);
    EXPECT_EQ(ask<MsgLocSendingIoResponse>(MsgLocSendingIoRequest()).value().result,
              MsgLocSendingIoResponse::Result::Failed);
    EXPECT_EQ(ask<MsgLocPlatformLoginResponse>(MsgLocPlatformLoginRequest()).value().result,
              MsgLocPlatformLoginResponse::RESULT::Failed);
    EXPECT_EQ(ask<MsgLocPlatformShareResponse>(MsgLocPlatformShareRequest()).value().result,
              MsgLocPlatformShareResponse::Result::Failed);
    EXPECT_NE(ask<MsgLocLinkLiveSupportRet>(MsgLocLinkLiveSupport()).value().result,
              MsgLocLinkLiveSupportRet::Result::Opened);
    EXPECT_TRUE(ask<MsgNotEmailTool>(MsgSendEmail()));

    MsgLocCheckPackageInstalledRequest check;
    check.package = "another.game";
    const auto checked = ask<MsgLocCheckPackageInstalledResponse>(check).value();
    EXPECT_EQ(checked.package, "another.game");
    EXPECT_FALSE(checked.isInstalled);
}

TEST_F(DesktopHostTest, AnswersTheSessionAndOnlyTheActionThatAsksForAccounts) {
    EXPECT_TRUE(ask<MsgLocUpdateWytSessionRet>(MsgLocUpdateWytSessionRes()));
    MsgLocAction action;
    // An action of the default type is accepted by the send, yet nothing answers it.
    EXPECT_FALSE(ask<MsgLocActionRes>(action));
    action.type = MsgLocAction::ACTION_TYPE::AccountsNeeded;
    EXPECT_TRUE(ask<MsgLocActionRes>(action));
}

TEST_F(DesktopHostTest, EndsAndRestartsTheGame) {
    m_system.sendLocalMessage(MsgLocExitGame());
    EXPECT_TRUE(Engine::getInstance()->isEnding());
    // Checked before the restart is sent: a plain exit must end the game without asking for
    // another run.
    EXPECT_FALSE(m_host.isRestartWanted());
    m_system.sendLocalMessage(MsgLocRestartGame());
    EXPECT_TRUE(m_host.isRestartWanted());
}

TEST_F(DesktopHostTest, CarriesOutWebRequestsAndNoOthers) {
    httplib::Server server;
    server.Get("/page", [](const httplib::Request&, httplib::Response& response) {
        response.set_content("text", "text/plain");
    });
    // The port is bound before the listener thread starts, so its number is known and no request
    // can come too early for it.
    const std::string site = "http://127.0.0.1:" + std::to_string(server.bind_to_any_port("127.0.0.1"));
    std::thread listener([&] { server.listen_after_bind(); });
    const auto fetch = [&](const std::string& url) {
        MsgLocAuthRequest request;
        request.url = url;
        // A missing answer becomes an empty one, whose url fails the next check, so the test goes
        // on to stop the server.
        const auto answer = ask<MsgLocAuthResponse>(request, 30s).value_or(MsgLocAuthResponse());
        EXPECT_EQ(answer.url, url);
        return answer.result == MsgLocAuthResponse::Result::Succeeded ? answer.body : "failed";
    };

    EXPECT_EQ(fetch(site + "/page"), "text");
    EXPECT_EQ(fetch(site + "/missing"), "failed");
    EXPECT_EQ(fetch("file://" + m_data.path("device-id")), "failed");
    // listen_after_bind returns only once the server is stopped, so a join before this would wait
    // forever.
    server.stop();
    listener.join();
}

TEST_F(DesktopHostTest, OpensAWebPageWithTheDesktopsOpenerAndTheAddressAsItsOneArgument) {
    // Stands in for the desktop's opener: writes down how many arguments it was given, and the first.
    const std::string opener = m_data.write("opener", "#!/bin/sh\nprintf '%s %s' \"$#\" \"$1\" > \"$0.seen\"\n");
    fs::permissions(opener, fs::perms::owner_all);
    const DesktopHost host({.dataFolder = m_data.path(), .pageOpener = opener});
    const auto seen = [&](const IMsg& request) {
        fs::remove(opener + ".seen");
        m_system.sendLocalMessage(request);
        // The opener is a process of its own, so its record may come late: this waits up to 500 *
        // 10 ms = 5 s. It waits for content, since the shell creates the file before printf fills
        // it.
        for (int poll = 0; poll < 500 && m_data.read("opener.seen").empty(); ++poll)
            std::this_thread::sleep_for(10ms);
        return m_data.read("opener.seen");
    };

    MsgLocShowView terms;
    // A shell would split this at the spaces and the semicolon and run the parts in $() and
    // backticks. A count of 1 and the unchanged text show that no shell read it.
    terms.url = "https://127.0.0.1:4443/terms_of_service?tag=en;touch gone&x=$(id)`id` 'a'";
    EXPECT_EQ(seen(terms), "1 " + terms.url);
    MsgLocActivityView news;
    news.url = "HTTP://127.0.0.1/notice.php?gid=1";
    // The scheme counts in capitals too, and the address is passed on as it was written.
    EXPECT_EQ(seen(news), "1 " + news.url);

    fs::remove(opener + ".seen");
    // Other schemes, text that reads like an option, a scheme without a host, and nothing at all:
    // each is refused with an error in the log.
    for (const char* address : {"file:///etc/passwd", "--help", "javascript:alert(1)", "https://", ""}) {
        const ExpectedError refused("not a web page");
        terms.url = address;
        m_system.sendLocalMessage(terms);
        EXPECT_FALSE(fs::exists(opener + ".seen")) << address;
    }
    // An offer wall or a support screen is the device's own: the desktop has none, which is no error of the game's.
    for (const char* address : {"native://zucks", "NATIVE://bug"}) {
        terms.url = address;
        m_system.sendLocalMessage(terms);
        EXPECT_FALSE(fs::exists(opener + ".seen")) << address;
        EXPECT_THAT(LogGuard::lines(), testing::Contains(testing::HasSubstr(address)));
    }
}

TEST_F(DesktopHostTest, SaysSoWhenItCannotOpenAPage) {
    const DesktopHost missing({.dataFolder = m_data.path(), .pageOpener = m_data.path("no-such-opener")});
    MsgLocShowView page;
    page.url = "https://127.0.0.1/privacy_policy";
    {
        // The error is expected only within this block; the next host must merely note in the log
        // that it left the page unopened.
        const ExpectedError error("cannot open https://127.0.0.1/privacy_policy");
        m_system.sendLocalMessage(page);
    }
    const DesktopHost unwatched({.dataFolder = m_data.path(), .pageOpener = ""});
    m_system.sendLocalMessage(page);
    EXPECT_THAT(LogGuard::lines(), testing::Contains(testing::HasSubstr("not opened in this run")));
}

TEST_F(DesktopHostTest, KeepsOneDeviceIdForEachDataFolder) {
    const std::string id = m_system.getDeviceId();
    EXPECT_EQ(id.size(), 32U);
    const TempFolder other;
    {
        // A new id goes to the device behind the caller, and is the same id when asked for again meanwhile.
        const SlowFileLayer device({.sync = kSlowSync});
        // This host is gone at the end of the statement, but the system keeps to the data folder
        // it named, so the next getDeviceId answers for that folder.
        DesktopHost({.dataFolder = other.path("new")});
        const std::string newId = m_system.getDeviceId();
        EXPECT_NE(newId, id);
        DesktopHost({.dataFolder = other.path("new")});
        EXPECT_EQ(m_system.getDeviceId(), newId);
        // Waits until the pending writes are done, so that the counts below are complete.
        AsynchrFileWriter::getInstance()->flush();
        EXPECT_GT(device.syncs(), 0);
        EXPECT_EQ(device.syncsOnOwnThread(), 0);
    }
    DesktopHost({.dataFolder = m_data.path()});
    EXPECT_EQ(m_system.getDeviceId(), id);
}

TEST_F(DesktopHostTest, HandsOverTheDeploymentFile) {
    EXPECT_EQ(IHost::getInstance()->readDeployment(), std::nullopt);
    m_data.write("deployment.json", "{}");
    // The same host found no file a moment ago, so the file is read at each call and not once at
    // the start.
    EXPECT_EQ(IHost::getInstance()->readDeployment(), "{}");
}

TEST(KeyStore, OpensOnlyWhatItsOwnKeySealed) {
    const TempFolder folder;
    const std::string keyFile = folder.path("key");
    std::string sealed;
    {
        // The new key goes to the device behind the caller, and opens what it sealed meanwhile.
        const SlowFileLayer device({.sync = kSlowSync});
        sealed = KeyStore(keyFile).protect("the token").value();
        // A second store on the same file must get the same key although its write may still be
        // under way. With a key of its own it could not open the text.
        EXPECT_EQ(KeyStore(keyFile).unprotect(sealed), "the token");
        AsynchrFileWriter::getInstance()->flush();
        EXPECT_GT(device.syncs(), 0);
        EXPECT_EQ(device.syncsOnOwnThread(), 0);
    }
    // Only the owner may read or write the key.
    EXPECT_EQ(fs::status(keyFile).permissions(), fs::perms::owner_read | fs::perms::owner_write);
    EXPECT_EQ(asText(StringUtil::base64Decode(sealed)).find("token"), std::string_view::npos);

    const KeyStore nextRun(keyFile);
    // Sealing the same text twice gives different results, so equal secrets cannot be told from
    // their sealed form.
    EXPECT_NE(nextRun.protect("the token"), sealed);
    EXPECT_EQ(nextRun.unprotect(sealed), "the token");
    EXPECT_EQ(nextRun.unprotect(nextRun.protect("").value()), "");

    Bytes changed = StringUtil::base64Decode(sealed);
    changed[changed.size() / 2] ^= 1;
    // One flipped bit, a text cut short and a text that was never sealed must each give nullopt,
    // not altered text.
    for (const std::string& text : {StringUtil::base64Encode(changed), sealed.substr(0, 20), std::string("the token")})
        EXPECT_EQ(nextRun.unprotect(text), std::nullopt);

    // A key file of the wrong length does not stop the store: it makes a new key, and what the old
    // key sealed stays closed.
    const KeyStore stranger(folder.write("damaged", "short"));
    ASSERT_TRUE(stranger.protect("makes a new key"));
    EXPECT_EQ(stranger.unprotect(sealed), std::nullopt);
}

} // namespace
} // namespace qf
