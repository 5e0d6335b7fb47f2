#pragma once

#include "game/common/view/MoneyButton.h"
#include "game/common/view/MsgBox.h"
#include "game/common/view/QuestionBox.h"
#include "game/common/view/WndPool.h"

#include <optional>

namespace qf {

/// The game's general question. For the everyday cases see `confirm` and `alert`.
///
///     MsgBoxCommon::getInstance()->ask({.message = tr("KEY"), .buttons = MsgBoxEvent::Yes | MsgBoxEvent::Link},
///                                      {this, &PanelX::onAnswer});
class MsgBoxCommon final : public MsgBox<MsgBoxCommon, QuestionBox> {
public:
    QF_RTTI(MsgBoxCommon, QuestionBox);
    static constexpr std::string_view kLayout = "ui/huds/msgbox_common.ui";

    struct Smelting {
        /// Server time; nothing while no smelting is under way.
        std::optional<int64_t> endTime;
        int clearCost = 0;
    };

    static void terminate();
    /// Copies for questions that are steps of a timeline.
    static WndPool<MsgBoxCommon>& getPool();

    bool postAttachedFromXml() override;

    // Each of these follows `setupUi`.

    /// Puts a price button in the place of Yes. It answers as Yes.
    void setMoneyButton(int price, EShopMoney money, std::string_view caption, const PriceOptions& options = {});
    /// In place of the message, `pattern` with the seconds until `endTime`, on the server's clock. The box then closes.
    void setCDTime(std::string pattern, int64_t endTime, bool on = true);
    /// The same for the smelting that `query` tells of, with the price of finishing it now.
    void setupEquipMaterialModel(std::function<Smelting()> query);

protected:
    void onSetUp(const Data& data) override;
    void onShow() override;
    void onClose() override;

private:
    struct Countdown {
        std::function<int64_t()> getEndTime;
        std::function<std::string(int64_t secondsLeft)> describe;
        Guard timer;
    };

    void setCountdown(Countdown countdown);
    void startCountdown();
    void updateTimer();

    Button* m_BtnUrl = nullptr;
    MoneyButton* m_BtnMoney = nullptr;
    Countdown m_countdown;
};

/// The same question for a long text, without link, price or countdown.
class MsgBoxCommonLarge final : public MsgBox<MsgBoxCommonLarge, QuestionBox> {
public:
    QF_RTTI(MsgBoxCommonLarge, QuestionBox);
    static constexpr std::string_view kLayout = "ui/huds/msgbox_common1.ui";

    static void terminate();
    /// Copies for long questions of their own, kept as the small box keeps them. No timeline step asks one yet.
    static WndPool<MsgBoxCommonLarge>& getPool();
};

} // namespace qf
