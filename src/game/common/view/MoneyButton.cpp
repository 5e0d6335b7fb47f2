/*
 * Shows a price with its currency icon, and red when the player cannot pay it. Both ways of
 * setting a price end in one display step, which gets the icon and the shortage already decided
 * and sets visibility, colour and discount. The price and currency are kept, so the later check
 * before a purchase can compare them with the balance at that moment.
 */
#include "game/common/view/MoneyButton.h"

#include "game/common/model/Currency.h"
#include "game/common/model/Prompts.h"
#include "game/common/model/StringUtilEx.h"
#include "gui/controls/Picture.h"
#include "gui/style/ColorStyle.h"

namespace qf {

// One set for all buttons, made at the first call. It is returned by reference, so a source of
// balances set through it serves every button.
MoneyButton::Balances& MoneyButton::balances() {
    static Balances balances;
    return balances;
}

bool MoneyButton::postAttachedFromXml() {
    m_PicMoneyType = bind<Picture>("m_PicMoneyType");
    m_PicMoneyType->setPieceInfo(Currency::of(EShopMoney::Cash).icon);
    m_LbNum = bind<RichLabel>("m_LbNum");
    // Taken from the layout before any price is shown, so that the text can return to it after
    // being red.
    m_usualColor = m_LbNum->getTextColorStyle()->getId();
    // These parts are optional in the layout, and a missing one is null; the code that uses them
    // tests for that.
    m_LbFunction = find<RichLabel>("m_LbFunction");
    m_PicDiscount = find<Picture>("m_PicDiscount");
    m_LblDiscount = find<RichLabel>("m_PicDiscount/m_LblDiscount");
    if (m_PicDiscount)
        m_PicDiscount->setTouchable(false);
    return true;
}

void MoneyButton::setFunctionText(std::string_view text) {
    if (m_LbFunction)
        m_LbFunction->setText(text);
}

void MoneyButton::setFunctionTextAlign(TEXT_ALIGN_H horizontal, TEXT_ALIGN_V vertical) {
    if (!m_LbFunction)
        return;
    m_LbFunction->setTextAlignH(horizontal);
    m_LbFunction->setTextAlignV(vertical);
}

void MoneyButton::setNum(int price, EShopMoney money, const PriceOptions& options) {
    m_price = price;
    m_money = money;
    // A price in guild funds or in no currency is not compared with a balance here and so does not
    // turn red.
    const bool hasBalance = money != EShopMoney::None && money != EShopMoney::GuildFunds;
    showPrice(Currency::of(money).getPriceIcon(), hasBalance && isShort(), options);
}

void MoneyButton::setNum(int price, const PriceOptions& options) {
    m_price = price;
    // With no source set the score counts as 0, so every price above 0 is shown as short.
    const int64_t score = balances().getSkyGateScore ? balances().getSkyGateScore() : 0;
    showPrice(Currency::of(money_type::SkyGateScore).icon, score < price, options);
}

// A currency without a message key passes unchecked. Otherwise a shortage is told to the player
// here, so callers need not show a notice of their own.
bool MoneyButton::checkMoneyIsEnough() const {
    const std::string_view key = Currency::of(m_money).notEnoughKey;
    if (key.empty() || !isShort())
        return true;
    notice(key);
    return false;
}

bool MoneyButton::isShort() const {
    // Not the role's getMoney, which leaves out the gamble score: no price in it could ever be paid.
    return Currency::of(m_money).getBalance() < m_price;
}

void MoneyButton::showPrice(std::string_view icon, bool isShort, const PriceOptions& options) {
    // A price of 0 hides both icon and number unless the options force them.
    const bool isShown = options.forceVisible || m_price > 0;
    m_PicMoneyType->setPieceInfo(icon);
    m_PicMoneyType->setVisible(isShown);
    m_LbNum->setText(formatText("X#0", StringUtilEx::formatInt(m_price)));
    m_LbNum->setVisible(isShown);
    // Red for a shortage wins over the colour in the options, which wins over the usual one.
    m_LbNum->setTextColorStyle(isShort                      ? "cs_RedColor"
                               : options.colorStyle.empty() ? m_usualColor
                                                            : options.colorStyle);

    if (m_PicDiscount)
        m_PicDiscount->setVisible(options.discountPercent >= 0 && options.discountPercent < PriceOptions::kFullPrice);
    // Multiplied in 64 bits, since 50000000 times 80 is already too large for an int. Dividing
    // last loses only the final fraction.
    if (m_LblDiscount)
        m_LblDiscount->setInt64(int64_t{m_price} * options.discountPercent / PriceOptions::kFullPrice);
}

} // namespace qf
