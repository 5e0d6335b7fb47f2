/*
 * Checks how game files are fetched in the background: in what order, on which connection, and
 * what follows when a list is damaged or a download fails. The fixture supplies the level index
 * and the lists from memory, gives the web a fixed answer, and decides by a hook which level is
 * open. Downloads advance as play() steps the frames and the root timeline; it returns the names
 * asked for meanwhile. The manager and the timeline are shared, so the destructor clears both.
 */
#include "game/common/model/GameResMgr.h"

#include "base/StringBuilder.h"
#include "base/XmlUtil.h"
#include "game/common/model/FunctionLockConfig.h"
#include "game/map/model/HandlerMap.h"
#include "gamedef/GameDefs.pb.h"
#include "tests/support/LoaderRig.h"
#include "tests/support/LogGuard.h"
#include "tests/support/Matchers.h"
#include "tests/support/MemoryFiles.h"
#include "timeline/RootTimeLine.h"

#include <google/protobuf/text_format.h>
#include <tinyxml.h>

namespace qf {
namespace {

using namespace testing;

/// Each level's one card is numbered after the level, as in 112 for map 1, area 1, level 2.
constexpr char kIndex[] = R"(
    item { MapId: 3 AreaId: 1 Star: 2 UnlockMap: 0 UnlockArea: 0 HeroID: 0 Cards: 312 }
    item { MapId: 1 AreaId: 1 Star: 1 UnlockMap: 2 UnlockArea: 2 HeroID: 7 Cards: 111
           EquipSkills: [0, 5, -1] EquipAttrs { iValue: 0.7 } EquipAttrs { iValue: 2.9 } }
    item { MapId: 1 AreaId: 1 Star: 2 UnlockMap: 0 UnlockArea: 0 HeroID: 0 Cards: 112 }
    item { MapId: 1 AreaId: 2 Star: 1 UnlockMap: 0 UnlockArea: 0 HeroID: 0 Cards: 121 }
    item { MapId: 2 AreaId: 1 Star: 1 UnlockMap: 0 UnlockArea: 0 HeroID: 0 Cards: 211 })";

class GameResMgrTest : public Test, public LoaderRig {
protected:
    GameResMgrTest() {
        GameDef::MapLoadIndexTable table;
        // Written as text to be readable, then serialised, because the manager reads the index as
        // binary protobuf.
        EXPECT_TRUE(google::protobuf::TextFormat::ParseFromString(kIndex, &table));
        content.add("configs/MapLoadingIndex.proto", table.SerializeAsString());
        web.replace("/android/*", WebResponse{"picture"});
        CampaignHooks& hooks = resources.getCampaignHooks();
        // Only the first level can be open, and a test closes it by clearing hasBegun.
        hooks.isLevelUnlocked = [this](int mapId, int areaId, int star) {
            return hasBegun && mapId == 1 && areaId == 1 && star == 1;
        };
        // One made-up file for each id, so a requested name tells which level wanted it: card211
        // belongs to map 2, area 1, level 1.
        hooks.collectFilesByCardDefId = [](FileSet& needed, int id) { needed.insert(formatText("card#0", id)); };
        hooks.collectFilesByHeroDefId = [](FileSet& needed, int id) { needed.insert(formatText("hero#0", id)); };
        resources.initRemotePackage(XmlRow());
        root.begin();
    }

    ~GameResMgrTest() override {
        // Whatever still runs on the root goes first, before the hooks and tables it may use are
        // emptied.
        root.removeAllSubTimeLines();
        resources.getCampaignHooks() = {};
        resources.terminate();
    }

    /// The files that were asked for meanwhile.
    std::vector<std::string> play(int seconds) {
        // Forgets earlier requests, so that each call returns only its own.
        web.forgetRequests();
        // Twenty frames of 0.05 seconds make one second: play(6) runs 120 frames.
        for (int frame = 0; frame < seconds * 20; ++frame) {
            runFrame();
            root.update(0.05f);
        }
        sandbox.settle();
        std::vector<std::string> names = askedPaths();
        for (std::string& name : names)
            name = StringUtil::getFileNameWithExt(name);
        return names;
    }

