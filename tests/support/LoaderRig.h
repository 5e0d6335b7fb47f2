#pragma once

#include "loader/FileLoaderMgr.h"
#include "loader/HttpLoaderMgr.h"
#include "loader/ResourcePackages.h"
#include "net/IMsgMgr.h"
#include "platform/edition/Config.h"
#include "sandbox/server/Sandbox.h"
#include "tests/support/RecordingHost.h"
#include "tests/support/TempFolder.h"

#include <chrono>
#include <functional>
#include <thread>

namespace qf {

/// The loaders, running against a sandbox and writing to a folder of their own.
class LoaderRig : public RecordingHost {
public:
    static constexpr std::chrono::milliseconds kFramePatience{10'000};
    static constexpr std::chrono::milliseconds kFramePause{1};

    /// The loaders as an edition of the game uses them, with every host at the sandbox.
    explicit LoaderRig(const Edition& edition = Sandbox::Options{}.edition)
        : sandbox{{.folder = sandboxFolder.path(), .contentFolder = QF_TEST_CONTENT_DIR, .edition = edition}} {
        std::string error;
        Config::getInstance()->clear();
        Config::getInstance()->initialize(Deployment::parse(sandbox.getDeployment(), error, edition.channel).value(),
                                          edition);
        http.initialize();
        files.initialize();
    }

    ~LoaderRig() override {
        ResourcePackages::getInstance()->clear();
        http.terminate();
        files.terminate();
        IMsgMgr::getInstance()->terminate();
        EventDispatcherMgr::getInstance()->terminate();
        Config::getInstance()->clear();
    }

    std::string getExternalFileDir() override { return storage.path() + '/'; }
    NetworkType getNetworkType() override { return networkType; }

    /// What a frame does for the loaders.
    void runFrame() {
        sandbox.settle();
        IMsgMgr::getInstance()->dispatchMessageQueue();
        EventDispatcherMgr::getInstance()->dispatchEvents();
    }

    void runFrames(int count = 12) {
        while (count-- > 0)
            runFrame();
    }

    /// Frames until `done` holds, for work that a loader's own thread finishes out of the sandbox's sight (the host's
    /// answers); the test's own checks then tell what did not arrive in time.
    void runFramesUntil(const std::function<bool()>& done, std::chrono::milliseconds patience = kFramePatience) {
        const auto deadline = std::chrono::steady_clock::now() + patience;
        while (!done() && std::chrono::steady_clock::now() < deadline) {
            runFrame();
            std::this_thread::sleep_for(kFramePause);
        }
    }

    /// The paths that were asked for, in order.
    std::vector<std::string> askedPaths() const {
        std::vector<std::string> paths;
        for (const WebRequest& request : web.received())
            paths.push_back(request.path);
        return paths;
    }

    TempFolder storage;
    TempFolder sandboxFolder;
    Sandbox sandbox;
    WebServer& web = sandbox.web();
    HttpLoaderMgr& http = *HttpLoaderMgr::getInstance();
    FileLoaderMgr& files = *FileLoaderMgr::getInstance();
    NetworkType networkType = NetworkType::Wifi;
};

} // namespace qf
