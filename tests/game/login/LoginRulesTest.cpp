#include "base/Digest.h"
#include "game/login/model/AccountAnswer.h"
#include "game/login/model/ClientVersion.h"
#include "game/login/model/FeatureSwitches.h"
#include "game/login/model/MessageLedger.h"
#include "game/login/model/ServerListDocument.h"
#include "game/login/model/ServerListMgr.h"
#include "game/login/model/TestIdentities.h"
#include "platform/settings/Cache.h"
#include "protocol/messages/Session.h"
#include "tests/support/LogGuard.h"
#include "tests/support/Matchers.h"

#include <algorithm>
#include <numeric>

namespace qf {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;

TEST(ClientVersion, ComparesNumbersAndNotTexts) {
    const std::tuple<const char*, const char*, bool> cases[] = {
        {"1.9.9", "1.10.0", true}, {"1.10.0", "1.9.9", false},  {"1.4", "1.4.1", true},
        {"1.4", "1.4.0", false},   {"1.4.2", "1.4.2.7", false}, {"1.0", "", false},
    };
    for (const auto& [current, other, isNewer] : cases)
        EXPECT_EQ(isNewerVersion(current, other), isNewer) << current << " " << other;
    EXPECT_EQ(ClientVersion("3.5.2").getCode(), 30502);
}

TEST(ServerList, TakesOnlySoundAddressesAndEndsAfterTheLast) {
    ServerListMgr servers;
    for (const char* line : {"", "a", "a:0", "a:x", "a:1:2", "a:65536", "a:70000", "a:-1"})
        EXPECT_FALSE(servers.addServerInfo(true, line, false)) << line;
    EXPECT_EQ(servers.getCurrServerInfo().ip, "0.0.0.0");

    servers.addServerInfo(true, "a:65535,name,more", false);
    servers.addServerInfo(true, "b:2", false);
    EXPECT_EQ(servers.getCurrServerInfo().getHost(), "name");
    EXPECT_TRUE(servers.nextLoginServerAddrIndex());
    EXPECT_FALSE(servers.nextLoginServerAddrIndex());
    EXPECT_EQ(servers.getCurrServerInfo().getHost(), "b");
}

// Only a text that is no JSON at all is turned down; any JSON without a notice of service reads as maintenance.
TEST(ServerList, AnyJsonIsADocument) {
    for (const char* text : {"", "{", "Update", R"({"Update":{})"})
        EXPECT_FALSE(ServerListDocument::parse(text)) << text;
    for (const char* text : {"{}", "[]", "7", "null", R"({"Update":{}})", R"({"Server":[]})",
                             R"({"Update":[],"Server":[]})", R"({"Update":{"isMaintain":"1","WhiteList":"123"}})"})
        EXPECT_TRUE(ServerListDocument::parse(text).value().isClosedTo(12)) << text;
    for (const char* text : {R"({"Update":{"isMaintain":"0"},"Server":"x"})", R"({"Update":{"WhiteList":"3,12"}})"})
        EXPECT_FALSE(ServerListDocument::parse(text).value().isClosedTo(12)) << text;
}

// The review server is taken before the list; reading the list keeps its address and version but clears its mark.
TEST(ServerList, FillsTheServersAndTheSwitches) {
    ServerListDocument::parse(R"({
        "Update": {"unusedVersion": "2.0.0", "unusedIp": "review:7000,rev", "isGemShowFlag": "0", "isOreShowFlag": [], "isEnableMonoPoly": "0", "isTraderFlag": "1",
                   "LinkLcTime": ["8:00", "9:30", "bad", "1:00", "23:00"]},
        "Server": [7, {"Status": "2", "LoginServer": "off:1"},
                   {"Status": "1", "LoginServer": "on:1\r\n", "GameServer": "g:1,first\r\ng:2,second"}]})")
        .value()
        .apply();
    ServerListMgr& servers = *ServerListMgr::getInstance();
    EXPECT_EQ(servers.getCurrServerInfo().ip, "on");
    EXPECT_FALSE(servers.nextLoginServerAddrIndex());
    EXPECT_EQ(servers.getGameServerDomainByIP("g"), "first");
    EXPECT_EQ(servers.iosReviewVersion, "2.0.0");
    const ServerInfo& review = servers.getIosReviewServer();
    EXPECT_EQ(std::tie(review.ip, review.port, review.domain, review.isValid),
              std::tuple("review", 7000, "rev", false));

