#include "base/Digest.h"
#include "net/IMsgMgr.h"
#include "protocol/messages/PeachHouse.h"
#include "protocol/messages/Session.h"
#include "protocol/messages/Welfare.h"
#include "sandbox/server/Chaos.h"
#include "sandbox/server/Sandbox.h"
#include "sandbox/server/answers/Login.h"
#include "tests/support/LogGuard.h"
#include "tests/support/TempFolder.h"

#include <gtest/gtest.h>

#include <optional>

namespace qf {
namespace {

struct Listener : IMsgHandler {
    bool initialize() override { return true; }
    void terminate() override {}
    bool reset() override { return true; }

    using IMsgHandler::subscribe;
};

/// A seed whose network delays the first request and answers the next.
uint32_t seedThatDelaysTheFirstOnly() {
    for (uint32_t seed = 0;; ++seed) {
        Chaos chaos(seed);
        if (chaos.decide().fate == Chaos::Fate::Delay && chaos.decide().fate == Chaos::Fate::Answer)
            return seed;
    }
}

TEST(SandboxChaos, ADelayedAnswerComesBeforeTheAnswerToTheClientsNextPing) {
    constexpr int64_t kAccount = 1;
    TempFolder folder;
    Sandbox sandbox{{.folder = folder.path(), .contentFolder = QF_CONTENT_DIR}};
    MessageServer& server = sandbox.messages();
    IMsgMgr& client = *IMsgMgr::getInstance();
    client.initialize();
    Listener listener;
    std::vector<MsgId> heard;
    listener.subscribe([&heard](const MsgSysEnergyInfoRes&) { heard.push_back(MsgSysEnergyInfoRes::ID); });
    listener.subscribe([&heard](const MsgPong&) { heard.push_back(MsgPong::ID); });
    ASSERT_TRUE(client.connectToServer(MessageServer::kHost, server.getGamePort()));
    MsgClientLoginToG login;
    login.identity = kAccount;
    login.sessionKey = md5(accessTokenOf(kAccount));
    client.sendMessage(login);
    server.converse();

    server.setChaos(seedThatDelaysTheFirstOnly());
    client.sendMessage(MsgSysEnergyInfoReq{});
    server.converse();
    EXPECT_TRUE(heard.empty()) << "held back";
    client.sendMessage(MsgPing{});
    server.converse();
    server.setChaos(std::nullopt);
    client.terminate();
    EXPECT_EQ(heard, (std::vector<MsgId>{MsgSysEnergyInfoRes::ID, MsgPong::ID}));
}

TEST(SandboxChaos, ARequestHeldBackOnAConnectionThatBreaksIsCarriedOutForTheReconnectToBring) {
    constexpr int64_t kAccount = 1;
    TempFolder folder;
    Sandbox sandbox{{.folder = folder.path(), .contentFolder = QF_CONTENT_DIR}};
    MessageServer& server = sandbox.messages();
    IMsgMgr& client = *IMsgMgr::getInstance();
    client.initialize();
    ASSERT_TRUE(client.connectToServer(MessageServer::kHost, server.getGamePort()));
    MsgClientLoginToG login;
    login.identity = kAccount;
    login.sessionKey = md5(accessTokenOf(kAccount));
    client.sendMessage(login);
    server.converse();
    const size_t sent = server.outbox().sentCount();

    server.setChaos(seedThatDelaysTheFirstOnly());
    client.sendMessage(MsgSysEnergyInfoReq{});
    server.converse();
    EXPECT_EQ(server.outbox().sentCount(), sent) << "held back";
    const ToleratedError lost("receive message failed");
    server.cut();
    server.converse();
    server.setChaos(std::nullopt);
    client.terminate();
    EXPECT_EQ(server.outbox().sentCount(), sent + 1) << "the answer waits in the outbox";
}

TEST(SandboxReconnect, ALateAnswerTellsOfTheMomentThatTheReconnectCame) {
    constexpr int64_t kAccount = 1;
    TempFolder folder;
    Sandbox sandbox{{.folder = folder.path(), .contentFolder = QF_CONTENT_DIR}};
    MessageServer& server = sandbox.messages();
    IMsgMgr& client = *IMsgMgr::getInstance();
    client.initialize();
    Listener listener;
    std::optional<MsgSyncLastRecvMsg> reached;
    int houses = 0;
    listener.subscribe([&reached](const MsgSyncLastRecvMsg& message) { reached = message; });
    listener.subscribe([&houses](const MsgPeachHouseInfoRes&) { ++houses; });
    ASSERT_TRUE(client.connectToServer(MessageServer::kHost, server.getGamePort()));
    MsgClientLoginToG login;
    login.identity = kAccount;
    login.sessionKey = md5(accessTokenOf(kAccount));
    client.sendMessage(login);
    client.sendMessage(MsgSysEnergyInfoReq{});
    server.converse();

    // The reconnect's answer is held back while a request sent after it is answered.
    server.setChaos(seedThatDelaysTheFirstOnly());
    MsgClientReConnect reconnect;
    reconnect.identity = kAccount;
    reconnect.sessionKey = login.sessionKey;
    client.sendMessage(reconnect);
    server.converse();
    client.sendMessage(MsgPeachHouseInfoReq{});
    for (int round = 0; round <= Chaos::kLongestDelay && !reached; ++round)
        server.converse();
    server.setChaos(std::nullopt);
    client.terminate();

    ASSERT_TRUE(reached.has_value());
    EXPECT_EQ(reached->lastMsgId, MsgSysEnergyInfoReq::ID);
    EXPECT_EQ(reached->lastIndex, 1);
    // What the client asked for since has reached it, and is not sent again.
    EXPECT_EQ(houses, 1);
}

} // namespace
} // namespace qf
