/*
 * Shows the card draw page: three balance labels above an embedded PanelGameMall, which handles
 * the draw cells itself. The balances are written before the page is entered and again on each
 * ROLE_INFO_UPDATE, both through showBalances.
 */
#include "game/shop/view/PanelCardAdvertise.h"

#include "game/common/view/ScreenMgr.h"
#include "game/lobby/model/OutsidePages.h"
#include "game/role/model/HandlerRole.h"
#include "game/shop/view/DrawBalances.h"
#include "game/shop/view/PanelGameMall.h"
#include "game/shop/view/ScreenBuyCardNHero.h"
#include "gui/controls/Button.h"
#include "gui/controls/RichLabel.h"

namespace qf {

bool PanelCardAdvertise::postAttachedFromXml() {
    m_PanelGameMall = bind<PanelGameMall>("m_PanelGameMall");
    // Back returns to the menu panel within the same recruit screen, so no screen is popped.
    bindButton("m_BtnBack", [] {
        if (auto* screen = ScreenMgr::getInstance()->getScreen<ScreenBuyCardNHero>())
            screen->showPanel(ScreenBuyCardNHero::PANEL::PANEL_MENU);
    });
    bindButton("m_BtnOpenLive", [] { OutsidePages::OpenFyk(); });
    IWindow* balances = bind("m_Panel2");
    m_LblGold = balances->bind<RichLabel>("m_LblGold");
    m_LbMagicPiece = balances->bind<RichLabel>("m_LbMagicPiece");
    m_LbCash = balances->bind<RichLabel>("m_LbCash");
    // The balances follow the server's pushes, such as a delivered purchase, while the page is on show.
    m_handlerEvents.listen(*HandlerRole::getInstance(), HandlerRoleEvent::ROLE_INFO_UPDATE,
                           &PanelCardAdvertise::showBalances);
    return true;
}

void PanelCardAdvertise::onPreEnterScreen() {
    showBalances();
}

// Clearing the mall also drops its tapped cell and its buying flag, so a purchase left without an
// answer cannot keep later cells disabled.
void PanelCardAdvertise::reset() {
    m_PanelGameMall->releaseMallItems();
}

void PanelCardAdvertise::showBalances() {
    showBalance(*m_LbMagicPiece, money_type::Scroll);
    showBalance(*m_LblGold, money_type::Gold);
    showBalance(*m_LbCash, money_type::Cash);
}

} // namespace qf
