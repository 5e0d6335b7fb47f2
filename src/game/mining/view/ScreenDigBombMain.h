#pragma once

#include "base/events/Subscriptions.h"
#include "game/common/model/Guard.h"
#include "game/common/view/PanelScreen.h"

#include <array>

namespace qf {

class Button;
class Picture;
class PictureMarking;
class RichLabel;
struct HandlerDigBombEvent;

/// The dig rooms' lobby: the three tiers with their entries left and prices, the time to play or to claim, and the
/// ways to the ranking, the reports and the rules. A room that is already running takes the player back into it.
class PanelDigBombMain final : public ScreenPanel {
public:
    QF_RTTI(PanelDigBombMain, ScreenPanel);
    static constexpr char kLayout[] = "ui/huds/different_degree_of_place.ui";
    static constexpr int32_t kTiers = 3;

    bool postAttachedFromXml() override;
    void reset() override { m_refreshAtAwardEnd = true; }
    void terminate() override { reset(); }
    void onPreEnterScreen() override;
    void onPostExitScreen() override;

    void setupUi();
    void updateRoleInfo();
    void onTimerCD();

private:
    struct Tier {
        RichLabel* playCount = nullptr;
        Picture* cash = nullptr;
        RichLabel* cashNeed = nullptr;
        Button* enter = nullptr;
        Picture* matchMark = nullptr;
    };

    void onInRoom();
    void onBombRoomInfo();
    void onBtnSpaceDocClick();
    void onBtnSearchClick(const Button& button);
    void onBtnEnterClick(const Button& button);
    void onCommitBuySeepUpCount();
    void enterChosenTier();
    /// What the clock alone changes: the enter buttons at the end of play, the match marks, the reward badge.
    void updateClockStates();

    std::array<Tier, kTiers> m_tiers{};
    PictureMarking* m_PicMarkSpaceDoc = nullptr;
    PictureMarking* m_PicMarkReward = nullptr;
    RichLabel* m_LbHaveCash = nullptr;
    RichLabel* m_RLMainDes = nullptr;
    RichLabel* m_RLCD = nullptr;
    /// Until the lobby has refreshed once after the event's end.
    bool m_refreshAtAwardEnd = true;
    int32_t m_chosenTier = 0;
    /// The trade's question about the entry's price stands, asked for the lobby.
    bool m_asksToPay = false;
    /// The countdown's tick while the lobby is shown.
    Guard m_ticker;

    /// Its registrations with other senders, which end with it.
    Subscriptions m_handlerEvents{*this};
};

struct ScreenDigBombMain final : PanelScreen<PanelDigBombMain, ScreenId::DigBombMain> {
    QF_RTTI(ScreenDigBombMain, VykScreen);
};

} // namespace qf
