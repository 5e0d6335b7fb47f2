/*
 * Lets login tests play both ends the game talks to: the host application and the sandbox's
 * servers. The spy stores each outgoing local message as an encoded frame and decodes it on
 * demand, while say() feeds messages to the game through the local decoder. The fixture drives the
 * question boxes and can restart the game into a different account.
 */
#pragma once

#include "game/common/model/IApplication.h"
#include "game/login/model/AccountMgr.h"
#include "game/login/model/HandlerLogin.h"
#include "gui/core/IWindow.h"
#include "net/local/LocalMessageBridge.h"
#include "protocol/messages/Session.h"
#include "sandbox/server/Sandbox.h"
#include "sandbox/server/answers/Login.h"
#include "tests/journeys/JourneyTest.h"

namespace qf {

/// Takes the place of the running application's host: it keeps what it is sent, and answers nothing by itself.
class HostSpy final : private ISystemUtil::LocalMessageSender {
public:
    // Registers a raw pointer to this object, so the spy must stay alive until its destructor
    // installs the bridge.
    HostSpy() { ISystemUtil::setLocalMessageSender(this); }
    ~HostSpy() { LocalMessageBridge::install(); }

    // Returns matches in sending order, or an empty vector; the id check is what makes the
    // static_cast valid.
    template <class Msg>
    std::vector<Msg> received() const {
        std::vector<Msg> found;
        for (const auto& [id, frame] : m_frames) {
            if (id != Msg::ID)
                continue;
            VykMsgDecoder decoder;
            decoder.append(frame);
            found.push_back(static_cast<const Msg&>(*decoder.decodeMsg()->message));
        }
        return found;
    }

    static void say(const IMsg& message) { decodeLocalMsg(*encodeFrame(message)); }

private:
    bool send(const IMsg& message) override {
        m_frames.emplace_back(message.getMsgId(), *encodeFrame(message));
        return true;
    }
    void sendTapjoyActionComplete(std::string_view) override {}

    std::vector<std::pair<MsgId, Bytes>> m_frames;
};

class LoginJourney : public JourneyTest {
protected:
    LoginState& state() { return sandbox().state<LoginState>(); }
    WebServer& web() { return sandbox().web(); }
    MessageServer& server() { return sandbox().messages(); }
    static bool isOnline() { return HandlerLogin::getInstance()->isOnline(); }

    // A label that never appears gives false without its text being compared.
    bool awaitQuestion(std::string_view text) {
        return driver().await("m_LblMessage", kPatience) && expect("m_LblMessage", text);
    }
    void answer(std::string_view button) {
        tap(button);
        wait(0.1f);
    }

    // The login answer is replaced before the restart, because the restart triggers the login that
    // must meet it.
    bool restartAsAnotherAccount() {
        admitAsAnotherAccount();
        IApplication::getInstance()->restartGame({});
        return awaitGame();
    }
    /// The next login to the game server enters another account than the one that asks.
    void admitAsAnotherAccount() {
        // An identity of 41 makes the account 42, set before the pushes run so that they can read
        // it.
        server().replace([this](Session& session, const MsgClientLoginToG& request) {
            state().accountId = request.identity + 1;
            MsgGameServerLoginResp admission;
            admission.result = MsgGameServerLoginResp::Result::Ok;
            session.send(admission);
            for (const auto& push : state().onEnter)
                push(session);
        });
    }

    static constexpr float kPatience = 60;
};

} // namespace qf
