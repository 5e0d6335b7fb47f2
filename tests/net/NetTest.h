#pragma once

#include "net/IMsgMgr.h"
#include "protocol/messages/Session.h"
#include "sandbox/server/MessageServer.h"
#include "tests/support/LogGuard.h"
#include "tests/support/Matchers.h"
#include "tests/support/Probe.h"

#include <filesystem>

namespace qf {

using Texts = std::vector<std::string>;

inline MsgPong pongOf(int32_t number) {
    MsgPong pong;
    pong.clientTimeMs = number;
    return pong;
}

/// A message whose frame has the given size.
inline MsgLoginServerValidate messageOfSize(size_t frameSize) {
    MsgLoginServerValidate message;
    message.sessionKey.resize(frameSize - encodeFrame(message)->size());
    for (size_t i = 0; i < message.sessionKey.size(); ++i)
        message.sessionKey[i] = static_cast<char>(i * 31 / 7);
    return message;
}

inline Bytes operator+(Bytes front, const Bytes& back) {
    front.insert(front.end(), back.begin(), back.end());
    return front;
}

/// The real manager beside a sandbox server. A test fails if it leaves a descriptor or a receive thread behind.
class NetTest : public testing::Test {
protected:
    NetTest() {
        client.initialize();
        probe.subscribe([this](const MsgConnectionState& message) {
            constexpr const char* kNames[] = {"connecting", "connected", "failed", "lost"};
            m_heard.emplace_back(kNames[message.state - MsgConnectionState::STATE_CONNECTING]);
        });
        probe.subscribe([this](const MsgPong& pong) { m_heard.push_back(std::to_string(pong.clientTimeMs)); });
    }

    ~NetTest() override { client.terminate(); }

    /// The connection states and the pongs' numbers that have come since the last call.
    Texts heard() {
        server.converse();
        return std::exchange(m_heard, {});
    }

    void connect() {
        ASSERT_TRUE(client.connectToServer(MessageServer::kHost, server.getGamePort()));
        ASSERT_EQ(heard(), (Texts{"connecting", "connected"}));
    }

    /// A thread that has been joined stays listed for a moment, hence the patience.
    struct LeakCheck {
        static ptrdiff_t count(const char* folder) {
            return std::distance(std::filesystem::directory_iterator(folder), {});
        }
        static ptrdiff_t countThreads() { return count("/proc/self/task"); }
        static ptrdiff_t countDescriptors() { return count("/proc/self/fd"); }

        LeakCheck() {
            // A sanitizer may start a thread of its own along with the program's first.
            std::thread([] {}).join();
            threads = countThreads();
        }

        ~LeakCheck() {
            for (int patience = 2000; patience > 0 && countThreads() > threads; --patience)
                usleep(1000);
            EXPECT_LE(countThreads(), threads);
            EXPECT_EQ(countDescriptors(), descriptors);
        }

        ptrdiff_t threads = 0;
        ptrdiff_t descriptors = countDescriptors();
    } leakCheck;

    IMsgMgr& client = *IMsgMgr::getInstance();
    MessageServer server;
    Probe probe;

private:
    Texts m_heard;
};

} // namespace qf
