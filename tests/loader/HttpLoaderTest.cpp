/*
 * Tests the loading of pages over HTTP: the rules for trying again and choosing hosts first, as
 * plain tables, then the loader itself against the rig's web server. Most tests arrange a fault,
 * call `fetch`, which loads one page and expects one event, and then check that event along with
 * the requests the server received. Some change the deployment through `redeploy`, because the
 * certificate file and the spare hosts are read from there. The guards for expected errors are set
 * up before the failing request, since the loader logs as it goes.
 */
#include "base/AtomicFile.h"
#include "loader/RetryRules.h"
#include "net/local/LoaderMessages.h"
#include "net/local/LocalMessageBridge.h"
#include "tests/support/LoaderRig.h"
#include "tests/support/LogGuard.h"
#include "tests/support/Matchers.h"

#include <curl/curl.h>

namespace qf {
namespace {

using namespace testing;

class HttpLoaderTest : public Test, public LoaderRig, public IEventDispatcher {
protected:
    // The pattern also covers "/page/1" and "/page?token=...", so tests can use several addresses
    // with one answer.
    HttpLoaderTest() { web.replace("/page*", WebResponse{"hello"}); }

    void hear(const HttpLoaderEvent& event) { heard.push_back(event); }

    // Counts on the outcome within a single frame. When nothing is heard, an empty event is
    // returned, so the test fails at the check instead of calling front() on an empty vector.
    HttpLoaderEvent fetch(const std::string& url, const HttpOptions& options = {}) {
        heard.clear();
        http.loadHttp(url, handler, options);
        runFrame();
        EXPECT_EQ(heard.size(), 1);
        return heard.empty() ? HttpLoaderEvent{} : heard.front();
    }

    // Works on a copy taken before the configuration is cleared, so that everything the change
    // does not touch is carried over.
    void redeploy(const std::function<void(Deployment&)>& change) {
        Deployment deployment = Config::getInstance()->getDeployment();
        change(deployment);
        Config::getInstance()->clear();
        Config::getInstance()->initialize(deployment);
    }

