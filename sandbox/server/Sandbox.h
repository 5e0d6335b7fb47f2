#pragma once

#include "platform/edition/Edition.h"
#include "sandbox/server/MessageServer.h"
#include "sandbox/server/ModuleStates.h"
#include "sandbox/server/WebServer.h"

namespace qf {

/// Every server that the game talks to, with the answers of all modules (answers/Answers.cpp).
///
///     Sandbox sandbox({.folder = temp.path(), .contentFolder = QF_CONTENT_DIR});
///     DesktopApp app({.deploymentFile = sandbox.getDeploymentFile(), ...});
///     app.driver()->setBeforeFrame([&] { sandbox.settle(); });
class Sandbox {
public:
    /// The page that the deployment offers a player who leaves.
    static constexpr const char* kExitPage = "/more_to_play";
    // What the deployment file tells the client. The keys guard nothing.
    static constexpr const char* kGameId = "1000000001";
    static constexpr const char* kLoginKey = "00000000000000000000000000000001";
    static constexpr const char* kBindKey = "00000000000000000000000000000002";

    struct Options {
        /// An existing folder, for the deployment file and the certificate.
        std::string folder;
        /// The output of the content build, whose downloads are served.
        std::string contentFolder;
        Edition edition{DEVICE_PLATFORM::Android, LANGUAGES::English, ENVIRONMENT::Production, CHANNELS::Default};
    };

    explicit Sandbox(Options options);

    MessageServer& messages() { return m_messages; }
    WebServer& web() { return m_web; }
    const Options& getOptions() const { return m_options; }

    /// Points every host of a client at this sandbox.
    std::string getDeploymentFile() const { return m_options.folder + "/deployment.json"; }
    /// The text of that file.
    std::string getDeployment() const;

    /// What a module remembers of the one player, made on first use. The answers of both servers run under one lock,
    /// so they may share it; a test may touch it whenever the sandbox has settled.
    template <class State>
    State& state() {
        const auto locked = m_messages.lock();
        return m_states.get<State>();
    }

    /// Returns when this process's client has nothing left to wait for: every message is answered, every transfer has
    /// ended or is stalled, and all the outcomes are in its queue. Call it before each frame.
    void settle();

private:
    std::string getCertificateFile() const { return m_options.folder + "/sandbox-ca.pem"; }
    bool areTransfersSettled() const;

    const Options m_options;
    /// Ahead of the servers, whose threads use it until they end.
    ModuleStates m_states;
    MessageServer m_messages;
    WebServer m_web{m_messages.getMutex()};
};

} // namespace qf
