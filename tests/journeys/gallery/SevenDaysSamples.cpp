#include "game/activity/model/HandlerActivity.h"
#include "game/common/model/ScreenId.h"
#include "sandbox/server/answers/SevenDays.h"
#include "tests/journeys/gallery/Gallery.h"

namespace qf {
namespace {

/// The screen in the event's task period, whatever an earlier sample left.
void openSevenDays(JourneyTest& game) {
    placeSevenDaysInTaskPeriod(game.sandbox());
    // An earlier sample may have left the game in the reward period, whose tab the screen would open on: the game
    // hears of the tasks before the screen opens.
    HandlerActivity::getInstance()->requestSevenDayInfo();
    game.wait(0.5f);
    game.open(ScreenId::SevenDay);
    game.await("m_List/PanelSevenDayTaskItem");
    game.wait(1);
    if (game.isShown("MsgBoxSevenDayFree/m_BtnClose"))
        game.tap("MsgBoxSevenDayFree/m_BtnClose");
}

void openBox(JourneyTest& game, std::string_view button, std::string_view ready) {
    openSevenDays(game);
    game.tap(button);
    game.await(ready);
    game.wait(0.5f);
}

/// The screen once the tasks are over and the free day is named.
void openRewardPeriod(JourneyTest& game) {
    placeSevenDaysInRewardPeriod(game.sandbox());
    game.open(ScreenId::SevenDay);
    game.await("m_BtnCurrDay");
    game.wait(0.5f);
}

} // namespace

void addSevenDaysSamples(Gallery& gallery) {
    gallery.add("ScreenSevenDay", openSevenDays);
    gallery.add("ScreenSevenDay.past_day", [](JourneyTest& game) {
        openSevenDays(game);
        game.tap("m_TabBar/TabButton[0]");
        game.wait(0.5f);
    });
    gallery.add("ScreenSevenDay.reward_period", [](JourneyTest& game) {
        openRewardPeriod(game);
        if (game.isShown("MsgBoxSevenDayFree/m_BtnClose"))
            game.tap("MsgBoxSevenDayFree/m_BtnClose");
        game.wait(0.5f);
    });
    gallery.add("MsgBoxSevenDayFree", [](JourneyTest& game) {
        openRewardPeriod(game);
        if (!game.isShown("MsgBoxSevenDayFree/m_BtnClaim"))
            game.tap("m_BtnCurrDay");
        game.await("MsgBoxSevenDayFree/m_BtnClaim");
        game.wait(0.5f);
    });
    gallery.add("MsgBoxSevenDaySearch", [](JourneyTest& game) {
        openBox(game, "m_PanelRight/m_BtnScoreSearch", "MsgBoxSevenDaySearch/m_BtnBuyOne");
    });
    gallery.add("MsgBoxSevenDayScoreExchange", [](JourneyTest& game) {
        openBox(game, "m_PanelRight/m_BtnScoreExchange", "MsgBoxSevenDayScoreExchange/m_BtnOk");
    });
    gallery.add("MsgBoxSevenDayChipTrader", [](JourneyTest& game) {
        openBox(game, "m_PanelRight/m_BtnTrader", "MsgBoxSevenDayChipTrader/m_BtnOk");
    });
}

} // namespace qf
