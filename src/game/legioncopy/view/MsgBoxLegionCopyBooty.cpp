/*
 * Lists a dungeon's booty, lets the player apply for an item or withdraw, and leads on to the
 * detail box for one item. Setting up the box registers its listeners and requests the list; the
 * rows are filled when the handler's event arrives. An apply, cancel or assign event makes the box
 * request the list again, so the rows follow the handler and hold no application state of their
 * own. The two free functions carry the rules for applying and are shared with the queue panel of
 * the detail box.
 */
#include "game/legioncopy/view/MsgBoxLegionCopyBooty.h"

#include "base/StringBuilder.h"
#include "base/Translate.h"
#include "game/cards/view/ButtonReward.h"
#include "game/common/model/DefineConfig.h"
#include "game/common/model/Prompts.h"
#include "game/common/model/ScreenId.h"
#include "game/legion/model/HandlerLegion.h"
#include "game/legioncopy/view/ListRows.h"
#include "game/legioncopy/view/MsgBoxLegionCopyBootyDetail.h"
#include "game/legioncopy/view/ScreenLegionCopy.h"
#include "game/role/model/HandlerRole.h"
#include "gui/controls/Button.h"
#include "gui/controls/RichLabel.h"

namespace qf {
namespace {

using Copy = HandlerLegionCopy;
using CopyEvent = HandlerLegionCopyEvent;

HandlerLegionCopy& copies() {
    return *HandlerLegionCopy::getInstance();
}

std::string nameOf(const Copy::AREAITEM_INFO_tag& item) {
    return DefineConfig::getRewardNameByKey(ERewardItemType{item.rewardType}, item.rewardId);
}

// The comparison is strict: with an allowance of 3, a player who has received 2 may still apply
// and one who has received 3 may not.
bool isBelowAllowance() {
    return copies().getBootyCount(HandlerRole::getInstance()->getPlayerId()) < copies().getBootyAllowance();
}

} // namespace

// With item 5 applied for at rank 2, passing 5 gives a question with the name of item 5 and rank
// 2; passing 8 gives one with item 5, rank 2 and item 8.
std::string bootyApplyQuestion(int32_t itemId) {
    const int32_t applied = copies().getApplied();
    const Copy::AREAITEM_INFO_tag* current = copies().getAreaItemInfoById(applied);
    // An application for an item that is no longer listed has no name to put in the question.
    // Callers take the empty text as the sign to ask nothing.
    if (applied == 0 || !current)
        return {};
    const int32_t rank = copies().getApplyRank(applied);
    if (applied == itemId)
        return trMarkup("LEGION_COPY_CANCLE_APPLY", nameOf(*current), rank);
    const Copy::AREAITEM_INFO_tag* wanted = copies().getAreaItemInfoById(itemId);
    return wanted ? trMarkup("LEGION_COPY_APPLY_CONFIRM", nameOf(*current), rank, nameOf(*wanted)) : std::string();
}

// The count is read at the time of the call, so a confirmed move is checked again even if the
// player's booty filled up while the question was open.
void applyForBooty(int32_t itemId) {
    if (isBelowAllowance())
        copies().requestLegionCopyBootApply(itemId);
    else
        alert(tr("LEGION_COPY_MAX_BOOTY"));
}

// A row

bool PanelBootyItem::postAttachedFromXml() {
    m_LblName = bind<RichLabel>("m_LblName");
    m_LblDesc = bind<RichLabel>("m_LblDesc");
    m_LblNums = bind<RichLabel>("m_LblNums");
    m_PanelReward = bind<ButtonReward>("m_PanelReward");
    // Both buttons share one method, which tells applying from withdrawing by the application the
    // handler holds and not by the button tapped.
    m_BtnApply = bindButton("m_BtnApply", &PanelBootyItem::onBtnApplyClicked);
    m_BtnApplied = bindButton("m_BtnApply1", &PanelBootyItem::onBtnApplyClicked);
    m_BtnDetail = bindButton("m_BtnDetail", [this] { openDetail(MsgBoxLegionCopyBootyDetail::VIEW_QUEUE); });
    m_BtnSpecify = bindButton("m_BtnSpecify", [this] { openDetail(MsgBoxLegionCopyBootyDetail::VIEW_MANUAL); });
    return true;
}

// Each visibility is set outright to shown or hidden, so nothing from an item shown earlier in
// this row lingers.
void PanelBootyItem::setupUi(const Copy::AREAITEM_INFO_tag& item) {
    m_itemId = item.itemId;
    m_BtnSpecify->setVisible(HandlerLegion::getInstance()->isManager());
    m_BtnSpecify->setEnabled(item.count > 0);
    m_BtnDetail->setVisible(item.applicants > 0);
    // A rank above 0 means the player is queued for this very item. At rank 2 among 5 applicants
    // the row tells the rank; unranked, it tells the 5; with no applicants the text is hidden.
    const int32_t rank = copies().getApplyRank(item.itemId);
    m_LblDesc->setText(rank > 0 ? tr("LEGION_COPY_BOOTY_APPLYRANK", rank)
                                : tr("LEGION_COPY_BOOTY_APPLYNUMS", item.applicants));
    m_LblDesc->setVisible(item.applicants > 0);
    // Applying takes a piece that is left; the application that the player holds may be withdrawn whatever is left.
    m_BtnApply->setVisible(rank <= 0);
    m_BtnApply->setEnabled(item.count > 0);
    m_BtnApplied->setVisible(rank > 0);
    m_LblName->setText(escapeMarkup(nameOf(item)));
    // The cell keeps its count hidden because the label below gives it, as "X3" for three pieces.
    m_PanelReward->setData(
        {.type = ERewardItemType{item.rewardType}, .count = item.count, .id = item.rewardId, .showCount = false});
    m_LblNums->setText(formatText("X#0", item.count));
}

void PanelBootyItem::onBtnApplyClicked() {
    if (m_itemId < 1)
        return;
    // A first application gives nothing up and is sent at once; changing one that is held needs a
    // confirmation.
    if (copies().getApplied() == 0) {
        applyForBooty(m_itemId);
        return;
    }
    if (std::string question = bootyApplyQuestion(m_itemId); !question.empty())
        confirm(std::move(question), {rowAnswerReceiver(*this), [itemId = m_itemId] { onMsgBoxConfirm(itemId); }});
}

// The booty's list comes again after every application while the player is asked: the answer is for the item that
// was tapped.
void PanelBootyItem::onMsgBoxConfirm(int32_t itemId) {
    // This is the same comparison that chose the question. Agreeing for another item sends just
    // the new application, with no cancel before it.
    if (itemId == copies().getApplied())
        copies().requestLegionCopyBootyApplyCancel();
    else
        applyForBooty(itemId);
}

// Both boxes are looked up first, so if either is missing the list stays open. The mode comes as
// an int because the header declaring this method does not know the detail box's enum, and it is
// cast back here.
void PanelBootyItem::openDetail(int mode) {
    auto* detail = ScreenLegionCopy::findBox<MsgBoxLegionCopyBootyDetail>();
    auto* booty = ScreenLegionCopy::findBox<MsgBoxLegionCopyBooty>();
    if (!detail || !booty)
        return;
    detail->setupUi(m_itemId, static_cast<MsgBoxLegionCopyBootyDetail::E_VIEW_MODE>(mode));
    detail->showModalFor(ScreenId::LegionCopy);
    booty->closeModal();
}

// The box

bool MsgBoxLegionCopyBooty::postAttachedFromXml() {
    bindButton("m_BtnReturn", &MsgBoxLegionCopyBooty::closeModal);
    bindListRows(m_rows, *this, "m_List/m_PanelBootyItemTemplate");
    m_LblCount = bind<RichLabel>("m_PicActivity/m_LblCount");
    return true;
}

void MsgBoxLegionCopyBooty::setupUi(int copyId) {
    m_copyId = copyId;
    // The box is set up anew each time the detail box returns to it; dropping the old
    // registrations keeps a second set from piling up.
    m_listening.clear();
    HandlerLegionCopy& handler = copies();
    // After these events the handler's data is ready to draw. The next group only reports a
    // change, so it has to request a fresh list first.
    for (const auto& name : {CopyEvent::LEGIONCOPY_BOOTY, CopyEvent::LEGIONCOPY_APPLY_RANK})
        m_listening.listen(handler, name, &MsgBoxLegionCopyBooty::onBootList);
    for (const auto& name : {CopyEvent::LEGIONCOPY_BOOTY_APPLY, CopyEvent::LEGIONCOPY_BOOTY_APPLY_CANCEL,
                             CopyEvent::LEGIONCOPY_BOOTY_ASSIGN})
        m_listening.listen(handler, name, [this] { copies().requestLegionCopyAreaItemReq(m_copyId); });
    // A new list, or a refusal that counts the player's booty as full, changes what he may still receive.
    m_listening.listen(handler, CopyEvent::LEGIONCOPY_LIST, &MsgBoxLegionCopyBooty::showAllowance);
    m_listening.listen(*HandlerLegion::getInstance(), HandlerLegionEvent::LEGION_DETAIL_INFO,
                       &MsgBoxLegionCopyBooty::showAllowance);
    handler.requestLegionCopyAreaItemReq(copyId);
}

void MsgBoxLegionCopyBooty::onShow() {
    showAllowance();
}

// With an allowance of 3 and 1 item received, the text is given 2 and 3.
void MsgBoxLegionCopyBooty::showAllowance() {
    const int32_t allowance = copies().getBootyAllowance();
    m_LblCount->setText(tr("LEGION_COPY_MAIN_C_BOOTY",
                           allowance - copies().getBootyCount(HandlerRole::getInstance()->getPlayerId()), allowance));
}

// A closed box no longer reacts to events or sends requests, so setupUi has to run again before
// the next showing.
void MsgBoxLegionCopyBooty::onClose() {
    m_listening.clear();
}

// If the dungeon is no longer known, the rows stay as they were.
void MsgBoxLegionCopyBooty::onBootList() {
    const Copy::LEGIONCOPY_tag* copy = copies().getLegionCopyById(m_copyId);
    if (!copy)
        return;
    m_rows.show(copy->booty, &PanelBootyItem::setupUi);
}

} // namespace qf
