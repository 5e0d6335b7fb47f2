#pragma once

#include "game/common/model/AskedAbout.h"
#include "game/common/view/MsgBox.h"
#include "gui/layout/RowList.h"
#include "protocol/messages/GambleBoard.h"

namespace qf {

class Button;
class ButtonReward;
class Picture;
class RichLabel;

/// One line of the points shop: a reward, its name or amount, and the button that buys it for gamble points.
class PanelGambleShopItem final : public Panel {
public:
    QF_RTTI(PanelGambleShopItem, Panel);

    bool postAttachedFromXml() override;

    void setupUi(const GambleShopItem& item, int32_t position);

private:
    void onBtnBuy();
    void onPaid();

    RichLabel* m_LblItemName = nullptr;
    RichLabel* m_LblItemNum = nullptr;
    Picture* m_PicDiscount = nullptr;
    ButtonReward* m_BtnCardHead = nullptr;
    Button* m_Btn = nullptr;

    GambleShopItem m_item;
    int32_t m_position = 0;
    AskedAbout<GambleShopItem> m_asked;
};

/// The points shop of the gamble board: goods bought with the points that the board hands out. It shows the goods it
/// knows at once and asks for them afresh each time it opens, and after each purchase.
class MsgBoxGambleShop final : public MsgBox<MsgBoxGambleShop> {
public:
    QF_RTTI(MsgBoxGambleShop, PanelModal);
    static constexpr std::string_view kLayout = "ui/huds/turntable_point_mall.ui";

    bool postAttachedFromXml() override;
    void setupUi();

private:
    void onShow() override;

    RowList<PanelGambleShopItem> m_lines;
};

} // namespace qf
