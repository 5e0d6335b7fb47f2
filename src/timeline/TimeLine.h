#pragma once

#include "base/events/IEventDispatcher.h"
#include "timeline/TimeLineEvent.h"

#include <memory>
#include <string>
#include <vector>

namespace qf {

class TimeLine;

/// When a sub-timeline begins, and what it means to its parent.
struct Schedule {
    /// The sub-timeline to wait for. Null, or the parent itself, means now.
    TimeLine* after = nullptr;
    /// Seconds on the parent's clock.
    float delay = 0;
    /// The parent may finish without it.
    bool skippable = false;
    /// Its end stops the parent.
    bool endsParent = false;
};

/// One step of a flow: work of its own (`onInternalUpdate`) and sub-timelines, which it owns. It finishes when
/// both are done, and may then loop.
///
///     auto* query = addSubTimeLine(std::make_unique<QueryATL>(m_record));
///     addSubTimeLine(std::make_unique<WaitATL>(), {.after = query, .delay = 0.5f});
///     then(proxyStep("InitATL:PostQuery", this, &InitATL::onQueried));
///
/// Hooks and listeners may add, end or remove any timeline, also the one that calls them. A step is deleted once
/// it has ended, so keep a `Handle<TimeLine>` to it, not a pointer.
class TimeLine : public IEventDispatcher {
public:
    /// A sub-timeline that ends is deleted at once. A timeline that loops with its children clears this.
    static constexpr uint32_t TIME_LINE_FLAG_REMOVE_ENDED = 1;
    /// The clock goes back to zero whenever nothing is pending.
    static constexpr uint32_t TIME_LINE_FLAG_RESET_IDLE_TIME = 2;
    static constexpr int32_t kLoopForever = -1;

    explicit TimeLine(std::string name = {});
    TimeLine(const TimeLine&) = delete;
    /// Calls no hook and raises no event; `destroy` does.
    ~TimeLine() override;

    /// Ends and deletes a timeline that has no parent. Safe from inside its own hooks.
    static void destroy(std::unique_ptr<TimeLine> timeLine);
    static int32_t getTotalTimeLines() { return m_nTotalTimeLines; }

    const std::string& getName() const { return m_strName; }
    int32_t getUid() const { return m_nUid; }
    /// A tag for the listeners; the engine never reads it.
    void setNid(int32_t nid) { m_nNid = nid; }
    int32_t getNid() const { return m_nNid; }
    void setTotalLoop(int32_t passes) { m_nTotalLoop = passes; }
    int32_t getLoopCount() const { return m_nLoopCount; }
    void setTimeScale(float scale) { m_fTimeScale = scale; }
    float getTimeScale() const { return m_fTimeScale; }
    /// Scaled seconds since this pass started.
    float getElapsedTime() const { return m_fElapsedTime; }
    /// Scaled seconds over all passes and resets.
    float getTotalTime() const { return m_fTotalTime; }

    /// Returns whether anything changed.
    bool setFlag(uint32_t bits, bool on);
    uint32_t getFlag() const { return m_uFlag; }
    bool isFlagSet(uint32_t bits) const { return (m_uFlag & bits) == bits; }

    // A call in the wrong state does nothing.
    void begin();
    void start();
    void update(float dt);
    /// Stops this pass. The next update repeats or ends the timeline.
    void stop();
    void end();
    bool pause();
    bool resume();
    void repeat();
    /// Returns the whole subtree to its initial state, silently.
    void reset();

    bool isRunning() const { return m_bBegun && !m_bEnded; }
    bool isEnded() const { return m_bEnded; }
    bool isPaused() const { return m_bPaused; }
    /// Whether this pass completed by itself rather than being cut short.
    bool isFinished() const { return m_pass.finished; }
    bool internalIsRunning() const { return m_pass.started && !m_pass.internalStopped; }

    /// Returns the step, or null (and deletes it) if `schedule.after` is not a sub-timeline, or no longer one.
    template <class Step>
    Step* addSubTimeLine(std::unique_ptr<Step> sub, const Schedule& schedule = {}) {
        return static_cast<Step*>(add(std::move(sub), schedule));
    }

    /// Adds a step that follows the one added last, or begins now if there is none.
    template <class Step>
    Step* then(std::unique_ptr<Step> sub, Schedule schedule = {}) {
        schedule.after = m_lSubTimeLines.empty() ? nullptr : m_lSubTimeLines.back();
        return addSubTimeLine(std::move(sub), schedule);
    }

    enum class Insert { Before, After };

    /// Places a step into a chain, next to `schedule.after` (null: the step added last). That step must not have
    /// ended, and for `Before` not have begun. After it, its followers follow the new step from the next pass on.
    template <class Step>
    Step* insertSubTimeLine(Insert where, std::unique_ptr<Step> sub, const Schedule& schedule = {}) {
        return static_cast<Step*>(insert(where, std::move(sub), schedule));
    }

