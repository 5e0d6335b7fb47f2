#pragma once

#include "game/common/view/MsgBox.h"

namespace qf {

class Button;
class Picture;
class RichLabel;

/// How many capsule keys to take: for event points, or bought with gems, the day's first ones at a discount.
class MsgBoxExchange final : public MsgBox<MsgBoxExchange> {
public:
    QF_RTTI(MsgBoxExchange, PanelModal);
    static constexpr std::string_view kLayout = "ui/huds/capsule_interface.ui";

    enum class WinEnum : int32_t { Exchange = 0, Buy = 1 };

    bool postAttachedFromXml() override;
    void onGameReset() override { closeModal(); }

    /// `unitValue`: points per key, or the price of a key.
    void setupUi(WinEnum mode, int32_t unitValue);
    void resetUi();

    int32_t getCount() const { return m_count; }
    int32_t getCost() const { return m_cost; }

private:
    void updateCapsuleInfo();
    void onBtnAddClick();
    void onBtnReduceClick();
    void onBtnExchangeClick();
    void onBtnBuyClick();
    void onCommitBuyKeyCount(int32_t count, int32_t cost, const std::string& question);
    /// The cash check passed.
    void onMsgBoxBuyKeyClick(int32_t count);

    WinEnum m_mode = WinEnum::Exchange;
    int32_t m_unitValue = 0;
    int32_t m_count = 1;
    int32_t m_cost = 0;
    int32_t m_fullCost = 0;

    Button* m_BtnExchange = nullptr;
    Button* m_BtnBuy = nullptr;
    Picture* m_PicLine = nullptr;
    RichLabel* m_RLCountJiFen = nullptr;
    RichLabel* m_RLExchangeCount = nullptr;
    RichLabel* m_LblInterTitle = nullptr;
    RichLabel* m_RLCashCount = nullptr;
    RichLabel* m_RLDes = nullptr;
};

} // namespace qf
