#pragma once

#include "base/events/Subscriptions.h"
#include "game/champion/view/ChampionBracket.h"
#include "gui/core/Panel.h"

namespace qf {

class Button;
class ButtonCD;
class RichLabel;
struct ButtonEvent;
struct HandlerChampionEvent;

/// The sixteen-fighter bracket of one division: its first fights, who passed each round up to the division's
/// winner, names or odds, the time to the next fight, and the way to each fight's detail.
class PanelChampionDivisionDetail final : public Panel {
public:
    QF_RTTI(PanelChampionDivisionDetail, Panel);
    static constexpr std::string_view kLayout = "ui/huds/card_king_second_division.ui";
    /// A division's first fights, of two fighters each.
    static constexpr int32_t kFirstFights = 8;

    bool postAttachedFromXml() override;
    /// Follows the tournament from the end of its screen's entry to the end of its exit.
    void enter();
    void leave();
    /// Asks for the division; its bracket follows the answer.
    void setupUi(int32_t division);
    void updateUi(bool animate);

    int32_t getDivision() const { return m_division; }

private:
    Subscriptions m_heard{*this};
    void onDataUpdate(const HandlerChampionEvent& event);
    void showTime();
    void onBtnSwitchClicked();
    void onBtnRefreshClicked();
    void onBtnDetailClicked(const ButtonEvent& event);
    void setSwitchCaption();

    ChampionBracket m_bracket;
    RichLabel* m_LblTitle = nullptr;
    ButtonCD* m_BtnRefresh = nullptr;
    RichLabel* m_LblTime = nullptr;
    RichLabel* m_LblSwitch = nullptr;
    int32_t m_division = 0;
    bool m_showingOdds = false;
};

} // namespace qf
