/*
 * Shows one booty item in one of two panels: the queue of applicants with the player's own place,
 * or the member list from which an officer assigns the item. The box makes one panel visible and
 * hands it the item id; the panel looks up the item, ranks and counts in the shared handlers and
 * redraws when their events arrive. The queue's visibility also drives its one-second countdown,
 * so the panel has to be hidden for the ticking to stop. Closing the box leads back to the booty
 * list while the dungeon screen stands.
 */
#include "game/legioncopy/view/MsgBoxLegionCopyBootyDetail.h"

#include "base/StringBuilder.h"
#include "base/TimeUtil.h"
#include "base/Translate.h"
#include "game/cards/view/ButtonReward.h"
#include "game/cards/view/PictureCard.h"
#include "game/common/model/DefineConfig.h"
#include "game/common/model/Prompts.h"
#include "game/common/model/StringUtilEx.h"
#include "game/common/view/ScreenMgr.h"
#include "game/legion/model/HandlerLegion.h"
#include "game/legioncopy/view/ListRows.h"
#include "game/legioncopy/view/MsgBoxLegionCopyBooty.h"
#include "game/legioncopy/view/ScreenLegionCopy.h"
#include "gui/controls/Button.h"
#include "gui/controls/RichLabel.h"
#include "gui/core/UiSystem.h"

#include <limits>

