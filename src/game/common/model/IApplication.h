#pragma once

namespace qf {

/// How game code reaches the application object, which stands on the floor above.
class IApplication {
public:
    enum class Exit {
        ThroughHost, ///< The host is asked to quit.
        Immediately,
    };

    struct Restart {
        /// The host ends the process and starts another.
        bool throughHost = false;
        /// The stored session is not used.
        bool relogin = false;
    };

    /// Never null: while no application runs, requests are logged as errors.
    static IApplication* getInstance();
    static void setInstance(IApplication* application);

    virtual void endGame(Exit exit = Exit::ThroughHost) = 0;
    /// Forgets the session, closes everything and signs in again from the loading screen:
    /// `restartGame({})`, or `restartGame({.relogin = true})`.
    virtual void restartGame(Restart restart) = 0;

protected:
    ~IApplication() = default;
};

} // namespace qf
