#pragma once

#include "base/math/Vector3.h"

#include <vector>

namespace qf {

class IWindow;

/// Makes a row of windows seem to repeat for ever: as the camera moves on, those behind it go round to the front.
/// The blocks are the only children of their parent, and must outlive the scene.
class CycleScene {
public:
    CycleScene(const std::vector<IWindow*>& blocks, float viewWidth);

    void setCameraPos(float position);
    float getCameraPos() const { return m_cameraPos; }
    void resetPos();
    /// Puts every block that far to the right of where it first stood.
    void setPosByOffset(float offset);
    /// Between a block that has gone round and the one that it follows.
    void setGapX(float gap) { m_gap = gap; }
    float getTotalBlockWidth() const { return m_totalWidth; }

    /// The camera's lap.
    int getBaseCycle() const;
    /// How many laps the block is ahead of the camera, and which lap that makes. Both are 0 for no such block.
    int getCycleOffset(int index) const;
    int getCycleOfBlock(int index) const;

private:
    struct Block {
        IWindow* window;
        Vector3 basePosition;
        int cycleOffset = 0;

        void placeOnTop(const Vector3& position, int offset);
    };

    bool isPlaced() const;
    bool hasBlock(int index) const { return index >= 0 && index < std::ssize(m_blocks); }

    std::vector<Block> m_blocks;
    float m_totalWidth = 0;
    float m_viewWidth;
    float m_cameraPos = 0;
    float m_gap = 0;
};

} // namespace qf
