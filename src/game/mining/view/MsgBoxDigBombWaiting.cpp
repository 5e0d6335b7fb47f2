/*
 * Shows a dig room filling up and hands the player over to the room screen once its match runs.
 * Showing the box copies the handler's room into m_room, and each room event refreshes that copy,
 * redraws the seats and then decides whether the box must close. The countdown runs apart from the
 * events, on a tick that reads the deadline from the handler. Leaving by the close button or the
 * Back key goes through one path, which asks first while the player is in the room. Any close
 * withdraws that question and requests the lobby's information again.
 */
#include "game/mining/view/MsgBoxDigBombWaiting.h"

#include "base/Saturating.h"
#include "base/Translate.h"
#include "game/cards/view/PictureCard.h"
#include "game/common/model/Prompts.h"
#include "game/common/view/BalanceTips.h"
#include "game/common/view/MsgBoxHelp.h"
#include "game/common/view/ScreenMgr.h"
#include "game/mining/model/HandlerDigBomb.h"
#include "game/mining/view/MiningViews.h"
#include "game/mining/view/ScreenDigBombRoom.h"
#include "game/role/model/HandlerRole.h"
#include "game/role/model/HandlerRoleEvent.h"
#include "gui/controls/Button.h"
#include "gui/controls/Picture.h"
#include "gui/controls/RichLabel.h"
#include "net/HandlerHeartbeat.h"

