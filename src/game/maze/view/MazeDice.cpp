#include "game/maze/view/MazeDice.h"

#include "base/Log.h"
#include "game/common/model/SoundMgr.h"
#include "game/maze/model/HandlerMaze.h"
#include "gui/actions/Actions.h"
#include "gui/animation/Mesh.h"
#include "gui/animation/Sprite.h"

#include <numbers>

namespace qf {

void MazeDice::attach(IWindow& panel, const Callback<>& onLanded) {
    m_dice[0] = {panel.bind<Sprite>("m_Sprite0"), panel.bind<Mesh>("m_Mesh0"), {}};
    m_dice[1] = {panel.bind<Sprite>("m_Sprite1"), panel.bind<Mesh>("m_Mesh1"), {}};
    for (Die& die : m_dice)
        die.home = die.mesh->getPosition();
    m_onLanded = onLanded;
    resetDice();
}

Vector3 MazeDice::rotationOf(int32_t face) {
    // For a cube with 1 on +z, 2 on +x and 3 on +y. Each is a little askew, so that the die looks solid; the die
    // stands right of the middle, where the view shows more of its left side, so no other face leans in from there.
    constexpr Vector3 kDegrees[] = {{0, 0, 0},    {14, 14, 0}, {0, -104, 10}, {76, 0, 10},
                                    {-76, 0, 10}, {0, 76, 10}, {14, 166, 0}};
    return kDegrees[face > 0 && face < std::ssize(kDegrees) ? face : 0] * (std::numbers::pi_v<float> / 180);
}

void MazeDice::playRollDice(int32_t face, E_DICE_TYPE type) {
    logInfo("Play Roll");
    HandlerMaze::getInstance()->gotoMazeState(MAZE_STATE_DICE_STARTED);
    resetDice();
    m_rolling = &m_dice[type == E_DICE_TYPE::Remote];
    m_rolling->sprite->start(std::numeric_limits<int>::max());
    m_rolling->sprite->setVisible(true);
    m_rolling->mesh->setRotation(rotationOf(face));
    SoundMgr::getInstance()->playEffect("sound/effect/dice.mp3");
}

void MazeDice::land() {
    logInfo("Roll Result");
    m_turns.listen(*m_rolling->sprite, SpriteEvent::LOOP_COMPLETE, &MazeDice::onSpriteStop);
}

void MazeDice::onSpriteStop() {
    if (!HandlerMaze::getInstance()->hasState(MAZE_STATE_EVENTS_RECEIVED))
        return;
    m_turns.clear();
    m_rolling->sprite->setVisible(false);
    m_rolling->sprite->stop();
    m_rolling->mesh->setVisible(true);
    act::run(act::sequence(act::load(m_rolling->mesh), act::call(this, &MazeDice::onActionPlayStop)), m_landingId);
}

void MazeDice::onActionPlayStop() {
    resetDice();
    HandlerMaze::getInstance()->gotoMazeState(MAZE_STATE_DICE_FINISHED);
    logInfo("Roll Stop");
    m_onLanded();
}

void MazeDice::resetDice() {
    m_turns.clear();
    ActionMgr::getInstance()->removeActionById(m_landingId);
    for (const Die& die : m_dice) {
        die.mesh->setPosition(die.home);
        die.mesh->setScale(1);
        die.mesh->setRotation(0);
        die.mesh->setVisible(false);
        die.sprite->stop();
        die.sprite->setVisible(false);
    }
}

} // namespace qf
