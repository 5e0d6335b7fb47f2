/*
 * Lets the player tick heroes in a list, shows the honour they would bring, and asks HandlerRole
 * to sell them. Rows come from the role's sellable heroes, filtered and sorted by one stored
 * choice that the filter menu replaces. The list control alone holds the selection, so the preview
 * and the request both read it when they run. A sale may pass through a confirmation first, and it
 * is concluded only when HERO_SELL_UPDATE arrives.
 */
#include "game/upgrade/view/PanelHeroSell.h"

#include "base/Translate.h"
#include "game/cards/view/HeroFastList.h"
#include "game/cards/view/MsgBoxFilterMenu.h"
#include "game/cards/view/MsgBoxHeroView.h"
#include "game/common/model/Prompts.h"
#include "game/common/model/StringUtilEx.h"
#include "game/common/view/BalanceTips.h"
#include "game/role/model/HandlerRole.h"
#include "game/upgrade/model/HandlerUpgrade.h"
#include "game/upgrade/model/SaleValues.h"
#include "gui/controls/FastScroll.h"
#include "gui/controls/Picture.h"
#include "gui/controls/RichLabel.h"
#include "gui/controls/ToggleButton.h"

namespace qf {

bool PanelHeroSell::postAttachedFromXml() {
    // The honour picture and label lie outside this tab, so they are bound through the parent,
    // which must exist by this point.
    IWindow& sellScreen = *getParent();
    m_PicHonor = sellScreen.bind<Picture>("m_PanelHonor/m_PicHonor");
    m_LblHonor = sellScreen.bind<RichLabel>("m_PanelHonor/m_LblHonor");
    m_GridList = bind<HeroFastList>("m_GridList");
    bindSaleControls(*m_GridList);
    m_handlerEvents.listen(*m_GridList, FastListEvent::BUTTON_CLICKED, &PanelHeroSell::onBtnShowPicClicked);
    m_handlerEvents.listen(*HandlerRole::getInstance(), HandlerRoleEvent::HERO_SELL_UPDATE,
                           &PanelHeroSell::onHeroSellUpdate);
    return true;
}

// Clears the state without rebuilding the rows; the emptied filter takes effect at the next
// updateUi.
void PanelHeroSell::resetUi() {
    m_GridList->addSelectChildList(FastListBase::IdSet{});
    m_SelectAll->setChecked(false);
    m_UnUpgrade->setChecked(false);
    m_sortParam = {};
    abandonSale();
}

void PanelHeroSell::updateUi() {
    std::vector<int> ids =
        CardListRules::heroFilter(HandlerRole::getInstance()->getSellHero(), m_sortParam, m_UnUpgrade->isChecked());
    CardListRules::heroSort(ids, m_sortParam.order);
    m_GridList->addChildList(ids, {.enableWhenLocked = false});
    updatePreView();
}

// Adds up the price of each ticked hero: two heroes worth 100 and 250 show 350, and an empty
// selection shows 0.
void PanelHeroSell::updatePreView() {
    int total = 0;
    for (const int64_t id : m_GridList->getSelectChildList())
        total += SaleValues::CalSellPrice(static_cast<int>(id));
    showTotal(total);
    m_LblHonor->setText(StringUtilEx::formatInt64(HandlerRole::getInstance()->getBalance(money_type::Honor)));
    m_LblHonor->setTip(getHonorTip());
}

std::optional<ToggledItem> PanelHeroSell::toggledItem(const FastListEvent& event) const {
    return toggledHero(event);
}

void PanelHeroSell::onSelectAll() {
    applySelectAll([](int64_t id) { return HandlerRole::getInstance()->getHeroIsLock(static_cast<int>(id)); });
}

void PanelHeroSell::onBtnShowPicClicked(const FastListEvent& event) {
    const auto* button = event.getItem<IButtonHero>();
    if (!button)
        return;
    // The view is opened with the lock mode, so a hero's state may differ once it closes. The rows
    // are refreshed first, then the total is taken from them.
    MsgBoxHeroView::open(button->getHeroData(), {.mode = MsgBoxHeroView::MODE_LOCK | MsgBoxHeroView::MODE_SHARE,
                                                 .onEvent = {this, [this](const PanelHeroViewEvent& closed) {
                                                                 if (closed.is(PanelHeroViewEvent::HERO_VIEW_CLOSED)) {
                                                                     m_GridList->updateChildrenData();
                                                                     updatePreView();
                                                                 }
                                                             }}});
}

void PanelHeroSell::onShowFilter() {
    MsgBoxFilterMenu::getInstance()->setupUi(
        {this, &PanelHeroSell::onHeroMenuSelected}, m_sortParam,
        {.type = MsgBoxFilterMenu::FILTER_TYPE::Heroes, .towerTab = false, .usage = GameDefine::CARD_USAGE::Plain});
    MsgBoxFilterMenu::getInstance()->showModal();
}

void PanelHeroSell::onHeroMenuSelected(const MsgBoxFilterMenuEvent& event) {
    // The tick referred to the rows of the previous filter, so it is dropped before the list is
    // rebuilt.
    m_SelectAll->setChecked(false);
    m_sortParam = event.choice;
    updateUi();
}

std::vector<int> PanelHeroSell::selectedIds() const {
    const FastListBase::IdSet& selection = m_GridList->getSelectChildList();
    return {selection.begin(), selection.end()};
}

void PanelHeroSell::onBtnSellClicked() {
    const std::vector<int> ids = selectedIds();
    if (ids.empty())
        alert(tr("qing xuan ze chu shou ying xiong"));
    else if (HandlerUpgrade::needPromptOnSellHero(ids))
        confirm(tr("HERO_SELL_CONFIRM"), {this, &PanelHeroSell::doSellHero}, {.titled = false});
    else
        doSellHero();
}

// Also runs as the callback of the confirmation, so it reads the selection afresh and checks again
// that something is ticked.
void PanelHeroSell::doSellHero() {
    const std::vector<int> ids = selectedIds();
    if (ids.empty())
        return;
    HandlerRole::getInstance()->requestHeroSell(ids);
}

void PanelHeroSell::onHeroSellUpdate(const HandlerRoleEvent& event) {
    // A result of 0 means the sale went through; the balance is read now, when the reply has come.
    finishSale(event.result == 0, m_PicHonor, m_LblHonor, HandlerRole::getInstance()->getBalance(money_type::Honor));
}

} // namespace qf
