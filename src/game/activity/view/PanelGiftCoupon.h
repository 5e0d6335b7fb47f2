#pragma once

#include "base/events/Subscriptions.h"
#include "game/activity/model/HandlerGiftCoupon.h"
#include "game/activity/view/ActivityTabView.h"
#include "gui/core/Panel.h"

#include <array>

namespace qf {

class Button;
class Picture;
class RichLabel;

/// The gift-box tab of the activity hub: how many of each seal and box the player holds, the event score, the gift
/// points, the time left, and the ways into the event's boxes, rankings and shop.
class PanelGiftCoupon final : public Panel, public ActivityTabView {
public:
    QF_RTTI(PanelGiftCoupon, Panel);

    static constexpr int kButtonsPerKind = 5;

    bool postAttachedFromXml() override;

    void enterTab(TAB_ID tab) override;
    bool tick() override;

    void enterView();
    /// The faces and the gift types of the buttons, from the event's table.
    void initUI();
    void updtaUIData();
    void updtaGiftBox();
    void updtaGiftCoupon();
    void updateCD();
    void updtaAllUIData();

private:
    struct GiftButton {
        Button* button = nullptr;
        Picture* icon = nullptr;
        RichLabel* count = nullptr;
    };
    using GiftButtons = std::array<GiftButton, kButtonsPerKind>;

    void bindGiftButtons(GiftButtons& buttons, std::string_view pathPattern,
                         void (PanelGiftCoupon::*onClicked)(const Button&));
    static void showFaces(GiftButtons& buttons, GiftCouponConfig::ENUM_GIFTTYPE type);
    static void showCounts(const GiftButtons& buttons);
    bool isEventRunning() const;
    void showGiftPoints();

    void onMainInfo();
    void onRoleInfoUpdate();
    void onBtnViewGiftCouponClicked(const Button& button);
    void onBtnViewGiftBoxClicked(const Button& button);
    void showGiftBox(int typeId);
    void onBtnDropClicked();
    void onBtnRankClicked();
    void onBtnHelpClicked();
    void onBtnGiftShopClicked();

    GiftRankData m_ranking;
    GiftButtons m_coupons;
    GiftButtons m_boxes;
    RichLabel* m_RLTime = nullptr;
    RichLabel* m_LblScores = nullptr;
    RichLabel* m_LblPoint = nullptr;
    Button* m_BtnDrop = nullptr;
    Button* m_BtnRank = nullptr;
    Button* m_BtnGiftShop = nullptr;

    /// Its registrations with other senders, which end with it.
    Subscriptions m_handlerEvents{*this};
};

} // namespace qf
