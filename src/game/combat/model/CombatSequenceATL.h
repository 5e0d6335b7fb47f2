#pragma once

#include "game/combat/model/StepPlayer.h"
#include "timeline/TimeLine.h"

namespace qf {

/// Plays a battle's steps as they are received, and waits when they run out. It ends with the battle's last step.
/// The model and the view must outlast its end.
class CombatSequenceATL final : public TimeLine {
public:
    CombatSequenceATL(CombatData& data, ICombatView& view, StepPlayer::MomentListener onMoment = {});

    /// Plays all that has been received unseen, and then shows where it has led.
    void skip();

private:
    bool onInternalUpdate(float dt) override;
    void onInternalAbort() override;

    void startStep();
    void onSequencePlayed();
    bool mayGoOn() const { return isRunning() && !isPaused() && !m_isAborted; }

    CombatData& m_data;
    ICombatView& m_view;
    const StepPlayer::MomentListener m_onMoment;
    const ActionId m_actionId;
    StepPlayer m_player;
    /// They are announced between actions, so that a listener may pause, skip or cancel the battle.
    std::deque<CombatMoment> m_moments;
    bool m_isAborted = false;
};

} // namespace qf
