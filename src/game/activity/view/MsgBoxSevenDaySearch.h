#pragma once

#include "game/common/view/MsgBox.h"

namespace qf {

class MoneyButton;
class Sprite;
struct HandlerActivityEvent;

/// The treasure hunt of the seven days: one or ten hunts paid in seven-day score, the hunt's animation, and a look at
/// what can be found. The prizes' notices wait until the animation has played.
class MsgBoxSevenDaySearch final : public MsgBox<MsgBoxSevenDaySearch> {
public:
    QF_RTTI(MsgBoxSevenDaySearch, PanelModal);
    static constexpr std::string_view kLayout = "ui/huds/seven_day_treasurehunt.ui";
    static constexpr int32_t kOneHunt = 0;
    static constexpr int32_t kTenHunts = 1;

    bool postAttachedFromXml() override;
    void updateUi();
    bool isHunting() const { return static_cast<bool>(m_queueClosed); }

private:
    void onShow() override;
    void onClose() override;
    void hunt(MoneyButton& button, int32_t kind);
    void onHunted();
    void onSpriteStop();
    /// Refused, or its answer cannot come, or the box left: the hunt is over and no answer is awaited.
    void onHuntDropped();
    void onHuntOver();
    void onBtnSearchClicked();

    MoneyButton* m_BtnBuyOne = nullptr;
    MoneyButton* m_BtnBuyTen = nullptr;
    Sprite* m_Sprite = nullptr;
    /// From a hunt that was sent until its animation ends, or until it is refused or cannot come.
    Guard m_queueClosed;
    /// From a hunt that was sent until its answer, or until it cannot come.
    bool m_isAwaited = false;
};

} // namespace qf
