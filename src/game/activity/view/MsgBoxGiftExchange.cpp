/*
 * Asks how many of one seal or gift box to use and sends that count with the item's type. setupUi
 * comes first: it keeps a copy of the item, sets the texts for its type and prepares the count. A
 * change of the count comes back through resetUi, and the confirm button sends the request and
 * closes the box.
 */
#include "game/activity/view/MsgBoxGiftExchange.h"

#include "base/Translate.h"
#include "game/activity/model/HandlerGiftCoupon.h"
#include "game/common/model/Prompts.h"
#include "gui/controls/Button.h"
#include "gui/controls/Picture.h"
#include "gui/controls/RichLabel.h"

namespace qf {

namespace {

// The slash at the end belongs to the prefix, because ids are appended to it as they are.
constexpr std::string_view kControls = "m_Panel/m_Capsule/";

// Turns "m_RLName" into "m_Panel/m_Capsule/m_RLName".
std::string under(std::string_view id) {
    return std::string(kControls) + std::string(id);
}

} // namespace

bool MsgBoxGiftExchange::postAttachedFromXml() {
    bindButton("m_Panel/m_BtnClose", &MsgBoxGiftExchange::closeModal);
    bind<Panel>("m_Panel/m_Capsule");
    m_LblInterTitle = bind<RichLabel>(under("m_LblInterTitle"));
    m_PicItem = bind<Picture>(under("m_PicItem"));
    m_RLName = bind<RichLabel>(under("m_RLName"));
    m_RLDes = bind<RichLabel>(under("m_RLDes"));
    m_count.bind(*this, kControls, [this] { resetUi(); });
    bindButton(under("m_BtnBuy"), &MsgBoxGiftExchange::onBtnExchangeClick);
    m_RLTitel = bind<RichLabel>(under("m_BtnBuy/m_RLTitel"));
    return true;
}

void MsgBoxGiftExchange::setupUi(int typeId) {
    const GiftCouponConfig::GiftInfo_tag* item = GiftCouponConfig::getInstance()->getGiftInfoByTypeId(typeId);
    // The item is replaced before the early return, so the confirm button cannot send an item
    // shown earlier once an unknown type has been asked for.
    m_item = item ? std::optional(*item) : std::nullopt;
    if (!item)
        return;
    using enum GiftCouponConfig::ENUM_GIFTTYPE;
    if (item->type == Box) {
        m_LblInterTitle->setText(trMarkup("GIFT_BOX_EXCHANGE_TITEL"));
        m_RLTitel->setText(trMarkup("GIFT_EXCHANGE_BUY_BOX"));
        m_RLDes->setText(trMarkup("GIFT_EXCHANGE_BOX_DES"));
    } else if (item->type == Certificate) {
        m_LblInterTitle->setText(trMarkup("GIFT_BOX_CERT_TITEL"));
        m_RLTitel->setText(trMarkup("GIFT_EXCHANGE_BUY_CERT"));
        m_RLDes->setText(trMarkup("GIFT_EXCHANGE_DES"));
    }
    // One count input serves each item shown here in turn, so both its limit and its count are set
    // anew at each fill.
    m_count.start(HandlerGiftCoupon::getInstance()->getExchangeMaxCount(typeId));
    m_count.choose(1);
    m_PicItem->setPieceInfo(item->icon);
    m_RLName->setText(item->name);
    resetUi();
}

void MsgBoxGiftExchange::resetUi() {
    if (m_item)
        m_count.show();
}

void MsgBoxGiftExchange::onBtnExchangeClick() {
    if (!m_item)
        return;
    // A count of zero gives a notice and leaves the box open, so the player can choose again.
    if (m_count.chosen() == 0) {
        notice("GIFT_COUPON_EXCHANGE_NO_ZONE");
        return;
    }
    HandlerGiftCoupon::requestGiftUseItem(m_item->typeId, m_count.chosen());
    closeModal();
}

} // namespace qf
