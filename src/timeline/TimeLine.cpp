#include "timeline/TimeLine.h"

#include <algorithm>
#include <utility>

namespace qf {
namespace {

bool contains(const std::vector<TimeLine*>& list, const TimeLine* timeLine) {
    return std::ranges::find(list, timeLine) != list.end();
}

} // namespace

/// Keeps a timeline alive through a call whose hooks may remove it from its parent.
class TimeLine::Hold {
public:
    explicit Hold(TimeLine& timeLine) : m_timeLine(timeLine) { timeLine.retain(); }
    Hold(const Hold&) = delete;
    ~Hold() { m_timeLine.release(); }

private:
    TimeLine& m_timeLine;
};

// Ownership

TimeLine::TimeLine(std::string name) : m_strName(std::move(name)) {
    ++m_nTotalTimeLines;
}

TimeLine::~TimeLine() {
    m_lPendingTimeLines.clear();
    m_lRunningTimeLines.clear();
    for (TimeLine* sub : std::exchange(m_lSubTimeLines, {})) {
        if (sub->m_nRefCount == 1)
            delete sub;
        else
            sub->drop();
    }
    --m_nTotalTimeLines;
}

void TimeLine::destroy(std::unique_ptr<TimeLine> timeLine) {
    if (timeLine)
        timeLine.release()->drop();
}

void TimeLine::release() {
    if (m_nRefCount > 1) {
        --m_nRefCount;
        return;
    }
    end();
    removeAllSubTimeLines();
    delete this;
}

void TimeLine::drop() {
    markDropped();
    release();
}

void TimeLine::markDropped() {
    m_dropped = true;
    for (TimeLine* sub : m_lSubTimeLines)
        sub->markDropped();
}

bool TimeLine::setFlag(uint32_t bits, bool on) {
    const uint32_t before = std::exchange(m_uFlag, on ? m_uFlag | bits : m_uFlag & ~bits);
    return before != m_uFlag;
}

// Phases

void TimeLine::begin() {
    if (m_bBegun || m_bEnded)
        return;
    const Hold hold(*this);
    onBegin();
    m_bBegun = true;
    invokeEvent(TimeLineEvent::TIME_LINE_BEGIN);
    start();
}

void TimeLine::start() {
    if (m_pass.started || m_starting || m_bEnded)
        return;
    const Hold hold(*this);
    m_starting = true;
    onStart();
    m_starting = false;
    m_pass.started = true;
    invokeEvent(TimeLineEvent::TIME_LINE_START);
}

void TimeLine::update(float dt) {
    if (m_bPaused || !isRunning())
        return;
    const Hold hold(*this);
    dt *= m_fTimeScale;
    m_fTotalTime += dt;
    m_fElapsedTime += dt;

    if (!m_pass.stopped)
        advance(dt);
    if (!m_pass.stopped || !isRunning() || m_dropped)
        return;

    if (m_nTotalLoop < 0 || m_nLoopCount + 1 < m_nTotalLoop) {
        repeat();
        start();
    } else {
        end();
    }
}

void TimeLine::advance(float dt) {
    bool working = false;
    if (internalIsRunning()) {
        working = onInternalUpdate(dt);
        if (!working && internalIsRunning()) {
            m_pass.internalFinished = true;
            internalStop();
        }
    }
    const bool stopNow = updateRunningTimeLines(dt) || updatePendingTimeLines();
    if (!isRunning())
        return;
    onPostUpdate(dt);

    if (isFlagSet(TIME_LINE_FLAG_RESET_IDLE_TIME) && m_lPendingTimeLines.empty())
        m_fElapsedTime = 0;
    if (!m_pass.stopped && (stopNow || (!working && !hasUnskippableWork()))) {
        m_pass.finished = true;
        stop();
    }
}

void TimeLine::internalStop() {
    m_pass.internalStopped = true;
    if (m_pass.internalFinished) {
        onInternalStop();
        invokeEvent(TimeLineEvent::TIME_LINE_INTERNAL_STOP);
    } else {
        onInternalAbort();
        invokeEvent(TimeLineEvent::TIME_LINE_INTERNAL_ABORT);
    }
}

void TimeLine::stop() {
    if (m_pass.stopped || m_stopping)
        return;
    const Hold hold(*this);
    m_stopping = true;
    onPreStop();
    endSubTimeLines();
    // A step that gives up inside onStart may already have things to take back.
    if ((m_pass.started || m_starting) && !m_pass.internalStopped)
        internalStop();

    const auto* outcome = &TimeLineEvent::TIME_LINE_ABORT;
    if (!m_pass.started) {
        outcome = &TimeLineEvent::TIME_LINE_SKIP_START;
        onSkipStart();
    } else if (m_pass.finished) {
        outcome = &TimeLineEvent::TIME_LINE_STOP;
        onStop();
    } else {
        onAbort();
    }
    m_pass.stopped = true;
    m_stopping = false;
    invokeEvent(*outcome);

    if (std::exchange(m_endAfterStop, false))
        end();
}

void TimeLine::end() {
    if (m_bEnded || m_ending)
        return;
    if (m_stopping) {
        m_endAfterStop = true;
        return;
    }
    const Hold hold(*this);
    m_ending = true;
    onPreEnd();
    const bool begun = m_bBegun;
    if (begun) {
        stop();
        onEnd();
    } else {
        onSkipBegin();
    }
    m_bEnded = true;
    m_ending = false;
    invokeEvent(begun ? TimeLineEvent::TIME_LINE_END : TimeLineEvent::TIME_LINE_SKIP_BEGIN);
}

bool TimeLine::pause() {
    if (m_bPaused)
        return false;
    const Hold hold(*this);
    onPause();
    m_bPaused = true;
    invokeEvent(TimeLineEvent::TIME_LINE_PAUSE);
    return true;
}

bool TimeLine::resume() {
    if (!m_bPaused)
        return false;
    const Hold hold(*this);
    onResume();
    m_bPaused = false;
    invokeEvent(TimeLineEvent::TIME_LINE_RESUME);
    return true;
}

void TimeLine::repeat() {
    if (!m_pass.started)
        return;
    const Hold hold(*this);
    stop();
    onRepeat();
    ++m_nLoopCount;
    for (TimeLine* sub : m_lSubTimeLines)
        sub->m_info.scheduled = {sub->m_info.originalReference, sub->m_info.delay};
    restartSubTimeLines();
    invokeEvent(TimeLineEvent::TIME_LINE_REPEATE);
}

void TimeLine::reset() {
    // A step that was skipped has never begun, yet must run in its parent's next pass.
    if (!m_bBegun && !m_bEnded)
        return;
    m_bBegun = false;
    m_bEnded = false;
    m_nLoopCount = 0;
    restartSubTimeLines();
}

void TimeLine::restartSubTimeLines() {
    m_pass = {};
    m_fElapsedTime = 0;
    for (TimeLine* sub : m_lSubTimeLines) {
        sub->m_info.current = sub->m_info.scheduled;
        sub->reset();
    }
    m_lPendingTimeLines = m_lSubTimeLines;
    m_lRunningTimeLines.clear();
    ++m_nChangeCount;
}

// Running the sub-timelines

/// Offers each step of a list to `visit` once, until that returns false, however the list changes meanwhile.
template <class Visit>
void TimeLine::walk(const List& list, Visit visit) {
    const uint32_t thisWalk = ++m_walkCount;
    for (size_t next = 0; next < list.size() && isRunning() && !m_pass.stopped && !m_dropped;) {
        TimeLine& sub = *list[next++];
        if (std::exchange(sub.m_info.lastWalk, thisWalk) == thisWalk)
            continue;
        const uint32_t changeCount = m_nChangeCount;
        if (const Hold hold(sub); !visit(sub))
            return;
        if (changeCount != m_nChangeCount)
            next = 0;
    }
}

/// Returns whether a step that ends its parent has ended.
bool TimeLine::updateRunningTimeLines(float dt) {
    bool stopNow = false;
    Handles ended;
    walk(m_lRunningTimeLines, [&](TimeLine& sub) {
        sub.update(dt);
        if (sub.m_bEnded) {
            ended.emplace_back(&sub);
            stopNow = sub.m_info.endsParent;
        }
        return !stopNow;
    });
    for (const auto& sub : ended)
        moveNewlyEndedTimeLine(sub.get());
    return stopNow;
}

/// Returns whether a step that ends its parent was skipped.
bool TimeLine::updatePendingTimeLines() {
    bool stopNow = false;
    Handles skipped;
    Handles begun;
    walk(m_lPendingTimeLines, [&](TimeLine& sub) {
        const Wait& wait = sub.m_info.current;
        if (sub.m_bEnded) {
            skipped.emplace_back(&sub);
            stopNow = sub.m_info.endsParent;
        } else if (!wait.reference && wait.beginTime <= m_fElapsedTime) {
            begun.emplace_back(&sub);
            sub.begin();
        }
        return !stopNow;
    });
    for (const auto& sub : skipped)
        moveNewlyEndedTimeLine(sub.get());
    for (const auto& sub : begun) {
        if (sub && sub->m_bBegun && std::erase(m_lPendingTimeLines, sub.get()))
            m_lRunningTimeLines.push_back(sub.get());
    }
    return stopNow;
}

void TimeLine::endSubTimeLines() {
    Handles subs(m_lRunningTimeLines.begin(), m_lRunningTimeLines.end());
    subs.insert(subs.end(), m_lPendingTimeLines.begin(), m_lPendingTimeLines.end());
    for (const auto& sub : subs) {
        if (sub)
            sub->end();
    }
    for (const auto& sub : subs)
        moveNewlyEndedTimeLine(sub.get());
}

void TimeLine::moveNewlyEndedTimeLine(TimeLine* sub) {
    // A callback may have removed or reset it since it was seen to end.
    if (!isUnended(sub) || !(sub->m_bEnded || m_stopping))
        return;
    if (isFlagSet(TIME_LINE_FLAG_REMOVE_ENDED)) {
        removeSubTimeLine(sub);
        return;
    }
    std::erase(m_lRunningTimeLines, sub);
    std::erase(m_lPendingTimeLines, sub);
    adjustPendingTimeLineReference(sub);
    ++m_nChangeCount;
}

void TimeLine::adjustPendingTimeLineReference(const TimeLine* sub) {
    for (TimeLine* follower : m_lPendingTimeLines) {
        if (follower->m_info.current.reference == sub)
            follower->m_info.current = {nullptr, m_fElapsedTime + follower->m_info.delay};
    }
}

void TimeLine::adjustOriginalReference(const TimeLine& removed) {
    for (TimeLine* follower : m_lSubTimeLines) {
        SUB_TIME_LINE_INFO_tag& info = follower->m_info;
        if (info.originalReference == &removed)
            info.originalReference = removed.m_info.originalReference;
        if (info.scheduled.reference == &removed)
            info.scheduled = {info.originalReference, info.delay};
    }
}

bool TimeLine::hasUnskippableWork() const {
    const auto unskippable = [](const TimeLine* sub) { return !sub->m_info.skippable; };
    return std::ranges::any_of(m_lRunningTimeLines, unskippable) ||
           std::ranges::any_of(m_lPendingTimeLines, unskippable);
}

bool TimeLine::isUnended(const TimeLine* sub) const {
    return contains(m_lRunningTimeLines, sub) || contains(m_lPendingTimeLines, sub);
}

// Changing the schedule

TimeLine* TimeLine::add(std::unique_ptr<TimeLine> sub, const Schedule& schedule) {
    TimeLine* const reference = schedule.after == this ? nullptr : schedule.after;
    if (!sub || (reference && !contains(m_lSubTimeLines, reference)))
        return nullptr;
    const Wait wait{isUnended(reference) ? reference : nullptr, m_fElapsedTime + schedule.delay};
    return adopt(std::move(sub), schedule, wait, reference);
}

TimeLine* TimeLine::insert(Insert where, std::unique_ptr<TimeLine> sub, Schedule schedule) {
    if (m_lSubTimeLines.empty() || schedule.after == this)
        return add(std::move(sub), schedule);
    TimeLine* const reference = schedule.after ? schedule.after : m_lSubTimeLines.back();
    if (!sub || !isUnended(reference) || reference->m_bEnded)
        return nullptr;

    if (where == Insert::After) {
        for (TimeLine* follower : m_lSubTimeLines) {
            if (follower->m_info.originalReference == reference)
                follower->m_info.originalReference = sub.get();
        }
        return adopt(std::move(sub), schedule, {reference}, reference);
    }

    if (reference->m_bBegun)
        return nullptr;
    SUB_TIME_LINE_INFO_tag& displaced = reference->m_info;
    const Wait wait{displaced.current.reference, m_fElapsedTime + schedule.delay};
    TimeLine* const inserted = adopt(std::move(sub), schedule, wait, displaced.originalReference);
    // Only this run follows the inserted step; a reset replays the schedule as it was added.
    displaced.current = {inserted};
    displaced.originalReference = inserted;
    return inserted;
}

TimeLine* TimeLine::adopt(std::unique_ptr<TimeLine> sub, const Schedule& schedule, Wait wait,
                          TimeLine* originalReference) {
    sub->m_info = {.current = wait,
                   .scheduled = wait,
                   .originalReference = originalReference,
                   .delay = schedule.delay,
                   .skippable = schedule.skippable,
                   .endsParent = schedule.endsParent};
    m_lSubTimeLines.push_back(sub.get());
    m_lPendingTimeLines.push_back(sub.get());
    ++m_nChangeCount;
    return sub.release();
}

bool TimeLine::removeSubTimeLine(TimeLine* sub) {
    if (!std::erase(m_lSubTimeLines, sub))
        return false;
    std::erase(m_lRunningTimeLines, sub);
    std::erase(m_lPendingTimeLines, sub);
    adjustPendingTimeLineReference(sub);
    adjustOriginalReference(*sub);
    ++m_nChangeCount;
    sub->drop();
    return true;
}

bool TimeLine::removeAllSubTimeLines() {
    return removeEach(m_lSubTimeLines);
}

bool TimeLine::removeSubTimeLinesByName(std::string_view name) {
    return removeEach(getSubTimeLinesByName(name));
}

bool TimeLine::removeEach(const List& subs) {
    const Hold hold(*this);
    const Handles handles(subs.begin(), subs.end());
    for (const auto& sub : handles)
        removeSubTimeLine(sub.get());
    return !handles.empty();
}

std::vector<TimeLine*> TimeLine::getSubTimeLinesByName(std::string_view name) const {
    List found = m_lSubTimeLines;
    std::erase_if(found, [&](const TimeLine* sub) { return sub->m_strName != name; });
    return found;
}

TimeLine* TimeLine::getSubTimeLineByUid(int32_t uid) const {
    const auto found = std::ranges::find(m_lSubTimeLines, uid, &TimeLine::m_nUid);
    return found == m_lSubTimeLines.end() ? nullptr : *found;
}

TimeLine* TimeLine::getLastPendingTimeLine() const {
    return m_lPendingTimeLines.empty() ? nullptr : m_lPendingTimeLines.back();
}

} // namespace qf
