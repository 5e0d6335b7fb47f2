#pragma once

#include "base/events/IEventDispatcher.h"
#include "base/math/Vector3.h"
#include "game/common/model/IApplication.h"

#include <memory>
#include <vector>

namespace qf {

class EngineLayer;
class IBaseConfig;
class IMsgHandler;
class TimeLine;

/// The application: it brings up what the lists in app/lists/ hold, resets it for a restart, and shuts it down.
class Quillfen final : public IEventDispatcher, public IApplication {
public:
    static Quillfen* getInstance();

    /// Brings up all that the first frame needs; the start-up chain loads the rest. The size is in pixels.
    bool initialize(const Vector3& windowSize);
    /// Also after a failed `initialize`. The application can then be initialised again.
    void terminate();
    /// The root of what the engine runs.
    std::unique_ptr<EngineLayer> scene() const;

    /// Queues the launch screens, the loading of the assets and, if asked, the way into the game.
    /// Returns the last step.
    TimeLine* firstStartGame(bool serverChooser, bool withStartGame);
    /// Queues the way into the game, from the loading screen.
    void startGame(bool relogin);
    std::unique_ptr<TimeLine> createInitATL();
    std::unique_ptr<TimeLine> createStartGameATL(bool relogin);

    /// Forgets the session. Tables, handlers, boxes and screens stay built.
    bool resetGame();
    void endGame(Exit exit = Exit::ThroughHost) override;
    /// While the assets are loading, only a restart with `relogin` counts, and it waits for them.
    void restartGame(Restart restart) override;

    // Each lists all, then starts them in order and stops at the first that fails, which it logs; those after it stay
    // unstarted.
    bool initializeConfigs();
    /// What a start-up step that works in slices has done so far.
    enum class Progress { Done, Pending, Failed };
    /// The tables as `initializeConfigs` starts them, going on where the last call stopped and stopping after the
    /// first table that ends `seconds` or more after the call began, so that the loading screen keeps its frames.
    /// Pending asks to be called again.
    Progress initializeSomeConfigs(double seconds);
    bool initializeHandlers();

    void setResourcesLoaded() { m_resourcesLoaded = true; }
    bool areResourcesLoaded() const { return m_resourcesLoaded; }

private:
    Quillfen() = default;
    ~Quillfen() override;

    template <class Item>
    bool initializeOne(Item& item, const char* kind);
    void initializeCustomParsers();
    void resetConfigs();
    void resetHandlers();
    void terminateConfigs();
    void terminateHandlers();
    void onResroucesLoaded();

    // In the order they start, those that a failure left unstarted included.
    std::vector<IBaseConfig*> m_configs;
    std::vector<IMsgHandler*> m_handlers;
    /// Of the next table to start; past the end once one has failed.
    size_t m_nextConfig = 0;
    bool m_servicesStarted = false;
    bool m_resourcesLoaded = false;
    bool m_restartPending = false;
};

} // namespace qf
