#pragma once

#include "base/events/Hook.h"
#include "game/common/view/PanelScreen.h"

#include <array>

namespace qf {

class ButtonAction;
class PictureMarking;

/// The nine shops that sell for a mode's currency, each enabled while it is open, with the reason as its tip when it
/// is not, and a badge while it has news.
class PanelShopOverView final : public ScreenPanel {
public:
    QF_RTTI(PanelShopOverView, ScreenPanel);
    static constexpr char kLayout[] = "ui/huds/shop_overview.ui";

    /// Indices 0 to 7 are the shop kinds (EShopType); the last is the gamble point shop.
    static constexpr size_t kEntries = 9;
    static constexpr size_t kGambleShop = 8;

    /// The stores of the modes above this one.
    struct Hooks {
        Hook<void()> openCrusadeStore{"PanelShopOverView.openCrusadeStore"};
        Hook<void()> openSuperPvpStore{"PanelShopOverView.openSuperPvpStore"};
    };
    static Hooks& hooks();

    bool postAttachedFromXml() override;
    void onPreEnterScreen() override;
    void updateUi();

private:
    void onBtnItemClicked(size_t index);

    std::array<ButtonAction*, kEntries> m_buttons{};
    std::array<PictureMarking*, kEntries> m_marks{};
};

struct ScreenShopOverView final : PanelScreen<PanelShopOverView, ScreenId::ShopOverView> {
    QF_RTTI(ScreenShopOverView, VykScreen);
};

} // namespace qf
