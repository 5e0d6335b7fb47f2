/*
 * Draws the guild search and its rows from the list that HandlerLegion keeps, and sends the
 * player's searches, applications and withdrawals through the same handler. A row's buttons do not
 * change when they send a request: the handler's event comes back to the page, which redraws the
 * rows from the list or tells the player why it was refused. The page starts listening when the
 * screen is entered, just before the first search goes out. Each row remembers the id and join
 * level of the guild it was last filled with, and its buttons act on those.
 */
#include "game/legion/view/PanelLegionSearch.h"

#include "game/common/model/Prompts.h"
#include "game/common/model/StringUtilEx.h"
#include "game/common/view/ButtonCD.h"
#include "game/common/view/ScreenMgr.h"
#include "game/legion/model/ConfigLegionFlag.h"
#include "game/legion/model/HandlerLegion.h"
#include "game/legion/view/LegionNotices.h"
#include "game/legion/view/MsgBoxLegionCreate.h"
#include "game/role/model/HandlerRole.h"
#include "game/role/view/PanelTitleBar.h"
#include "gui/controls/ButtonAction.h"
#include "gui/controls/EditBox.h"
#include "gui/controls/Picture.h"
#include "gui/controls/RichLabel.h"
#include "protocol/messages/GuildMembership.h"

