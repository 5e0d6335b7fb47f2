#include "app/lists/Lists.h"
#include "app/startup/AssetsLoadingATL.h"
#include "game/common/view/MsgboxMgr.h"
#include "game/common/view/PanelModal.h"
#include "tests/support/LogGuard.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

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

// The boxes of the campaign map and of the guild dungeon belong to their screens and are not listed, so the listed
// classes keep their places and the loading builds one box a frame for each of them only.
TEST(BoxLoading, TheRegistryListsTheSharedBoxesInTheirFixedPlaces) {
    MsgboxMgr& boxes = *MsgboxMgr::getInstance();
    boxes.initialize(addBoxes);
    std::vector<std::string> names;
    for (const auto& entry : boxes.getTemplates())
        names.emplace_back(entry->getName());
    EXPECT_EQ(boxes.getTemplateCount(), 182);
    const struct {
        const char* name;
        size_t index;
    } places[] = {{"MsgBoxCommon", 0},
                  {"MsgBoxCardRewardSimple", 34},
                  {"MsgBoxAccountChooseing", 35},
                  {"MsgBoxLegionRecruit", 68},
                  {"MsgBoxAgreement", 181}};
    for (const auto& [name, index] : places) {
        ASSERT_LT(index, names.size()) << name;
        EXPECT_EQ(names[index], name);
    }
    for (const char* heldByAScreen :
         {"MsgBoxMission", "MsgBoxStarAward", "MsgBoxAreaHide", "MsgBoxMapRecommend",
          "MsgBoxLegionCopyAllocationRecord", "MsgBoxLegionCopyHurtRank", "MsgBoxLegionCopyBooty",
          "MsgBoxLegionCopyMission", "MsgBoxLegionCopyBootyDetail", "MsgBoxLegionCopyDrop"})
        EXPECT_EQ(std::ranges::count(names, heldByAScreen), 0) << heldByAScreen;
    EXPECT_FALSE(boxes.initMsgBoxByIndex(182)) << "past the last";
    boxes.initialize([](MsgboxMgr&) {});
}

} // namespace
} // namespace qf
