/*
 * Holds what the product cells of the recharge page share. A derived cell calls bindProduct once
 * while attaching, then showProduct for each product, and showFlagTag after that because it reads
 * the stored m_product. Clicks on the button and on the cell both end in the derived onClicked.
 */
#include "game/shop/view/PanelProductItem.h"

#include "base/Translate.h"
#include "game/shop/view/MoneyBoxBadge.h"
#include "gui/controls/Button.h"
#include "gui/controls/Picture.h"
#include "gui/controls/RichLabel.h"
#include "gui/core/WindowEvent.h"
#include "platform/edition/Config.h"
#include "platform/system/ISystemUtil.h"

namespace qf {
namespace {

using Product = HandlerRecharge::RECHARGE_ORDER_INFO_tag;

} // namespace

void PanelProductItem::bindProduct() {
    m_PicTag = bind<Picture>("m_PicTag");
    m_RichLabel = m_PicTag->bind<RichLabel>("m_RichLabel");
    m_Btn = bindButton("m_Btn", [this] { onClicked(); });
    // The host store's price text of the ios platform sits on the button's middle line of its own.
    if (Config::getInstance()->isCurrDevicePlatform(DEVICE_PLATFORM::Ios)) {
        const Vector3& offset = m_Btn->getTextOffset();
        m_Btn->setTextOffset(offset.x, 0, offset.z);
    }
    // Looked up with find and tested, since a layout may come without this picture.
    m_PicMoneyBox = find<Picture>("m_PicMoneyBox");
    if (m_PicMoneyBox)
        m_PicMoneyBox->setVisible(false);
    registerEvent(WindowEvent::WINDOW_CLICKED, this, [this] { onClicked(); });
}

void PanelProductItem::showProduct(const Product& product) {
    // Stored first, as setCurrency reads the product id from m_product. The price set next is the
    // fallback that stays when the host store has no text.
    m_product = product;
    m_Btn->setText(HandlerRecharge::getProductPrice(product));
    setCurrency();
}

// Both texts share one label: a bonus takes the caller's key, a favourite "MALL_HOT", and another
// flag hides the tag and empties it.
void PanelProductItem::showFlagTag(std::string_view bonusKey) {
    const int32_t flag = m_product.getFlag();
    const bool isBonus = flag == Product::kBonusFlag;
    const bool isHot = flag == Product::kHotFlag;
    m_PicTag->setVisible(isBonus || isHot);
    m_RichLabel->setText(isBonus ? tr(bonusKey) : isHot ? tr("MALL_HOT") : "");
}

void PanelProductItem::setCurrency() {
    // Despite its name, getProductName supplies the price text here. An empty answer leaves the
    // button as it is, so this can be called again later.
    if (const std::string price = ISystemUtil::getInstance()->getProductName(m_product.productId); !price.empty())
        m_Btn->setText(price);
    showMoneyBoxBadge(m_PicMoneyBox, m_product.productId);
}

} // namespace qf
