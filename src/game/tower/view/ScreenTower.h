#pragma once

#include "base/events/Subscriptions.h"
#include "game/common/view/PanelScreen.h"

#include <array>

namespace qf {

class Button;
class ButtonAction;
class ButtonCardHead;
class ButtonHero;
class Picture;
class RichLabel;
class Sprite;
struct HandlerTowerEvent;

/// The tower's main page: the season's countdowns, fever and grace, the player's rank, score and scrolls, and the
/// present deck with each card's tower bonus; from here the doors, the deck, the rankings and the awards.
class PanelTower final : public ScreenPanel {
public:
    QF_RTTI(PanelTower, ScreenPanel);
    static constexpr char kLayout[] = "ui/huds/sky_arena.ui";

    static constexpr size_t kCells = 10;
    enum ViewMode : int32_t { ViewCards = 2, ViewArtifacts = 3 };

    bool postAttachedFromXml() override;
    bool initialize() override;
    void onPostEnterScreen() override;

    void updateUi();
    void updateCountDown();

    /// Opens the scroll purchase box when no scroll is left, else says that one is.
    static void offerScrolls();
    /// The grace rate of the present deck, as a line.
    static std::string graceText();

private:
    void onDataUpdate(const HandlerTowerEvent& event);
    void onBtnHeroClicked();
    void onBtnCardClicked(const ButtonEvent& event);
    void onBtnGraceClicked();
    void onBtnViewClicked();
    void showDeck();

    struct Cell {
        ButtonCardHead* head = nullptr;
        Picture* addition = nullptr;
        Sprite* grace = nullptr;
    };

    std::array<Cell, kCells> m_cells{};
    ViewMode m_viewMode = ViewCards;
    ButtonAction* m_BtnFight = nullptr;
    RichLabel* m_LblGroup = nullptr;
    ButtonHero* m_BtnHero = nullptr;
    RichLabel* m_LblPower = nullptr;
    RichLabel* m_LblAddition = nullptr;
    Picture* m_PicBgCD = nullptr;
    RichLabel* m_LblCD = nullptr;
    RichLabel* m_LblRank = nullptr;
    RichLabel* m_LblAction = nullptr;
    RichLabel* m_LblAwardCD = nullptr;
    Picture* m_PicFever = nullptr;
    RichLabel* m_LblFever = nullptr;
    Button* m_BtnFever = nullptr;
    RichLabel* m_LblGrace = nullptr;
    Sprite* m_SpriteGrace = nullptr;
    Button* m_BtnView = nullptr;
    /// Its registrations with other senders, which end with it.
    Subscriptions m_handlerEvents{*this};
};

struct ScreenTower final : PanelScreen<PanelTower, ScreenId::Tower> {
    QF_RTTI(ScreenTower, VykScreen);
};

} // namespace qf
