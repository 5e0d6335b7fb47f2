/*
 * Shows the last rival and lets the player send a friend request. setupUi stores the rival's id
 * and sets the button from the present friendship; a click uses that id, so setupUi has to run
 * first.
 */
#include "game/combat/view/PanelResultMaze.h"

#include "base/Translate.h"
#include "game/cards/view/ButtonCards.h"
#include "game/combat/view/CombatHooks.h"
#include "game/common/model/MonsterNameConfig.h"
#include "game/hero/model/HeroConfig.h"
#include "protocol/records/Ladder.h"

namespace qf {

bool PanelResultMaze::postAttachedFromXml() {
    m_LblName = bind<RichLabel>("m_LblName");
    m_BtnCard = bind<ButtonCardHead>("m_BtnCard");
    m_BtnAddFriend = bindButton("m_BtnAddFriend", &PanelResultMaze::onBtnAddFriendClicked);
    m_LblAddFriend = m_BtnAddFriend->bind<RichLabel>("m_LblAddFriend");
    return true;
}

void PanelResultMaze::setupUi(const ChallengeUserRankInfo& rival) {
    m_playerId = rival.playerId;
    const auto* hero = HeroConfig::getInstance()->getHeroDef(rival.heroDefId);
    // A rival whose hero is unknown shows none, not the hero and level of the rival shown before.
    m_BtnCard->setVisible(hero != nullptr);
    if (hero) {
        m_BtnCard->setHeroData(hero->typeId, GameDefine::CARD_SIZE::Small, 0);
        m_BtnCard->visibleData(false);
        m_BtnCard->setLevel(rival.level);
    }
    m_LblName->setText(MonsterNameConfig::getInstance()->getShownName(rival.name.str()));
    // An existing friend gets a disabled button with its own label, so no request can be sent.
    const bool isFriend = combatHooks.isFriend(m_playerId);
    showFriendButton(isFriend ? "MCR_MY_FRIEND" : "MCR_ADD_FRIEND", !isFriend);
}

void PanelResultMaze::showFriendButton(std::string_view key, bool isEnabled) {
    m_BtnAddFriend->setEnabled(isEnabled);
    m_LblAddFriend->setText(tr(key));
}

// The button changes at once, without waiting for an answer. It stays disabled, which prevents a
// second request until setupUi runs again.
void PanelResultMaze::onBtnAddFriendClicked() {
    combatHooks.requestFriend(m_playerId);
    showFriendButton("MCR_FRIEND_INVITED", false);
}

} // namespace qf
