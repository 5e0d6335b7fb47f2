/*
 * Shows one of the trader's orders and lets the player buy it or preview its contents. setupUi
 * joins the order record, the recharge product found by the order's id, and the addition with the
 * bought count, limit and rebate; the trader's shared state supplies the stage and the bonus
 * multiples. Without a product the panel is emptied; without an addition it is filled but cannot
 * be bought. The two buttons later work on what setupUi left in m_orderId and m_preview.
 */
#include "game/activity/view/PanelTraderItem.h"

#include "base/StringBuilder.h"
#include "base/Translate.h"
#include "game/activity/model/ActivityRules.h"
#include "game/activity/model/HandlerActivity.h"
#include "game/activity/model/TraderRules.h"
#include "game/activity/view/MsgBoxCardPackPreview.h"
#include "game/activity/view/PanelTraderRewardItem.h"
#include "game/cards/view/ButtonReward.h"
#include "game/common/model/DefineConfig.h"
#include "game/common/model/Prompts.h"
#include "game/shop/model/HandlerRecharge.h"
#include "gui/controls/Button.h"
#include "gui/controls/List.h"
#include "gui/controls/Picture.h"
#include "gui/controls/RichLabel.h"
#include "gui/layout/UiParser.h"
#include "platform/edition/Config.h"
#include "platform/system/ISystemUtil.h"

#include <charconv>

