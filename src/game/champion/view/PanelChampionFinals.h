#pragma once

#include "base/events/Subscriptions.h"
#include "game/champion/view/ChampionBracket.h"
#include "gui/core/Panel.h"

#include <array>

namespace qf {

class Button;
class ButtonCD;
class PictureMarking;
class RichLabel;
class Sprite;
struct ButtonEvent;
struct HandlerChampionEvent;

/// The play-offs' page: the four divisions while they fight, then the last four, who passed, and the champion; names
/// or odds, the time to the next fight, and the way to each fight's detail.
class PanelChampionFinals final : public Panel {
public:
    QF_RTTI(PanelChampionFinals, Panel);

    static constexpr int kDivisions = 4;
    /// The play-off players that a division needs before it is played.
    static constexpr std::array<int, kDivisions> kDivisionThresholds{8, 32, 64, 64};

    bool postAttachedFromXml() override;
    /// Follows the tournament from the end of its screen's entry to the end of its exit.
    void enter();
    void leave();
    void updateUi(bool animate);

private:
    Subscriptions m_heard{*this};
    void onDataUpdate(const HandlerChampionEvent& event);
    void onSchedule();
    void onSummary();
    void onEventRankList();
    void updateFinalFour(bool animate);
    void onBtnSwitchClicked();
    void onBtnRefreshClicked();
    void onBtnDetailClicked(const ButtonEvent& event);
    void setSwitchCaption();

    ChampionBracket m_bracket;
    IWindow* m_PanelFinals = nullptr;
    IWindow* m_PanelDivision = nullptr;
    std::array<Button*, kDivisions> m_divisionButtons{};
    std::array<RichLabel*, kDivisions> m_divisionCaptions{};
    std::array<PictureMarking*, kDivisions> m_divisionMarks{};
    Button* m_BtnSwitch = nullptr;
    RichLabel* m_LblSwitch = nullptr;
    RichLabel* m_LblTime = nullptr;
    ButtonCD* m_BtnRefresh = nullptr;
    Sprite* m_betPrompt = nullptr;
    PictureMarking* m_myBetMark = nullptr;
    PictureMarking* m_rankMark = nullptr;
    bool m_showingOdds = false;
    bool m_ticking = false;
};

} // namespace qf
