/*
 * Fills the view of one opened letter and wires its two buttons. setMail stores the mail's id and,
 * for an invitation, goes on to showGuild, which stores the guild's id. The button handlers read
 * both ids when pressed, so they act on the mail set last.
 */
#include "game/lobby/view/PanelMailDetail.h"

#include "base/StringUtil.h"
#include "base/Translate.h"
#include "game/common/model/GuildBanners.h"
#include "game/common/model/StringUtilEx.h"
#include "game/lobby/model/HandlerGameMenu.h"
#include "gui/controls/Button.h"
#include "gui/controls/Picture.h"

namespace qf {

bool PanelMailDetail::postAttachedFromXml() {
    bindButton("m_BtnDelete", [this] { HandlerGameMenu::getInstance()->deleteMail(m_mailId); });
    bindButton("m_BtnAccept", [this] { HandlerGameMenu::getInstance()->requestAcceptInvite(m_mailId, m_guildId); });
    return true;
}

void PanelMailDetail::setMail(const Mail* mail) {
    setVisible(mail != nullptr);
    // Null only hides the panel: the ids and texts of the previous mail stay until the next one
    // replaces them.
    if (!mail)
        return;
    m_mailId = mail->id;
    bind<RichLabel>("m_LblTitle")->setText(mail->getTitle());
    bind<RichLabel>("m_LblText")->setText(mail->getText());
    bind("m_Guild")->setVisible(mail->isInvitation);
    bind("m_BtnAccept")->setVisible(mail->isInvitation);
    if (mail->isInvitation)
        showGuild(mail->getGuild());
}

void PanelMailDetail::showGuild(const InvitingGuild& guild) {
    m_guildId = guild.id;
    // The banner id is text, so it is parsed as a 64-bit number and narrowed before the lookup.
    bind<Picture>("m_PicBanner")
        ->setPieceInfo(guildBannerPiece(static_cast<int32_t>(StringUtil::str2int64(guild.bannerId))));
    bind<RichLabel>("m_LblGuildName")->setText(StringUtilEx::formatSystemFont(guild.name));
    bind<RichLabel>("m_LblMotto")->setText(StringUtilEx::formatSystemFont(guild.motto));
    bind<RichLabel>("m_LblMembers")
        ->setText(trMarkup("CHAT_LEGION_MEMBER_NUM_#0_#1", guild.memberCount, guild.memberLimit));
    bind<RichLabel>("m_LblLevel")->setText(trMarkup("CHAT_LEGION_LIMIT_LV_#0", guild.levelLimit));
}

} // namespace qf
