#pragma once

#include "game/cards/model/CardData.h"
#include "game/common/view/MsgBox.h"
#include "game/hero/model/HeroData.h"

#include <array>

namespace qf {

class Button;
class ButtonCard;
class ButtonHero;
class RichLabel;
class TabBar;
struct PlayerFormation;

/// Another player's groups, for a mode to show as they are.
struct ThreeDeckViewSetup {
    /// The box's own numbering of the tab words, which differs from the editor's.
    enum MODE_VIEW : int32_t { Defence = 0, Attack = 1 };

    std::vector<HeroData> heroes;
    std::vector<std::vector<CardData>> cards;
    std::vector<std::vector<CardData>> artifacts;
    std::string playerName;
    int groupCount = 3;
    int firstGroup = 0;
    MODE_VIEW mode = Defence;
};

/// Shows another player's groups, one at a time: its hero, up to ten cards or artifacts, and four totals. Nothing in
/// it can be changed.
class PanelCommonThreeDeckView final : public MsgBox<PanelCommonThreeDeckView> {
public:
    QF_RTTI(PanelCommonThreeDeckView, PanelModal);
    static constexpr std::string_view kLayout = "ui/huds/common_three_deck_view.ui";
    static constexpr int kSlots = 10;

    bool postAttachedFromXml() override;

    /// Draws the box; the mode then shows it.
    void setupUi(ThreeDeckViewSetup setup);
    /// Shows the player's defence groups, the first of them first.
    static void showDefence(const std::vector<PlayerFormation>& groups, const std::string& playerName);
    void updateUi();
    void resetUi();

private:
    enum class ViewMode { Cards, Artifacts };

    void onShow() override;
    void onClose() override;
    void onBtnViewClicked();
    /// The editor below the box is covered, so it is not drawn meanwhile.
    static void coverEditor(bool covered);

    RichLabel* m_LblPlayerName = nullptr;
    TabBar* m_TbrGroup = nullptr;
    RichLabel* m_LblPower = nullptr;
    RichLabel* m_LblAtk = nullptr;
    RichLabel* m_LblHp = nullptr;
    RichLabel* m_LblCost = nullptr;
    ButtonHero* m_BtnHero = nullptr;
    std::array<ButtonCard*, kSlots> m_slots{};
    Button* m_BtnView = nullptr;

    std::vector<HeroData> m_heroes;
    std::vector<std::vector<CardData>> m_cards;
    std::vector<std::vector<CardData>> m_artifacts;
    ViewMode m_viewMode = ViewMode::Cards;
};

} // namespace qf
