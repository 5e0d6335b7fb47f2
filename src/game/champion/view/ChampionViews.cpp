/*
 * Connects the tournament's data with the replay and line-up views. A fight record is turned into
 * one replay entry for each of its videos, handed to the common replay screen together with the
 * callback that requests a log. The line-up view is given to HandlerChampion as a hook, so the
 * handler can open it through a pointer.
 */
#include "game/champion/view/ChampionViews.h"

#include "game/champion/model/HandlerChampion.h"
#include "game/combat/model/HandlerCombat.h"
#include "game/combat/view/ScreenCommonVideo.h"
#include "game/common/view/ScreenMgr.h"
#include "game/deck/view/PanelCommonThreeDeckView.h"

namespace qf {

void showFightReplays(const WQXFightRecord& fight) {
    std::vector<PanelCommonVideo::Video> videos;
    for (const WQXVideoMeta& meta : fight.videos) {
        PanelCommonVideo::Video video;
        // Both players are repeated in every entry, in the record's order; only the video id and
        // the winner differ between the battles of one fight.
        video.players[0] = {.userId = fight.fighter1.playerId,
                            .heroId = fight.fighter1.heroId,
                            .name = fight.fighter1.name,
                            .level = fight.fighter1.level};
        video.players[1] = {.userId = fight.fighter2.playerId,
                            .heroId = fight.fighter2.heroId,
                            .name = fight.fighter2.name,
                            .level = fight.fighter2.level};
        video.videoId = meta.videoId;
        video.fightKey = fight.replayExtra;
        // This is the winner of the single battle, which need not be the winner of the whole
        // fight.
        video.winnerId = meta.winnerId;
        videos.push_back(std::move(video));
    }
    // The list is filled before the screen comes in, so that it enters with the fight's replays in place; without
    // the replay screen nothing is shown.
    ScreenMgr& screens = *ScreenMgr::getInstance();
    auto* screen = screens.getScreen<ScreenCommonVideo>();
    if (!screen)
        return;
    PanelCommonVideo& panel = screen->panel();
    // The callback captures nothing from the fight: it takes the id from the entry passed to it,
    // so it doesn't depend on the record after this function returns.
    panel.setupUi(std::move(videos), {&panel, [](const PanelCommonVideo::Video& video) {
                                          HandlerCombat::getInstance()->requestChampionFightLog(video.videoId);
                                      }});
    screens.pushScreen(ScreenId::CommonVideo, true, NULL_DYNAMIC_ATTR);
}

void connectChampionViews() {
    HandlerChampion::getInstance()->hooks.showLineUps = &PanelCommonThreeDeckView::showDefence;
}

} // namespace qf
