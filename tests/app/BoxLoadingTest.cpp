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

} // namespace
} // namespace qf
