/*
 * Builds the maze screen from its main panel and three more, and switches between them.
 * initialize() creates the three from their layout files, and showPanel() uses their pointers
 * unchecked, so it may run only after they exist.
 */
#include "game/maze/view/ScreenMaze.h"

#include "game/common/view/ScreenMgr.h"
#include "game/maze/view/PanelMazeDice.h"
#include "game/maze/view/PanelMazePvP.h"
#include "game/maze/view/PanelMazeSelectBox.h"
#include "gui/core/CoordinateUtil.h"
#include "gui/layout/UiParser.h"

namespace qf {

ScreenMaze& ScreenMaze::get() {
    return *ScreenMgr::getInstance()->getScreen<ScreenMaze>();
}

template <class T>
bool ScreenMaze::addPanel(T*& panel) {
    panel = createChild<T>();
    const bool isAttached = UiParser::getInstance()->attachFromFile(T::kLayout, panel);
    CoordinateUtil::centerWindow(panel);
    return isAttached;
}

bool ScreenMaze::initialize() {
    if (!PanelScreen::initialize() || !addPanel(m_chestChoice) || !addPanel(m_rivalPanel) || !addPanel(m_diceChoice))
        return false;
    showPanel(PanelId::Main);
    return true;
}

void ScreenMaze::showPanel(PanelId id) {
    // None counts as "not Rival" here, so it leaves the main panel visible, just as Main does.
    panel().setVisible(id != PanelId::Rival);
    m_chestChoice->setVisible(id == PanelId::Chest);
    m_rivalPanel->setVisible(id == PanelId::Rival);
    m_diceChoice->setVisible(id == PanelId::Dice);
}

} // namespace qf
