/*
 * Shows one gift item, a seal or a box, and leads on to where it can be used or made. setupUi
 * keeps a copy of the table's entry and shows one of two button panels by its type. Every later
 * step starts from that copy: the buttons open either the exchange box or the compound list, hand
 * it the type and close this box. Without a kept item these buttons do nothing.
 */
#include "game/activity/view/MsgBoxGiftBox.h"

#include "base/Translate.h"
#include "game/activity/model/HandlerGiftCoupon.h"
#include "game/activity/view/MsgBoxGiftCompoundList.h"
#include "game/activity/view/MsgBoxGiftExchange.h"
#include "gui/controls/Button.h"
#include "gui/controls/Picture.h"
#include "gui/controls/RichLabel.h"

namespace qf {

bool MsgBoxGiftBox::postAttachedFromXml() {
    bindButton("m_PicBg/m_BtnClose", &MsgBoxGiftBox::onBtnCloseClick);
    m_RLTitle = bind<RichLabel>("m_PicBg/m_RLTitle");
    bind<Button>("m_Panel/m_BtnGift");
    m_PicIcon = bind<Picture>("m_Panel/m_BtnGift/m_PicIcon");
    m_RLName = bind<RichLabel>("m_Panel/m_BtnGift/m_RLName");
    m_PanelGift = bind<Panel>("m_Panel/m_PanelGift");
    m_BtnExchange = bindButton("m_Panel/m_PanelGift/m_BtnExchange", &MsgBoxGiftBox::onBtnExchangeCouponClick);
    bindButton("m_Panel/m_PanelGift/m_BtnComposeBox", &MsgBoxGiftBox::onBtnGiftComposeBoxClick);
    m_PanelGiftBox = bind<Panel>("m_Panel/m_PanelGiftBox");
    bindButton("m_Panel/m_PanelGiftBox/m_BtnCompose", &MsgBoxGiftBox::onBtnBoxComposeClick);
    m_BtnOpen = bindButton("m_Panel/m_PanelGiftBox/m_BtnOpen", &MsgBoxGiftBox::onBtnOpenClick);
    m_RLDes = bind<RichLabel>("m_Panel/m_RLDes");
    m_LblContent = bind<RichLabel>("m_Panel/m_LblContent");
    return true;
}

void MsgBoxGiftBox::setupUi(int typeId) {
    const GiftCouponConfig::GiftInfo_tag* item = GiftCouponConfig::getInstance()->getGiftInfoByTypeId(typeId);
    // The kept item is replaced before the early return, so after an unknown type the buttons
    // cannot act on an item shown earlier.
    m_item = item ? std::optional(*item) : std::nullopt;
    if (!item)
        return;
    const bool isBox = item->type == GiftCouponConfig::ENUM_GIFTTYPE::Box;
    m_PanelGift->setVisible(!isBox);
    m_PanelGiftBox->setVisible(isBox);
    m_RLTitle->setText(trMarkup(isBox ? "GIFT_BOX_TITEL" : "GIFT_COUPON_TITEL"));
    m_PicIcon->setPieceInfo(item->icon);
    m_RLName->setText(item->name);
    m_RLDes->setText(trMarkup(isBox ? "GIFT_BOX_DES" : "GIFT_COUPON_DES"));
    m_LblContent->setText(item->description);
    // Both buttons are set although only one of their panels is visible. The compose buttons are
    // left alone, since making a box does not need one in hand.
    const bool held = HandlerGiftCoupon::getInstance()->getGiftItemCount(typeId) > 0;
    m_BtnExchange->setEnabled(held);
    m_BtnOpen->setEnabled(held);
}

void MsgBoxGiftBox::onBtnCloseClick() {
    closeModal();
}

void MsgBoxGiftBox::onBtnExchangeCouponClick() {
    openExchange();
}

void MsgBoxGiftBox::onBtnOpenClick() {
    openExchange();
}

// Seals and boxes share this path, because the exchange box picks its texts by the item's type.
void MsgBoxGiftBox::openExchange() {
    if (!m_item)
        return;
    MsgBoxGiftExchange* box = MsgBoxGiftExchange::getInstance();
    box->showModal();
    box->setupUi(m_item->typeId);
    closeModal();
}

void MsgBoxGiftBox::onBtnGiftComposeBoxClick() {
    // A seal's own id does not name a box to make, so the table gives the box to start from;
    // onBtnBoxComposeClick passes the box's own id.
    if (m_item)
        openCompound(GiftCouponConfig::getInstance()->getBestGiftBoxId(m_item->typeId));
}

void MsgBoxGiftBox::onBtnBoxComposeClick() {
    if (m_item)
        openCompound(m_item->typeId);
}

void MsgBoxGiftBox::openCompound(int boxTypeId) {
    MsgBoxGiftCompoundList* box = MsgBoxGiftCompoundList::getInstance();
    box->showModal();
    // The compound list's setupUi takes no argument and reads the selection from the handler, so
    // the selection must be set first. The other way round, the list would be filled for the box
    // selected before.
    HandlerGiftCoupon::getInstance()->setSelectTypeId(boxTypeId);
    box->setupUi();
    closeModal();
}

} // namespace qf
