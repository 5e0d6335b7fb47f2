/*
 * Shows the fund: products that the player buys once and that pay back in instalments, with a
 * bonus at the first claim. HandlerFinancial owns the products and their state; the rows keep only
 * a product id and look the product up again when they need it. Clicks send requests to the
 * handler, whose events come back to PanelFinancial, which refills the rows or tells the player
 * what was received. Between these events tick moves the purchase time and the rows' countdowns.
 */
#include "game/activity/view/PanelFinancial.h"

#include "base/TimeUtil.h"
#include "base/Translate.h"
#include "game/activity/view/CardLink.h"
#include "game/activity/view/MsgBoxCardPackPreview.h"
#include "game/cards/model/CardData.h"
#include "game/cards/view/ButtonReward.h"
#include "game/cards/view/MsgBoxCardView.h"
#include "game/common/model/HandlerTrade.h"
#include "game/common/model/Prompts.h"
#include "game/common/view/MsgBoxHelp.h"
#include "gui/animation/Sprite.h"
#include "gui/controls/Button.h"
#include "gui/controls/List.h"
#include "gui/controls/Picture.h"
#include "gui/controls/RichLabel.h"
#include "gui/style/PieceInfo.h"
#include "net/HandlerHeartbeat.h"

namespace qf {
namespace {

using Product = HandlerFinancial::Product;
using enum ERewardItemType;

HandlerFinancial& fund() {
    return *HandlerFinancial::getInstance();
}

int64_t now() {
    return HandlerHeartbeat::getInstance()->getServerTime();
}

// A picture without a piece gives an empty id.
std::string pieceOf(const Picture& picture) {
    const PieceInfo* piece = picture.getPieceInfo();
    return piece ? std::string(piece->getId()) : std::string();
}

/// What the first claim of a product brings beside its instalment, in the row's words.
std::string describeBonus(const Product& product) {
    constexpr std::string_view kDrawKeys[] = {"FINANCIAL_BONUS_CARD_DRAW_0", "FINANCIAL_BONUS_CARD_DRAW_1",
                                              "FINANCIAL_BONUS_CARD_DRAW_2"};
    // Kinds without words of their own give an empty string, which also clears the label of a row
    // that showed another product before.
    switch (product.bonusKind) {
    case Card: return tr("FINANCIAL_BONUS_CARD");
    case Hero: return tr("FINANCIAL_BONUS_HERO");
    case GiftBox:
        // Only levels 0 to 2 have a text. The lower bound is tested before the cast, and a level
        // of 3 or -1 gives an empty string instead of reading outside the table.
        if (product.bonusLevel >= 0 && static_cast<size_t>(product.bonusLevel) < std::size(kDrawKeys))
            return tr(kDrawKeys[product.bonusLevel]);
        return {};
    default: return {};
    }
}

void showDrawCards(const std::vector<int32_t>& cards) {
    MsgBoxCardPackPreview& box = *MsgBoxCardPackPreview::getInstance();
    box.setupUi(cards, tr("CARD_PACK_PREVIEW"));
    box.showModal();
}

} // namespace

// A card list that the handler already has opens at once. Otherwise only a request goes out, and
// the box is opened later by onBonusCardsPreview, so a PanelFinancial has to be listening for the
// answer.
void previewFundDraw(int32_t drawId) {
    if (const std::vector<int32_t>* cards = fund().findBonusPreview(drawId))
        showDrawCards(*cards);
    else
        fund().requestBonusPreview(drawId);
}

bool PanelFinancialItem::postAttachedFromXml() {
    m_RLName = bind<RichLabel>("m_RLName");
    m_RLPrice = bind<RichLabel>("m_RLPrice");
    m_RLAccumulativeRevenue = bind<RichLabel>("m_RLAccumulativeRevenue");
    m_RLRebateRate = bind<RichLabel>("m_RLRebateRate");
    m_RLSingleRebate = bind<RichLabel>("m_RLSingleRebate");
    m_RLExtraBonus = bind<RichLabel>("m_RLExtraBonus");
    m_PanelReward = bind<ButtonReward>("m_PanelReward");
    m_RLProgress = bind<RichLabel>("m_RLProgress");
    m_BtnClaim = bindButton("m_BtnClaim", &PanelFinancialItem::onBtnClaim);
    // The sprite is looked up from the claim button, not from the row, because its path is
    // relative to that button.
    m_Sprite = m_BtnClaim->bind<Sprite>("m_Sprite");
    m_BtnPurchase = bindButton("m_BtnPurchase", &PanelFinancialItem::onBtnPurchase);
    m_PicDone = bind<Picture>("m_PicDone");
    // setData reads the piece ids of these two pictures for the reward's icon: a bonusLevel other
    // than 0 takes the one of m_Pic5Star, 0 takes the one of m_Pic4Star.
    m_Pic5Star = bind<Picture>("m_Pic5Star");
    m_Pic4Star = bind<Picture>("m_Pic4Star");
    return true;
}

void PanelFinancialItem::setData(const Product& product) {
    // The id is the row's only link to its product. The timer and the buttons find the current
    // record through it.
    m_productId = product.productId;
    m_RLName->setText(product.name);
    m_RLPrice->setInt(product.price);
    // One factor is widened before the multiplication: 50000 times 50000 is 2500000000, which does
    // not fit in a 32-bit int.
    m_RLAccumulativeRevenue->setInt64(int64_t{product.instalmentAmount} * product.instalmentCount);
    m_RLRebateRate->setText(std::to_string(product.rebateRate) + "%");
    m_RLSingleRebate->setInt(product.instalmentAmount);
    m_RLExtraBonus->setText(describeBonus(product));
    // A card draw shows the chest of its grade, and opens the preview of its cards.
    m_PanelReward->setData({.type = product.bonusKind,
                            .count = product.bonusCount,
                            .id = product.bonusId,
                            .extra = product.bonusLevel,
                            .notify = false,
                            .showCount = product.bonusCount > 0,
                            .icon = pieceOf(product.bonusLevel != 0 ? *m_Pic5Star : *m_Pic4Star)});

    // Everything that depends on the state is hidden first, so each case below turns on just what
    // it needs and nothing remains from the row's previous state.
    m_PicDone->setVisible(false);
    m_RLProgress->setVisible(false);
    m_BtnClaim->setVisible(false);
    m_BtnPurchase->setVisible(false);
    int64_t remaining = 0;
    // getState also writes the time to wait into remaining, which the Waiting case shows.
    switch (product.getState(now(), remaining)) {
    case Product::NotBought:
        m_BtnPurchase->setVisible(true);
        // After the purchase window a product that was not bought keeps its button, but disabled.
        m_BtnPurchase->setEnabled(fund().isOpen());
        break;
    case Product::Claimable:
        m_BtnClaim->setVisible(true);
        m_BtnClaim->setEnabled(true);
        m_Sprite->setVisible(true);
        m_Sprite->start();
        m_RLProgress->setVisible(true);
        m_RLProgress->setText(
            trMarkup("FINANCIAL_CLAIM_PROGRESS_#0_#1", product.claimedCount, product.instalmentCount));
        break;
    case Product::Waiting:
        m_BtnClaim->setVisible(true);
        // The same button stands disabled while the next instalment is awaited. The sprite has to
        // be stopped here, since the row may have been claimable before.
        m_BtnClaim->setEnabled(false);
        m_Sprite->stop();
        m_Sprite->setVisible(false);
        m_RLProgress->setVisible(true);
        m_RLProgress->setText(trMarkup("FINANCIAL_CLAIM_COUNTDOWN_#0", TimeUtil::getTimeDurationString(remaining)));
        break;
    case Product::Finished: m_PicDone->setVisible(true); break;
    }
}

// Only the countdown's text changes here; buttons and sprite are the work of setData. A product
// that the handler no longer has, or one that is not waiting, leaves the row as it is.
void PanelFinancialItem::onTimer() {
    const Product* product = fund().getProduct(m_productId);
    int64_t remaining = 0;
    if (product && product->getState(now(), remaining) == Product::Waiting)
        m_RLProgress->setText(trMarkup("FINANCIAL_CLAIM_COUNTDOWN_#0", TimeUtil::getTimeDurationString(remaining)));
}

void PanelFinancialItem::onBtnClaim() {
    fund().requestTake(m_productId);
}

void PanelFinancialItem::onBtnPurchase() {
    // Price and id come from the handler's current record, not from the labels. If the product is
    // gone, the click does nothing.
    const Product* product = fund().getProduct(m_productId);
    if (!product)
        return;
    // The product the player is asked about: the row may show another one, or be gone, by the time the answer comes.
    const int32_t productId = product->productId;
    // The lambda captures the id alone and not the row, which works because onPurchaseConfirm
    // needs no instance.
    pay(money_type::Cash, product->price, {rowAnswerReceiver(*this), [productId] { onPurchaseConfirm(productId); }});
}

void PanelFinancialItem::onPurchaseConfirm(int32_t productId) {
    fund().requestBuy(productId);
}

bool PanelFinancial::postAttachedFromXml() {
    m_RLPurchaseTime = bind<RichLabel>("m_RLPurchaseTime");
    m_RLReward = bind<RichLabel>("m_RLReward");
    // The bonus text can hold a link to a card, so the label has to accept touches for
    // onLinkClicked to be reached.
    m_RLReward->setTouchable(true);
    m_handlerEvents.listen(*m_RLReward, RichLabelEvent::ELEMENT_CLICKED, &PanelFinancial::onLinkClicked);
    bindButton("m_BtnHelp", &PanelFinancial::onBtnHelp);
    m_List = bind<List>("m_List");
    m_rows.bind(*this, "m_List/m_PanelItem");

    HandlerFinancial& handler = fund();
    m_handlerEvents.listen(handler, HandlerFinancialEvent::STATE_UPDATE, &PanelFinancial::onFinancialStateUpdate);
    m_handlerEvents.listen(handler, HandlerFinancialEvent::FIRST_CLAIM, &PanelFinancial::onFirstClaim);
    m_handlerEvents.listen(handler, HandlerFinancialEvent::MIDDLE_CLAIM, &PanelFinancial::onMiddleClaim);
    m_handlerEvents.listen(handler, HandlerFinancialEvent::LAST_CLAIM, &PanelFinancial::onLastClaim);
    m_handlerEvents.listen(handler, HandlerFinancialEvent::BONUS_CARDS_PREVIEW, &PanelFinancial::onBonusCardsPreview);
    m_handlerEvents.listen(handler, HandlerFinancialEvent::PURCHASE_SUCCEED, &PanelFinancial::onPurchaseSucceed);
    return true;
}

bool PanelFinancial::isOffered() const {
    // Products bought in the window go on paying after it.
    return fund().isOpen() || !fund().hasClaimAll();
}

int32_t PanelFinancial::getMarking() const {
    // The marking is the number of products that can be claimed, not just 0 or 1.
    return fund().getClaimEnableCount();
}

bool PanelFinancial::tick() {
    updatePurchaseTime();
    for (PanelFinancialItem* row : m_rows.all())
        row->onTimer();
    return true;
}

void PanelFinancial::enterView() {
    updateUi();
}

// The text is chosen anew at each call, so the tick after the window closes replaces the countdown
// with the end text.
void PanelFinancial::updatePurchaseTime() {
    if (fund().isOpen())
        m_RLPurchaseTime->setText(
            trMarkup("FINANCIAL_PURCHASE_TIME_#0", TimeUtil::getTimeDurationString(fund().getTimeRemaining())));
    else
        m_RLPurchaseTime->setText(tr("FINANCIAL_PURCHASE_TIME_END"));
}

void PanelFinancial::updateUi() {
    updatePurchaseTime();
    const HandlerFinancial::TopProduct& top = fund().getTopProduct();
    CardData card;
    // An id of 0 means no bonus card and is never looked up. In that case, or if the card cannot
    // be resolved, the description is cleared so that no earlier card stays on show.
    if (top.bonusCardId != 0 && card.initWithCardDefId(top.bonusCardId))
        m_RLReward->setText(
            trMarkup("FINANCIAL_BONUS_DESC_#0_#1_#2", top.rebateRate, top.bonusCardId, card.m_sDisplayName));
    else
        m_RLReward->setText("");
    // Each row gets its product through setData, which sets all of the row's parts, so rows can be
    // used again for other products.
    m_rows.show(fund().getProducts(), &PanelFinancialItem::setData);
    m_List->requestLayout();
}

void PanelFinancial::onFinancialStateUpdate() {
    updateUi();
}

void PanelFinancial::onPurchaseSucceed(const HandlerFinancialEvent& event) {
    notice("FINANCIAL_PURCHASE_DESC_#0_#1_#2", event.productName, event.amount, fund().getTopProduct().extraFigure);
}

void PanelFinancial::onFirstClaim(const HandlerFinancialEvent& event) {
    // The event carries the kind as a plain value, hence the cast. Only a card and a gift box have
    // their own notice; a hero, like the remaining kinds, gets the general one, which names just
    // the amount.
    switch (static_cast<ERewardItemType>(event.bonusKind)) {
    case Card: notice("FINANCIAL_FIRST_CLAIM_CARD_#0_#1", event.amount, event.cardName); break;
    case GiftBox: notice("FINANCIAL_FIRST_CLAIM_CHANCE_#0_#1", event.amount, event.count); break;
    default: notice("FINANCIAL_FIRST_CLAIM_ITEM_#0", event.amount); break;
    }
}

// An instalment between the first and the last is announced as an amount tip, where the other two
// use a worded notice.
void PanelFinancial::onMiddleClaim(const HandlerFinancialEvent& event) {
    announce(AmountTip{.type = TipType::Rebate, .amount = event.amount});
}

void PanelFinancial::onLastClaim(const HandlerFinancialEvent& event) {
    notice("FINANCIAL_LAST_CLAIM_#0_#1", event.amount, event.productName);
}

// Completes previewFundDraw: the event brings only the key, and the cards are read from the
// handler. If it has no list under that key, no box opens.
void PanelFinancial::onBonusCardsPreview(const HandlerFinancialEvent& event) {
    if (const std::vector<int32_t>* cards = fund().findBonusPreview(event.previewKey))
        showDrawCards(*cards);
}

void PanelFinancial::onLinkClicked(const RichLabelEvent& event) {
    openCardOfLink(event, CardViewMode::Share);
}

void PanelFinancial::onBtnHelp() {
    MsgBoxHelp::show(HelpMode::Fund);
}

} // namespace qf
