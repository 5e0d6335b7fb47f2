/*
 * Fills a cell with one recharge product and reports a tap as an event that carries the product's
 * id. updateUi() writes through the pointers bound in postAttachedFromXml(), so the layout has to
 * be attached first.
 */
#include "game/shop/view/PanelVIPMallItem.h"

#include "base/Translate.h"
#include "game/common/model/ConfigTable.h"
#include "game/shop/model/HandlerMall.h"
#include "game/shop/view/VipDays.h"
#include "gui/controls/Picture.h"
#include "gui/controls/RichLabel.h"

namespace qf {

bool PanelVIPMallItem::postAttachedFromXml() {
    m_LblCurPrice = bind<RichLabel>("m_LblCurPrice");
    m_LblDay = bind<RichLabel>("m_LblDay");
    m_PicItem = bind<Picture>("m_PicItem");
    bindProduct();
    return true;
}

void PanelVIPMallItem::updateUi(const HandlerRecharge::RECHARGE_ORDER_INFO_tag& product) {
    showProduct(product);
    showFlagTag("VIP_BONUS");
    // Another length keeps the layout's own picture and line.
    if (const VipDays* days = findRow(kVipDays, &VipDays::creditRate, product.creditRate)) {
        m_PicItem->setPieceInfo(days->picture);
        m_LblDay->setText(tr(days->dayKey));
    }
    // This amount comes from HandlerMall and does not depend on the product passed in.
    m_LblCurPrice->setInt(HandlerMall::getInstance()->getVipRewardCash());
}

void PanelVIPMallItem::onClicked() {
    dispatchEvent(PanelVIPMallItemEvent::ITEM_CLICKED, {.productId = m_product.productId});
}

} // namespace qf
