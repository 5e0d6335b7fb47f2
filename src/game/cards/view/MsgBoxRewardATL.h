#pragma once

#include "game/common/model/RewardNotice.h"
#include "timeline/TimeLine.h"

namespace qf {

class MsgBoxRewardSimple;

/// A notice as a step of a timeline: it shows at once, outside the queue, and ends when it is dismissed.
///
///     then(std::make_unique<MsgBoxRewardATL>(AmountTip{TipType::Cash, 50}));
class MsgBoxRewardATL final : public TimeLine {
public:
    explicit MsgBoxRewardATL(RewardNotice notice, std::string name = "MsgBoxRewardATL",
                             const RewardShowOptions& options = {.keepDoubles = true});
    ~MsgBoxRewardATL() override;

    static std::unique_ptr<MsgBoxRewardATL> createToastATL(std::string text, std::string name = "MsgBoxRewardATL");

protected:
    void onStart() override;
    bool onInternalUpdate(float dt) override;
    void onInternalStop() override;
    void onInternalAbort() override;

private:
    RewardNotice m_notice;
    RewardShowOptions m_options;
    std::unique_ptr<MsgBoxRewardSimple> m_box;
};

} // namespace qf
