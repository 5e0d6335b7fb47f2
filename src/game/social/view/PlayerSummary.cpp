/*
 * Fills the widgets that friend rows, search results and requests have in common, so they look
 * alike. bind looks them up by name in the given row and must come before show, which uses the
 * pointers unchecked.
 */
#include "game/social/view/PlayerSummary.h"

#include "base/TimeUtil.h"
#include "base/Translate.h"
#include "game/cards/view/PictureCard.h"
#include "game/common/model/StringUtilEx.h"
#include "gui/controls/RichLabel.h"
#include "net/HandlerHeartbeat.h"

namespace qf {

void PlayerSummary::bind(IWindow& row) {
    m_PicHead = row.bind<PictureCard>("m_PicHead");
    m_LblName = row.bind<RichLabel>("m_LblName");
    m_LblLevel = row.bind<RichLabel>("m_LblLevel");
    m_LblPower = row.bind<RichLabel>("m_LblPower");
    m_LblLoginDate = row.bind<RichLabel>("m_LblLoginDate");
}

std::string PlayerSummary::lastOnlineText(std::string_view key, int64_t lastOnline) {
    // The date is worked out in the server's time zone, so it does not depend on the device's
    // clock settings.
    const ZoneTime date =
        TimeUtil::getTimeOfZone(lastOnline, HandlerHeartbeat::getInstance()->getServerTimeOfZoneInSecs());
    return tr(key, date.year, date.month, date.day);
}

void PlayerSummary::show(const Player& player) const {
    const std::string name = StringUtilEx::formatSystemFont(player.name);
    m_LblName->setText(name);
    if (player.nameAsTip)
        m_LblName->setTip(name);
    m_LblLevel->setText(tr("Level: <font color='cs_WhiteTxt'>#0</font>", player.level));
    m_LblPower->setText(tr("Power: <font color='cs_WhiteTxt'>#0</font>", player.power));
    // A player whose state is unknown gets the date, even if online happens to be set.
    m_LblLoginDate->setText(
        player.knowsOnline && player.online
            ? tr("FRIEND_LIST_ONLINE")
            : lastOnlineText("Last Online: <font color='cs_WhiteTxt'>#0/#1/#2</font>", player.lastOnline));
    m_PicHead->setHeroInfo(player.heroId, GameDefine::CARD_SIZE::Small);
    // Only a player known to be offline is dimmed; an unknown state leaves the portrait bright.
    m_PicHead->setEnabled(!player.knowsOnline || player.online);
}

} // namespace qf
