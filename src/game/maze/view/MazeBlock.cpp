/*
 * Shows one cell of the maze board. The index comes from the XML attributes once the cell is
 * attached, and setCellType() can then be called as often as the cell changes, each time swapping
 * the picture. A random cell also carries an animated child sprite.
 */
#include "game/maze/view/MazeBlock.h"

#include "gui/animation/Sprite.h"
#include "gui/animation/SpriteMgr.h"
#include "loader/TextureProviderMgr.h"

namespace qf {

namespace {

constexpr Vector3 kRandomSpritePosition{2, -58, 0};

std::string_view pictureOf(E_MAZE_CELL_TYPE type) {
    using enum E_MAZE_CELL_TYPE;
    switch (type) {
    case Chest1: return "icon_maze_chest1";
    case Chest2: return "icon_maze_chest2";
    case Chest3: return "icon_maze_chest3";
    case Chest4: return "icon_maze_chest4";
    case Monster: return "icon_maze_monster";
    case Random: return "icon_maze_random";
    case Boss: return "icon_maze_boss";
    // None and Empty have no icon of their own and end up here.
    default: return "null";
    }
}

} // namespace

bool loadMazeSprite(Sprite& sprite, std::string_view name) {
    const std::string file = SpriteMgr::getInstance()->getSpritePath(name);
    return sprite.setSpriteData(file, TextureProviderMgr::getTextureProviderBySpriteDataFile(file, "sprite_texture"));
}

bool MazeBlock::postAttachedFromXml() {
    m_blockIndex = getAttributes().getInt("block_index", 0);
    setWindowState(WINDOW_STATE_AUTO_SIZE, false);
    setTouchable(false);
    return true;
}

void MazeBlock::setCellType(E_MAZE_CELL_TYPE type) {
    // The old sprite goes first, so that setting Random twice in a row leaves one child and not
    // two.
    if (m_randomSprite)
        removeChild(std::exchange(m_randomSprite, nullptr));
    setPieceInfo(pictureOf(type));
    if (type != E_MAZE_CELL_TYPE::Random)
        return;
    m_randomSprite = createChild<Sprite>();
    m_randomSprite->setPosition(kRandomSpritePosition);
    m_randomSprite->setTouchable(false);
    // If loading fails, the child stays without running, and the next setCellType() removes it.
    if (loadMazeSprite(*m_randomSprite, "random"))
        m_randomSprite->start(Sprite::kForever);
}

} // namespace qf
