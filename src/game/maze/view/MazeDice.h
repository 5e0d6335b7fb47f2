#pragma once

#include "game/maze/model/MazeRecords.h"
#include "gui/actions/ActionMgr.h"
#include "gui/core/IWindow.h"

namespace qf {

class Mesh;
class Sprite;

/// The two dice: each spins as a sprite until the server has answered, and then lands as a mesh.
class MazeDice final : public IEventDispatcher {
public:
    void attach(IWindow& panel, const Callback<>& onLanded);
    void playRollDice(int32_t face, E_DICE_TYPE type);
    /// At the end of the first turn by which the roll's events are here.
    void land();
    void resetDice();

    /// The angles, in radians, that turn a face to the viewer.
    static Vector3 rotationOf(int32_t face);

private:
    struct Die {
        Sprite* sprite = nullptr;
        Mesh* mesh = nullptr;
        Vector3 home;
    };

    void onSpriteStop();
    void onActionPlayStop();

    std::array<Die, 2> m_dice;
    Die* m_rolling = m_dice.data();
    Callback<> m_onLanded;
    const ActionId m_landingId = ActionMgr::genId();
    Subscriptions m_turns{*this};
};

} // namespace qf
