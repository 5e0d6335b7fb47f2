/*
 * Fills the gallery with the gamble tab of the activity hub, boxes that belong to it, and the gift
 * rankings. Each entry pairs a name with a callback that gets the running game and drives it to
 * the picture. The platinum boards go through the sandbox: the handler for MsgQueryGambleStateReq
 * is replaced, the client asks for the state, and then the tab opens on that answer.
 */
#include "base/TimeUtil.h"
#include "base/Translate.h"
#include "game/activity/model/GamebleConfig.h"
#include "game/activity/model/HandlerActivity.h"
#include "game/activity/model/HandlerGiftCoupon.h"
#include "game/activity/view/MsgBoxGambleShop.h"
#include "game/activity/view/MsgBoxGiftRankList.h"
#include "game/activity/view/MsgboxMulReward.h"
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

/// Gold and cash in turn, of growing amounts.
GambleBoardPrizes goldAndCash() {
    GambleBoardPrizes prizes{};
    // Even cells hold gold and odd ones cash, 100 times the cell's number counted from one: cell 0
    // gets 100 gold, cell 1 gets 200 cash, cell 2 gets 300 gold.
    for (size_t cell = 0; cell < prizes.size(); ++cell)
        prizes[cell] = {static_cast<int32_t>(cell % 2 == 0 ? EGamebleReward::Gold : EGamebleReward::Cash),
                        static_cast<int32_t>(100 * (cell + 1))};
    return prizes;
}

/// Every kind of face that a cell shows, each of them twice.
GambleBoardPrizes everyFace() {
    constexpr int32_t kDefinition = 101;
    using enum EGamebleReward;
    const std::array kinds{Card, Gem, HeroPiece, CardPiece, Hero, GemChip};
    GambleBoardPrizes prizes{};
    for (size_t cell = 0; cell < prizes.size(); ++cell) {
        // The remainder starts the list of six over: cell 7 gives 7 % 6 = 1, a Gem again. Cells n
        // and n + 6 show the same face, so a mask of the low six bits takes one of each pair.
        const EGamebleReward kind = kinds[cell % kinds.size()];
        prizes[cell] = {static_cast<int32_t>(kind), kind == GemChip ? 20 : kDefinition};
    }
    return prizes;
}

/// The platinum board with these prizes, the cells of the mask taken.
void openPlatinumBoard(JourneyTest& game, const GambleBoardPrizes& prizes, int32_t takenMask) {
    // The handler runs when a request arrives, so it keeps its own copies; prizes may refer to a
    // temporary of the caller.
    game.sandbox().messages().replace([prizes, takenMask](Session& session, const MsgQueryGambleStateReq&) {
        MsgQueryGambleStateResult state;
        state.luckyMax = 100;
        state.luckyStep = 10;
        state.spinPrice = 100;
        state.platinumResetCost = 2000;
        state.grandPrizeCardTypeId = 2;
        state.grandPrizeTipValue = 3;
        state.prizes = prizes;
        // Read at each answer, not at registration, so the board began 60 seconds ago and has
        // 18000 left however late the request comes.
        const int64_t now = TimeUtil::getNowTimeStamp();
        state.platinumStartTime = now - 60;
        state.platinumEndTime = now + 5 * 3600;
        state.boardMode = static_cast<int32_t>(GambleBoardMode::Platinum);
        // The mask 0b100100100100 sets bits 2, 5, 8 and 11, four of twelve; 0b000000111111 sets
        // the low six.
        state.platinumTakenMask = takenMask;
        session.send(state);
    });
    // The replacement has to be in place before this request, which it answers.
    HandlerActivity::getInstance()->requestGambleInfo();
    openBoard(game);
}

// The ranking has to be 0, 1 or 2, the lists requested here.
void openGiftRankings(JourneyTest& game, int ranking) {
    HandlerGiftCoupon::requestGiftMainInfo();
    for (int index = 0; index < 3; ++index)
        HandlerGiftCoupon::requestGiftRankCfg(index);
    // Chosen before the box is shown; the half second gives the answers time to arrive.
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
    // The gift for the time online, as the lobby's entry shows it while its countdown runs.
    gallery.add("MsgboxMulReward.online", [](JourneyTest& game) {
        // No tab is opened for this one: the contents come from the client's config and online
        // level, and are set before the box shows.
        MsgboxMulReward& preview = *MsgboxMulReward::getInstance();
        preview.setupUi(GamebleConfig::getInstance()->getOnlineAwardCurrPreview(
                            HandlerActivity::getInstance()->getOnLineCurrLevel()),
                        tr("ONLINE_ARARD_PRE_TITEL"));
        preview.showModal();
        game.wait(0.5f);
    });
    gallery.add("MsgboxRewardLog", [](JourneyTest& game) {
        openBoard(game);
        // The list is requested directly instead of through a tap, and the entry then settles on
        // the fifth row, index 4.
        HandlerActivity::getInstance()->requestBigWinnerList();
        settle(game, "MsgboxRewardLog/PlayRewardlog[4]", 0.5f);
    });
    gallery.add("ScreenActivity.gamble", openBoard);
    // A third of the cells taken.
    gallery.add("ScreenActivity.gamble_platinum",
                [](JourneyTest& game) { openPlatinumBoard(game, goldAndCash(), 0b100100100100); });
    // Each face taken once, and once not.
    gallery.add("ScreenActivity.gamble_platinum_faces",
                [](JourneyTest& game) { openPlatinumBoard(game, everyFace(), 0b000000111111); });
    gallery.add("MsgBoxGambleShop", [](JourneyTest& game) {
        openBoard(game);
        showBox<MsgBoxGambleShop>(game, "MsgBoxGambleShop/PanelGambleShopItem[3]", 0.5f);
    });
}

} // namespace qf