namespace qf {
namespace {

/// The trader's pictures count from this index.
constexpr int32_t kFirstTraderPicture = 6;
// The price text sits at a different height on the buy button on iOS, so setupUi picks one of
// these two offsets by platform.
constexpr Vector3 kPriceOffset{0, -2, 0};
constexpr Vector3 kIosPriceOffset{0, 0, 0};
constexpr int32_t kCelebrating = 1;
/// A reward cell with its two-line name plate below it.
constexpr float kCellHeight = 120;

const TraderState& trader() {
    return HandlerActivity::getInstance()->getTrader();
}

} // namespace

bool PanelTraderItem::postAttachedFromXml() {
    m_PicDiscount = bind<Picture>("m_PicDiscount");
    m_LblDiscount = m_PicDiscount->bind<RichLabel>("m_LblDiscount");
    m_BtnBuy = bindButton("m_BtnBuy", &PanelTraderItem::onBtnBuyClicked);
    m_LblPrice = bind<RichLabel>("m_LblPrice");
    m_BtnPreView = bindButton("m_BtnPreView", &PanelTraderItem::onBtnPreViewClicked);
    m_List = bind<List>("m_List");
    // This and the next control are templates for cloneWindow, not rows. They leave the list here,
    // before showContent or clear empties it, because each later fill clones them again.
    m_Reward = m_List->bind<ButtonReward>("m_Reward");
    m_PanelTraderRewardItem0 = m_List->bind<PanelTraderRewardItem>("m_PanelTraderRewardItem0");
    m_List->detachChild(m_Reward);
    m_List->detachChild(m_PanelTraderRewardItem0);
    m_Picture = bind<Picture>("m_Picture");
    m_PicCelebration = bind<Picture>("m_PicCelebration");
    m_LbDesc = bind<RichLabel>("m_LbDesc");
    m_LblRebate = bind<RichLabel>("m_LblRebate");
    m_LblPurchase = bind<RichLabel>("m_LblPurchase");
    m_PicCelebration->setVisible(false);
    return true;
}

// Wipes what an earlier order may have left when setupUi finds no product. m_orderId is kept, so
// getOrderId still names the order the panel was given.
void PanelTraderItem::clear() {
    // A product that the store no longer lists must not be bought under the content of another.
    m_List->removeAllChildren();
    m_preview.clear();
    m_BtnPreView->setVisible(false);
    m_PicDiscount->setVisible(false);
    m_PicCelebration->setVisible(false);
    m_LbDesc->setText("");
    m_LblPrice->setText("");
    m_BtnBuy->setText("");
    m_BtnBuy->setEnabled(false);
    m_LblRebate->setText("");
    m_LblPurchase->setText("");
}

void PanelTraderItem::setupUi(const SC_MYSTERY_ORDER& order, const SC_MYSTERY_ORDER_ADDITION* addition) {
    // Set before the lookup that may fail. It is held as text because HandlerRecharge takes it in
    // that form both for the lookup and for the purchase.
    m_orderId = std::to_string(order.orderId);
    HandlerRecharge::RECHARGE_ORDER_INFO_tag product;
    if (!HandlerRecharge::getInstance()->getRechargeInfo(m_orderId, product)) {
        clear();
        return;
    }
    m_preview = ActivityRules::parsePreviewText(order.goodsText);
    m_BtnPreView->setVisible(!m_preview.empty());

    const TraderState& state = trader();
    // The celebration is judged over the trader's whole list of orders, so one celebrating order
    // can affect the bonus of the others. The celebration picture further down looks at this order
    // alone.
    const TraderRules::OrderBonus bonus =
        TraderRules::orderBonus(TraderRules::anyCelebrates(state.orders), state.firstOrderUsed != 0,
                                state.celebrateMultiple, state.firstOrderMultiple);
    m_LbDesc->setText(bonus.textKey.empty() ? std::string() : trMarkup(bonus.textKey, bonus.multiple));
    showContent(order, bonus.multiple);

    int64_t points = product.points;
    // Free points count only when the product's memo holds a percent sign: 600 points with 60 free
    // show as 660 with the sign and as 600 without it.
    if (product.memo.find('%') != std::string::npos)
        points += product.freePoints;
    m_LblPrice->setInt64(points);

    // The platform's own text for the product comes first; the price worked out from the recharge
    // record stands in when that text is empty.
    std::string price = ISystemUtil::getInstance()->getProductName(product.productId);
    if (price.empty())
        price = HandlerRecharge::getProductPrice(product);
    m_BtnBuy->setText(escapeMarkup(price));
    m_BtnBuy->setTextOffset(Config::getInstance()->isCurrDevicePlatform(DEVICE_PLATFORM::Ios) ? kIosPriceOffset
                                                                                              : kPriceOffset);

    const TraderRules::Tag tag =
        TraderRules::tag(product.getFlag(), HandlerRecharge::getInstance()->getChargeState() >= 1);
    m_PicDiscount->setVisible(tag.shown);
    m_LblDiscount->setText(trMarkup(tag.textKey));
    // Stage 0 gives mysterious_shop_06 and stage 3 gives mysterious_shop_09.
    m_Picture->setPieceInfo(formatText("mysterious_shop_0#0", state.stage + kFirstTraderPicture));
    m_PicCelebration->setVisible(order.celebration == kCelebrating);

    // The labels are emptied because they may still hold the numbers of an order shown here
    // before.
    if (!addition) {
        m_LblPurchase->setText("");
        m_LblRebate->setText("");
        m_BtnBuy->setEnabled(false);
        return;
    }
    m_LblPurchase->setText(trMarkup("MSGBOX_TRADER_ITEM_C_PURCHASE_LIMIT_#0_#1", addition->bought, addition->limit));
    m_LblRebate->setText(
        trMarkup("MSGBOX_TRADER_ITEM_C_PURCHASE_REBATE_#0", TraderRules::rebateText(addition->rebate)));
    // The limit itself is already too many: 2 bought of 3 leaves the button on, 3 of 3 turns it
    // off.
    m_BtnBuy->setEnabled(addition->bought < addition->limit);
}

// Rebuilds the list in a fixed order: reward cells, then plain texts, then lines with icon and
// count. An entry whose clone fails is skipped, and the rest still appear.
void PanelTraderItem::showContent(const SC_MYSTERY_ORDER& order, int32_t multiple) {
    m_List->removeAllChildren();
    const TraderRules::OrderContent content = TraderRules::parseContent(order.bonusText);
    for (const RewardItem& reward : content.cells) {
        auto cell = cloneWindow(*m_Reward);
        if (!cell)
            continue;
        cell->setData({.type = reward.kind, .count = reward.count, .id = reward.id, .showCount = false});
        cell->setSize(cell->getSize().x, kCellHeight, cell->getSize().z);
        // The cell's own count is off, since the name carries it. Only the reward's name is
        // escaped, because the font tag around the count has to stay markup.
        cell->setName(formatText("#0<font color=\"cs_White\">x#1</font>",
                                 escapeMarkup(DefineConfig::getRewardNameByKey(reward.kind, reward.id)), reward.count));
        m_List->addChild(std::move(cell));
    }
    for (const std::string& text : content.texts) {
        auto line = cloneWindow(*m_PanelTraderRewardItem0);
        if (!line)
            continue;
        line->setupUi(text);
        m_List->addChild(std::move(line));
    }
    for (const RewardItem& reward : content.lines) {
        auto line = cloneWindow(*m_PanelTraderRewardItem0);
        if (!line)
            continue;
        // The bonus multiple belongs to FavorScore alone. With a multiple of 2 such a line shows
        // x2 beside its count, while other kinds pass 1, which hides the multiple.
        line->setupUi(reward.kind, reward.id, reward.count, reward.kind == ERewardItemType::FavorScore ? multiple : 1);
        m_List->addChild(std::move(line));
    }
}

void PanelTraderItem::onBtnBuyClicked() {
    int32_t orderId = 0;
    // The handler's check takes a number, so the text is parsed back; if nothing can be parsed,
    // orderId stays 0.
    std::from_chars(m_orderId.data(), m_orderId.data() + m_orderId.size(), orderId);
    // Asked again at the click, because the trader's state may have changed since setupUi enabled
    // the button.
    if (!HandlerActivity::getInstance()->canBuyTraderOrder(orderId)) {
        notice("MSGBOX_TRADER_ITEM_C_PURCHASE_LIMIT");
        return;
    }
    HandlerRecharge::getInstance()->purchase(m_orderId);
}

void PanelTraderItem::onBtnPreViewClicked() {
    MsgBoxCardPackPreview* box = MsgBoxCardPackPreview::getInstance();
    // The box is a shared instance, so its content and title are set each time before it is shown.
    box->setupUI(m_preview, tr("MSGBOX_CARDPACK_PREVIEW_C_TRADER_TITLE"));
    box->showModal();
}

} // namespace qf
