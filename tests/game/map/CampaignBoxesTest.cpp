#include "game/common/view/MsgboxMgr.h"
#include "game/map/view/MsgBoxMapRecommend.h"
#include "game/map/view/MsgBoxMission.h"
#include "game/map/view/ScreenMap.h"
#include "tests/gui/GuiTest.h"
#include "tests/support/LogGuard.h"

namespace qf {
namespace {

class CampaignBoxesTest : public GuiTest {};

// The campaign's boxes are its screen's: the end of the shared boxes leaves them be, and the screen's own end takes
// them. The world map reaches them through its screen, so without the screen it opens none.
TEST_F(CampaignBoxesTest, GoWithTheirScreenAndNotWithTheSharedBoxes) {
    // The game's own controls are not known to this test's reader: their places in the layouts stay plain.
    const ToleratedError unknown("can not find parser"), plain("SAFE_CAST Failed");
    EXPECT_EQ(ScreenMap::findBox<MsgBoxMission>(), nullptr);
    ScreenMap map;
    ASSERT_TRUE(map.initialize());
    ASSERT_NE(MsgBoxMission::findInstance(), nullptr);
    MsgboxMgr& boxes = *MsgboxMgr::getInstance();
    boxes.terminate();
    EXPECT_NE(MsgBoxMission::findInstance(), nullptr);
    EXPECT_NE(MsgBoxMapRecommend::findInstance(), nullptr);
    map.terminate();
    EXPECT_EQ(MsgBoxMission::findInstance(), nullptr);
    EXPECT_EQ(MsgBoxMapRecommend::findInstance(), nullptr);
    boxes.reopen();
}

} // namespace
} // namespace qf
