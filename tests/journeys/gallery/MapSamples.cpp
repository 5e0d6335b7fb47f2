/*
 * Registers the campaign map and the boxes reached from it with the gallery. Nearly every entry is
 * a map id and a list of taps, which onMap turns into an opener.
 */
#include "game/map/view/ScreenMap.h"
#include "protocol/messages/Campaign.h"
#include "sandbox/server/Sandbox.h"
#include "tests/journeys/gallery/Gallery.h"

namespace qf {
namespace {

/// Shows a map, and taps its way from there.
Gallery::Opener onMap(int32_t mapId, std::vector<std::string> taps = {}) {
    return [=](JourneyTest& game) {
        ScreenMap::open(mapId);
        game.awaitScreen(ScreenId::Map);
        // The loading box must be gone before the first tap, or it could still lie over the map.
        game.awaitGone("MsgBoxCombatLoading");
        game.wait(2);
        // Taps in order with a pause after each, because a later path may lie in a box that an
        // earlier tap opened: point_3 first, then m_BtnGuide.
        for (const std::string& path : taps) {
            game.tap(path);
            game.wait(0.5f);
        }
    };
}

} // namespace

void addMapSamples(Gallery& gallery) {
    gallery.add("ScreenMap", onMap(1));
    gallery.add("ScreenMap.second", onMap(2, {"m_BtnToggleMenu"}));
    gallery.add("MsgBoxMission", onMap(1, {"MapPage[0]/point_3"}));
    gallery.add("MsgBoxMission.passed", onMap(1, {"MapPage[0]/point_1"}));
    gallery.add("MsgBoxMission.later", onMap(1, {"MapPage[0]/point_5", "m_BtnTab2"}));
    gallery.add("MsgBoxMission.preview", onMap(1, {"MapPage[0]/point_6", "m_BtnHero1"}));
    gallery.add("MsgBoxFightLogWnd", onMap(1, {"MapPage[0]/point_3", "m_BtnGuide"}));
    gallery.add("MsgBoxFightLogWnd.empty", [](JourneyTest& game) {
        // Must be set before the map opens and the guide is tapped. The answer repeats the level
        // key of the request and carries no fights.
        game.sandbox().messages().once([](Session& session, const MsgReqFightLogInfo& request) {
            MsgFightlogInfos none;
            none.key = request.levelKey;
            session.send(none);
        });
        onMap(1, {"MapPage[0]/point_3", "m_BtnGuide"})(game);
    });
    gallery.add("MsgBoxStarAward", onMap(1, {"m_PicBonus1"}));
    gallery.add("MsgBoxStarAward.claimed", onMap(1, {"m_PicBonus0"}));
    gallery.add("MsgBoxMapRecommend", onMap(1, {"m_BtnHelp"}));
    gallery.add("MsgBoxAreaHide", onMap(2, {"MapPage[1]/point_7"}));
}

} // namespace qf
