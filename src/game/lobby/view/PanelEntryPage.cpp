#include "game/lobby/view/PanelEntryPage.h"

#include "game/common/view/Guards.h"
#include "game/lobby/model/HandlerGameMenu.h"
#include "game/role/model/HandlerRole.h"

namespace qf {

void PanelEntryPage::onPreEnterScreen() {
    for (const LobbyPlace place : m_places) {
        for (const LobbyEntry* entry : LobbyEntries::at(place)) {
            if (entry->onEnter)
                entry->onEnter();
        }
    }
    m_ticker = everySecond({this, &PanelEntryPage::updateFunctionLock});
    HandlerGameMenu& mailbox = *HandlerGameMenu::getInstance();
    whileShown().listen(mailbox, HandlerGameMenuEvent::MAILINFO_UPDATE, &PanelEntryPage::updateFunctionLock);
    whileShown().listen(mailbox, HandlerGameMenuEvent::REWARD_CLAIM, &PanelEntryPage::updateFunctionLock);
    whileShown().listen(*HandlerRole::getInstance(), HandlerRoleEvent::ROLE_INFO_UPDATE,
                        &PanelEntryPage::updateFunctionLock);
    updateFunctionLock();
}

} // namespace qf