namespace qf {
namespace {

using Copy = HandlerLegionCopy;
using CopyEvent = HandlerLegionCopyEvent;

HandlerLegionCopy& copies() {
    return *HandlerLegionCopy::getInstance();
}

// A player who is not found among the guild's members counts as 0, so a row for someone who has
// left can still be drawn.
int32_t activityOf(int64_t playerId) {
    const _ST_MEMBER_INFO* member = HandlerLegion::getInstance()->getMemberInfo(playerId);
    return member ? member->activity : 0;
}

// The cell shows just which item it is; the queue panel gives the number of pieces left in a label
// of its own.
void showItem(ButtonReward& cell, const Copy::AREAITEM_INFO_tag& item) {
    cell.setData({.type = ERewardItemType{item.rewardType}, .count = 0, .id = item.rewardId, .showCount = false});
}

/// Hours, minutes and seconds, each unit that is not 0 and side by side: "7h30s".
std::string countDownText(int64_t seconds) {
    // A unit of 0 yields no text at all. 3725 seconds give 1 hour, 2 minutes and 5 seconds; 7200
    // give the hours alone, and 0 gives an empty string.
    const auto piece = [](int64_t count, std::string_view key) { return count != 0 ? tr(key, count) : std::string(); };
    return StringBuilder("#0#1#2")
        .add(piece(seconds / kSecondsPerHour, "TIME_HOURS_#0"))
        .add(piece(seconds % kSecondsPerHour / kSecondsPerMinute, "TIME_MINITES_#0"))
        .add(piece(seconds % kSecondsPerMinute, "TIME_SECONDS_#0"))
        .build();
}

} // namespace

// The queue

bool PanelBootyQueueItem::postAttachedFromXml() {
    m_LbLvl = bind<RichLabel>("m_LbLvl");
    m_LblName = bind<RichLabel>("m_LblName");
    m_LblRank = bind<RichLabel>("m_LblRank");
    m_LblActivity = bind<RichLabel>("m_LblActivity");
    m_PicHead = bind<PictureCard>("m_PicHead");
    return true;
}

void PanelBootyQueueItem::setupUi(const Copy::USER_INFO_tag& row) {
    m_playerId = row.playerId;
    m_PicHead->setHeroInfo(row.headId, GameDefine::CARD_SIZE::Small, false);
    m_LblRank->setText(std::to_string(row.rank));
    // Names from the queue are passed with true, unlike the member names in the assignment rows,
    // which are escaped already and passed with false.
    m_LblName->setText(StringUtilEx::formatSystemFont(row.name, true));
    m_LbLvl->setText(tr("LEGION_COPY_BOOTY_LEVEL", row.level));
    // Activity is looked up in the guild's member list by player id, not taken from the queue row.
    m_LblActivity->setText(std::to_string(activityOf(row.playerId)));
}

bool PanelBootyQueue::postAttachedFromXml() {
    // Either button leads to the same method; onAssignQueue decides which of the two is on view.
    m_BtnClaim = bindButton("m_Panel/m_BtnClaim", &PanelBootyQueue::onBtnClaimClicked);
    m_BtnClaim1 = bindButton("m_Panel/m_BtnClaim1", &PanelBootyQueue::onBtnClaimClicked);
    m_LblTime = bind<RichLabel>("m_Panel/m_LblTime");
    m_LblRank = bind<RichLabel>("m_Panel/m_LblRank");
    m_LblRemain = bind<RichLabel>("m_Panel/m_LblRemain");
    m_PanelReward = bind<ButtonReward>("m_Panel/m_PanelReward");
    bindListRows(m_rows, *this, "m_List/m_PanelBootyQueueItemTemplate");
    m_LblTime->setVisible(false);
    HandlerLegionCopy& handler = copies();
    // Each of these events can alter the rows, the player's rank or the pieces left, so all three
    // lead to one full redraw. The registrations last as long as the panel, also while it is
    // hidden.
    for (const auto& name :
         {CopyEvent::LEGIONCOPY_BOOTY_APPLY_QUEUE, CopyEvent::LEGIONCOPY_BOOTY, CopyEvent::LEGIONCOPY_APPLY_RANK})
        m_handlerEvents.listen(handler, name, &PanelBootyQueue::onAssignQueue);
    // A withdrawal takes the player out of the queue shown, as an application puts him in.
    for (const auto& name : {CopyEvent::LEGIONCOPY_BOOTY_APPLY, CopyEvent::LEGIONCOPY_BOOTY_APPLY_CANCEL})
        m_handlerEvents.listen(handler, name, [this] {
            // Until it has shown an item the panel has no queue to ask for: the server would refuse item 0 and the
            // player, who applied from the booty list, would be told that the booty is gone.
            if (m_itemId > 0)
                copies().requestLegionCopyBootyQueue(m_itemId);
        });
    return true;
}

// Ties the countdown to visibility. The old update is removed in either case, so showing a panel
// that is already visible leaves one timer and not two. The largest repeat count keeps it ticking
// until the panel is hidden.
bool PanelBootyQueue::setVisible(bool visible) {
    const bool changed = Panel::setVisible(visible);
    UiSystem& ui = *UiSystem::getInstance();
    ui.unscheduleUpdate(this, &PanelBootyQueue::onCountDown);
    if (visible)
        ui.scheduleUpdate(kTickSeconds, this, &PanelBootyQueue::onCountDown, std::numeric_limits<int32_t>::max());
    return changed;
}

void PanelBootyQueue::setupUi(int32_t itemId) {
    m_itemId = itemId;
    const Copy::AREAITEM_INFO_tag* item = copies().getAreaItemInfoById(itemId);
    // For an item that is no longer listed, no queue is requested.
    if (!item)
        return;
    m_LblRemain->setText(tr("LEGION_COPY_BOOTY_DETAIL_REMAIN", item->count));
    showItem(*m_PanelReward, *item);
    // Rank and buttons depend on the queue, so they stay blank or hidden until the reply reaches
    // onAssignQueue; the previous item's state must not show meanwhile.
    m_LblRank->setText("");
    m_LblTime->setText("");
    m_BtnClaim->setVisible(false);
    m_BtnClaim1->setVisible(false);
    copies().requestLegionCopyBootyQueue(itemId);
}

void PanelBootyQueue::onAssignQueue() {
    m_rows.show(copies().getApplicantQueue(), &PanelBootyQueueItem::setupUi);
    const int32_t rank = copies().getApplyRank(m_itemId);
    m_LblRank->setText(rank != 0 ? tr("LEGION_COPY_BOOTY_DETAIL_SELFRANK", rank) : std::string());
    m_LblRank->setVisible(true);
    const Copy::AREAITEM_INFO_tag* item = copies().getAreaItemInfoById(m_itemId);
    m_BtnClaim->setVisible(rank <= 0);
    // Applying needs a piece that is left, and an item that is not found counts as having none.
    // The withdrawal button has no such condition.
    m_BtnClaim->setEnabled(item && item->count > 0);
    m_BtnClaim1->setVisible(rank > 0);
    // Fills in the time at once, as the next tick may be up to a second away.
    onCountDown();
}

// With 90 seconds left the label tells 1 minute and 30 seconds. At 0 or below it is hidden, and
// the clamp keeps negative units out of its text.
void PanelBootyQueue::onCountDown() {
    const int64_t left = copies().getCopyAutoAssignTime();
    m_LblTime->setText(tr("LEGION_COPY_ASSIGN_AUTO_TIME", countDownText(std::max<int64_t>(left, 0))));
    m_LblTime->setVisible(left > 0);
}

void PanelBootyQueue::onBtnClaimClicked() {
    if (m_itemId < 1)
        return;
    // The rule is the one the booty list follows: a first application is sent directly, a change
    // is asked about.
    if (copies().getApplied() == 0) {
        applyForBooty(m_itemId);
        return;
    }
    if (std::string question = bootyApplyQuestion(m_itemId); !question.empty())
        confirm(std::move(question), {this, &PanelBootyQueue::onMsgBoxConfirm});
}

void PanelBootyQueue::onMsgBoxConfirm() {
    if (m_itemId == 0)
        return;
    // The applied item is read again when the answer comes, since it can have changed after the
    // question was put.
    if (m_itemId == copies().getApplied())
        copies().requestLegionCopyBootyApplyCancel();
    else
        applyForBooty(m_itemId);
}

// The manual assignment

bool PanelBootyAssignItem::postAttachedFromXml() {
    m_LbLvl = bind<RichLabel>("m_LbLvl");
    m_LblName = bind<RichLabel>("m_LblName");
    m_LblActivity = bind<RichLabel>("m_LblActivity");
    m_PicHead = bind<PictureCard>("m_PicHead");
    bind("m_PicActivity");
    bindButton("m_BtnAllocation", &PanelBootyAssignItem::onBtnAllocationClicked);
    return true;
}

// The row keeps both ids because an assignment needs the pair when the button is tapped.
void PanelBootyAssignItem::setupUi(const Copy::USER_INFO_tag& member, int32_t itemId) {
    m_playerId = member.playerId;
    m_itemId = itemId;
    m_PicHead->setHeroInfo(member.headId, GameDefine::CARD_SIZE::Small, false);
    // The guild's member names are kept escaped already.
    m_LblName->setText(StringUtilEx::formatSystemFont(member.name, false));
    m_LbLvl->setText(tr("LEGION_COPY_BOOTY_LEVEL", member.level));
    m_LblActivity->setText(std::to_string(activityOf(member.playerId)));
}

// Checks what can be known without the server before asking: the guild's assignments left, whether
// member and item still exist, and the member's allowance. A failed check ends the attempt, some
// with a message, and no request is sent.
void PanelBootyAssignItem::onBtnAllocationClicked() {
    if (m_playerId == 0)
        return;
    const HandlerLegion& legion = *HandlerLegion::getInstance();
    if (legion.bootyAssignmentsLeft() < 1) {
        copies().notifyMsg(ELegionCopyResult::NoAssignmentsLeft);
        return;
    }
    const _ST_MEMBER_INFO* member = legion.getMemberInfo(m_playerId);
    const Copy::AREAITEM_INFO_tag* item = copies().getAreaItemInfoById(m_itemId);
    if (!member || !item)
        return;
    // Reaching the allowance is enough to be refused: with an allowance of 3, a member who has
    // received 3 is turned down and one with 2 goes on to the question.
    if (copies().getBootyCount(m_playerId) >= copies().getBootyAllowance()) {
        alert(tr("LEGION_COPY_MAX_BOOTY_ASSIGN"));
        return;
    }
    // The member's name is wrapped as markup because it is escaped already; the reward's name goes
    // in as plain text. The answer works with copies of the ids, as the member and item looked up
    // here may be gone by the time it comes.
    confirm(trMarkup("LEGION_COPY_BOOTY_ASSIGN_CONFIRM",
                     DefineConfig::getRewardNameByKey(ERewardItemType{item->rewardType}, item->rewardId),
                     Markup{member->name}),
            {rowAnswerReceiver(*this),
             [playerId = m_playerId, itemId = m_itemId] { copies().requestLegionCopyBootyAssign(playerId, itemId); }});
}

bool PanelBootyManual::postAttachedFromXml() {
    m_LblDesc = bind<RichLabel>("m_Panel/m_LblDesc");
    m_PanelReward = bind<ButtonReward>("m_Panel/m_PanelReward");
    bindListRows(m_rows, *this, "m_List/m_PanelBootyAssignItemTemplate");
    // New guild details can change both the members and the assignments left, so the panel is
    // built again for the item it holds. If that id names no item, setupUi returns early.
    m_handlerEvents.listen(*HandlerLegion::getInstance(), HandlerLegionEvent::LEGION_DETAIL_INFO,
                           [this] { setupUi(m_itemId); });
    return true;
}

void PanelBootyManual::setupUi(int32_t itemId) {
    m_itemId = itemId;
    const Copy::AREAITEM_INFO_tag* item = copies().getAreaItemInfoById(itemId);
    if (!item)
        return;
    showItem(*m_PanelReward, *item);
    // The rows are appended one by one because each needs the item id besides its member.
    // Appending adds to what is there, so the old rows have to go first.
    m_rows.clear();
    for (const Copy::USER_INFO_tag& member : copies().getMemberList())
        m_rows.append().setupUi(member, itemId);
    m_LblDesc->setText(tr("LEGION_COPY_BOOTY_ASSIGN_TIME", HandlerLegion::getInstance()->bootyAssignmentsLeft()));
}

// The box

bool MsgBoxLegionCopyBootyDetail::postAttachedFromXml() {
    bindButton("m_BtnReturn", &MsgBoxLegionCopyBootyDetail::closeModal);
    m_PanelBootyManual = bind<PanelBootyManual>("m_PanelBootyManual");
    m_PanelBootyQueue = bind<PanelBootyQueue>("m_PanelBootyQueue");
    return true;
}

// Both panels are set each time, so switching modes hides the other one. For the queue this also
// starts or stops the countdown.
void MsgBoxLegionCopyBootyDetail::setupUi(int32_t itemId, E_VIEW_MODE mode) {
    m_PanelBootyManual->setVisible(mode == VIEW_MANUAL);
    m_PanelBootyQueue->setVisible(mode == VIEW_QUEUE);
    if (mode == VIEW_QUEUE)
        m_PanelBootyQueue->setupUi(itemId);
    else
        m_PanelBootyManual->setupUi(itemId);
}

void MsgBoxLegionCopyBootyDetail::onClose() {
    // Hiding the queue stops its countdown; in manual mode, where it is hidden already, this does
    // no harm.
    m_PanelBootyQueue->setVisible(false);
    // Back to the booty only while the dungeon stands: a dismissal that takes it away closes this box as well, and the
    // list would only ask the server for the booty of a guild the player has left.
    const ScreenMgr& screens = *ScreenMgr::getInstance();
    const ScreenLegionCopy* screen = screens.getScreen<ScreenLegionCopy>();
    if (!screen || !screens.isInStack(ScreenId::LegionCopy))
        return;
    if (auto* booty = ScreenLegionCopy::findBox<MsgBoxLegionCopyBooty>()) {
        // The list dropped its listeners when it closed, so it has to be set up again, for the
        // dungeon now selected on the screen, before it is shown.
        booty->setupUi(screen->panel().getCurrentCopyId());
        booty->showModalFor(ScreenId::LegionCopy);
    }
}

} // namespace qf
