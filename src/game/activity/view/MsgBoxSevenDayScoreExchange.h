#pragma once

#include "game/common/view/MsgBox.h"
#include "protocol/records/Kinds.h"

#include <array>

namespace qf {

class EditBox;
class RichLabel;
class ToggleButton;

/// Seven-day score for other currencies at the server's rates: the player picks one of up to four, types how much,
/// sees the score it costs, and confirms. It keeps the choice and the amount from one opening to the next.
class MsgBoxSevenDayScoreExchange final : public MsgBox<MsgBoxSevenDayScoreExchange> {
public:
    QF_RTTI(MsgBoxSevenDayScoreExchange, PanelModal);
    static constexpr std::string_view kLayout = "ui/huds/seven_day_exchange.ui";
    static constexpr size_t kOptions = 4;
    static constexpr int32_t kNoOption = -1;

    bool postAttachedFromXml() override;
    void updateUi();
    void onGameReset() override;

private:
    struct Option {
        Panel* panel = nullptr;
        RichLabel* name = nullptr;
        ToggleButton* toggle = nullptr;
    };

    void onShow() override;
    void onEditBoxChanged();
    void onBtnToggleClicked(const IEvent& event);
    void onBtnOkClicked();
    void onConfirmed();
    /// The rate of the selected option; 0 without one.
    int32_t selectedRate() const;
    void select(int32_t option);

    EditBox* m_EditBox = nullptr;
    RichLabel* m_LblResult = nullptr;
    RichLabel* m_LblScoreTip = nullptr;
    RichLabel* m_LblCountTip = nullptr;
    std::array<Option, kOptions> m_options{};

    int32_t m_selected = kNoOption;
    money_type m_money = money_type::None;
};

} // namespace qf
