#include "game/lobby/view/PanelEntryPage.h"

#include "game/common/view/Guards.h"
#include "game/lobby/model/HandlerGameMenu.h"
#include "game/role/model/HandlerRole.h"
#include "net/IMsgMgr.h"

namespace qf {

void PanelEntryPage::onPreEnterScreen() {
    // The entries ask the server for what their badges show. A player sent here by a lost connection asks nothing
    // that the reconnect's first requests bring; what they do not bring waits for the session with the held requests.
    const IMsgMgr& net = *IMsgMgr::getInstance();
    const bool canAsk = net.isConnected();
    const bool isHeld = net.isHoldingRequests();
    for (const LobbyPlace place : m_places) {
        for (const LobbyEntry* entry : LobbyEntries::at(place)) {
            if (entry->onEnter && (canAsk || (isHeld && entry->asksThroughBreak)))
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
