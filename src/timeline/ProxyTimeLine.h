#pragma once

#include "timeline/TimeLine.h"

#include <functional>
#include <optional>

namespace qf {

/// A member function of a timeline's proxy, or a lambda. It takes the `Argument` or nothing.
template <class Result, class Argument>
class ProxyFunction {
public:
    ProxyFunction() = default;

    template <class Function>
        requires std::is_member_function_pointer_v<Function> || std::is_invocable_v<Function&, Argument> ||
                 std::is_invocable_v<Function&>
    ProxyFunction(Function function)
        : m_call([function = std::move(function)](IEventDispatcher& proxy, Argument argument) mutable {
              if constexpr (std::is_member_function_pointer_v<Function>) {
                  auto* object = dynamic_cast<typename MemberOf<Function>::Type*>(&proxy);
                  return object ? call(function, argument, object) : Result();
              } else {
                  return call(function, argument);
              }
          }) {}

    explicit operator bool() const { return m_call != nullptr; }
    Result operator()(IEventDispatcher& proxy, Argument argument) const { return m_call(proxy, argument); }

private:
    template <class Function, class... Object>
    static Result call(Function& function, [[maybe_unused]] Argument argument, Object*... object) {
        if constexpr (std::is_invocable_v<Function&, Object*..., Argument>)
            return static_cast<Result>(std::invoke(function, object..., argument));
        else
            return static_cast<Result>(std::invoke(function, object...));
    }

    std::function<Result(IEventDispatcher&, Argument)> m_call;
};

/// A timeline whose phases call functions of another object, the proxy, so that a class can make steps out of
/// its own methods. Nothing is called once the proxy is gone.
class ProxyTimeLine : public TimeLine {
public:
    using PhaseFunction = ProxyFunction<void, TimeLineEvent&>;
    /// Gets the frame's seconds and returns whether the work goes on.
    using UpdateFunction = ProxyFunction<bool, float>;

    /// A time limit under which the work runs until something else ends the timeline.
    static constexpr float kUntilEnded = -1;

    /// The timeline's own work. With neither a limit nor an update function it is done at the first update.
    struct Work {
        /// Seconds; ignored if there is an update function.
        std::optional<float> timeLimit;
        UpdateFunction onUpdate;
        PhaseFunction onInternalStop;
        PhaseFunction onInternalAbort;
    };

    ProxyTimeLine(std::string name, IEventDispatcher* proxy, PhaseFunction onStart = {}, Work work = {});

    void setProxy(IEventDispatcher* proxy) { m_pProxy = proxy; }
    void setTimeLimit(std::optional<float> seconds) { m_work.timeLimit = seconds; }

    void setOnBeginFun(PhaseFunction function) { m_fnOnBegin = std::move(function); }
    void setOnStartFun(PhaseFunction function) { m_fnOnStart = std::move(function); }
    void setOnInternalUpdateFun(UpdateFunction function) { m_work.onUpdate = std::move(function); }
    void setOnInternalStop(PhaseFunction function) { m_work.onInternalStop = std::move(function); }
    void setOnInternalAbort(PhaseFunction function) { m_work.onInternalAbort = std::move(function); }
    void setOnPostUpdate(ProxyFunction<void, float> function) { m_fnOnPostUpdate = std::move(function); }
    void setOnStop(PhaseFunction function) { m_fnOnStop = std::move(function); }
    void setOnAbort(PhaseFunction function) { m_fnOnAbort = std::move(function); }
    void setOnRepeat(PhaseFunction function) { m_fnOnRepeat = std::move(function); }
    void setOnSkipStart(PhaseFunction function) { m_fnOnSkipStart = std::move(function); }
    void setOnSkipBegin(PhaseFunction function) { m_fnOnSkipBegin = std::move(function); }
    void setOnEnd(PhaseFunction function) { m_fnOnEnd = std::move(function); }
    void setOnPause(PhaseFunction function) { m_fnOnPause = std::move(function); }
    void setOnResume(PhaseFunction function) { m_fnOnResume = std::move(function); }

protected:
    void onStart() override;
    bool onInternalUpdate(float dt) override;
    void onPostUpdate(float dt) override;

    void onBegin() override { call(m_fnOnBegin, TimeLineEvent::TIME_LINE_BEGIN); }
    void onInternalStop() override { call(m_work.onInternalStop, TimeLineEvent::TIME_LINE_INTERNAL_STOP); }
    void onInternalAbort() override { call(m_work.onInternalAbort, TimeLineEvent::TIME_LINE_INTERNAL_ABORT); }
    void onStop() override { call(m_fnOnStop, TimeLineEvent::TIME_LINE_STOP); }
    void onAbort() override { call(m_fnOnAbort, TimeLineEvent::TIME_LINE_ABORT); }
    void onRepeat() override { call(m_fnOnRepeat, TimeLineEvent::TIME_LINE_REPEATE); }
    void onSkipStart() override { call(m_fnOnSkipStart, TimeLineEvent::TIME_LINE_SKIP_START); }
    void onSkipBegin() override { call(m_fnOnSkipBegin, TimeLineEvent::TIME_LINE_SKIP_BEGIN); }
    void onEnd() override { call(m_fnOnEnd, TimeLineEvent::TIME_LINE_END); }
    void onPause() override { call(m_fnOnPause, TimeLineEvent::TIME_LINE_PAUSE); }
    void onResume() override { call(m_fnOnResume, TimeLineEvent::TIME_LINE_RESUME); }

private:
    void call(const PhaseFunction& function, const TimeLineEvent::Name& phase);

    Handle<IEventDispatcher> m_pProxy;
    Work m_work;
    float m_fProxyTime = 0;

    PhaseFunction m_fnOnBegin;
    PhaseFunction m_fnOnStart;
    ProxyFunction<void, float> m_fnOnPostUpdate;
    PhaseFunction m_fnOnStop;
    PhaseFunction m_fnOnAbort;
    PhaseFunction m_fnOnRepeat;
    PhaseFunction m_fnOnSkipStart;
    PhaseFunction m_fnOnSkipBegin;
    PhaseFunction m_fnOnEnd;
    PhaseFunction m_fnOnPause;
    PhaseFunction m_fnOnResume;
};

/// The commonest step: it calls one function when it starts, and completes at its first update.
std::unique_ptr<ProxyTimeLine> proxyStep(std::string name, IEventDispatcher* proxy,
                                         ProxyTimeLine::PhaseFunction onStart, ProxyTimeLine::Work work = {});

} // namespace qf
