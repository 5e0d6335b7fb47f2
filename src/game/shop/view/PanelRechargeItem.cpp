/*
 * Fills a premium-currency cell from one product record: price and tag through the base class,
 * then picture, amounts and bonus line. The currency icon is placed last, because its position
 * depends on the width of the amount just set. A click is only announced, with the product id, and
 * the list that owns the cell starts the purchase.
 */
#include "game/shop/view/PanelRechargeItem.h"

#include "base/StringBuilder.h"
#include "base/Translate.h"
#include "gui/controls/Picture.h"
#include "gui/controls/RichLabel.h"

#include <algorithm>

namespace qf {
namespace {

constexpr float kStrikeHeight = 2;

} // namespace

bool PanelRechargeItem::postAttachedFromXml() {
    bindProduct();
    m_LblCurPrice = bind<RichLabel>("m_LblCurPrice");
    m_LblDouble = bind<RichLabel>("m_LblDouble");
    m_LblAdd = bind<RichLabel>("m_LblAdd");
    m_MoneyIcon = bind<Picture>("m_MoneyIcon");
    m_PicItem = bind<Picture>("m_PicItem");
    m_PicDelLine = bind<Picture>("m_PicDelLine");
    return true;
}

void PanelRechargeItem::updateUi(const HandlerRecharge::RECHARGE_ORDER_INFO_tag& product) {
    showProduct(product);

    // Until the first purchase every product carries the first-purchase tag.
    if (HandlerRecharge::getInstance()->getChargeState() <= 0) {
        m_PicTag->setVisible(true);
        m_RichLabel->setFontSize(kFirstRechargeFontSize);
        m_RichLabel->setText(tr("MALL_FIRSTRECHARGE"));
    } else {
        // Each branch sets its own font size, so a cell filled earlier with the longer
        // first-purchase text does not keep the small one.
        m_RichLabel->setFontSize(kTagFontSize);
        showFlagTag("MALL_BONUS");
    }

    // The clamp keeps the picture name within the existing set: index 0 gives "mall_gem_01", index
    // 5 gives "mall_gem_06", and so does index 9.
    const int picture = std::clamp(product.listIndex, 0, kPictures - 1) + 1;
    m_PicItem->setPieceInfo(formatText("mall_gem_0#0", picture));

    // A percent sign in the memo is what marks a bonus. With 600 points and 60 free ones the main
    // amount then reads 660 and the base amount 600; without the sign the cell shows just 600.
    const bool hasBonus = product.memo.find('%') != std::string::npos;
    m_LblAdd->setVisible(hasBonus);
    m_LblDouble->setVisible(hasBonus);
    m_PicDelLine->setVisible(hasBonus);
    if (hasBonus) {
        m_LblAdd->setText(product.memo);
        m_LblCurPrice->setInt64(product.points + product.freePoints);
        m_LblDouble->setInt64(product.points);
        // The line strikes the base amount through, as far beyond its text on each side as it stands from it.
        const float reach = m_LblDouble->getPosition().x - m_PicDelLine->getPosition().x;
        const float width = m_LblDouble->getTextSize().x + 2 * reach;
        m_PicDelLine->setSize(width, kStrikeHeight, 0);
        const Vector3& amount = m_LblCurPrice->getPosition();
        m_PicDelLine->setPosition(amount.x + m_LblCurPrice->getSize().x - width + reach, m_PicDelLine->getPosition().y,
                                  0);
    } else {
        m_LblCurPrice->setInt64(product.points);
    }
    // Just left of the right-aligned amount.
    const Vector3& amount = m_LblCurPrice->getPosition();
    // For a label at 100 that is 200 wide, with text 60 wide and an icon 30 wide, x is 100 + 200 -
    // 60 - 30 = 210. The icon then ends at 240, where the text begins.
    m_MoneyIcon->setPosition(amount.x + m_LblCurPrice->getSize().x - m_LblCurPrice->getTextSize().x -
                                 m_MoneyIcon->getSize().x,
                             m_MoneyIcon->getPosition().y, 0);
}

void PanelRechargeItem::onClicked() {
    dispatchEvent(PanelRechargeItemEvent::ITEM_CLICKED, {.productId = m_product.productId});
}

} // namespace qf
