#pragma once

#include "game/maze/model/MazeRecords.h"
#include "gui/controls/Picture.h"

namespace qf {

class Sprite;

/// One cell of the board.
class MazeBlock final : public Picture {
public:
    QF_RTTI(MazeBlock, Picture);

    bool postAttachedFromXml() override;
    int32_t getBlockIndex() const { return m_blockIndex; }
    void setCellType(E_MAZE_CELL_TYPE type);

private:
    int32_t m_blockIndex = 0;
    Sprite* m_randomSprite = nullptr;
};

/// Gives a sprite the animation of that name. False if there is none.
bool loadMazeSprite(Sprite& sprite, std::string_view name);

} // namespace qf
