#include "base/TimeUtil.h"
#include "game/activity/model/HandlerActivity.h"
#include "game/activity/model/HandlerGiftCoupon.h"
#include "game/activity/view/MsgBoxGambleShop.h"
#include "game/activity/view/MsgBoxGiftRankList.h"
#include "game/activity/view/ScreenActivity.h"
#include "protocol/messages/GambleBoard.h"
#include "sandbox/server/Sandbox.h"
#include "sandbox/server/Session.h"
#include "tests/journeys/gallery/Gallery.h"

namespace qf {
namespace {

void openBoard(JourneyTest& game) {
    showHubTab(game, ActivityHubRules::TAB_ID::TAB_GAMBLE, "m_PanelGamble/m_BtnGamble11");
}

/// The platinum board, with a third of its cells taken.
void openPlatinumBoard(JourneyTest& game) {
    game.sandbox().messages().replace([](Session& session, const MsgQueryGambleStateReq&) {
        MsgQueryGambleStateResult state;
        state.luckyMax = 100;
        state.luckyStep = 10;
        state.spinPrice = 100;
        state.platinumResetCost = 2000;
        state.grandPrizeCardTypeId = 2;
        state.grandPrizeTipValue = 3;
        for (size_t cell = 0; cell < state.prizes.size(); ++cell)
            state.prizes[cell] = {static_cast<int32_t>(cell % 2 == 0 ? EGamebleReward::Gold : EGamebleReward::Cash),
                                  static_cast<int32_t>(100 * (cell + 1))};
        const int64_t now = TimeUtil::getNowTimeStamp();
        state.platinumStartTime = now - 60;
        state.platinumEndTime = now + 5 * 3600;
        state.boardMode = static_cast<int32_t>(GambleBoardMode::Platinum);
        state.platinumTakenMask = 0b100100100100;
        session.send(state);
    });
    HandlerActivity::getInstance()->requestGambleInfo();
    openBoard(game);
}

void openGiftRankings(JourneyTest& game, int ranking) {
    HandlerGiftCoupon::requestGiftMainInfo();
    for (int index = 0; index < 3; ++index)
        HandlerGiftCoupon::requestGiftRankCfg(index);
    HandlerGiftCoupon::getInstance()->selectedRankIndex = ranking;
    game.wait(0.5f);
    showBox<MsgBoxGiftRankList>(game, "MsgBoxGiftRankList/PanelGiftRankItem[1]", 1.5f);
}

} // namespace

void addGambleSamples(Gallery& gallery) {
    gallery.add("MsgBoxGiftRankList", [](JourneyTest& game) { openGiftRankings(game, 0); });
    gallery.add("MsgBoxGiftRankList.other", [](JourneyTest& game) { openGiftRankings(game, 1); });
    gallery.add("MsgboxMulReward", [](JourneyTest& game) {
        openBoard(game);
        game.tap("m_PanelGamble/m_BtnPreView");
        settle(game, "MsgboxMulReward/MulRewardInfo[2]", 0.5f);
    });
    gallery.add("MsgboxRewardLog", [](JourneyTest& game) {
        openBoard(game);
        HandlerActivity::getInstance()->requestBigWinnerList();
        settle(game, "MsgboxRewardLog/PlayRewardlog[4]", 0.5f);
    });
    gallery.add("ScreenActivity.gamble", openBoard);
    gallery.add("ScreenActivity.gamble_platinum", openPlatinumBoard);
    gallery.add("MsgBoxGambleShop", [](JourneyTest& game) {
        openBoard(game);
        showBox<MsgBoxGambleShop>(game, "MsgBoxGambleShop/PanelGambleShopItem[3]", 0.5f);
    });
}

} // namespace qf
