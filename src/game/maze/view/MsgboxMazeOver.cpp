/*
 * Starts the sprites, sound and window actions of the box when it is shown; closing stops the
 * sprites and pops the current screen.
 */
#include "game/maze/view/MsgboxMazeOver.h"

#include "game/common/model/SoundMgr.h"
#include "game/common/view/ScreenMgr.h"
#include "gui/actions/ActionMgr.h"
#include "gui/animation/Sprite.h"

namespace qf {

bool MsgboxMazeOver::postAttachedFromXml() {
    m_sprites = {bind<Sprite>("m_Sprite"), bind<Sprite>("m_Sprite1")};
    m_mask = bind("w_mask");
    m_animatedWindows = {bind("m_zhuangshi"), bind("m_PictureMask"), m_mask,
                         bind("m_Picture1"),  bind("m_Picture"),     bind("m_PanelParticle")};
    return true;
}

void MsgboxMazeOver::onShow() {
    for (Sprite* sprite : m_sprites)
        sprite->start();
    // The mask is among the animated windows below, so its alpha is set before its own action can
    // run.
    m_mask->setAlpha(1);
    SoundMgr::getInstance()->playEffect("sound/effect/congratulations.mp3");
    for (IWindow* window : m_animatedWindows) {
        // Windows without an action id stay still.
        if (!window->getActionId().empty())
            ActionMgr::getInstance()->runWindowAction(window);
    }
}

void MsgboxMazeOver::onClose() {
    for (Sprite* sprite : m_sprites)
        sprite->stop();
    ScreenMgr::getInstance()->popScreen();
}

} // namespace qf