namespace qf {
namespace {

using DigEvent = HandlerDigBombEvent;

/// What the waiting box's notices show, and for how long.
constexpr int32_t kNoticeSeconds = 5;

HandlerDigBomb& digs() {
    return *HandlerDigBomb::getInstance();
}

// Server time in seconds, the clock that the room's deadline is compared with.
int64_t now() {
    return HandlerHeartbeat::getInstance()->getServerTime();
}

void timedNotice(std::string_view key) {
    announce(AutoCloseTip{.description = tr(key), .seconds = kNoticeSeconds}, {.slideIn = false});
}

} // namespace

bool MsgBoxDigBombWaiting::postAttachedFromXml() {
    bindButton("m_BtnClose", &MsgBoxDigBombWaiting::onBtnClose);
    m_LblScore = bind<RichLabel>("m_Picture1/m_LblScore");
    bindButton("m_BtnOpenLive", [] { MsgBoxHelp::show(MsgBoxHelp::HELP_MODE::DigBombRoom); });
    m_RLCDTime = bind<RichLabel>("m_RLCDTime");
    // Hidden until onTimerCD finds time left, so no stale or empty countdown shows before a
    // deadline is known.
    m_RLCDTime->setVisible(false);
    for (size_t i = 0; i < kSeats; ++i) {
        IWindow* slot = bind(formatText("m_Panel/m_Picture_#0", i));
        m_seats[i] = {.lock = slot->bind<Picture>("m_lock"),
                      .head = slot->bind<PictureCard>("m_PicHead"),
                      .freeText = slot->bind<RichLabel>("m_RichLabel")};
    }
    // This registration lasts as long as the box, while those made in onShow last only for one
    // showing.
    m_handlerEvents.listen(digs(), DigEvent::DIG_BONM_ROOM_ENTER, &MsgBoxDigBombWaiting::updateUI);
    return true;
}

void MsgBoxDigBombWaiting::onShow() {
    // The seats are those of the room the handler knows now, which a stay's exit has emptied: not of the stay before.
    m_room = digs().m_msgRoomInfo;
    tickWhileShown({this, &MsgBoxDigBombWaiting::onTimerCD});
    whileShown().listen(*HandlerRole::getInstance(), HandlerRoleEvent::ROLE_INFO_UPDATE,
                        &MsgBoxDigBombWaiting::updateRoleInfo);
    // Clears the heads of the previous stay; the seats themselves are drawn by updateUi, from the
    // caller or from the next room event.
    initHead();
    updateRoleInfo();
    whileShown().listen(digs(), {DigEvent::DIG_BONM_ROOM_INFO, DigEvent::DIG_BONM_ROOM_EXIT},
                        &MsgBoxDigBombWaiting::updateUI);
}

void MsgBoxDigBombWaiting::onClose() {
    initHead();
    // The leave question was asked in this box's name and its answer calls back here, so it must
    // not outlast the box.
    closeQuestionAskedBy(getDispatcherId());
    if (MsgBoxHelp* help = MsgBoxHelp::findInstance(); help && help->isShowing())
        help->closeModal();
    // The lobby's entries left are asked for again.
    digs().requestBombInfoReq();
}

// Back is used up here and takes the same way out as the close button, so it cannot skip the
// question about leaving.
bool MsgBoxDigBombWaiting::onKeyPressed(KEY_CODE key) {
    if (key != KEY_CODE::Back)
        return false;
    onBtnClose();
    return true;
}

// Draws the seats from the tier's seat count and the members in m_room, so m_room must be current
// before the call. With 5 seats and 2 members, seats 0 and 1 show heroes, 2 to 4 show the free
// text and 5 to 7 are locked.
void MsgBoxDigBombWaiting::updateUi(int tier) {
    const std::vector<int32_t>& seats = digs().m_lRoomUserCount;
    // A tier outside the list, negative ones included, yields no seats, and all of them show as
    // locked.
    m_seatCount = tier >= 0 && static_cast<size_t>(tier) < seats.size() ? seats[static_cast<size_t>(tier)] : 0;
    for (size_t i = 0; i < kSeats; ++i) {
        Seat& seat = m_seats[i];
        seat.freeText->setVisible(false);
        const bool isOpen = static_cast<int32_t>(i) < m_seatCount;
        seat.lock->setVisible(!isOpen);
        if (!isOpen)
            continue;
        if (i < m_room.members.size()) {
            seat.head->setHeroInfo(m_room.members[i].heroId, GameDefine::CARD_SIZE::Small);
        } else {
            seat.head->reset();
            seat.freeText->setVisible(true);
        }
    }
}

void MsgBoxDigBombWaiting::initHead() {
    for (Seat& seat : m_seats)
        seat.head->reset();
}

void MsgBoxDigBombWaiting::updateRoleInfo() {
    m_LblScore->setInt(HandlerRole::getInstance()->getCash());
    m_LblScore->setTip(getCashTip());
}

void MsgBoxDigBombWaiting::onTimerCD() {
    // Saturating subtraction keeps an extreme deadline from overflowing. A deadline of 100 at time
    // 97 leaves 3; from 100 on, the label is hidden and its text stays at 0.
    const int64_t left = saturatingSub(digs().m_msgRoomInfo.deadline, now());
    m_RLCDTime->setVisible(left > 0);
    m_RLCDTime->setText(tr("DIG_BOMB_WAITING_CD_#0", left < 1 ? 0 : left));
}

// Handles enter, info and exit events alike. It differs from updateUi only in letter case: this
// one takes the event and passes the room's tier on to the other.
void MsgBoxDigBombWaiting::updateUI(const HandlerDigBombEvent& event) {
    m_room = digs().m_msgRoomInfo;
    updateUi(m_room.roomType);
    onTimerCD();
    // Bidding and opening both mean that the match is running, so waiting is over.
    if (m_room.state == HandlerDigBomb::Bidding || m_room.state == HandlerDigBomb::Opening) {
        closeModal();
        ScreenMgr& screens = *ScreenMgr::getInstance();
        // The lobby answers the same room information by opening the room too; checking the
        // current screen keeps it from being pushed twice.
        if (screens.getCurScreenId() != ScreenId::DigBombRoom) {
            screens.pushScreen(ScreenId::DigBombRoom);
            screens.getScreen<ScreenDigBombRoom>()->panel().setupUi(m_room.roomType);
        }
        return;
    }
    // Only an exit in which the room took the player out gets the notice. When the player chooses
    // to leave, onDigBombWaitingCallback closes the box itself.
    if (event.is(DigEvent::DIG_BONM_ROOM_EXIT) && event.m_nValue == HandlerDigBomb::TakenOut) {
        timedNotice("DIG_BOMB_WAITING_EXIT_SYS");
        closeModal();
    }
}

void MsgBoxDigBombWaiting::onBtnClose() {
    // Outside a room there is no place to lose, so the box closes without asking.
    if (digs().m_nExitCode != HandlerDigBomb::InRoom)
        return closeModal();
    confirm(tr("DIG_BOMB_ROOM_WAITING_RETURN"), {this, &MsgBoxDigBombWaiting::onDigBombWaitingCallback});
}

void MsgBoxDigBombWaiting::onDigBombWaitingCallback() {
    digs().requestBombRoomExitReq();
    closeModal();
}

} // namespace qf
