#include "app/startup/AssetsLoadingATL.h"
#include "game/common/view/MsgboxMgr.h"
#include "game/common/view/PanelModal.h"
#include "tests/support/LogGuard.h"

#include <gtest/gtest.h>

#include <memory>

namespace qf {
namespace {

/// A box class whose creation answers as `kBuilds` says, counting the builds.
template <int kIndex, bool kBuilds = true>
struct CountedBox final : PanelModal {
    QF_RTTI(CountedBox, PanelModal);
    static bool initialize() {
        if (!instance)
            instance = std::make_unique<CountedBox>();
        return kBuilds;
    }
    static void terminate() { instance.reset(); }
    static CountedBox* findInstance() { return instance.get(); }
    void onGameReset() {}

    static inline std::unique_ptr<CountedBox> instance;
};

using FirstBox = CountedBox<0>;
using FailingBox = CountedBox<1, false>;
using LaterBox = CountedBox<2>;

TEST(BoxLoading, ABoxThatFailsToBuildEndsTheBuildingAndTheLoadingGoesOn) {
    MsgboxMgr& boxes = *MsgboxMgr::getInstance();
    boxes.initialize([](MsgboxMgr& listed) {
        listed.add<FirstBox>();
        listed.add<FailingBox>();
        listed.add<LaterBox>();
    });
    AssetsLoadingATL building(LoadingStatus::BuildBoxes);
    const ExpectedError failed("initialize message box error 1, initialize failed");
    building.begin();
    for (int frame = 0; frame < 5 && !building.isEnded(); ++frame)
        building.update(0);
    EXPECT_TRUE(building.isEnded()) << "the loading goes on";
    EXPECT_NE(FirstBox::findInstance(), nullptr);
    EXPECT_NE(FailingBox::findInstance(), nullptr);
    EXPECT_EQ(LaterBox::findInstance(), nullptr) << "the boxes after the failing one are not built";

    boxes.terminate();
    boxes.reopen();
}

// Updates a step until it ends, giving up after `limit`; answers how many updates it took.
int framesUntilEnded(TimeLine& step, int limit) {
    step.begin();
    int frames = 0;
    while (!step.isEnded() && frames < limit) {
        step.update(0);
        ++frames;
    }
    return frames;
}

// The screens are built one id a frame from the first to the last, whether or not the edition has a screen for the
// id; the manager logs each it cannot find.
TEST(BoxLoading, TheScreensAreBuiltOneIdAFrameThroughTheLastId) {
    constexpr int kLastScreenId = 95;
    const ExpectedError missing("caster failed");
    AssetsLoadingATL building(LoadingStatus::BuildScreens);
    EXPECT_EQ(framesUntilEnded(building, 2 * kLastScreenId), kLastScreenId);
    EXPECT_EQ(missing.count(), kLastScreenId);
}

} // namespace
} // namespace qf
