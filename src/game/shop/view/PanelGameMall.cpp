#include "game/shop/view/PanelGameMall.h"

#include "base/Log.h"
#include "game/common/model/HandlerTrade.h"
#include "game/common/view/ScreenMgr.h"
#include "game/shop/model/DrawRules.h"
#include "game/shop/model/HandlerMall.h"
#include "game/shop/view/PanelShopBuyResult2.h"
#include "game/shop/view/PanelShopItem.h"
#include "game/shop/view/ScreenBuyCardNHero.h"

#include <optional>

namespace qf {
namespace {

/// The menu whose cell carries the tag of the first draw of five.
constexpr size_t kFiveTagCell = 2;

/// How a tap that comes from no cell names itself in its assertion.
constexpr const char* kTapSource = "Classes/modules/mall/PanelGameMall";
constexpr int kTapSourceLine = 78;

HandlerMall& mall() {
    return *HandlerMall::getInstance();
}

} // namespace

bool PanelGameMall::postAttachedFromXml() {
    m_items.bind(*this, "m_List/m_Item0", [this](PanelShopItem& cell) {
        cell.registerEvent(PanelShopItemEvent::BTN_CLICKED, this, &PanelGameMall::onMallItemClicked);
    });
    HandlerMall& shops = mall();
    shops.registerEvent(HandlerMallEvent::MALL_ITEMS_LOADED, this, &PanelGameMall::refresh);
    shops.registerEvent(HandlerMallEvent::MALL_ITEMS_STATE_BUY, this, &PanelGameMall::setMallItemBuy);
    shops.registerEvent(HandlerMallEvent::MALL_ITEMS_STATE_BUY_END, this, &PanelGameMall::setMallItemBuyEnd);
    shops.registerEvent(HandlerMallEvent::MALL_ITEMS_STATE_BUY_CANCEL, this, &PanelGameMall::setMallItemBuyEnd);
    refresh();
    return true;
}

// The cells are filled afresh and only added or removed as the count changes, so that a touch on the page is not
// lost to a rebuilt list. The menus may come while the tapped cell's draw is bought or shown: its menu's cell stays
// the one that the draw page buys, and the cells keep their buttons off until the purchase ends.
void PanelGameMall::refresh() {
    const std::optional<int32_t> currentMenu =
        m_current ? std::optional<int32_t>(m_current->getMenuId()) : std::nullopt;
    m_current = nullptr;
    const std::vector<HandlerMall::ShopMenu>& menus = mall().getShopMenuList();
    m_items.show(menus, &PanelShopItem::initWithMenuItem);
    for (PanelShopItem* cell : m_items.all()) {
        if (currentMenu == cell->getMenuId())
            m_current = cell;
    }
    // Without the tapped cell the purchase no longer holds the cells: its end will not reach them.
    if (!m_current)
        m_isBuying = false;
    for (size_t index = 0; index < m_items.size(); ++index) {
        PanelShopItem& cell = m_items[index];
        cell.show5Tag(index == kFiveTagCell && !mall().isFiveTagUsed());
        cell.setItemBuyState(m_isBuying);
    }
    if (auto* recruit = ScreenMgr::getInstance()->getScreen<ScreenBuyCardNHero>())
        recruit->clearCardPageEntered();
}

const PanelShopItem* PanelGameMall::getCurItem() const {
    return m_current.get();
}

// A restart may come while a purchase waits for its answer, which then never comes: nothing of it stays.
void PanelGameMall::releaseMallItems() {
    m_items.clear();
    m_current = nullptr;
    m_isBuying = false;
}

void PanelGameMall::onMallItemClicked(const PanelShopItemEvent& event) {
    m_current = event.getSender<PanelShopItem>();
    if (!m_current) {
        failAssertion(kTapSource, "onMallItemClicked", kTapSourceLine);
        return;
    }
    auto* result = ScreenMgr::getInstance()->getScreen<ScreenShopBuyResult>();
    if (!result)
        return;
    result->panel().setupUi({.money = m_current->getItemMoneyType(),
                             .price1 = m_current->getItemPrice1(),
                             .price5 = m_current->getItemPrice5()});
    ScreenMgr::getInstance()->pushScreen(ScreenId::ShopBuyResult);
}

void PanelGameMall::buyCurItem(int count) {
    if (!m_current)
        return;
    PanelShopItem& cell = *m_current;
    const EShopMoney money = cell.getItemMoneyType();
    cell.setItemCurNum(count);
    // The server charges the discounted price while the item's discount is open, so that is what is checked.
    const int64_t price = DrawRules::cardDrawPrice(
        money, mall().getPriceNow(cell.getCurItemId(), cell.getCurItemPrice(count)), DrawRules::randomEventPercent());
    mall().setBuyingFive(count == DrawRules::kFiveDraws && money == EShopMoney::Cash);
    mall().onItemBuy();
    const int32_t menuId = cell.getMenuId();
    const int32_t itemId = cell.getCurItemId();
    // Menus that come during the check may have dropped the cell's menu: then nothing is bought. A cell found again
    // by its menu has lost its chosen entry, so that is the one taken now.
    pay(money, price,
        {this,
         [this, menuId, itemId] {
             if (m_current)
                 HandlerMall::buyItem(menuId, itemId);
             else
                 mall().onItemBuyCancel();
         }},
        {.onRefused = {this, [] { mall().onItemBuyCancel(); }}});
}

void PanelGameMall::setMallItemBuy() {
    if (!m_current)
        return;
    m_isBuying = true;
    for (PanelShopItem* cell : m_items.all())
        cell->setItemBuyState(true);
}

// The end of the tapped cell's purchase gives the cells their buttons back; the draw page takes the cell's prices
// only while it shows that cell's draws, never a skill draw's, which it prices itself.
void PanelGameMall::setMallItemBuyEnd() {
    if (!m_current)
        return;
    m_isBuying = false;
    for (PanelShopItem* cell : m_items.all())
        cell->setItemBuyState(false);
    auto* result = ScreenMgr::getInstance()->getScreen<ScreenShopBuyResult>();
    if (result && !result->panel().isSkillDraw())
        result->panel().updateUi(m_current->getItemMoneyType(), m_current->getItemPrice1(), m_current->getItemPrice5());
}

} // namespace qf
