#include "base/AtomicFile.h"
#include "game/common/model/ModuleMgr.h"
#include "game/map/view/PanelWorld.h"
#include "tests/journeys/LoginJourney.h"

namespace qf {
namespace {

/// The threads of the socket and of the loaders at work at once: CI plays this under ThreadSanitizer.
class ReconnectJourney : public LoginJourney {};

TEST_F(ReconnectJourney, AMapDownloadOutlastsACutConnection) {
    const std::string route = "/android/en/maps/maps/map_002.jpg";
    const std::string picture =
        readWholeFile(sandbox().getOptions().contentFolder + "/downloads/maps/maps/map_002.jpg").value();
    const ToleratedError lost("receive message failed");
    ASSERT_TRUE(launch());

    web().stallOnce(route, picture.size() / 2);
    ASSERT_TRUE(ModuleMgr::getInstance()->openFunctionById(E_FUNCTION_ID::Campaign, "2020"));
    awaitScreen(ScreenId::Map);
    ASSERT_TRUE(await("MsgBoxCombatLoading"));
    wait(1);

    server().cut();
    ASSERT_TRUE(awaitQuestion("Reconnect?"));
    answer("m_BtnYes");
    driver().awaitThat("the reconnect", [&] { return !server().received<MsgClientReConnect>().empty(); });
    web().resume();
    awaitGone("MsgBoxCombatLoading");
    expect("MsgBoxMission", "Viper Dunes");
    expect("m_LblMapName", "The Cinder Wastes");
    EXPECT_EQ(PanelWorld::getInstance()->getCurMapId(), 2);
    EXPECT_THAT(server().received<MsgClientReConnect>(), testing::SizeIs(1));
}

} // namespace
} // namespace qf
