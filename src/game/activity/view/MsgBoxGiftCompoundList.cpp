/*
 * Lets the player choose a gift box and a count, shows the seals that this takes, and sends the
 * request to make them. The selected type lives in HandlerGiftCoupon, where the cells and the
 * arrows write it; setupUi copies it into m_selectTypeId and fills everything from there. A
 * selection event runs setupUi again, while a change of the count runs only upDateNeedGift.
 */
#include "game/activity/view/MsgBoxGiftCompoundList.h"

#include "base/Translate.h"
#include "game/activity/model/HandlerGiftCoupon.h"
#include "game/common/model/Prompts.h"
#include "gui/controls/Button.h"
#include "gui/controls/List.h"
#include "gui/controls/Picture.h"
#include "gui/controls/RichLabel.h"

#include <algorithm>

namespace qf {
namespace {

HandlerGiftCoupon& gifts() {
    return *HandlerGiftCoupon::getInstance();
}

} // namespace

bool PanelGiftCompoundItem::postAttachedFromXml() {
    m_BtnComon = bindButton("m_BtnComon", &PanelGiftCompoundItem::onBtnBuyClicked);
    m_PicIcon = bind<Picture>("m_BtnComon/m_PicIcon");
    m_PicEffect = bind<Picture>("m_PicEffect");
    return true;
}

void PanelGiftCompoundItem::setupUi(const GiftCouponConfig::GiftInfo_tag& item) {
    m_item = item;
    // The mark is worked out when the cell is filled, so it moves to another cell only when
    // resetUi shows the cells again.
    m_PicEffect->setVisible(item.typeId == gifts().getSelectTypeId());
    m_PicIcon->setPieceInfo(item.icon);
    m_BtnComon->setTip(item.name);
}

void PanelGiftCompoundItem::onBtnBuyClicked() {
    // The cell does not know the box around it: it changes the shared selection, and the box
    // follows through its selection event.
    gifts().setSelectTypeId(m_item.typeId);
}

bool MsgBoxGiftCompoundList::postAttachedFromXml() {
    bindButton("m_PicBg/m_BtnClose", &MsgBoxGiftCompoundList::closeModal);
    m_count.bind(*this, "m_PanelGiftComp/", [this] { upDateNeedGift(); });
    m_RLDesc = bind<RichLabel>("m_PanelGiftComp/m_RLDesc");
    bindButton("m_PanelGiftComp/m_BtnConfirm", &MsgBoxGiftCompoundList::onBtnExchangeClick);
    // Both arrows lead to one method, and the tag that each lambda carries tells it the direction.
    for (const auto& [path, tag] :
         {std::pair{"m_PanelGiftComp/m_BtnPrev", Previous}, {"m_PanelGiftComp/m_BtnNext", Next}})
        bindButton(path, [this, tag] { onBtnPreAndNextClick(tag); })->setTag(tag);
    m_GiftCompound_List = bind<List>("m_PanelGiftComp/m_GiftCompound_List");
    // The cell is found by its path inside the list, so it has to be bound before the list's
    // children are removed.
    m_cells.bind(*this, "m_PanelGiftComp/m_GiftCompound_List/m_PanelGiftCompoundItem");
    m_GiftCompound_List->removeAllChildren();
    for (int index = 0; index < kSlotCount; ++index) {
        // The layout counts these buttons from 1: slot 0 is m_BtnGift_Cert_1 and slot 4 is
        // m_BtnGift_Cert_5.
        const std::string path = formatText("m_PanelGiftComp/m_PanelNeed/m_BtnGift_Cert_#0", index + 1);
        Slot& slot = m_slots[index];
        slot.button = bind<Button>(path);
        slot.icon = bind<Picture>(path + "/m_PicIcon");
        slot.label = bind<RichLabel>(path + "/m_RichLabel");
        slot.icon->setVisible(false);
        slot.label->setVisible(false);
    }
    HandlerGiftCoupon::getInstance()->registerEvent(HandlerGiftCouponEvent::ACT_GIFT_SELECT_BOX, this,
                                                    &MsgBoxGiftCompoundList::onSelectBoxInfo);
    return true;
}

void MsgBoxGiftCompoundList::setupUi() {
    m_selectTypeId = gifts().getSelectTypeId();
    const GiftCouponConfig::GiftInfo_tag* item = GiftCouponConfig::getInstance()->getGiftInfoByTypeId(m_selectTypeId);
    m_item = item ? std::optional(*item) : std::nullopt;
    // The highest count depends on the selected box, so the count input is started anew at each
    // selection.
    m_count.start(gifts().getGiftBoxExchangeMaxCount(m_selectTypeId));
    if (!item)
        return;
    // The row shows the items of the selected one's type, so m_listType must be set before resetUi
    // reads it.
    m_listType = item->type;
    resetUi();
}

void MsgBoxGiftCompoundList::resetUi() {
    m_cells.show(GiftCouponConfig::getInstance()->getGiftInfoByType(m_listType), &PanelGiftCompoundItem::setupUi);
    m_GiftCompound_List->scrollToPageX(gifts().getSelectIndex());
    m_count.show();
    m_RLDesc->setText(m_item ? m_item->name : std::string());
    upDateNeedGift();
}

void MsgBoxGiftCompoundList::upDateNeedGift() {
    // This method is also what the count input calls on a change, so the count is shown before the
    // return for a box without a formula.
    m_count.show();
    const GiftCouponConfig* config = GiftCouponConfig::getInstance();
    const auto* formula = config->getGiftFormulaByTypeId(m_selectTypeId);
    if (!formula)
        return;
    for (size_t index = 0; index < m_slots.size(); ++index) {
        const Slot& slot = m_slots[index];
        // A formula of three ingredients uses slots 0 to 2 and hides the icons and labels of slots
        // 3 and 4. Both cases are set each time, because the box selected before may have used
        // another number of slots.
        const bool used = index < formula->ingredients.size();
        slot.icon->setVisible(used);
        slot.label->setVisible(used);
        if (!used)
            continue;
        const GiftCouponConfig::Ingredient& ingredient = formula->ingredients[index];
        const auto* seal = config->getGiftInfoByTypeId(ingredient.itemId);
        if (!seal)
            continue;
        const bool enough = gifts().holdsIngredient(ingredient, m_count.chosen());
        // The chosen count is widened before it is multiplied, so the product is worked out in 64
        // bits. Making 3 boxes that take 20 of a seal each shows 60.
        const int64_t needed = int64_t{m_count.chosen()} * ingredient.count;
        slot.label->setText(trMarkup(enough ? "GIFT_COUPON_COUNT_GREEN_#0" : "GIFT_COUPON_COUNT_RED_#0", needed));
        slot.icon->setPieceInfo(seal->icon);
        slot.button->setTip(seal->name);
    }
}

bool MsgBoxGiftCompoundList::getGiftCompoundIsEnough() const {
    return gifts().canCompose(m_selectTypeId, m_count.chosen());
}

void MsgBoxGiftCompoundList::onSelectBoxInfo() {
    setupUi();
}

void MsgBoxGiftCompoundList::onBtnPreAndNextClick(int tag) {
    // The step relies on box ids that follow one another from kFirstBoxId to kLastBoxId. At the
    // first box, Previous is held at the same id, the comparison below finds no change, and
    // nothing is filled again.
    int typeId = m_selectTypeId;
    if (tag == Previous)
        typeId = std::max(typeId - 1, GiftCouponConfig::kFirstBoxId);
    else if (tag == Next)
        typeId = std::min(typeId + 1, GiftCouponConfig::kLastBoxId);
    if (typeId == gifts().getSelectTypeId())
        return;
    // The selection is written first, since setupUi reads it back from the handler.
    gifts().setSelectTypeId(typeId);
    setupUi();
}

void MsgBoxGiftCompoundList::onBtnExchangeClick() {
    // A count of zero has its own notice and is dealt with before the seals are looked at. Both
    // refusals leave the box open for another choice.
    if (m_count.chosen() == 0) {
        notice("GIFT_COUPON_COMPOUND_NO_ZONE");
        return;
    }
    if (!getGiftCompoundIsEnough()) {
        notice("GIFT_COUPON_COUNT_NO_ENOUGH");
        return;
    }
    HandlerGiftCoupon::requestGiftExchange(gifts().getSelectTypeId(), m_count.chosen());
    // The count goes back to 1 only after the request has read it.
    m_count.choose(1);
    closeModal();
}

} // namespace qf
