/*
 * Shows the guild's booty log as rows, each with a reward icon and a sentence on who received it,
 * when and how. Showing the box sends the request; the handler's log event then runs onRecordList,
 * which reads the handler's log and has setupUi fill a row for each entry.
 */
#include "game/legioncopy/view/MsgBoxLegionCopyAllocationRecord.h"

#include "base/StringBuilder.h"
#include "base/TimeUtil.h"
#include "base/Translate.h"
#include "game/cards/view/ButtonReward.h"
#include "game/legioncopy/view/ListRows.h"
#include "gui/controls/Button.h"
#include "gui/controls/Picture.h"
#include "gui/controls/RichLabel.h"
#include "net/HandlerHeartbeat.h"

namespace qf {

bool PanelAllocationRecordItem::postAttachedFromXml() {
    m_LblDesc = bind<RichLabel>("m_LblDesc");
    m_PanelReward = bind<ButtonReward>("m_PanelReward");
    return true;
}

void PanelAllocationRecordItem::setupUi(const HandlerLegionCopy::BOOTY_ASSIGN_LOG_tag& entry) {
    // A log entry carries no count, so the icon is told not to show one.
    m_PanelReward->setData(
        {.type = ERewardItemType{entry.rewardType}, .count = 0, .id = entry.rewardId, .showCount = false});
    const ZoneTime at =
        TimeUtil::getTimeOfZone(entry.assignTime, HandlerHeartbeat::getInstance()->getServerTimeOfZoneInSecs());
    // Names are the players' own: they are written as text, never as markup.
    const std::string mode = entry.assignMode == HandlerLegionCopy::BOOTY_ASSIGN_LOG_tag::kByOfficer
                                 ? trMarkup("LEGION_COPY_BOOTY_ASSIGN_MGR", entry.assignerName)
                                 : tr("LEGION_COPY_BOOTY_ASSIGN_AUTO");
    // mode is already finished markup with its own name filled in, so it is wrapped to go in
    // unchanged, while receiverName is passed bare to be treated as plain text.
    m_LblDesc->setText(trMarkup("LEGION_COPY_BOOTY_LOG_ASSIGN", at.year, TimeUtil::twoDigits(at.month),
                                TimeUtil::twoDigits(at.day), TimeUtil::twoDigits(at.hour),
                                TimeUtil::twoDigits(at.minute), Markup{mode}, entry.receiverName));
}

bool MsgBoxLegionCopyAllocationRecord::postAttachedFromXml() {
    m_Picture1 = bind<Picture>("m_Picture1");
    bindListRows(m_rows, *this, "m_List/m_PanelAllocationRecordItem");
    // Hidden until the first answer, so that the box does not look empty while the request is
    // still under way.
    m_Picture1->setVisible(false);
    bindButton("m_BtnClose", &MsgBoxLegionCopyAllocationRecord::closeModal);
    m_handlerEvents.listen(*HandlerLegionCopy::getInstance(), HandlerLegionCopyEvent::LEGIONCOPY_BOOTY_LOG,
                           &MsgBoxLegionCopyAllocationRecord::onRecordList);
    return true;
}

void MsgBoxLegionCopyAllocationRecord::onRecordList() {
    const std::vector<HandlerLegionCopy::BOOTY_ASSIGN_LOG_tag> log = HandlerLegionCopy::getInstance()->getBootyLog();
    m_Picture1->setVisible(log.empty());
    m_rows.show(log, &PanelAllocationRecordItem::setupUi);
}

} // namespace qf