namespace qf {
namespace {

HandlerLegion& legion() {
    return *HandlerLegion::getInstance();
}

bool isGuildless() {
    return !legion().hasGuild();
}

using CancelResult = MsgCancleGuillAppResult::Result;
// Ok has no entry because onCancelLegionApplication handles it before it looks here.
constexpr ResultText<CancelResult> kCancelTexts[] = {
    {CancelResult::GuildNotFound, "LEGION_SEARCH_LEGION_NOT_FOUND"},
    {CancelResult::ApplicationNotFound, "LEGION_SEARCH_APP_NOT_FOUND"},
};

} // namespace

bool PanelLegionSearchItem::postAttachedFromXml() {
    m_PicBanner = bind<Picture>("m_Picture4/m_PicBanner");
    m_LblNotice = bind<RichLabel>("m_LblNotice");
    m_LblName = bind<RichLabel>("m_LblName");
    m_LblActivity = bind<RichLabel>("m_LblActivity");
    m_LblMemberNum = bind<RichLabel>("m_LblMemberNum");
    m_LblLimitedLevel = bind<RichLabel>("m_LblLimitedLevel");
    m_BtnApply = bindButton("m_BtnApply", &PanelLegionSearchItem::onBtnApplyClicked);
    m_BtnApplying = bindButton("m_BtnApplying", &PanelLegionSearchItem::onBtnApplyingClicked);
    return true;
}

// Rows are filled again with other guilds, so everything that depends on the guild has to be set
// here, including the colour and both buttons' visibility.
void PanelLegionSearchItem::setupUi(const _ST_LEGION_INFO& guild) {
    m_guildId = guild.guildId;
    m_joinLevel = guild.joinLevel;
    m_LblName->setText(StringUtilEx::formatSystemFont(guild.name));
    m_LblName->setTip(m_LblName->getText());
    m_LblNotice->setText(StringUtilEx::formatSystemFont(guild.notice));
    m_LblActivity->setText(std::to_string(guild.activity));
    m_LblMemberNum->setText(trMarkup("LEGION_SEARCH_NUM_MEMBER_#0_#1", guild.memberCount, guild.memberLimit));
    m_LblLimitedLevel->setText(trMarkup("LEGION_SEARCH_LIMITED_LV_#0", guild.joinLevel));
    // Red marks a guild that onBtnApplyClicked would turn down: at player level 25 a join level of
    // 30 is red, while 25 is not, since an equal level is enough.
    m_LblLimitedLevel->setTextColorStyle(
        guild.joinLevel > HandlerRole::getInstance()->getLevel() ? "cs_RedColor" : "cs_title_color_01");
    m_PicBanner->setPieceInfo(ConfigLegionFlag::getLegionFlagPieceId(guild.bannerId));
    // At most one of the two buttons shows, chosen by whether an application is pending; a player
    // who has a guild sees neither.
    m_BtnApply->setVisible(!guild.applied && isGuildless());
    m_BtnApplying->setVisible(guild.applied && isGuildless());
}

void PanelLegionSearchItem::onBtnApplyClicked() {
    if (m_joinLevel > HandlerRole::getInstance()->getLevel())
        notice("LEGION_SEARCH_LIMITED_LEVEL");
    else
        legion().sendLegionApplication(m_guildId);
}

// A search's answer refills the rows while the player is asked: the yes withdraws from the guild that was tapped.
void PanelLegionSearchItem::onBtnApplyingClicked() {
    confirm(tr("LEGION_SEARCH_CANCEL_APPLYING_CONFIRM"),
            {rowAnswerReceiver(*this), [guildId = m_guildId] { legion().cancelLegionApplication(guildId); }});
}

bool PanelLegionSearch::postAttachedFromXml() {
    bind<PanelTitleBar>("m_TitleBar")->setTitle("LEGION_SEARCH_TITLE");
    m_BtnCreate = bindButton<ButtonAction>("m_PanelSearch/m_BtnCreate", &PanelLegionSearch::onBtnCreateClicked);
    m_BtnSearch = bindButton<ButtonCD>("m_PanelSearch/m_BtnSearch", &PanelLegionSearch::onBtnSearchClicked);
    m_EBLegionName = bind<EditBox>("m_PanelSearch/m_EBLegionName");
    m_EBLegionName->setMaxChars(kMaxKeyChars);
    m_PicTip = bind<Picture>("m_PanelSearch/m_PicTip");
    // Hidden until setupUi has a list to judge by; otherwise the tip would show before the first
    // answer.
    m_PicTip->setVisible(false);
    m_rows.bind(*this, "m_PanelSearch/m_ListLegion/m_PanelTemplateItem");
    return true;
}

void PanelLegionSearch::onPreEnterScreen() {
    whileShown().listen(legion(), HandlerLegionEvent::SEARCH_LEGION_RESULT, [this] { onLegionSearchResult(); });
    whileShown().listen(legion(), HandlerLegionEvent::SENT_LEGION_APPLICATION,
                        [this](const HandlerLegionEvent& event) { onSentLegionApplication(event); });
    whileShown().listen(legion(), HandlerLegionEvent::CANCEL_LEGION_APPLICATION,
                        [this](const HandlerLegionEvent& event) { onCancelLegionApplication(event); });
    // Sent after the listeners are in place, so that its answer finds them. It counts as a search
    // for the button too, which starts on its cooldown.
    legion().searchLegion({});
    m_BtnSearch->setupCD(kSearchCooldownSeconds, true);
}

void PanelLegionSearch::setupUi() {
    m_BtnCreate->setEnabled(isGuildless());
    m_rows.show(legion().getSearchList(), &PanelLegionSearchItem::setupUi);
    m_PicTip->setVisible(legion().getSearchList().empty());
}

void PanelLegionSearch::onBtnSearchClicked() {
    m_BtnSearch->setupCD(kSearchCooldownSeconds, true);
    legion().searchLegion(m_EBLegionName->getContentText());
}

void PanelLegionSearch::onBtnCreateClicked() {
    MsgBoxLegionCreate::getInstance()->setupUi();
    MsgBoxLegionCreate::getInstance()->showModal();
}

// Success needs no change to the single row: setupUi reads the handler's list again, and the
// applied flag there decides which button each row shows.
void PanelLegionSearch::onSentLegionApplication(const HandlerLegionEvent& event) {
    if (MsgApplyForJoinGuildResult::Result{event.result} == MsgApplyForJoinGuildResult::Result::Ok)
        setupUi();
    else
        LegionNotices::showApplicationResult(event.result);
}

void PanelLegionSearch::onCancelLegionApplication(const HandlerLegionEvent& event) {
    if (CancelResult{event.result} == CancelResult::Ok)
        setupUi();
    else
        noticeResult(kCancelTexts, CancelResult{event.result});
}

} // namespace qf