    // "packed" is in the local package and also in the list for map 1, area 1. It is missing from
    // the expected requests below, since a file that is already there is not fetched.
    MemoryFiles content{{"local_package.xml", R"(<p><f path="packed"/></p>)"}, {"configs/GameResDownload.xml", R"(<r>
                            <map map_id="1" area_id="1"><file>map11</file><file>packed</file></map>
                            <map map_id="2" area_id="1"><file>map21</file></map></r>)"}};
    GameResMgr& resources = *GameResMgr::getInstance();
    RootTimeLine& root = *RootTimeLine::getInstance();
    bool hasBegun = true;
};

TEST_F(GameResMgrTest, ReadsTheOpponentsAndStopsAtTheFirstBadFile) {
    const ExpectedError damaged("parse xmlfile local_package.xml failed");
    content.add("local_package.xml", "<p");
    EXPECT_FALSE(resources.initialize());
    // Reading stopped at the package list. The level index was read before that, so the points
    // below are found although initialize() returned false.
    EXPECT_EQ(content.readCount("configs/GameResDownload.xml"), 0);

    const MAP_POINT_tag* point = resources.getMapPoint(1, 1, 1);
    ASSERT_NE(point, nullptr);
    // Skill ids of 0 and below are dropped. Attributes are keyed by position and cut to whole
    // numbers: 0.7 at position 0 becomes 0 and is left out, 2.9 at position 1 becomes 2.
    EXPECT_THAT(point->equipSkills, ElementsAre(5));
    EXPECT_THAT(point->equipAttributes, ElementsAre(Pair(1, 2)));
    EXPECT_EQ(resources.getMapPoint(1, 1, 3), nullptr);

    content.add("strategy.xml", R"(<r><CombatCommonRes><res fileId="a"/><res/></CombatCommonRes></r>)");
    EXPECT_TRUE(resources.readDownloadStrategyConfig("strategy.xml"));
    FileSet common;
    resources.collectCombatCommonRes(common);
    // The second res has no fileId and adds no file.
    EXPECT_THAT(common, ElementsAre("a"));

    // A damaged index stops the manager before its lists, and leaves it without levels.
    resources.terminate();
    content.add("configs/MapLoadingIndex.proto", "\x0a\x09\x08");
    const ExpectedError index("parse file configs/MapLoadingIndex.proto failed");
    // The list was already read once above, so the count is compared with its value just before
    // the call.
    const int packageReads = content.readCount("local_package.xml");
    EXPECT_FALSE(resources.initialize());
    EXPECT_EQ(content.readCount("local_package.xml"), packageReads);
    EXPECT_EQ(resources.getMapPoint(1, 1, 1), nullptr);
}

TEST_F(GameResMgrTest, FetchesWhatIsNearestFirstAndSparesAMeteredConnection) {
    ASSERT_TRUE(resources.initialize());
    networkType = NetworkType::Unknown;
    hasBegun = false;
    resources.beginBackgroundDownloading();
    // A second call must not start a second download; otherwise names would turn up twice below.
    resources.beginBackgroundDownloading();
    EXPECT_THAT(play(6), IsEmpty());

    hasBegun = true;
    resources.onMapUpdate();
    // The open level comes first: its listed file, its card, its hero. It has UnlockMap 2 and
    // UnlockArea 2, and next come map 2's first level and then the first level of area 2.
    EXPECT_THAT(play(60), ElementsAre("map11", "card111", "hero7", "map21", "card211", "card121"));

    // card112 and card312 did not come in 60 seconds on the Unknown connection. They need Wifi,
    // and even there the pause holds them back until the resume.
    networkType = NetworkType::Wifi;
    resources.pauseBackgroupdDownloading();
    EXPECT_THAT(play(10), IsEmpty());
    resources.resumeBackgroundDownloading();
    EXPECT_THAT(play(30), ElementsAre("card112", "card312"));
    // With nothing left to fetch, the download has taken itself off the root.
    EXPECT_EQ(root.numSubTimeLines(), 0);
}

TEST_F(GameResMgrTest, FollowsTheCampaignOnlyAfterReadingAllItsFiles) {
    HandlerMap& campaign = *HandlerMap::getInstance();
    // Kept because campaign.initialize() may set hooks of its own. The fixture's rule goes back
    // right after that call, the lock's hooks at the end of the test.
    const auto isLevelUnlocked = resources.getCampaignHooks().isLevelUnlocked;
    FunctionLockConfig::Hooks& locks = FunctionLockConfig::getInstance()->hooks;
    const FunctionLockConfig::Hooks lockHooks = locks;
    campaign.initialize();
    resources.getCampaignHooks().isLevelUnlocked = isLevelUnlocked;
    networkType = NetworkType::Unknown;
    for (const bool isRead : {true, false}) {
        std::optional<ExpectedError> damaged;
        if (!isRead) {
            damaged.emplace("parse xmlfile local_package.xml failed");
            content.add("local_package.xml", "<p");
        }
        resources.terminate();
        resources.initRemotePackage(XmlRow());
        EXPECT_EQ(resources.initialize(), isRead);
        hasBegun = false;
        resources.beginBackgroundDownloading();
        EXPECT_THAT(play(6), IsEmpty()) << isRead;

        // The levels are open now, which only the campaign's news of them tells.
        hasBegun = true;
        campaign.dispatchEvent(HandlerMapEvent::ADD_NEW_MAP);
        // Requests follow only in the pass that read everything. A manager whose initialize()
        // failed does not react to the campaign's event.
        EXPECT_EQ(play(6).empty(), !isRead) << isRead;
        // Otherwise the first pass's download would run on into the second.
        root.removeAllSubTimeLines();
    }
    campaign.terminate();
    locks = lockHooks;
}

TEST_F(GameResMgrTest, TriesAFailedFileAgainAfterAPause) {
    const ExpectedError failed("curl downloading failed");
    ASSERT_TRUE(resources.initialize());
    web.cutOnce("/android/en/card111", 1);
    resources.beginBackgroundDownloading();
    // The failed file is neither asked for again at once nor passed over: the first 4 seconds end
    // at card111, and its second request falls in the next 4.
    EXPECT_THAT(play(4), ElementsAre("map11", "card111"));
    EXPECT_THAT(play(4), ElementsAre("card111"));
}

TEST_F(GameResMgrTest, SetsAsideAFileThatTheListRefusesAndGoesOn) {
    const ExpectedError refused("curl downloading failed");
    TiXmlDocument document;
    // The web answers with the text "picture", which does not have this md5, so card111 arrives
    // and is refused. The document owns the parsed nodes and has to outlive their use.
    resources.initRemotePackage(XmlRow(XmlUtil::parse(
        document, R"(<r><p name="cards"><f path="card111" md5="0123456789abcdef0123456789abcdef"/></p></r>)", "list")));
    ASSERT_TRUE(resources.initialize());
    resources.beginBackgroundDownloading();
    EXPECT_THAT(play(60),
                ElementsAre("map11", "card111", "hero7", "map21", "card211", "card121", "card112", "card312"));
    // Set aside does not mean done: the file still counts as out of date although the download has
    // ended.
    EXPECT_FALSE(files.isFileUptoDate("card111"));
    EXPECT_EQ(root.numSubTimeLines(), 0);
}

} // namespace
} // namespace qf
