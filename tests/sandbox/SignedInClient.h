#pragma once

#include "base/Digest.h"
#include "net/IMsgMgr.h"
#include "protocol/messages/Session.h"
#include "sandbox/server/Sandbox.h"
#include "sandbox/server/SandboxPlayers.h"
#include "sandbox/server/answers/Login.h"
#include "tests/support/Probe.h"
#include "tests/support/TempFolder.h"

#include <gtest/gtest.h>

#include <optional>

namespace qf {

/// A client of a sandbox of its own, which signs in as the first account and asks the modules what they show.
class SignedInClient : public testing::Test {
public:
    SignedInClient() {
        client.initialize();
        EXPECT_TRUE(client.connectToServer(MessageServer::kHost, sandbox.messages().getGamePort()));
    }

    ~SignedInClient() override { client.terminate(); }

    /// The first account gets the player that `playerOf` holds before it.
    void signIn() {
        MsgClientLoginToG login;
        login.identity = kFirstAccount;
        login.sessionKey = md5(accessTokenOf(kFirstAccount));
        send(login);
    }

    SandboxPlayer& player() { return playerOf(sandbox); }

    void send(const IMsg& request) {
        client.sendMessage(request);
        sandbox.messages().converse();
    }

    /// The last answer of its kind to the request.
    template <class Answer>
    Answer ask(const IMsg& request) {
        std::optional<Answer> heard;
        Probe listener;
        listener.subscribe([&heard](const Answer& answer) { heard = answer; });
        send(request);
        EXPECT_TRUE(heard.has_value()) << "no answer " << Answer::ID;
        return heard.value_or(Answer{});
    }

    static constexpr int64_t kFirstAccount = 1;
    TempFolder folder;
    Sandbox sandbox{{.folder = folder.path(), .contentFolder = QF_CONTENT_DIR}};
    IMsgMgr& client = *IMsgMgr::getInstance();
};

} // namespace qf