    EXPECT_FALSE(isFeatureOn(Feature::Gem) || isFeatureOn(Feature::Monopoly) || isFeatureOn(Feature::MoneyBox, false));
    EXPECT_TRUE(isFeatureOn(Feature::Ore, false) && isFeatureOn(Feature::Legion, false) &&
                isFeatureOn(Feature::Trader, false));
    EXPECT_THAT(FeatureSwitches::getInstance()->getLinkLcTimes(), ElementsAre(FeatureSwitches::DailyWindow{480, 570}));
    FeatureSwitches::getInstance()->clear();
    servers.reset();
    servers.iosReviewVersion.clear();
}

TEST(AccountAnswer, TakesAMissingCodeForSuccessAndNeedsTheRightTypes) {
    using enum AccountResult;
    const std::tuple<const char*, AccountResult, bool> cases[] = {
        {R"({"errCode":0,"result":{"0":{"ulvoid":"5","access_key":"k","m_photo":null}}})", Success, true},
        {R"({"errCode":0,"result":{"0":{"ulvoid":"5"}}})", Success, false},
        {R"({"errCode":0,"result":[1]})", Success, false},
        {R"({"errCode":0,"result":{"0":{"ulvoid":5,"access_key":"k"}}})", Unreadable, false},
        {R"({"result":{"0":{"ulvoid":"5","access_key":"k"}}})", Success, true},
        {R"({"errCode":null})", Success, false},
        {R"({"errCode":"0"})", Unreadable, false},
        {R"({"errCode":1e99})", Unreadable, false},
        {R"({"errCode":3000000000})", Unreadable, false},
        {R"({"errCode":0,"result":{"0":{"ulvoid":"99999999999999999999","access_key":"k"}}})", Unreadable, false},
        {R"({"errCode":0,"result":{"0":{"ulvoid":"5x","access_key":"k"}}})", Unreadable, false},
        {R"({"errCode":3,"errStr":{}})", Failed, false},
    };
    for (const auto& [body, result, hasSession] : cases) {
        EXPECT_EQ(AccountAnswer::parse(body).result, result) << body;
        EXPECT_EQ(AccountAnswer::parse(body).hasSession(), hasSession) << body;
    }
}

TEST(MessageLedger, KeepsTheLatestRequestsAndTrustsOnlyAMatchingReport) {
    const auto frameOf = [](int32_t index) {
        MsgServiceNotifyVersionUp request;
        request.acceptedTermsVersion = index;
        return *encodeFrame(request);
    };
    const auto reportOf = [&](int32_t index) {
        MsgSyncLastRecvMsg report;
        report.lastDigest = md5(asText(frameOf(index)));
        report.lastMsgId = MsgServiceNotifyVersionUp::ID;
        report.lastIndex = index;
        return report;
    };
    MessageLedger ledger;
    MsgClientReConnect reconnect;
    // Each report answers a reconnect of its own.
    const auto missedAfter = [&](const MsgSyncLastRecvMsg& report) {
        ledger.fill(reconnect);
        return ledger.findMissed(report);
    };
    for (int32_t index = 1; index <= 60; ++index) {
        ledger.noteSent(MsgServiceNotifyVersionUp::ID, frameOf(index));
        ledger.noteSent(MsgPing::ID, *encodeFrame(MsgPing()));
    }
    EXPECT_THAT(missedAfter(reportOf(60)), IsEmpty());
    EXPECT_THAT(missedAfter(reportOf(10)), SizeIs(50));

    const ExpectedError old("can not find the message"), id("message id is difference"), digest("md5 is difference");
    std::array reports{reportOf(9), reportOf(20), reportOf(20)};
    reports[1].lastMsgId = 1;
    reports[2].lastIndex = 21;
    for (const auto& report : reports)
        EXPECT_THAT(missedAfter(report), IsEmpty());

    // What is sent after the reconnect has gone on the new connection.
    ledger.fill(reconnect);
    for (int32_t index = 61; index <= 62; ++index)
        ledger.noteSent(MsgServiceNotifyVersionUp::ID, frameOf(index));
    EXPECT_THAT(ledger.findMissed(reportOf(58)), SizeIs(2));
    // The same report again, before another reconnect, sends nothing twice.
    EXPECT_THAT(ledger.findMissed(reportOf(58)), IsEmpty());
}

