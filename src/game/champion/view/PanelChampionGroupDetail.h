#pragma once

#include "base/events/Subscriptions.h"
#include "gui/core/Panel.h"

#include <array>

namespace qf {

class Button;
class ButtonCD;
class PictureCard;
class RichLabel;
struct ButtonEvent;

/// One fight of the play-offs in full: both fighters with their odds, the result once it is known, the player's own
/// stakes, and the ways to their groups, to a bet and to the fight's replays.
class PanelChampionGroupDetail final : public Panel {
public:
    QF_RTTI(PanelChampionGroupDetail, Panel);
    static constexpr std::string_view kLayout = "ui/huds/card_king_betting.ui";

    bool postAttachedFromXml() override;
    /// Follows the tournament from the end of its screen's entry to the end of its exit.
    void enter();
    void leave();
    void setupUi(int32_t division, int32_t group);
    void updateUi();

private:
    Subscriptions m_heard{*this};
    struct Side {
        IWindow* panel = nullptr;
        PictureCard* head = nullptr;
        RichLabel* name = nullptr;
        RichLabel* power = nullptr;
        RichLabel* odds = nullptr;
        IWindow* lost = nullptr;
        IWindow* won = nullptr;
        IWindow* betPlate = nullptr;
        RichLabel* bet = nullptr;
        Button* deck = nullptr;
        Button* betButton = nullptr;
        int64_t userId = 0;
    };

    void onBtnBetClicked(size_t side);
    void onBtnDetailClicked();
    void onBtnRefreshClicked();

    std::array<Side, 2> m_sides{};
    Button* m_BtnVideo = nullptr;
    ButtonCD* m_BtnRefresh = nullptr;
    int32_t m_division = 0;
    int32_t m_group = 0;
};

} // namespace qf
