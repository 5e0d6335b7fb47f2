/*
 * Fills the energy, gold and cash labels from HandlerRole and wires the buttons beside them. Three
 * role events lead to the same refresh(), which rewrites all three labels whichever value changed.
 * Tips take another path: they are written when a touch is about to begin. The return button runs
 * the screen's own callback if one was set.
 */
#include "game/role/view/PanelTitleBar.h"

#include "base/Translate.h"
#include "game/common/model/HandlerCommon.h"
#include "game/common/model/StringUtilEx.h"
#include "game/common/view/BalanceTips.h"
#include "game/common/view/ScreenMgr.h"
#include "game/role/model/HandlerRole.h"
#include "game/role/view/RoleTips.h"
#include "gui/controls/Button.h"

namespace qf {

bool PanelTitleBar::postAttachedFromXml() {
    m_LblEnergy = bind<RichLabel>("m_LblEnergy");
    m_LblCoin = bind<RichLabel>("m_LblCoin");
    m_LblCash = bind<RichLabel>("m_LblCash");
    bindButton("m_BtnAddEnergy", [] { HandlerCommon::getInstance()->requestNormalBuy(1, E_NORMAL_BUY_TYPE::Energy); });
    // Whether the button shows is settled here once, by whether ScreenMgr knows a mall screen when
    // the bar is attached.
    bindButton("m_BtnAddCash", [] {
        ScreenMgr::getInstance()->pushScreen(ScreenId::Mall);
    })->setVisible(ScreenMgr::getInstance()->getScreenById(ScreenId::Mall) != nullptr);
    // The lobby's bar has no way back.
    if (find("m_BtnReturn"))
        bindButton("m_BtnReturn", &PanelTitleBar::onBtnReturnClicked);

    HandlerRole& player = *HandlerRole::getInstance();
    m_handlerEvents.listen(player, HandlerRoleEvent::ROLE_INFO_INITIALIZED, &PanelTitleBar::refresh);
    m_handlerEvents.listen(player, HandlerRoleEvent::ROLE_INFO_UPDATE, &PanelTitleBar::refresh);
    m_handlerEvents.listen(player, HandlerRoleEvent::ROLE_ENERGY_UPDATE, &PanelTitleBar::refresh);
    // The listeners run only on the next change, so the labels need this first filling.
    refresh();
    return true;
}

void PanelTitleBar::setTitle(std::string_view key) {
    bind<RichLabel>("m_LblTitle")->setText(tr(key));
}

void PanelTitleBar::refresh() {
    const HandlerRole& player = *HandlerRole::getInstance();
    m_LblEnergy->setText(formatText("#0/#1", player.getEnergy(), player.getMaxEnergy()));
    m_LblCoin->setText(StringUtilEx::formatInt64(player.getGold()));
    m_LblCash->setText(StringUtilEx::formatInt(player.getCash()));
}

// The energy's tip tells the time, so the tips are written only when one may be about to show.
bool PanelTitleBar::onPreTouchBegin(const Vector3& /*point*/) {
    m_LblEnergy->setTip(getSysEnergyLeftTimeStr());
    m_LblCoin->setTip(getCoinTip());
    m_LblCash->setTip(getCashTip());
    return true;
}

void PanelTitleBar::onBtnReturnClicked() {
    // A callback replaces the pop altogether, so it must leave the screen itself if that is
    // wanted.
    if (m_onReturn)
        (*m_onReturn)();
    else
        ScreenMgr::getInstance()->popScreen();
}

} // namespace qf
