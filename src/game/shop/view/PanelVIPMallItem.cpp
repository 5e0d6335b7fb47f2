#include "game/shop/view/PanelVIPMallItem.h"

#include "base/Translate.h"
#include "game/common/model/ConfigTable.h"
#include "game/shop/model/HandlerMall.h"
#include "game/shop/view/MoneyBoxBadge.h"
#include "game/shop/view/VipDays.h"
#include "gui/controls/Button.h"
#include "gui/controls/Picture.h"
#include "platform/system/ISystemUtil.h"

namespace qf {
namespace {

constexpr int32_t kBonusFlag = HandlerRecharge::RECHARGE_ORDER_INFO_tag::kBonusFlag;
constexpr int32_t kHotFlag = HandlerRecharge::RECHARGE_ORDER_INFO_tag::kHotFlag;

} // namespace

bool PanelVIPMallItem::postAttachedFromXml() {
    m_LblCurPrice = bind<RichLabel>("m_LblCurPrice");
    m_LblDay = bind<RichLabel>("m_LblDay");
    m_PicItem = bind<Picture>("m_PicItem");
    m_Btn = bindButton("m_Btn", &PanelVIPMallItem::onClicked);
    m_PicTag = bind<Picture>("m_PicTag");
    m_RichLabel = m_PicTag->bind<RichLabel>("m_RichLabel");
    m_PicMoneyBox = find<Picture>("m_PicMoneyBox");
    if (m_PicMoneyBox)
        m_PicMoneyBox->setVisible(false);
    registerEvent(WindowEvent::WINDOW_CLICKED, this, &PanelVIPMallItem::onClicked);
    return true;
}

void PanelVIPMallItem::updateUi(const HandlerRecharge::RECHARGE_ORDER_INFO_tag& product) {
    m_product = product;
    m_Btn->setText(HandlerRecharge::getProductPrice(product));
    setCurrency();
    const int32_t flag = product.getFlag();
    m_PicTag->setVisible(flag == kBonusFlag || flag == kHotFlag);
    m_RichLabel->setText(flag == kBonusFlag ? tr("VIP_BONUS") : flag == kHotFlag ? tr("MALL_HOT") : "");
    // Another length keeps the layout's own picture and line.
    if (const VipDays* days = findRow(kVipDays, &VipDays::creditRate, product.creditRate)) {
        m_PicItem->setPieceInfo(days->picture);
        m_LblDay->setText(tr(days->dayKey));
    }
    m_LblCurPrice->setInt(HandlerMall::getInstance()->getVipRewardCash());
}

void PanelVIPMallItem::setCurrency() {
    if (const std::string price = ISystemUtil::getInstance()->getProductName(m_product.productId); !price.empty())
        m_Btn->setText(price);
    showMoneyBoxBadge(m_PicMoneyBox, m_product.productId);
}

void PanelVIPMallItem::onClicked() {
    dispatchEvent(PanelVIPMallItemEvent::ITEM_CLICKED, {.productId = m_product.productId});
}

} // namespace qf
