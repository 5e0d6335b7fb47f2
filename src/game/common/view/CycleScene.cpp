/*
 * Shifts a row of blocks against the camera and moves blocks from its left end to its right until
 * the view is filled. Each setCameraPos starts afresh from the base positions, so no error builds
 * up and the camera may jump either way. getCycleOfBlock then tells which lap a block is showing.
 */
#include "game/common/view/CycleScene.h"

#include "gui/core/IWindow.h"

#include <cmath>

namespace qf {

CycleScene::CycleScene(const std::vector<IWindow*>& blocks, float viewWidth) : m_viewWidth(viewWidth) {
    for (IWindow* window : blocks) {
        m_blocks.push_back({window, window->getPosition()});
        m_totalWidth += window->getWidth();
    }
}

void CycleScene::Block::placeOnTop(const Vector3& position, int offset) {
    cycleOffset = offset;
    window->setPosition(position);
    IWindow* parent = window->getParent();
    // Adding the window again makes it the last child, so the order of the children stays that of
    // the row.
    parent->detachChild(window);
    parent->addChild(window);
}

bool CycleScene::isPlaced() const {
    return !m_blocks.empty() && m_blocks.front().window->getParent();
}

void CycleScene::setCameraPos(float position) {
    m_cameraPos = position;
    if (!isPlaced())
        return;
    const float withinLap = position - m_totalWidth * static_cast<float>(getBaseCycle());
    setPosByOffset(-withinLap);

    float rowEnd = m_totalWidth - withinLap;
    const IWindow* last = m_blocks.back().window;
    for (Block& block : m_blocks) {
        // Three blocks of 100 in a view of 250 with the camera at 420: the lap is 1, the blocks
        // start at -120, -20 and 80, and the row ends at 180. The first block goes to 180, the row
        // now ends at 280, and the loop stops.
        if (rowEnd >= m_viewWidth)
            break;
        const float step = last->getWidth() + m_gap;
        block.placeOnTop({last->getPosition().x + step, block.basePosition.y, block.basePosition.z}, 1);
        rowEnd += step;
        last = block.window;
    }
}

void CycleScene::resetPos() {
    m_cameraPos = 0;
    setPosByOffset(0);
}

void CycleScene::setPosByOffset(float offset) {
    if (!isPlaced())
        return;
    for (Block& block : m_blocks)
        block.placeOnTop(block.basePosition + Vector3{offset, 0, 0}, 0);
}

int CycleScene::getBaseCycle() const {
    // Rounding down keeps the place within the lap positive for a camera left of the start: at -50
    // with a width of 300, the lap is -1 and the place 250.
    return m_totalWidth > 0 ? static_cast<int>(std::floor(m_cameraPos / m_totalWidth)) : 0;
}

int CycleScene::getCycleOffset(int index) const {
    return hasBlock(index) ? m_blocks[index].cycleOffset : 0;
}

int CycleScene::getCycleOfBlock(int index) const {
    return hasBlock(index) ? getBaseCycle() + getCycleOffset(index) : 0;
}

} // namespace qf
