/*
 * Fills a dialog with the record of one guild member, to be read and closed. The controls are
 * bound once when the layout is attached, and setupUi then writes every field from the record it
 * is given. The record is not kept and no event is listened to, so the dialog shows the values of
 * the last call until setupUi is called again.
 */
#include "game/legion/view/MsgBoxLegionMemberInfo.h"

#include "base/TimeUtil.h"
#include "base/Translate.h"
#include "game/cards/view/PictureCard.h"
#include "game/common/model/StringUtilEx.h"
#include "game/legion/view/LegionNotices.h"
#include "gui/controls/Button.h"
#include "gui/controls/RichLabel.h"
#include "net/HandlerHeartbeat.h"

#include <cmath>

namespace qf {
bool MsgBoxLegionMemberInfo::postAttachedFromXml() {
    m_PicHead = bind<PictureCard>("m_Panel2/m_PicHead");
    m_LblDuty = bind<RichLabel>("m_LblDuty");
    m_LblName = bind<RichLabel>("m_LblName");
    m_LblLevel = bind<RichLabel>("m_LblLevel");
    m_LblPower = bind<RichLabel>("m_LblPower");
    m_LblWonRate = bind<RichLabel>("m_LblWonRate");
    m_LblRank = bind<RichLabel>("m_LblRank");
    m_LblLogin = bind<RichLabel>("m_LblLogin");
    bindButton("m_BtnClose", &MsgBoxLegionMemberInfo::closeModal);
    return true;
}

void MsgBoxLegionMemberInfo::setupUi(const _ST_MEMBER_INFO& member) {
    // A duty without a name gives an empty text, so the label is blank for it.
    m_LblDuty->setText(LegionNotices::dutyText(member.duty));
    if (member.online) {
        m_LblLogin->setText(tr("LEGION_MGR_ONLINE"));
    } else {
        // The date of the last login is reckoned with the server's zone offset, so near midnight
        // it can differ from the day on the player's own clock.
        const ZoneTime date =
            TimeUtil::getTimeOfZone(member.lastLogin, HandlerHeartbeat::getInstance()->getServerTimeOfZoneInSecs());
        m_LblLogin->setText(trMarkup("LEGION_MEMBER_INFO_LOGIN_#0_#1_#2", date.year, date.month, date.day));
    }
    // Rounded before the cast, which alone would cut off the fraction: 66.7 becomes 67 and not 66.
    // In the default rounding mode a half goes to the even neighbour, so 62.5 gives 62.
    const auto percent = static_cast<int64_t>(std::nearbyint(member.winRate * kPercent));
    m_LblWonRate->setText(trMarkup("LEGION_MEMBER_INFO_WINNING_#0", percent));
    m_LblRank->setText(trMarkup("LEGION_MEMBER_INFO_RANK_#0", member.rank));
    m_LblLevel->setText(trMarkup("LEGION_MEMBER_INFO_LV_#0", member.level));
    m_LblPower->setText(trMarkup("LEGION_MEMBER_INFO_POWER_#0", member.power));
    m_LblName->setText(StringUtilEx::formatSystemFont(member.name, false));
    m_PicHead->setHeroInfo(member.portraitHero, GameDefine::CARD_SIZE::Small);
}

} // namespace qf
