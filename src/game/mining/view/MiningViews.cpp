/*
 * Connects the dig rooms' handler to the screens through its hooks, and builds the two menu
 * captions from times the handlers hold and the server's clock. The captions are computed afresh
 * on each call, and an empty string means there is no time left to show.
 */
#include "game/mining/view/MiningViews.h"

#include "base/Saturating.h"
#include "base/TimeUtil.h"
#include "base/Translate.h"
#include "game/common/view/MsgBoxCommon.h"
#include "game/common/view/ScreenMgr.h"
#include "game/mining/model/HandlerDigBomb.h"
#include "game/mining/model/HandlerOre.h"
#include "game/mining/view/ScreenDigBombRoom.h"
#include "net/HandlerHeartbeat.h"

namespace qf {

void connectDigBombViews() {
    HandlerDigBomb::Hooks& hooks = HandlerDigBomb::getInstance()->hooks;
    // The screen is looked up at each call and not captured, so the hook may outlive any room
    // screen and does nothing while none is found.
    hooks.holdBoxQueue = [] {
        if (ScreenDigBombRoom* room = ScreenMgr::getInstance()->getScreen<ScreenDigBombRoom>())
            room->panel().holdBoxQueue();
    };
    hooks.closeQuestion = [] {
        if (ScreenDigBombRoom* room = ScreenMgr::getInstance()->getScreen<ScreenDigBombRoom>())
            room->panel().closeOwnQuestion();
        // Whoever asked it, a question that stands when the bidding ends has had its moment.
        if (MsgBoxCommon* question = MsgBoxCommon::findInstance(); question && question->isShowing())
            question->closeModal();
    };
}

void closeQuestionAskedBy(DispatcherId asker) {
    if (MsgBoxCommon* question = MsgBoxCommon::findInstance())
        question->closeIfAskedBy(asker);
}

std::string digBombCaption() {
    const HandlerDigBomb& digs = *HandlerDigBomb::getInstance();
    const int64_t now = HandlerHeartbeat::getInstance()->getServerTime();
    // The countdown changes its target when claiming starts: with award time 5000 and end 8000,
    // 600 seconds are left at 4400, and 1000 at 7000 while awards can be claimed.
    const int64_t left =
        digs.isGetAwardTime() ? saturatingSub(digs.m_nEndTime, now) : saturatingSub(digs.m_nAwardTime, now);
    return left > 0 ? trMarkup("LOBBY_DIG_BOMB_TIME_#0", TimeUtil::getTimeDurationString(left, true)) : std::string();
}

std::string mineCaption() {
    const auto [start, end] = HandlerOre::getInstance()->getOreDoubleTime();
    const int64_t now = HandlerHeartbeat::getInstance()->getServerTime();
    // A window still to come doubles nothing yet.
    const int64_t left = now >= start ? saturatingSub(end, now) : 0;
    return left > 0 ? trMarkup("LOBBY_MINE_DOUBLE_#0", TimeUtil::getTimeDurationString(left, true)) : std::string();
}

} // namespace qf
