#pragma once

#include "game/common/model/ScreenId.h"
#include "game/common/view/PanelScreen.h"

#include <array>

namespace qf {

class Button;
class IWindow;
class PanelRechargeList;
class PictureLoading;

/// The page where cash is bought: the premium store's products, a loading indicator until they are there, and the
/// ways to support and to the web shop beside them.
class PanelMall final : public ScreenPanel {
public:
    QF_RTTI(PanelMall, ScreenPanel);
    static constexpr char kLayout[] = "ui/huds/mall.ui";

    /// Closes every box and shows this page, unless it is showing already.
    static void open();

    bool postAttachedFromXml() override;
    void onPreEnterScreen() override;
    void onPostExitScreen() override;

    void showProgress(bool on);
    /// The indicator is on until the product list is ready.
    void testRechargeListProgress();
    /// Where the premium store puts its list of products.
    PanelRechargeList& rechargePage() const { return *m_PanelRecharge; }

private:
    static constexpr size_t kDecorations = 6;

    PanelRechargeList* m_PanelRecharge = nullptr;
    IWindow* m_PanelLoading = nullptr;
    PictureLoading* m_PicLoading = nullptr;
    Button* m_BtnEarnCoin = nullptr;
    Button* m_BtnMVP = nullptr;
    Button* m_BtnPym = nullptr;
    IWindow* m_PanelSide = nullptr; ///< The column of the buttons beside the page.
    std::array<IWindow*, kDecorations> m_decorations{};
};

/// The shop screen.
struct ScreenMall final : PanelScreen<PanelMall, ScreenId::Mall> {
    QF_RTTI(ScreenMall, VykScreen);
};

} // namespace qf
