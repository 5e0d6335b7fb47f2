#pragma once

#include "game/tutorial/model/ITutorialElement.h"

#include <string>

namespace qf {

struct SystemEvent;

/// Pauses or holds the battle, or locks the interface for a while, or starts a scripted fight.
class TutorialElementGameState final : public ITutorialElement {
public:
    QF_RTTI(TutorialElementGameState, ITutorialElement);

    enum class GAME_STATE_OP : int32_t {
        None = 0,
        PauseCombat = 1,
        ResumeCombat = 2,
        MarkCombat = 3,
        UnmarkCombat = 4,
        DisableTouch = 5, ///< For `param` milliseconds; with none, until the script ends.
        LockScroll = 6,
        UnlockScroll = 7,
        Nothing = 8,
        StartCustomCombat = 9, ///< `param` is the fight's id.
        NothingEither = 10,
        HoldCombat = 11, ///< The battle's auto and skip buttons ignore presses.
        ReleaseCombat = 12,
    };

    TutorialElementGameState() = default;
    TutorialElementGameState(const TutorialElementGameState&) = default;
    ~TutorialElementGameState() override;

    std::unique_ptr<ITutorialElement> clone() const override;
    void stop() override;
    void onDelay(SystemEvent& event);
    /// `param` as a decimal number; 0 when it is none.
    int32_t getParamValue() const;

    GAME_STATE_OP op = GAME_STATE_OP::None;
    std::string param;

private:
    bool internalPlay() override;
};

} // namespace qf
