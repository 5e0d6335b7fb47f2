#pragma once

#include "game/common/view/PanelScreen.h"

#include <array>

namespace qf {

class PanelChampionSignUp;
class PanelChampionAudition;
class PanelChampionDivisionDetail;
class PanelChampionFinals;
class PanelChampionGroupDetail;
class PanelChampionMyBet;
class Picture;
class TabBar;
class TabButton;

/// The tournament's lobby: a tab a stage, of which those that the stage has reached can be chosen, the current one
/// marked.
class PanelChampionLobby final : public ScreenPanel {
public:
    QF_RTTI(PanelChampionLobby, ScreenPanel);
    static constexpr char kLayout[] = "ui/huds/card_king_competition.ui";

    enum Tab : int { TAB_SIGN_UP = 0, TAB_AUDITION = 1, TAB_FINALS = 2, TAB_COUNT = 3 };

    bool postAttachedFromXml() override;
    void onPreEnterScreen() override;
    void onPostEnterScreen() override;
    void onPostExitScreen() override;

    void onDataUpdate();

private:
    struct TabMarks {
        TabButton* button = nullptr;
        Picture* normal = nullptr;
        Picture* current = nullptr;
    };

    void onBtnTabBarChanged();
    void markCurrent(int tab);

    TabBar* m_TabBar = nullptr;
    std::array<TabMarks, TAB_COUNT> m_tabs{};
    PanelChampionSignUp* m_signUp = nullptr;
    PanelChampionAudition* m_audition = nullptr;
    PanelChampionFinals* m_finals = nullptr;
};

/// The betting tournament, while it is enabled.
class ScreenChampion final : public PanelScreen<PanelChampionLobby, ScreenId::Champion> {
public:
    QF_RTTI(ScreenChampion, VykScreen);

    bool initialize() override;
    /// True when the overlay's visibility changed.
    bool setGroupDetailVisible(bool visible);
    void showGroupDetail(int32_t division, int32_t group);
    bool setMyBetVisible(bool visible);
    bool setDivisionDetailVisible(bool visible);
    /// The bracket of a division, 1 to 4.
    void showDivisionDetail(int32_t division);
    /// The player's bets, on the tab of fights or of the champion.
    void showMyBets(int tab);
    /// The back key hides the overlay on top first, and leaves the screen once none is left.
    bool onKeyPressed(KEY_CODE key) override;
    void reset() override;

    PanelChampionGroupDetail* groupDetail() const { return m_groupDetail; }
    PanelChampionDivisionDetail* divisionDetail() const { return m_divisionDetail; }

protected:
    void onPostEnterScreen() override;
    void onPostExitScreen() override;

private:
    bool setOverlayVisible(IWindow* overlay, bool visible);

    PanelChampionDivisionDetail* m_divisionDetail = nullptr;
    PanelChampionGroupDetail* m_groupDetail = nullptr;
    PanelChampionMyBet* m_myBet = nullptr;
};

} // namespace qf
