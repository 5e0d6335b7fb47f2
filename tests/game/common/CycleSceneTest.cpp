/*
 * Checks that a row of blocks repeats without end as the camera moves along it, in either
 * direction.
 */
#include "game/common/view/CycleScene.h"

#include "gui/core/IWindow.h"
#include "tests/support/Matchers.h"
#include "tests/support/StubbedUi.h"

namespace qf {
namespace {

TEST(CycleScene, BlocksGoRoundAsTheCameraPassesThem) {
    StubbedUi stubbed;
    IWindow row;
    for (const float x : {0.f, 100.f, 200.f}) {
        IWindow* block = row.createChild<IWindow>();
        block->setSize(100, 50, 0);
        block->setPosition(x, 0, 0);
    }
    const std::vector<IWindow*> blocks = row.getChildren();
    CycleScene scene(blocks, 150);

    // Three blocks of 100 make a lap of 300. At camera 250 block 0 is drawn at 300 - 250 = 50, on
    // lap 1, and has become the last child, after blocks 1 and 2 at -150 and -50.
    const struct {
        float camera;
        std::vector<float> drawnAt;
        int lapOfFirst;
    } cases[] = {
        {0, {0, 100, 200}, 0},   {250, {-150, -50, 50}, 1}, {290, {-90, 10, 110}, 1},
        {300, {0, 100, 200}, 1}, {-50, {-150, -50, 50}, 0},
    };
    for (const auto& test : cases) {
        scene.setCameraPos(test.camera);
        std::vector<float> drawnAt;
        for (const IWindow* block : row.getChildren())
            drawnAt.push_back(block->getPosition().x);
        EXPECT_EQ(drawnAt, test.drawnAt) << test.camera;
        EXPECT_EQ(scene.getCycleOfBlock(0), test.lapOfFirst) << test.camera;
    }
    // There is no block 3; such an index gives lap 0.
    EXPECT_EQ(scene.getCycleOfBlock(3), 0);
    // Going round reorders the row's children, and resetPos() brings back the order that was
    // copied before the scene existed.
    scene.resetPos();
    EXPECT_EQ(row.getChildren(), blocks);
}

} // namespace
} // namespace qf
