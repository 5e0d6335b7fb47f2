/*
 * Lets an officer answer the applications to the guild. Showing the box asks the handler for the
 * list, and each list that arrives rebuilds the rows, every row keeping the player id of its
 * applicant. A row's buttons send a yes or a no with that id through the handler. The result comes
 * back to the box and not to the row: the box tells the officer, sends an action request after a
 * success and redraws when the list may have changed.
 */
#include "game/legion/view/MsgBoxLegionApp.h"

#include "game/cards/view/PictureCard.h"
#include "game/common/model/HandlerCommon.h"
#include "game/common/model/Prompts.h"
#include "game/common/model/StringUtilEx.h"
#include "game/legion/model/HandlerLegion.h"
#include "game/lobby/model/HandlerMisc.h"
#include "game/role/model/HandlerRole.h"
#include "gui/controls/Button.h"
#include "gui/controls/Picture.h"
#include "gui/controls/RichLabel.h"
#include "protocol/messages/GuildMembership.h"

namespace qf {
namespace {

using Result = MsgApproveGuildAppResult::Result;

// Success has a row too, so its notice takes the same way as the refusals and only the further
// steps need a test of their own.
constexpr ResultText<Result> kAnswerTexts[] = {
    {Result::Ok, "LEGION_MGR_APP_APPROVED"},
    {Result::NoSuchApplication, "LEGION_MGR_APP_NO_EXIST"},
    {Result::AlreadyInGuild, "LEGION_MGR_ALREADY_IN_LEGION"},
    {Result::NoPermission, "LEGION_MGR_NO_PERMISSION"},
    {Result::GuildFull, "LEGION_MGR_MEMBER_FULL"},
    {Result::SystemError, "LEGION_MGR_SYSTEM_ERROR"},
};

HandlerLegion& legion() {
    return *HandlerLegion::getInstance();
}

} // namespace

bool PanelLegionApplyItem::postAttachedFromXml() {
    m_PicHead = bind<PictureCard>("m_PicHead");
    m_LblName = bind<RichLabel>("m_LblName");
    m_LblPower = bind<RichLabel>("m_LblPower");
    m_LblLevel = bind<RichLabel>("m_LblLevel");
    bindButton("m_BtnApprove", &PanelLegionApplyItem::onBtnApproveClicked);
    bindButton("m_BtnReject", &PanelLegionApplyItem::onBtnRejectClicked);
    return true;
}

void PanelLegionApplyItem::setupUi(const _ST_LEGION_APPLY_INFO& application) {
    // The id is the one thing kept from the record, since it is all the two buttons need to send
    // an answer.
    m_playerId = application.playerId;
    m_PicHead->setHeroInfo(application.portraitHero, GameDefine::CARD_SIZE::Small);
    m_LblName->setText(StringUtilEx::formatSystemFont(application.name, false));
    m_LblPower->setText(std::to_string(application.power));
    m_LblLevel->setText(trMarkup("LEGION_MGR_APP_PLAYER_LV_#0", application.level));
}

void PanelLegionApplyItem::onBtnApproveClicked() {
    // The limit is tested before anything is sent: if it were 50, a guild of 49 could still
    // approve, while one of 50 gets the notice at once. The count held here may be behind the
    // server's, so the server can still answer GuildFull, which has its own row in the table.
    const int limit = HandlerCommon::getInstance()->getGlobalInt(GlobalCfg::GuildMaxMembers);
    if (static_cast<int>(legion().getNumMember()) < limit)
        legion().approveLegionApplication(m_playerId, true);
    else
        notice("LEGION_MGR_MEMBER_FULL");
}

// Every list that comes draws the rows anew, also while the player is asked: the yes turns down the applicant who was
// tapped.
void PanelLegionApplyItem::onBtnRejectClicked() {
    // The id is captured by value and the row is not, so the yes reads nothing from a row that may
    // have been replaced by then.
    confirm(tr("LEGION_MGR_CONFIRM_REJECT"), {rowAnswerReceiver(*this), [playerId = m_playerId] {
                                                  legion().approveLegionApplication(playerId, false);
                                              }});
}

bool MsgBoxLegionApp::postAttachedFromXml() {
    bindButton("m_BtnReturn", &MsgBoxLegionApp::closeModal);
    bindButton("m_PanelApply/m_BtnRejectAllApp", &MsgBoxLegionApp::onBtnRejectAllAppClicked);
    m_PicTip = bind<Picture>("m_PanelApply/m_PicTip");
    m_rows.bind(*this, "m_PanelApply/m_ListApply/m_PanelTemplateAppItem");
    // For the box's whole life, since only this box decides on applications: the back key may close it while an
    // answer is on its way, and the officer and the host must still hear how it went.
    m_handlerEvents.listen(legion(), HandlerLegionEvent::APPROVE_APPLICATION_RESULT,
                           [this](const HandlerLegionEvent& event) { onApproveAppResult(event); });
    return true;
}

// Listens before it asks, so the list cannot arrive unheard. The rows are not cleared here: those
// of the last showing stay until the new list comes.
void MsgBoxLegionApp::onShow() {
    whileShown().listen(legion(), HandlerLegionEvent::LEGION_APPLICATION_LIST, [this] { updateAppList(); });
    legion().queryLegionApplicationList();
}

void MsgBoxLegionApp::updateAppList() {
    // The rows are emptied first and built again from the handler's list. The tip goes by the
    // pending count in the guild's core data, not by the number of rows.
    m_rows.clear();
    m_rows.show(legion().getApplyList(), &PanelLegionApplyItem::setupUi);
    m_PicTip->setVisible(legion().core().pendingApplications == 0);
}

void MsgBoxLegionApp::onBtnRejectAllAppClicked() {
    // With nothing pending there is nothing to turn down, so the player is not even asked.
    if (legion().core().pendingApplications == 0)
        return;
    confirm(tr("LEGION_MGR_CONFIRM_REJECT_ALL"), {this, [] { legion().rejectAllApp(); }});
}

void MsgBoxLegionApp::onApproveAppResult(const HandlerLegionEvent& event) {
    const auto result = Result{event.result};
    noticeResult(kAnswerTexts, result);
    // Only an approval that went through sends the action, with the officer's own player id and
    // the guild's name and id.
    if (result == Result::Ok)
        HandlerMisc::requestAction(MsgLocAction::ACTION_TYPE::GuildApplicationApproved,
                                   HandlerRole::getInstance()->getPlayerId(), legion().core().guildName,
                                   legion().getGuildId());
    // A missing permission or a full guild leaves the application standing, so the rows stay as
    // they are; a code outside the range from Ok to SystemError changes nothing either. The other
    // answers, such as NoSuchApplication, redraw from the handler's list without a new query. The
    // codes are compared as numbers, so Ok and SystemError must remain the two ends of the range.
    if (result != Result::NoPermission && result != Result::GuildFull &&
        event.result >= static_cast<int32_t>(Result::Ok) && event.result <= static_cast<int32_t>(Result::SystemError))
        updateAppList();
}

} // namespace qf
