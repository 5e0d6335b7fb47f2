/*
 * Turns timeline phases into calls on a proxy object. Phase functions get an event carrying the
 * phase's name and this timeline's dispatcher id, while update functions get the frame's seconds.
 */
#include "timeline/ProxyTimeLine.h"

namespace qf {

ProxyTimeLine::ProxyTimeLine(std::string name, IEventDispatcher* proxy, PhaseFunction onStart, Work work)
    : TimeLine(std::move(name)), m_pProxy(proxy), m_work(std::move(work)), m_fnOnStart(std::move(onStart)) {}

void ProxyTimeLine::onStart() {
    if (m_pProxy && m_fnOnStart)
        m_fProxyTime = 0;
    call(m_fnOnStart, TimeLineEvent::TIME_LINE_START);
}

bool ProxyTimeLine::onInternalUpdate(float dt) {
    m_fProxyTime += dt;
    if (m_pProxy && m_work.onUpdate)
        return m_work.onUpdate(*m_pProxy, dt);
    // Also reached when the update function's proxy is gone. Having no limit ends the work at
    // once, and a negative one keeps it going; with a limit of 2 and frames of 0.5, the fourth
    // update returns false.
    return m_work.timeLimit && (*m_work.timeLimit < 0 || m_fProxyTime < *m_work.timeLimit);
}

void ProxyTimeLine::onPostUpdate(float dt) {
    if (m_pProxy && m_fnOnPostUpdate)
        m_fnOnPostUpdate(*m_pProxy, dt);
}

void ProxyTimeLine::call(const PhaseFunction& function, const TimeLineEvent::Name& phase) {
    if (!m_pProxy || !function)
        return;
    TimeLineEvent event;
    event.setOrigin(phase, getDispatcherId());
    function(*m_pProxy, event);
}

std::unique_ptr<ProxyTimeLine> proxyStep(std::string name, IEventDispatcher* proxy,
                                         ProxyTimeLine::PhaseFunction onStart, ProxyTimeLine::Work work) {
    return std::make_unique<ProxyTimeLine>(std::move(name), proxy, std::move(onStart), std::move(work));
}

} // namespace qf
