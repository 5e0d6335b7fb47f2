/*
 * Lists the VIP offers and currency products, and decides which award panel stands above them. The
 * store's events drive it: a list update or failure rebuilds the grid, while award progress or a
 * change in the first-charge state goes through setAwardInfo, which rebuilds the grid too. The
 * last award index and total are kept so that a first-charge event, which brings neither, can
 * repeat the decision. Clicks from the cells come back as events with a product id.
 */
#include "game/shop/view/PanelRechargeList.h"

#include "game/common/model/DefineConfig.h"
#include "game/shop/view/MsgBoxVip.h"
#include "game/shop/view/PanelFirstRechargeReward.h"
#include "game/shop/view/PanelMoreRechargeReward.h"

namespace qf {
namespace {

HandlerRecharge& store() {
    return *HandlerRecharge::getInstance();
}

} // namespace

bool PanelRechargeList::postAttachedFromXml() {
    // The callback given to bind registers the list for a cell's click event, so the cells need no
    // knowledge of the list.
    m_vipCells.bind(*this, "m_GridListRecharge/m_ItemTempVIP", [this](PanelVIPMallItem& cell) {
        cell.registerEvent(PanelVIPMallItemEvent::ITEM_CLICKED, this, &PanelRechargeList::onClickVIPItem);
    });
    m_productCells.bind(*this, "m_GridListRecharge/m_ItemTempMall", [this](PanelRechargeItem& cell) {
        cell.registerEvent(PanelRechargeItemEvent::ITEM_CLICKED, this, &PanelRechargeList::onClickItem);
    });
    m_PanelFirstRechargeReward = bind<PanelFirstRechargeReward>("m_PanelFirstRechargeReward");
    m_PanelFirstRechargeReward->setVisible(false);
    m_PanelMoreRechargeReward = bind<PanelMoreRechargeReward>("m_PanelMoreRechargeReward");
    m_PanelMoreRechargeReward->setVisible(false);
    store().registerEvent(HandlerRechargeEvent::FIRST_CHARGE_INFO_UPDATE, this,
                          [this] { setAwardInfo(m_awardIndex, m_rechargeTotal); });
    store().registerEvent(HandlerRechargeEvent::LVAWARDLIST_UPDATE, this, &PanelRechargeList::onAwardProgress);
    store().registerEvent(HandlerRechargeEvent::RECHARGE_LIST_UPDATE, this, &PanelRechargeList::refreshChargeItemList);
    // A reply that fails has emptied the lists too: no product stays on show that can no longer be bought.
    store().registerEvent(HandlerRechargeEvent::RECHARGE_LIST_FAILED, this, &PanelRechargeList::refreshChargeItemList);
    return true;
}

// The VIP offers come first, then the products of premium currency, each in list order.
void PanelRechargeList::refreshChargeItemList() {
    m_vipCells.clear();
    m_productCells.clear();
    m_vipCells.show(store().getVipTimeList(), &PanelVIPMallItem::updateUi);
    m_productCells.show(store().getCashList(), &PanelRechargeItem::updateUi);
}

void PanelRechargeList::onAwardProgress() {
    const HandlerRecharge::NextAward next = store().getNextAward();
    setAwardInfo(next.index, next.total);
}

void PanelRechargeList::setAwardInfo(int32_t index, int32_t total) {
    // The grid is rebuilt too, because the product cells choose their tag by the same charge state
    // that selects the panel below.
    refreshChargeItemList();
    m_awardIndex = index;
    m_rechargeTotal = total;
    // Both panels, the button and the benefit flag are cleared before anything is chosen, so that
    // each early return leaves a consistent page without remains of the previous state.
    m_PanelFirstRechargeReward->setVisible(false);
    m_PanelFirstRechargeReward->showRewardButton(false);
    m_PanelMoreRechargeReward->setVisible(false);
    store().setFirstRechargeBenefit(false);
    if (index == -1 && total == -1)
        return;
    // With a purchase made, index 2 shows the cumulative award and index 0 the first gift with its
    // button. Without a purchase, index 2 still shows the first gift, but no button. If the award
    // row cannot be found, neither panel appears.
    if (store().getChargeState() > 0 && index > 0) {
        if (HandlerRecharge::RECHARGE_AWARD_tag award; store().getRechargeAwardByIndex(index, award)) {
            m_PanelMoreRechargeReward->setupUi(award, total);
            m_PanelMoreRechargeReward->setVisible(true);
        }
        return;
    }
    // Before the first purchase the gift is shown without its button; after it, the gift can be taken.
    const bool hasPaid = store().getChargeState() > 0;
    m_PanelFirstRechargeReward->showRewardButton(hasPaid);
    m_PanelFirstRechargeReward->setVisible(true);
    if (hasPaid)
        store().setFirstRechargeBenefit(true);
    // The gift's contents come from award row 0, whatever index was passed in. If the row or its
    // gift is missing, the panel stays visible and its contents are not set.
    HandlerRecharge::RECHARGE_AWARD_tag first;
    if (!store().getRechargeAwardByIndex(0, first))
        return;
    if (const DefineConfig::GIFT_INFO_tag* gift = DefineConfig::getInstance()->getGiftInfoById(first.GiftId))
        m_PanelFirstRechargeReward->setupUi(*gift);
}

// Changes the prices in place without rebuilding the grid, for when the host store's texts arrive
// after the cells were filled.
void PanelRechargeList::updateCurrency() {
    for (PanelRechargeItem* cell : m_productCells.all())
        cell->setCurrency();
    for (PanelVIPMallItem* cell : m_vipCells.all())
        cell->setCurrency();
}

void PanelRechargeList::onClickItem(const PanelRechargeItemEvent& click) {
    store().requestBilling(click.productId);
}

// A VIP offer opens its own box first, whereas a currency product goes straight to billing.
void PanelRechargeList::onClickVIPItem(const PanelVIPMallItemEvent& click) {
    MsgBoxVip::openVipBuy(click.productId);
}

} // namespace qf