/// The requests of a game, and which of them reach the server, in the order in which it counts them.
class LedgerWire {
public:
    /// A request that reaches the server, or is lost on a connection that breaks.
    void send(bool reaches) {
        ++m_sent;
        m_ledger.noteSent(MsgServiceNotifyVersionUp::ID, frameOf(m_sent));
        if (reaches)
            m_reached.push_back(m_sent);
    }
    /// The server takes the reconnect in, and answers with how far the requests had got at that moment.
    void reconnect() {
        MsgClientReConnect request;
        m_ledger.fill(request);
        m_report = {};
        if (!m_reached.empty()) {
            m_report.lastDigest = md5(asText(frameOf(m_reached.back())));
            m_report.lastMsgId = MsgServiceNotifyVersionUp::ID;
            m_report.lastIndex = static_cast<int32_t>(m_reached.size());
        }
    }
    /// The answer comes, and what it says is missing is sent again.
    void answer() {
        for (const IMsg* message : m_ledger.findMissed(m_report))
            m_reached.push_back(static_cast<const MsgServiceNotifyVersionUp&>(*message).acceptedTermsVersion);
    }

    int32_t getSent() const { return m_sent; }
    const std::vector<int32_t>& getReached() const { return m_reached; }

private:
    static Bytes frameOf(int32_t index) {
        MsgServiceNotifyVersionUp request;
        request.acceptedTermsVersion = index;
        return *encodeFrame(request);
    }

    MessageLedger m_ledger;
    int32_t m_sent = 0;
    std::vector<int32_t> m_reached;
    MsgSyncLastRecvMsg m_report;
};

TEST(MessageLedger, EveryRequestReachesTheServerOnceThroughReconnectsThatFollowOneAnother) {
    // s: a request that reaches the server, l: one lost as the connection breaks, r: the reconnect, which the server
    // takes in, a: its answer. What is sent between the two goes on the new connection.
    const char* const games[] = {
        "ssl r a",
        "sss r a",
        "ssll r s a",
        // Broken again before anything is sent after the requests sent again.
        "ssl r s a r a",
        "ssl r ss a l r a",
        "ssl r s a sl r s a ll r ss a",
        // None has reached the server since the login.
        "ll r a",
        "l r s a",
        "r a l r a",
        // Two attempts, both answered after the second: the server sends the first one's answer again.
        "ssl r r a a",
    };
    for (const std::string_view game : games) {
        SCOPED_TRACE(game);
        LedgerWire wire;
        for (const char step : game) {
            if (step == 's' || step == 'l')
                wire.send(step == 's');
            else if (step == 'r')
                wire.reconnect();
            else if (step == 'a')
                wire.answer();
        }
        std::vector<int32_t> reached = wire.getReached();
        std::ranges::sort(reached);
        std::vector<int32_t> sent(static_cast<size_t>(wire.getSent()));
        std::iota(sent.begin(), sent.end(), 1);
        EXPECT_EQ(reached, sent);
    }
}

TEST(TestIdentities, ACutListGivesTheIdentitiesThatAreWhole) {
    Cache::open("");
    TestIdentities identities;
    identities.loadAccountList("own");
    identities.updateUlvoId("own", 7);
    identities.add();
    identities.add();
    const TestIdentity first = identities.getAll().at(1);
    EXPECT_THAT(first.deviceId, SizeIs(15));

    Bytes stored = Cache::getData("FAKE_ACCOUNT_LIST").value();
    stored.pop_back();
    Cache::setData("FAKE_ACCOUNT_LIST", stored);
    identities.loadAccountList("own");
    EXPECT_THAT(identities.getAll(), ElementsAre(TestIdentity{7, "own"}, first));
    EXPECT_FALSE(identities.isFakeChosen());
    Cache::open("");
}

} // namespace
} // namespace qf
