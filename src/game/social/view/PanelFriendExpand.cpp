/*
 * Shows one friend's details and offers to fight, whisper to, invite or remove that friend.
 * setupUi fills the labels and keeps the id and name, which the buttons use later, so it has to
 * run before any button makes sense. Combat, invitation and removal go to their handlers by id,
 * while the whisper goes by name. Removal passes through a daily limit and a confirmation first.
 */
#include "game/social/view/PanelFriendExpand.h"

#include "base/StringBuilder.h"
#include "base/Translate.h"
#include "game/cards/view/PictureCard.h"
#include "game/combat/model/HandlerCombat.h"
#include "game/common/model/Prompts.h"
#include "game/common/model/StringUtilEx.h"
#include "game/lobby/model/HandlerGameMenu.h"
#include "game/social/view/MsgBoxChat.h"
#include "game/social/view/PlayerSummary.h"
#include "game/social/view/ScreenSocial.h"
#include "gui/controls/Button.h"
#include "gui/controls/RichLabel.h"
#include "gui/core/CoordinateUtil.h"

namespace qf {
namespace {

constexpr float kPercent = 100;
constexpr const char* kNoGuild = "- -";

} // namespace

bool PanelFriendExpand::postAttachedFromXml() {
    m_PicHead = bind<PictureCard>("m_Panel2/m_PicHead");
    m_LblName = bind<RichLabel>("m_LblName");
    m_LblLevel = bind<RichLabel>("m_LblLevel");
    m_LblPower = bind<RichLabel>("m_LblPower");
    m_LblWonRate = bind<RichLabel>("m_LblWonRate");
    m_LblRank = bind<RichLabel>("m_LblRank");
    m_LblGuild = bind<RichLabel>("m_LblGuild");
    m_LblLogin = bind<RichLabel>("m_LblLogin");
    bindButton("m_Panel1/m_BtnCombat", &PanelFriendExpand::onBtnCombatClicked);
    bindButton("m_Panel1/m_BtnChat", &PanelFriendExpand::onBtnChatClicked);
    bindButton("m_Panel1/m_BtnRemove", &PanelFriendExpand::onBtnRemoveClicked);
    m_BtnInvite = bindButton("m_Panel1/m_BtnInvite", &PanelFriendExpand::onBtnInviteClicked);
    bindButton("m_BtnClose", [this] { setVisible(false); });
    return true;
}

void PanelFriendExpand::setupUi(const HandlerSocial::_ST_FRIEND_DATA& friendData) {
    // Kept for the button handlers, which run long after friendData may be gone. The name is
    // stored as it came, since the whisper needs the plain one and not the text formatted for the
    // label.
    m_id = friendData.id;
    m_name = friendData.name;
    m_LblName->setText(StringUtilEx::formatSystemFont(friendData.name));
    m_LblLevel->setText(tr("Level: <font color='cs_GreenTxt'>#0</font>", friendData.level));
    m_LblPower->setText(tr("Power: <font color='cs_GreenTxt'>#0</font>", friendData.power));
    // winRate is a fraction and is rounded to a whole percentage: 0.456 becomes 45.6 and shows as
    // 46%.
    m_LblWonRate->setText(tr("Winning: <font color='cs_GreenTxt'>#0%</font>",
                             StringBuilder::strformat("%.0f", friendData.winRate * kPercent)));
    m_LblRank->setText(tr("Rank: <font color='cs_GreenTxt'>#0</font>", friendData.rank));
    // Friends without a guild get the dashes, so the line is never left blank.
    m_LblGuild->setText(trMarkup("FRIEND_LEGION_#0", friendData.guildName.empty() ? kNoGuild : friendData.guildName));
    m_LblLogin->setText(friendData.online
                            ? tr("FRIEND_LIST_ONLINE")
                            : PlayerSummary::lastOnlineText("Last Online: <font color='cs_GreenTxt'>#0/#1/#2</font>",
                                                            friendData.lastOnline));
    m_PicHead->setHeroInfo(friendData.heroId, GameDefine::CARD_SIZE::Small);
    // Dims the portrait of a friend who is offline, as the rows of the list do.
    m_PicHead->setEnabled(friendData.online);
    m_BtnInvite->setEnabled(true);
}

void PanelFriendExpand::onBtnCombatClicked() {
    HandlerCombat::getInstance()->requestFriendFight(m_id);
}

void PanelFriendExpand::onBtnChatClicked() {
    MsgBoxChat& chat = *MsgBoxChat::getInstance();
    // The chat box is placed by the friends screen when there is one; the whisper starts either
    // way.
    if (const PanelSocial* view = ScreenSocial::find())
        chat.showByAction(view->getPosition());
    chat.onWhisperPlayer(m_name);
}

void PanelFriendExpand::onBtnInviteClicked() {
    HandlerGameMenu::getInstance()->requestInviteJoin(m_id);
}

void PanelFriendExpand::onBtnRemoveClicked() {
    const HandlerSocial& social = *HandlerSocial::getInstance();
    // With a limit of 5, the confirmation appears at 0 to 4 removals and shows both numbers; at 5
    // only the alert comes and nothing is sent.
    if (social.getRemovalsToday() < social.getRemovalLimit())
        confirm(tr("FRIEND_REMOVED_CONFIRM_#0/#1", social.getRemovalsToday(), social.getRemovalLimit()),
                {this, &PanelFriendExpand::onRemovalConfirmed});
    else
        alert(tr("FRIEND_REMOVED_LIMIT"));
}

void PanelFriendExpand::onRemovalConfirmed() {
    HandlerSocial::getInstance()->unfriend(m_id);
    // Closes at once, without waiting for the handler to report the removal.
    setVisible(false);
}

} // namespace qf
