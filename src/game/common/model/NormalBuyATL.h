#pragma once

#include "base/events/Subscriptions.h"
#include "protocol/records/Kinds.h"
#include "timeline/TimeLine.h"

namespace qf {

struct HandlerCommonEvent;

/// One of the purchases that are limited by the day, as a step that lasts until its outcome is known.
class NormalBuyATL final : public TimeLine {
public:
    enum class Outcome { Cancelled, Refused, Bought };

    struct Result {
        bool done = false;
        Outcome outcome = Outcome::Cancelled;
        // As the answer reports them.
        E_NORMAL_BUY_TYPE type{};
        int state = 0;
        int param = 0;
        int count = 0;
    };

    struct Info {
        E_NORMAL_BUY_TYPE type{};
        int param = 0;
        int count = 1;
        /// Where the result goes, if the caller wants it. It must outlive the step.
        Result* result = nullptr;
    };

    explicit NormalBuyATL(const Info& info, std::string name = "NormalBuyATL")
        : TimeLine(std::move(name)), m_info(info) {}

private:
    void onStart() override;
    bool onInternalUpdate(float /*dt*/) override { return m_isWaiting; }
    void onInternalAbort() override { unregiserEvents(); }

    void registerEvents();
    void unregiserEvents();
    void onOutcome(const HandlerCommonEvent& event);

    Info m_info;
    bool m_isWaiting = false;
    // Ended with the step: an outcome already raised but not yet delivered must not reach a step that is gone.
    Subscriptions m_events{*this};
};

} // namespace qf
