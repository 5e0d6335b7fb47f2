#pragma once

#include "base/events/Hook.h"
#include "base/events/Subscriptions.h"
#include "game/cards/model/CardListRules.h"
#include "game/common/model/ScreenId.h"
#include "game/common/view/PanelScreen.h"
#include "game/shop/model/PieceExchange.h"

#include <array>

namespace qf {

class Button;
class HeroSplitFastList;
class ButtonReward;
class PanelArtifactPiece;
class PieceInfoFastList;
class RichLabel;
class TabBar;
class ToggleButton;
struct MsgBoxFilterMenuEvent;
struct TabBarEvent;

/// Where collected pieces become whole cards and heroes, universal pieces making up what is missing above three
/// stars, and, on the artifact tabs, where artifact pieces are exchanged and artifacts split. A strip above the
/// pieces advertises the piece plunder while it runs. The counts are the handlers'; every exchange asks the server.
class PanelCardPiece final : public ScreenPanel {
public:
    QF_RTTI(PanelCardPiece, ScreenPanel);
    static constexpr char kLayout[] = "ui/huds/card_piece.ui";

    enum Tab : int { TAB_PIECES, TAB_SPLIT, TAB_ARTIFACT_PIECES, TAB_ARTIFACTS };
    enum KindFilter : int { KIND_CARDS, KIND_HEROES, KIND_BOTH };
    static constexpr int kUniversalButtons = 4;

    /// What the magic book connects.
    struct Hooks {
        /// Its gem chip exchange.
        Hook<void()> openGemChipExchange{"PanelCardPiece.openGemChipExchange"};
    };
    static Hooks& hooks();

    bool postAttachedFromXml() override;
    void onPreEnterScreen() override;
    void onPostExitScreen() override;

    void updatePieces();
    int getKindFilter() const { return m_kindFilter; }
    const std::vector<PIECE_INFO_tag>& getShownPieces() const;

private:
    struct UniversalButton {
        Button* button = nullptr;
        RichLabel* count = nullptr;
    };

    std::vector<PIECE_INFO_tag> listPieces(bool isHero, int& total) const;
    bool passesFilter(const PIECE_INFO_tag& piece) const;
    void updatePage();
    void updateHeros();
    void onHeroSplitComplete();
    void upDateUnivePices(int n);
    void upDateAllUnivePices();
    void upDateUnivePicesBtnState(int n);
    void upDateAllUniveBtnState();
    void displayActivifyTip(bool running);

    void onTopTabChanged(const TabBarEvent& event);
    void onBtnSortCardClicked();
    void onBtnSortHeroClicked();
    void onBtnFilterClicked();
    void onFilterCallBack(const MsgBoxFilterMenuEvent& event);
    void onBtnActivifyClicked();
    void onCardPieceUpdate();
    void onHeroPieceUpdate();
    void onCardPieceExchange(int defId);
    void onHeroPieceExchange(int defId);
    void updateUnivePicesInfo();
    void onPieceActivify();
    void onTimer() { displayActivifyTip(true); }

    int m_kindFilter = KIND_BOTH;
    CardListRules::TS_SORTPARAM_tag m_sort;
    std::array<std::string, 4> m_tips;
    Subscriptions m_entered{*this};

    TabBar* m_TabBar = nullptr;
    IWindow* m_PanelPiece = nullptr;
    IWindow* m_PanelBreak = nullptr;
    HeroSplitFastList* m_FastScroll = nullptr;
    RichLabel* m_LblTipSplit = nullptr;
    /// Where the split list stood before its last split.
    Vector3 m_splitScroll;
    PanelArtifactPiece* m_PanelArtifact = nullptr;
    PieceInfoFastList* m_FastScrollPiece = nullptr;
    IWindow* m_PanelTip = nullptr;
    ToggleButton* m_BtnSortCard = nullptr;
    ToggleButton* m_BtnSortHero = nullptr;
    Button* m_BtnGemChip = nullptr;
    std::array<UniversalButton, kUniversalButtons> m_universal{};
    ButtonReward* m_PicHead = nullptr;
    RichLabel* m_LblTip = nullptr;
    RichLabel* m_LblTimeTip = nullptr;
    RichLabel* m_LblTime = nullptr;
    RichLabel* m_LblActivifyTip = nullptr;
    Button* m_BtnJoin = nullptr;
};

struct ScreenCardPiece final : PanelScreen<PanelCardPiece, ScreenId::CardPiece> {
    QF_RTTI(ScreenCardPiece, VykScreen);
};

} // namespace qf
