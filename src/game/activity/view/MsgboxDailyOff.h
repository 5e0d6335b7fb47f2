#pragma once

#include "game/activity/model/ActivityRecords.h"
#include "game/common/view/MsgBox.h"
#include "gui/layout/RowList.h"

namespace qf {

class Button;
class EditBox;
class PanelRebateAdwardItem;
class Picture;
class RichLabel;

/// The day's discounted bundle, bought with gems in a chosen quantity within the player's and the server's limits.
class MsgboxDailyOff final : public MsgBox<MsgboxDailyOff> {
public:
    QF_RTTI(MsgboxDailyOff, PanelModal);
    static constexpr std::string_view kLayout = "ui/huds/msgbox_daily_off.ui";

    /// The most that the plus button reaches, whatever the limit.
    static constexpr int32_t kMostAtOnce = 30;
    /// Shown as the stock when the server sets no limit.
    static constexpr int32_t kUnlimitedStock = 99999;

    /// The price of one bundle: the paid share of the full price, in whole gems.
    static int32_t unitPrice(const DAILY_OFF_INFO_tag& offer);
    /// The lobby's question each second: whether the offer still runs. One that has run out is asked for again, and
    /// the box closes.
    static bool stillOnOffer();

    bool postAttachedFromXml() override;

    void setupUi(const DAILY_OFF_INFO_tag& offer);
    void updateBtn();
    /// False once the offer has run out; an unknown end keeps it running.
    bool updateCD();
    int32_t getQuantity() const { return m_quantity; }

protected:
    void onShow() override;

private:
    void onDailyOffUpdate();
    void onDailyOffBuyUpdate();
    void onBtnAdd();
    void onBtnSub();
    void onBtnBuy();

    RichLabel* m_LblTime = nullptr;
    RowList<PanelRebateAdwardItem> m_cells;
    RichLabel* m_LblOff = nullptr;
    RichLabel* m_LblOriginalCash = nullptr;
    Picture* m_PicLine = nullptr;
    RichLabel* m_LblOffCash = nullptr;
    RichLabel* m_LblTotal = nullptr;
    EditBox* m_EditBoxInput = nullptr;
    RichLabel* m_LblMax = nullptr;
    Button* m_BtnAdd = nullptr;
    Button* m_BtnSub = nullptr;
    Button* m_BtnBuy = nullptr;

    int64_t m_endTime = 0;
    int32_t m_unitPrice = 0;
    int32_t m_quantity = 1;
    int32_t m_maxQuantity = 3;
    std::vector<RewardItem> m_rewards;
};

} // namespace qf
