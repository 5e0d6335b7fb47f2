/*
 * Offers the choice of money for a gem draw and shows both balances. Each choice opens the draw
 * screen with its money type as an argument, so this page keeps no state of the choice. The
 * balances are read again each time the page is entered.
 */
#include "game/shop/view/PanelGemDrawSelect.h"

#include "game/common/model/Currency.h"
#include "game/common/model/StringUtilEx.h"
#include "game/common/view/BalanceTips.h"
#include "game/common/view/ScreenMgr.h"
#include "game/gem/model/HandlerGemEvent.h"
#include "game/lobby/model/OutsidePages.h"
#include "game/shop/view/MsgBoxGemExchange.h"
#include "gui/controls/Button.h"

namespace qf {
namespace {

// The key must be the one ScreenGemDraw reads on entry, and the type travels as an int because the
// argument is set with setInt().
void openDraw(money_type money) {
    ScreenMgr::getInstance()->pushScreen(
        ScreenId::GemDraw, true,
        DynamicAttribute().setInt(HandlerGemEvent::GEM_DRAW_MONEYTYPE, static_cast<int>(money)));
}

} // namespace

bool PanelGemDrawSelect::postAttachedFromXml() {
    bindButton("m_BtnOpenLive", [] { OutsidePages::OpenFyk(); });
    bindButton("m_BtnReturn", [] { ScreenMgr::getInstance()->popScreen(); });
    IWindow* choices = bind("m_PanelSelect");
    // The first list item draws with honour, the second with cash.
    choices->bindButton("m_List/m_Item0/m_BtnCostHonor", [] { openDraw(money_type::Honor); });
    choices->bindButton("m_List/m_Item1/m_BtnCostCash", [] { openDraw(money_type::Cash); });
    choices->bindButton("m_BtnExchange", [] { MsgBoxGemExchange::getInstance()->showModal(); });
    IWindow* balances = bind("m_PanelBottom");
    m_LbHonor = balances->bind<RichLabel>("m_LbHonor");
    m_LbCash = balances->bind<RichLabel>("m_LbCash");
    return true;
}

// Needs the labels bound in postAttachedFromXml().
void PanelGemDrawSelect::updateAll() {
    updateCash();
    updateHonor();
}

void PanelGemDrawSelect::updateCash() {
    m_LbCash->setText(StringUtilEx::formatInt64(Currency::of(money_type::Cash).getBalance()));
    m_LbCash->setTip(getCashTip());
}

void PanelGemDrawSelect::updateHonor() {
    m_LbHonor->setText(StringUtilEx::formatInt64(Currency::of(money_type::Honor).getBalance()));
    m_LbHonor->setTip(getHonorTip());
}

} // namespace qf
