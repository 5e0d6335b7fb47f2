/*
 * Lets the player pick the face of a remote die and hands it to the maze panel's roll. With a die
 * in stock the roll starts at once; otherwise the face waits in m_pendingFace until a purchase is
 * confirmed. Closing the panel forgets that face, so a purchase confirmed later does not roll.
 */
#include "game/maze/view/PanelMazeDice.h"

#include "game/common/model/HandlerCommon.h"
#include "game/maze/model/HandlerMaze.h"
#include "game/maze/view/ScreenMaze.h"
#include "game/role/model/HandlerRole.h"
#include "gui/controls/Button.h"

#include <algorithm>

namespace qf {

bool PanelMazeDice::postAttachedFromXml() {
    bindEach(m_diceButtons, "m_Button#0", 0);
    for (int32_t face = 0; Button * button : m_diceButtons)
        m_handlerEvents.listen(*button, ButtonEvent::BUTTON_CLICKED,
                               [this, chosen = ++face] { onBtnDiceClicked(chosen); });
    m_handlerEvents.listen(*HandlerCommon::getInstance(), HandlerCommonEvent::NORMAL_BUY_UPDATE,
                           [this](const HandlerCommonEvent& purchase) {
                               // Purchases of other kinds, or made elsewhere with no face waiting,
                               // pass without a roll.
                               if (m_pendingFace && purchase.type == E_NORMAL_BUY_TYPE::MazeControlDice &&
                                   purchase.state == HandlerCommonEvent::kBought)
                                   roll(m_pendingFace);
                           });
    return true;
}

void PanelMazeDice::close() {
    m_pendingFace = 0;
    setVisible(false);
}

void PanelMazeDice::onBtnDiceClicked(int32_t face) {
    if (HandlerRole::getInstance()->getProfile().mazeDice > 0)
        return roll(face);
    m_pendingFace = face;
    HandlerMaze::getInstance()->requestNormalBuy(E_NORMAL_BUY_TYPE::MazeControlDice);
}

void PanelMazeDice::roll(int32_t face) {
    ScreenMaze::get().panel().startRoll(E_DICE_TYPE::Remote, face);
    // Also clears the pending face, so one choice gives one roll.
    close();
}

bool PanelMazeDice::onKeyPressed(KEY_CODE key) {
    if (!isVisible() || key != KEY_CODE::Back)
        return false;
    close();
    return true;
}

void PanelMazeDice::onPostTouchEnd(const Vector3& /*point*/, IWindow* handler) {
    // A touch on anything but a die button closes the panel.
    if (std::ranges::none_of(m_diceButtons, [handler](const Button* button) { return button == handler; }))
        close();
}

} // namespace qf
