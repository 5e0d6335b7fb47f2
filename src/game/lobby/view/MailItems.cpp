/*
 * Fills the rows of the mailbox's two lists. setMail and setReward each reduce their record to a
 * Summary, and the shared show puts it on the row and remembers its id. That id is then what a tap
 * reports and what select compares with.
 */
#include "game/lobby/view/MailItems.h"

#include "base/TimeUtil.h"
#include "game/lobby/model/Mail.h"
#include "gui/controls/Button.h"
#include "gui/controls/Picture.h"
#include "net/HandlerHeartbeat.h"

namespace qf {

bool PanelInboxItem::postAttachedFromXml() {
    // The id is read at the tap, not at binding, so a row that is given another mail reports the
    // new one.
    m_BtnOpen = bindButton("m_BtnOpen", [this] { invokeEvent(m_tapEvent, {.id = m_itemId}); });
    return true;
}

void PanelInboxItem::select(int64_t id) {
    // show does not touch the background, so a row given another mail needs select again.
    m_BtnOpen->setBgStyle(id == m_itemId ? "frame_row_selected" : "frame_row");
}

void PanelInboxItem::show(const Summary& summary) {
    m_itemId = summary.id;
    const int zone = HandlerHeartbeat::getInstance()->getServerTimeOfZoneInSecs();
    bind<RichLabel>("m_LblTitle")->setText(summary.title);
    bind<RichLabel>("m_LblTime")->setText(TimeUtil::getTimeOfZoneStringYMD(summary.time, zone));
    bind<Picture>("m_PicIcon")->setPieceInfo(summary.icon);
    bind("m_PicNew")->setVisible(summary.isNew);
}

void PanelMailItem::setMail(const Mail& mail) {
    show({mail.id, mail.getTitle(), mail.time, mail.read ? "lobby_icon_a125" : "lobby_icon_a128", !mail.read});
}

void PanelRewardItem::setReward(const RewardMail& entry) {
    show({entry.entryId, entry.getTitle(), entry.time, entry.claimed ? "lobby_icon_a126" : "lobby_icon_a127",
          !entry.claimed});
}

} // namespace qf