    /// A removed step is ended and deleted, as soon as no call into it is under way. Its followers count their
    /// delays from now.
    bool removeSubTimeLine(TimeLine* sub);
    bool removeAllSubTimeLines();
    bool removeSubTimeLinesByName(std::string_view name);
    bool removeSubTimeLineByUId(int32_t uid) { return removeSubTimeLine(getSubTimeLineByUid(uid)); }

    std::vector<TimeLine*> getSubTimeLinesByName(std::string_view name) const;
    TimeLine* getSubTimeLineByUid(int32_t uid) const;
    TimeLine* getLastPendingTimeLine() const;
    size_t numSubTimeLines() const { return m_lSubTimeLines.size(); }
    size_t numRunningSubTimeLines() const { return m_lRunningTimeLines.size(); }

protected:
    // Each hook runs just before the event of its phase.
    virtual void onBegin() {}
    /// After `onBegin`, and after every repeat.
    virtual void onStart() {}
    virtual void onRepeat() {}
    /// The timeline's own work; false when it is done.
    virtual bool onInternalUpdate(float /*dt*/) { return false; }
    /// After the sub-timelines have advanced.
    virtual void onPostUpdate(float /*dt*/) {}
    virtual void onInternalStop() {}
    virtual void onInternalAbort() {}
    virtual void onPreStop() {}
    virtual void onStop() {}
    virtual void onAbort() {}
    virtual void onSkipStart() {}
    virtual void onPreEnd() {}
    virtual void onEnd() {}
    virtual void onSkipBegin() {}
    virtual void onPause() {}
    virtual void onResume() {}

private:
    class Hold;
    using List = std::vector<TimeLine*>;
    using Handles = std::vector<Handle<TimeLine>>;

    /// What a pending step waits for: the end of a sibling or, without one, a time on its parent's clock.
    struct Wait {
        TimeLine* reference = nullptr;
        float beginTime = 0;
    };

    /// This timeline's place in its parent's schedule.
    struct SUB_TIME_LINE_INFO_tag {
        Wait current;
        /// As it was scheduled, or as the last repeat left it. A reset goes back to it.
        Wait scheduled;
        /// A repeat goes back to it.
        TimeLine* originalReference = nullptr;
        float delay = 0;
        bool skippable = false;
        bool endsParent = false;
        uint32_t lastWalk = 0;
    };

    /// The flags that a repeat clears.
    struct Pass {
        bool started = false;
        bool internalFinished = false;
        bool internalStopped = false;
        bool finished = false;
        bool stopped = false;
    };

    void retain() { ++m_nRefCount; }
    void release();
    void drop();
    void markDropped();

    void advance(float dt);
    void internalStop();
    bool updateRunningTimeLines(float dt);
    bool updatePendingTimeLines();
    template <class Visit>
    void walk(const List& list, Visit visit);
    void endSubTimeLines();
    void restartSubTimeLines();
    void moveNewlyEndedTimeLine(TimeLine* sub);
    void adjustPendingTimeLineReference(const TimeLine* sub);
    void adjustOriginalReference(const TimeLine& removed);
    bool hasUnskippableWork() const;
    bool isUnended(const TimeLine* sub) const;

    TimeLine* add(std::unique_ptr<TimeLine> sub, const Schedule& schedule);
    TimeLine* insert(Insert where, std::unique_ptr<TimeLine> sub, Schedule schedule);
    TimeLine* adopt(std::unique_ptr<TimeLine> sub, const Schedule& schedule, Wait wait, TimeLine* originalReference);
    bool removeEach(const List& subs);

    static inline int32_t m_nNextUnusedUid = 1;
    static inline int32_t m_nTotalTimeLines = 0;

    /// All of them, in the order of addition. Those in neither list below have ended and were kept.
    List m_lSubTimeLines;
    List m_lPendingTimeLines;
    List m_lRunningTimeLines;
    uint32_t m_nChangeCount = 0;
    uint32_t m_walkCount = 0;

    SUB_TIME_LINE_INFO_tag m_info;
    /// The owner's reference, and one for each call under way.
    int32_t m_nRefCount = 1;
    /// The owner has let go of this timeline or of an ancestor, so nothing below it may begin any more.
    bool m_dropped = false;

    std::string m_strName;
    int32_t m_nUid = m_nNextUnusedUid++;
    int32_t m_nNid = 0;
    uint32_t m_uFlag = TIME_LINE_FLAG_REMOVE_ENDED;
    int32_t m_nTotalLoop = 1;
    int32_t m_nLoopCount = 0;
    float m_fTimeScale = 1;
    float m_fElapsedTime = 0;
    float m_fTotalTime = 0;

    Pass m_pass;
    bool m_bBegun = false;
    bool m_bEnded = false;
    bool m_bPaused = false;

    // Transitions under way. A hook that asks for the same one again is not served twice.
    bool m_starting = false;
    bool m_stopping = false;
    bool m_ending = false;
    bool m_endAfterStop = false;
};

} // namespace qf
