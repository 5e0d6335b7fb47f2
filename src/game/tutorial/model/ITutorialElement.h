#pragma once

#include "base/events/IEventDispatcher.h"

#include <memory>

namespace qf {

struct TutorialElementEvent : Event<TutorialElementEvent> {
    QF_EVENT(PLAYING_END);
};

/// One step of a tutorial script. The manager plays the steps in turn, each waiting for the end of the one before.
class ITutorialElement : public IEventDispatcher {
public:
    QF_RTTI(ITutorialElement, IEventDispatcher);

    using EndHandler = Callback<TutorialElementEvent&>;

    /// True while the step runs: it reports its end through `onEnd`, possibly before `play` returns. False: the
    /// step did nothing and reports nothing.
    bool play(EndHandler onEnd);
    /// Whether `play` has been called on this copy.
    bool hasPlayed() const { return m_hasPlayed; }
    /// The script is over: whatever the step still waits for, it reports to nobody.
    virtual void stop() { m_onEnd = {}; }

    virtual std::unique_ptr<ITutorialElement> clone() const = 0;

protected:
    ITutorialElement() = default;
    /// A copy listens to nobody and has not played.
    ITutorialElement(const ITutorialElement& /*other*/) : IEventDispatcher() {}

    virtual bool internalPlay() = 0;
    void notifyEnd();

private:
    EndHandler m_onEnd;
    bool m_hasPlayed = false;
};

} // namespace qf
