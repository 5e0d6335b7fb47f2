#pragma once

#include "game/combat/model/BattlePlayback.h"
#include "game/common/model/Guard.h"

namespace qf {

class CombatSequenceATL;
class HandlerCombat;
class IProgressATL;

/// A battle from its request to its result: the loading box, the wait for the script, the files, the battle screen
/// and the playback. No queued box opens meanwhile.
class BattleATL final : public BattlePlayback {
public:
    /// How long a battle waits without its script. An opening that never comes is not sought again: the battle gives
    /// up by itself. It is longer than the way back from a lost round, which is sought through a reconnect, and a
    /// second miss restarts the game.
    static constexpr float kSecondsToAnswer = 60;

    explicit BattleATL(HandlerCombat& handler);

    void setPlaybackPaused(bool paused) override;
    void skip() override;

    static void leaveScreen();

private:
    void onStart() override;
    void onPostUpdate(float dt) override;
    void onStop() override { onCombatEnd(); }
    void onAbort() override;

    void loadResources();
    void prepareScreen();
    void startPlayback();
    void onCombatEnd();

    bool hasScript() const;
    void watchServer(float dt);

    HandlerCombat& m_handler;
    Guard m_closedQueue;
    Guard m_deferredCacheIndex;
    Handle<IProgressATL> m_loading;
    Handle<CombatSequenceATL> m_sequence;
    float m_secondsWithoutAnswer = 0;
};

} // namespace qf
