/*
 * Edits the guild's notice, join level and banner, and sends all three together. The fields and
 * the chosen banner are filled from the guild's core data by setupUi, and nothing changes in the
 * guild until Save. The banner is picked in a second box, which reports its choice by an event
 * when it closes. Save checks the notice and then the level, and its result either closes the box
 * or puts a warning in it. Showing the box starts both subscriptions but does not fill the fields,
 * so setupUi has to be called as well.
 */
#include "game/legion/view/MsgBoxLegionEdit.h"

#include "game/common/model/FilterCharConfig.h"
#include "game/common/model/Prompts.h"
#include "game/legion/model/ConfigLegionFlag.h"
#include "game/legion/model/HandlerLegion.h"
#include "game/legion/model/LegionRules.h"
#include "game/legion/view/MsgBoxLegionFlag.h"
#include "gui/controls/Button.h"
#include "gui/controls/EditBox.h"
#include "gui/controls/Picture.h"
#include "gui/controls/RichLabel.h"
#include "protocol/messages/Guild.h"

namespace qf {
namespace {

using Result = MsgUpdateGuildResult::Result;

// InvalidNotice has the same key as the local filter check in onBtnSaveClicked, so the player
// reads one text whether the client or the server refuses the notice.
constexpr ResultText<Result> kWarnings[] = {
    {Result::NoPermission, "LEGION_CREATE_NO_PERMISSION"},
    {Result::InvalidNotice, "LEGION_CREATE_INVALID_NOTICE"},
    {Result::InvalidFlag, "LEGION_CREATE_INVALID_FLAG"},
    {Result::SystemError, "LEGION_CREATE_SYSTEM_ERROR"},
};

HandlerLegion& legion() {
    return *HandlerLegion::getInstance();
}

} // namespace

bool MsgBoxLegionEdit::postAttachedFromXml() {
    m_PicBanner = bind<Picture>("m_PanelContent/m_BtnBanner/m_PicBanner");
    m_EBLimitLv = bind<EditBox>("m_PanelContent/m_PanelLimitedLv/m_EBLimitLv");
    m_EBNotice = bind<EditBox>("m_PanelContent/m_EBNotice");
    m_LblWarning = bind<RichLabel>("m_PanelContent/m_LblWarning");
    m_BtnSave = bindButton("m_PanelContent/m_BtnSave", &MsgBoxLegionEdit::onBtnSaveClicked);
    bindButton("m_PanelContent/m_BtnEditBanner", &MsgBoxLegionEdit::onBtnEditBannerClicked);
    bindButton("m_BtnClose", &MsgBoxLegionEdit::closeModal);
    // These limits only restrain the typing. What counts as a valid level or a notice of fitting
    // size is decided on Save.
    m_EBLimitLv->setMaxChars(kMaxLevelChars);
    m_EBNotice->setMaxChars(kMaxNoticeChars);
    return true;
}

void MsgBoxLegionEdit::setupUi() {
    const LegionCore& guild = legion().core();
    // A copy of the guild's banner: a pick changes this copy and the picture, and reaches the
    // guild only with the request.
    m_bannerId = guild.bannerId;
    m_LblWarning->setText({});
    // The notice is kept escaped, and the box reads what it is given as markup: the player sees his own characters.
    m_EBNotice->setText(guild.notice);
    m_EBLimitLv->setText(std::to_string(guild.joinLevel));
    showBanner();
}

void MsgBoxLegionEdit::showBanner() {
    m_PicBanner->setPieceInfo(ConfigLegionFlag::getLegionFlagPieceId(m_bannerId));
}

void MsgBoxLegionEdit::onShow() {
    // The box hears the result of a save only while it shows: when the back key closed it with a save on its way,
    // the answer found nobody to enable Save again, and the chief could never save.
    m_BtnSave->setEnabled(true);
    whileShown().listen(legion(), HandlerLegionEvent::EDIT_LEGION_RESULT,
                        [this](const HandlerLegionEvent& event) { onEditLegionResult(event); });
    // The choice is sent as the flag box closes, so this box has to count as shown while the other
    // lies over it.
    whileShown().listen(*MsgBoxLegionFlag::getInstance(), MsgBoxLegionFlagEvent::FLAG_SELECTED,
                        [this](const MsgBoxLegionFlagEvent& event) { onFlagSelected(event); });
}

void MsgBoxLegionEdit::onBtnEditBannerClicked() {
    // Must come before showing: the first call builds the cells, and each call reads again which
    // banners the guild owns.
    MsgBoxLegionFlag::getInstance()->setupUi();
    MsgBoxLegionFlag::getInstance()->showModalFor(ScreenId::LegionMgr);
}

void MsgBoxLegionEdit::onFlagSelected(const MsgBoxLegionFlagEvent& event) {
    // The flag box reports each time it closes, also when nothing new was picked, so the same
    // banner ends here.
    if (event.bannerId == m_bannerId)
        return;
    m_bannerId = event.bannerId;
    showBanner();
}

void MsgBoxLegionEdit::onBtnSaveClicked() {
    const std::string notice = m_EBNotice->getContentText();
    // The size is counted in bytes, not characters: 64 characters of three bytes each come to 192.
    // An empty notice is no error, since the default text takes its place in the request.
    if (notice.size() > LegionRules::kMaxNoticeBytes) {
        m_LblWarning->setText(tr("LEGION_EDIT_LONG_NOTICE"));
        return;
    }
    if (FilterCharConfig::getInstance()->filterChat(notice) != FilterCharConfig::kClean) {
        m_LblWarning->setText(tr("LEGION_CREATE_INVALID_NOTICE"));
        return;
    }
    const std::optional<int32_t> level = LegionRules::parseJoinLevel(m_EBLimitLv->getContentText());
    // No value means that the text was refused as a level; the value is read further down only
    // because this test returns first.
    if (!level) {
        m_LblWarning->setText(tr("LEGION_EDIT_INVALID_LIMITED_LV"));
        return;
    }
    // Disabled before the request goes out, so that a second press cannot send another one while
    // the first is unanswered.
    m_BtnSave->setEnabled(false);
    // A request that is not sent brings no result to enable Save again.
    if (!legion().editLegionInfo(notice.empty() ? tr("LEGION_CREATE_NOTICE_DEFAULT") : notice, m_bannerId, *level))
        m_BtnSave->setEnabled(true);
}

void MsgBoxLegionEdit::onEditLegionResult(const HandlerLegionEvent& event) {
    // Ok closes the box, a refusal with a row replaces the warning, and any other code leaves the
    // warning as it was. Save is enabled again in all three cases.
    const auto result = Result{event.result};
    if (result == Result::Ok)
        closeModal();
    else if (const std::string_view key = findResultKey(kWarnings, result); !key.empty())
        m_LblWarning->setText(tr(key));
    m_BtnSave->setEnabled(true);
}

} // namespace qf
