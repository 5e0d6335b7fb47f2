#pragma once

#include "gui/controls/Button.h"
#include "protocol/records/Kinds.h"

#include <functional>

namespace qf {

class Picture;

struct PriceOptions {
    static constexpr int kFullPrice = 100;

    /// A price of 0 is shown too.
    bool forceVisible = false;
    /// From 0 to 99, a badge shows this share of the price.
    int discountPercent = kFullPrice;
    /// Of a price that the player can pay; empty for the layout's.
    std::string_view colorStyle;
};

/// A button with a caption and a price, which is red while the player cannot pay it.
class MoneyButton : public Button {
public:
    QF_RTTI(MoneyButton, Button);

    /// The balances that no currency of the player's holds. The modules that keep them fill these; until then the
    /// player has nothing.
    struct Balances {
        std::function<int64_t()> getSkyGateScore;
    };
    static Balances& balances();

    bool postAttachedFromXml() override;

    void setFunctionText(std::string_view text);
    void setFunctionTextAlign(TEXT_ALIGN_H horizontal, TEXT_ALIGN_V vertical);

    void setNum(int price, EShopMoney money, const PriceOptions& options = {});
    /// A price in sky-gate score, which `checkMoneyIsEnough` knows nothing of.
    void setNum(int price, const PriceOptions& options = {});
    int getPrice() const { return m_price; }
    EShopMoney getMoneyType() const { return m_money; }

    /// If the player cannot pay now, it tells them so.
    bool checkMoneyIsEnough() const;

private:
    bool isShort() const;
    void showPrice(std::string_view icon, bool isShort, const PriceOptions& options);

    Picture* m_PicMoneyType = nullptr;
    RichLabel* m_LbNum = nullptr;
    // Optional
    RichLabel* m_LbFunction = nullptr;
    Picture* m_PicDiscount = nullptr;
    RichLabel* m_LblDiscount = nullptr;

    std::string m_usualColor;
    int m_price = 0;
    EShopMoney m_money = EShopMoney::None;
};

} // namespace qf
