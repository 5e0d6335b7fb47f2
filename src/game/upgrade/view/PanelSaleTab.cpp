/*
 * Handles selection, total and the end of a sale for tabs that differ in what they sell. Ticks and
 * select-all pass the list's selection through SaleRules, hand the result back and call
 * updatePreView. finishSale ends a sale in onGoldFlyEnd, at once or after the coins.
 * bindSaleControls must run first, as the rest uses the pointers it sets.
 */
#include "game/upgrade/view/PanelSaleTab.h"

#include "game/common/model/StringUtilEx.h"
#include "game/common/view/ActionGoldFlyTo.h"
#include "game/common/view/FastListBase.h"
#include "game/upgrade/model/SaleRules.h"
#include "gui/actions/ActionMgr.h"
#include "gui/actions/Actions.h"
#include "gui/controls/Button.h"
#include "gui/controls/FastScroll.h"
#include "gui/controls/RichLabel.h"
#include "gui/controls/ToggleButton.h"

namespace qf {

void PanelSaleTab::bindSaleControls(FastListBase& list) {
    m_list = &list;
    m_LbSellPrice = bind<RichLabel>("m_Panel/m_BtnSell/m_LbSellPrice");
    m_SelectAll = bind<ToggleButton>("m_Panel/m_SelectAll");
    m_SelectAll->registerEvent(ButtonEvent::BUTTON_CHECKED, this, &PanelSaleTab::onSelectAll);
    m_SelectAll->setChecked(false);
    m_UnUpgrade = bind<ToggleButton>("m_Panel/m_UnUpgrade");
    m_UnUpgrade->registerEvent(ButtonEvent::BUTTON_CHECKED, this, &PanelSaleTab::updateUi);
    m_UnUpgrade->setChecked(false);
    m_BtnSell = bindButton("m_Panel/m_BtnSell", &PanelSaleTab::onBtnSellClicked);
    list.registerEvent(FastListEvent::BUTTON_CHECKED, this, &PanelSaleTab::onItemToggled);
}

// A tab that hides the select-all box thereby gets single selection, unless it overrides this.
bool PanelSaleTab::offersSeveral() const {
    return m_SelectAll->isVisible();
}

void PanelSaleTab::onItemToggled(const FastListEvent& event) {
    const std::optional<ToggledItem> item = toggledItem(event);
    if (!item)
        return;
    m_list->addSelectChildList(
        SaleRules::toggle(m_list->getSelectChildList(), item->id, item->wasSelected, item->isTicked, offersSeveral()));
    updatePreView();
}

void PanelSaleTab::applySelectAll(const std::function<bool(int64_t)>& isLocked) {
    m_list->addSelectChildList(
        SaleRules::selectAll(m_list->getSelectChildList(), m_list->getChildList(), m_SelectAll->isChecked(), isLocked));
    updatePreView();
}

void PanelSaleTab::showTotal(int total, TotalNotation notation) {
    m_sellTotal = total;
    m_LbSellPrice->setText(notation == TotalNotation::Plain ? std::to_string(total) : StringUtilEx::formatInt(total));
}

void PanelSaleTab::abandonSale() {
    // Only the id is dropped; the action itself is not removed.
    m_flightId = kNoAction;
}

void PanelSaleTab::finishSale(bool accepted, IWindow* target, RichLabel* label, int64_t balance) {
    // A refusal brought no gold: coins that flew for it would count the balance up by what never came.
    if (!accepted)
        return onGoldFlyEnd();
    ActionPtr loaded = act::load(m_BtnSell, "action_flyto");
    auto* flight = dynamic_cast<ActionGoldFlyTo*>(loaded.get());
    // If the loaded action is not a coin flight, the sale ends without coins.
    if (!flight)
        return onGoldFlyEnd();
    flight->registerEvent(ActionEvent::ACTION_STOPPED, this, &PanelSaleTab::onFlightStopped);
    // The balance must already include the sale: with 1200 and a total of 200, the label starts at
    // 1000 and gains 200.
    flight->setTargetWin(target, label, nullptr, balance - m_sellTotal, m_sellTotal);
    m_flightId = act::run(std::move(loaded));
}

void PanelSaleTab::onFlightStopped(const ActionEvent& event) {
    // The stop is heard at the next update, when the action's id may already run again.
    if (ActionMgr::getInstance()->isLatest(event))
        onGoldFlyEnd();
}

void PanelSaleTab::onGoldFlyEnd() {
    // Cleared first, so that isFlying is already false when updateUi and onSaleEnded run.
    abandonSale();
    m_list->addSelectChildList(FastListBase::IdSet{});
    updateUi();
    onSaleEnded();
}

} // namespace qf
