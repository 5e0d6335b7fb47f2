/*
 * Shows letters and rewards from HandlerGameMenu, which owns the data; the box remembers only the
 * ids of the opened entries. Taps and mailbox events all end in refresh, which redraws both tabs
 * from those ids.
 */
#include "game/lobby/view/MsgBoxMail.h"

#include "base/Translate.h"
#include "game/common/view/PictureMarking.h"
#include "game/lobby/model/HandlerGameMenu.h"
#include "game/lobby/view/PanelMailDetail.h"
#include "game/lobby/view/PanelRewardDetail.h"
#include "gui/controls/Button.h"

namespace qf {
namespace {

HandlerGameMenu& mailbox() {
    return *HandlerGameMenu::getInstance();
}

} // namespace

bool MsgBoxMail::postAttachedFromXml() {
    bindButton("m_BtnClose", &MsgBoxMail::closeModal);
    m_mails.bind(*this, "m_ListMail/m_PanelMailItem", [this](PanelMailItem& row) {
        row.registerEvent(PanelMailEvent::MAIL_OPEN, this, &MsgBoxMail::onMailTapped);
    });
    m_rewards.bind(*this, "m_ListReward/m_PanelRewardItem", [this](PanelRewardItem& row) {
        row.registerEvent(PanelMailEvent::REWARD_READ, this, &MsgBoxMail::onRewardTapped);
    });
    return true;
}

// Removes the rows of the old session. The opened ids need no reset here, because onShow sets
// them.
void MsgBoxMail::onGameReset() {
    m_mails.clear();
    m_rewards.clear();
}

void MsgBoxMail::onShow() {
    whileShown().listen(mailbox(), HandlerGameMenuEvent::MAILINFO_UPDATE, &MsgBoxMail::refresh);
    whileShown().listen(mailbox(), HandlerGameMenuEvent::REWARD_CLAIM, &MsgBoxMail::refresh);
    // A fresh list has no texts, so the open letter is read again.
    whileShown().listen(mailbox(), HandlerGameMenuEvent::MAIL_REFRESH, [this] { onMailTapped({.id = m_openMailId}); });
    m_openMailId = m_openRewardId = kNone;
    refresh();
}

// Serves taps and, with the id already open, the MAIL_REFRESH event.
void MsgBoxMail::onMailTapped(const PanelMailEvent& row) {
    m_openMailId = row.id;
    // Asks for a letter that is unread or whose text is missing. One marked read with an empty
    // textKey is requested again, while one that is read and has its text is only redrawn. An id
    // that is not found asks nothing.
    if (const Mail* mail = mailbox().findMail(row.id); mail && (!mail->read || mail->textKey.empty()))
        mailbox().readMail(row.id);
    refresh();
}

void MsgBoxMail::onRewardTapped(const PanelMailEvent& row) {
    m_openRewardId = row.id;
    refresh();
}

// Both tabs are redrawn whichever of them changed.
void MsgBoxMail::refresh() {
    m_mails.show(mailbox().getMails(), [this](PanelMailItem& row, const Mail& mail) {
        row.setMail(mail);
        // Each row gets the id of the open letter rather than a yes or no, so the row that was
        // open before is updated too.
        row.select(m_openMailId);
    });
    // The lookup gives null when the open letter is not in the mailbox, so the detail panel must
    // accept null.
    bind<PanelMailDetail>("m_PanelMailDetail")->setMail(mailbox().findMail(m_openMailId));
    bind<RichLabel>("m_LblMailHint")->setText(tr(m_mails.empty() ? "MAIL_NONE" : "MAIL_CHOOSE"));
    bind<PictureMarking>("m_PicMarkMail")->setCount(mailbox().getUnreadMailCount());

    m_rewards.show(mailbox().getRewards(), [this](PanelRewardItem& row, const RewardMail& entry) {
        row.setReward(entry);
        row.select(m_openRewardId);
    });
    bind<PanelRewardDetail>("m_PanelRewardDetail")->setReward(mailbox().findReward(m_openRewardId));
    bind<RichLabel>("m_LblRewardHint")->setText(tr(m_rewards.empty() ? "MAIL_REWARD_NONE" : "MAIL_REWARD_CHOOSE"));
    bind<PictureMarking>("m_PicMarkReward")->setCount(mailbox().getUnclaimedRewardCount());
}

} // namespace qf