    const HttpHandler handler{this, &HttpLoaderTest::hear};
    std::vector<HttpLoaderEvent> heard;
};

TEST(RetryRules, CountsTries) {
    const struct {
        // Each row holds the limit, the result and the tries expected. A limit of 10 is capped at
        // 4. Without a limit, shown as 0, a timeout is tried 4 times and an HTTP error once, and a
        // success ends it whatever the limit.
        int limit, result, tries;
    } cases[] = {{1, CURLE_OPERATION_TIMEDOUT, 1}, {3, CURLE_COULDNT_CONNECT, 3},     {10, CURLE_COULDNT_CONNECT, 4},
                 {0, CURLE_OPERATION_TIMEDOUT, 4}, {0, CURLE_HTTP_RETURNED_ERROR, 1}, {4, CURLE_OK, 1}};
    for (const auto& [limit, result, tries] : cases) {
        // Counts the tries already made, the first included. With a limit of 3 the rule agrees
        // after tries 1 and 2 and refuses after 3.
        int made = 1;
        while (RetryRules::isTriedAgain(made, limit, result))
            ++made;
        EXPECT_EQ(made, tries) << limit << ' ' << result;
    }
}

TEST(RetryRules, ChoosesHosts) {
    const Deployment::Failover failover{"id.test", {"a.test", "b.test", "c.test", "d.test"}, "hub.test", "hub2.test"};
    // The account host is replaced from the first try on, by the host at the index of the try and
    // over https. The hub keeps its address on tries 0 and 2 and gives way to its spare on try 1.
    // A host that is neither stays as it is.
    const std::tuple<const char*, int, const char*> cases[] = {
        {"http://id.test/x", 0, "https://a.test/x"},   {"https://id.test/x", 3, "https://d.test/x"},
        {"http://hub.test/x", 0, "http://hub.test/x"}, {"http://hub.test/x", 1, "https://hub2.test/x"},
        {"http://hub.test/x", 2, "http://hub.test/x"}, {"http://other.test/x", 1, "http://other.test/x"}};
    for (const auto& [url, tryIndex, expected] : cases)
        EXPECT_EQ(RetryRules::urlOfTry(url, tryIndex, failover), expected);
}

TEST_F(HttpLoaderTest, FetchesAPageThroughARedirect) {
    web.replace("/old page", WebResponse{.status = WebResponse::kFound, .location = "/page/server_config"});
    const HttpLoaderEvent event = fetch(web.getUrl("/old page"));
    EXPECT_TRUE(event.isSuccess());
    // The event carries the address asked for, with its space encoded, and not the one the
    // redirect led to.
    EXPECT_EQ(event.url, web.getUrl("/old%20page"));
    EXPECT_EQ(event.body, "hello");
    EXPECT_EQ(event.total, 5);

    fetch(web.getUrl("/page/server_config"));
    fetch(web.getUrl("/page"));
    // The last request is the one made directly, after the redirected one. An address ending in
    // server_config is sent with a user agent of its own, a plain page with none.
    EXPECT_EQ(web.received("/page/server_config").back().userAgent, "CustomUserAgent/1.0 (Linux)");
    EXPECT_EQ(web.received("/page").back().userAgent, "");
}

TEST_F(HttpLoaderTest, TriesAgainFromAnEmptyBodyAndLogsNoSecret) {
    const ExpectedError tries("curl downloading failed"), outcome("HttpLoader loading failed 22");
    // The first try breaks off after "he". Were the body not emptied before the second, the result
    // would be "hehello".
    web.cutOnce("/page", 2);
    EXPECT_EQ(fetch(web.getUrl("/page?token=s3cret")).body, "hello");

    web.replace("/down", WebResponse{"s3cret", WebResponse::kUnavailable});
    const HttpLoaderEvent event = fetch(web.getUrl("/down?token=s3cret"), {.tryLimit = 3});
    EXPECT_FALSE(event.isSuccess());
    EXPECT_EQ(event.code, CURLE_HTTP_RETURNED_ERROR);
    EXPECT_EQ(web.received("/down").size(), 3);
    // Neither the query nor the body of a page may reach the log, whether the load succeeded or
    // failed.
    EXPECT_THAT(LogGuard::lines(), Each(Not(AnyOf(HasSubstr("s3cret"), HasSubstr("hello")))));
}

TEST_F(HttpLoaderTest, ASilentServerTimesOut) {
    const ExpectedError timeout("timeout:5 result=28");
    web.stallOnce("/page", 2);
    http.loadHttp(web.getUrl("/page"), handler);
    // The timeout passes in real time, so frames are run until the second try has answered;
    // `fetch` would expect an event after one frame.
    while (heard.empty()) {
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
        runFrame();
    }
    EXPECT_EQ(heard.front().body, "hello");
}

TEST_F(HttpLoaderTest, RefusesABadCertificate) {
    const ExpectedError tries("curl downloading failed"), outcome("HttpLoader loading failed");
    web.setImpostor(true);
    EXPECT_EQ(fetch(web.getUrl("/page")).code, CURLE_PEER_FAILED_VERIFICATION) << "an unknown issuer";
    web.setImpostor(false);

    std::string byName = web.getUrl("/page");
    // The server is the same, but its certificate is made out for the address and not for this
    // name.
    StringUtil::replaceString(byName, "127.0.0.1", "localhost");
    EXPECT_EQ(fetch(byName).code, CURLE_PEER_FAILED_VERIFICATION) << "another host's certificate";
    EXPECT_EQ(fetch("file://" + sandbox.getDeploymentFile()).code, CURLE_UNSUPPORTED_PROTOCOL);

    redeploy([](Deployment& deployment) { deployment.caFile.clear(); });
    EXPECT_EQ(fetch(web.getUrl("/page"), {.tryLimit = 1}).code, CURLE_PEER_FAILED_VERIFICATION) << "the system's list";
    // The loads failed before a request was sent, so the server has seen none of them.
    EXPECT_THAT(web.received(), IsEmpty());
}

TEST_F(HttpLoaderTest, ReadsTheCaFileAgainWhenItChanges) {
    const ExpectedError tries("curl downloading failed"), outcome("HttpLoader loading failed 77");
    const std::string certificate = readWholeFile(Config::getInstance()->getDeployment().caFile).value_or("");
    const std::string copy = storage.path("ca.pem");
    redeploy([&](Deployment& deployment) { deployment.caFile = copy; });
    // No file, a good one, an empty one and the good one again: the outcome has to follow each
    // change. A list kept from an earlier read would let the third case pass.
    const std::pair<std::optional<std::string>, int> cases[] = {{std::nullopt, CURLE_SSL_CACERT_BADFILE},
                                                                {certificate, CURLE_OK},
                                                                {"", CURLE_SSL_CACERT_BADFILE},
                                                                {certificate, CURLE_OK}};
    for (const auto& [contents, code] : cases) {
        if (contents)
            storage.write("ca.pem", *contents);
        EXPECT_EQ(fetch(web.getUrl("/page"), {.tryLimit = 1}).code, code) << contents.value_or("no file");
    }
    EXPECT_EQ(web.received("/page").size(), 2);
}

TEST_F(HttpLoaderTest, FailsOverToTheNextAccountHost) {
    const ExpectedError deadHost("url=https://127.0.0.1:1/page");
    // Nothing is expected to answer on port 1, so the first host fails and the second try goes to
    // the real server.
    redeploy([&](Deployment& deployment) { deployment.failover = {"id.invalid", {"127.0.0.1:1", web.getHost()}}; });
    const HttpLoaderEvent event = fetch("http://id.invalid/page");
    EXPECT_EQ(event.body, "hello");
    EXPECT_EQ(event.url, "http://id.invalid/page");
}

TEST_F(HttpLoaderTest, EachWaiterHearsOnceUnlessItWithdraws) {
    int others = 0;
    http.loadHttp(web.getUrl("/page/1"), handler);
    http.loadHttp(web.getUrl("/page/1"), {this, [&] { ++others; }});
    http.loadHttp(web.getUrl("/page/2"), handler);
    http.unloadHttp(web.getUrl("/page/2"), handler);
    runFrame();
    EXPECT_EQ(heard.size(), 1);
    EXPECT_EQ(others, 1);
    // Unlike file downloads, two loads of one page are two requests. Withdrawing a handler
    // silences it but does not take back the request for "/page/2".
    EXPECT_THAT(askedPaths(), ElementsAre("/page/1", "/page/1", "/page/2"));
}

TEST_F(HttpLoaderTest, AStalledLoaderHoldsUpNeitherTheOtherNorTheEnd) {
    web.stallOnce("/page/slow", 1);
    // Without a timeout this page would block its loader for good, and "/page/behind" with it. The
    // second loader type works apart from them, and terminate has to return although the transfer
    // still hangs.
    http.loadHttp(web.getUrl("/page/slow"), handler, {.hasTimeout = false});
    http.loadHttp(web.getUrl("/page/behind"), handler);
    EXPECT_TRUE(fetch(web.getUrl("/page"), {.type = HTTP_LOADER_TYPE::Second}).isSuccess());
    http.terminate();
    runFrame();
    // The one event is from `fetch`, which cleared the list; ending the loader adds none for the
    // two pages given up.
    EXPECT_EQ(heard.size(), 1);
    EXPECT_THAT(web.received("/page/behind"), IsEmpty());
}

TEST_F(HttpLoaderTest, EveryAnswerOfTheHostArrives) {
    const ExpectedError tries("curl downloading failed, result=2"), outcome("HttpLoader loading failed 2");
    LocalMessageBridge::install();
    using enum MsgLocAuthResponse::Result;
    for (const auto& [url, result] : {std::pair{"a b", Succeeded}, {"c", Failed}, {"d", Succeeded}}) {
        http.loadHttp(url, handler, {.type = HTTP_LOADER_TYPE::Host});
        auto answer = std::make_unique<MsgLocAuthResponse>();
        answer->result = result;
        answer->url = url;
        answer->body = "body";
        // The answers are queued before a frame runs, so several are pending at once and none may
        // displace another.
        IMsgMgr::getInstance()->addDispatchMessage(std::move(answer));
    }
    runFramesUntil([&] { return heard.size() == 3; });
    EXPECT_EQ(frames.size(), 3);
    ASSERT_EQ(heard.size(), 3);
    // For an answer from the host, received and total are both 1, whatever the length of the body.
    EXPECT_EQ(std::tie(heard[0].body, heard[0].received, heard[0].total), std::tuple("body", 1, 1));
    EXPECT_EQ(heard[1].code, 2);
    EXPECT_TRUE(heard[2].isSuccess());
}

TEST_F(HttpLoaderTest, TheSandboxComplainsOfUnknownRequests) {
    const ToleratedError tries("curl downloading failed"), outcome("HttpLoader loading failed");
    const ExpectedError unknown("sandbox: no answer to GET /nowhere"), outside("sandbox: no download");
    EXPECT_FALSE(fetch(web.getUrl("/nowhere"), {.tryLimit = 1}).isSuccess());
    // "%2F" decodes to a slash, so this path would climb out of the content folder and is turned
    // down there.
    EXPECT_FALSE(fetch(web.getUrl("/android/en/..%2Flocal_package.xml"), {.tryLimit = 1}).isSuccess());
}

} // namespace
} // namespace qf
