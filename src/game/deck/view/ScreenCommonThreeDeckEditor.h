#pragma once

#include "game/common/view/PanelScreen.h"
#include "game/deck/model/DeckGroups.h"
#include "game/deck/view/DeckCare.h"
#include "game/deck/view/DeckChoiceLists.h"
#include "game/deck/view/DeckHeads.h"
#include "game/deck/view/EditorExit.h"
#include "game/deck/view/PanelCommonThreeDeckEditorEvent.h"
#include "gui/core/WindowPropCache.h"

namespace qf {

class Button;
class ButtonAction;
class ButtonHero;
class Picture;
class RichLabel;
class Sprite;
class TabBar;
class TabButton;
struct DeckFlags;
struct FastListEvent;
struct HandlerCardsInfoEvent;
struct PanelCardViewEvent;
struct PanelHeroViewEvent;
struct SpriteEvent;

/// What a mode hands the three-deck editor: its groups, by group, and who hears the result.
struct ThreeDeckSetup {
    using Ids = std::vector<int64_t>;
    using DISPLAY_MODEL = PanelCommonThreeDeckEditorEvent::DISPLAY_MODEL;

    std::vector<int> heroes;
    /// Taken as they stand: an empty place (-1) is reported when the player saves.
    std::vector<Ids> cards;
    /// Those that the source does not hold are dropped.
    std::vector<Ids> artifacts;
    Callback<const PanelCommonThreeDeckEditorEvent&> onClosed;
    GameDefine::INSTANCE_SRC source = GameDefine::INSTANCE_SRC_ROLE;
    DISPLAY_MODEL model = DISPLAY_MODEL::Defence;
    int groupCount = 3;
    int firstGroup = 0;
};

/// The editor that a mode opens when the player must set up several decks at once, as a rule three: a hero, cards and
/// artifacts each, by the rules of one deck. It sends nothing: once every group passes and the player agrees, the
/// groups go back to the mode, which saves them as it will.
class PanelCommonThreeDeckEditor final : public ScreenPanel {
public:
    QF_RTTI(PanelCommonThreeDeckEditor, ScreenPanel);
    using DECK_USAGE = GameDefine::DECK_USAGE;
    using DISPLAY_MODEL = ThreeDeckSetup::DISPLAY_MODEL;
    using INSTANCE_SRC = GameDefine::INSTANCE_SRC;
    using Ids = ThreeDeckSetup::Ids;
    static constexpr char kLayout[] = "ui/huds/common_three_deck_editor.ui";
    /// The group tabs and swaps that the layout has.
    static constexpr int kTabs = 3;
    static constexpr int kSwaps = 2;

    /// Null before the screens are built.
    static PanelCommonThreeDeckEditor* getInstance();

    bool postAttachedFromXml() override;
    void onPostExitScreen() override;
    bool onKeyPressed(KEY_CODE key) override;

    /// The mode pushes the editor's screen, before or after.
    void setupUi(const ThreeDeckSetup& setup);

    int getCurrentGroup() const;
    /// The group's cards, or with DECK_USAGE::Artifact its artifacts.
    const Ids& getCardGroup(int group, DECK_USAGE usage) const { return m_groups.get(group).getList(usage); }
    int getCardGroupSize(int group, DECK_USAGE usage) const { return std::ssize(getCardGroup(group, usage)); }
    /// DeckDraft::kNoHeroEither for none.
    int getHeroByGroup(int group) const { return m_groups.getHero(group); }
    DECK_USAGE getPart() const { return m_part; }
    INSTANCE_SRC getSource() const { return m_source; }

    /// Of the current group, in the list of the part being edited.
    bool addCard(int64_t id);
    bool removeCard(int64_t id);
    bool removeCardAll();
    /// Whether that is the current group's hero, which stays: only choosing another changes it.
    bool removeHero(int id) const { return id == m_groups.getHero(getCurrentGroup()); }
    void swapGroup(int first, int second);
    /// The first fault of the group, in words; an empty text when it passes, or when the editor's model has none.
    bool checkGroup(int group, std::string& message) const;
    bool checkGroupCost(int group) const;

    int getCurrentCost() const;
    int getCurrArtifactCost() const;

    void updateUi();

private:
    enum class CloseReason { None, Closed, Saved };

    DeckTotals getGroupTotals(int group) const;
    DeckFlags getFlags() const;
    bool editsArtifacts() const { return m_part == DECK_USAGE::Artifact; }
    const Ids& getCurrentList() const { return m_groups.get(getCurrentGroup()).getList(m_part); }

    void updateCurrentCards();
    void updateCurrentHero();
    void updateCardList();
    void updateHeroList();
    void updateCardCheckState();
    void updateHeroCheckState();
    void updateRoleInfo();
    void layoutUiModel();
    void playSwapAction(uint32_t mask);

    void onGroupChanged() { updateUi(); }
    void onSwap(int swap);
    void onSpriteSwapHit(int swap, const SpriteEvent& event);
    void onBtnEditClicked();
    void onBtnCardChecked(const FastListEvent& event);
    void onBtnHeroChecked(const FastListEvent& event);
    void openCardView(const CardData& card);
    void openHeroView(const HeroData& hero);
    void onCardUninstallClicked(const PanelCardViewEvent& event);
    void onHeroUninstallClicked(const PanelHeroViewEvent& event);
    void onBtnFilterClicked();
    void onBtnUnLoadAllClick();
    void onBtnNextClicked();
    void onBtnSaveClicked(bool toFight);
    void onBtnReturnClicked();
    void onBtnEnemyViewClicked();
    void onCardListUpdate(const HandlerCardsInfoEvent& event);

    WindowPropCache m_swapPictures;
    DeckChoiceLists m_lists;
    DeckGroups m_groups;
    DISPLAY_MODEL m_model = DISPLAY_MODEL::Defence;
    INSTANCE_SRC m_source = GameDefine::INSTANCE_SRC_ROLE;
    DeckCare m_care{*this};
    DECK_USAGE m_part = DECK_USAGE::Card;
    Callback<const PanelCommonThreeDeckEditorEvent&> m_onClosed;
    EditorExit<CloseReason> m_exit{ScreenId::CommonThreeDeckEditor};

    RichLabel* m_LblCost = nullptr;
    TabBar* m_TbrGroup = nullptr;
    std::array<TabButton*, kTabs> m_groupTabs{};
    std::array<Picture*, kTabs> m_swapFlashes{};
    std::array<Sprite*, kSwaps> m_swapSprites{};
    Button* m_BtnEdit = nullptr;
    ButtonHero* m_BtnHero = nullptr;
    DeckHeads m_heads;
    IWindow* m_PanelAtk = nullptr;
    IWindow* m_PanelDef = nullptr;
    ButtonAction* m_BtnFight = nullptr;
    ButtonAction* m_BtnNext = nullptr;
    ButtonAction* m_BtnConfirm = nullptr;
    ButtonAction* m_BtnNextDef = nullptr;
};

struct ScreenCommonThreeDeckEditor final : EditorScreen<PanelCommonThreeDeckEditor, ScreenId::CommonThreeDeckEditor> {
    QF_RTTI(ScreenCommonThreeDeckEditor, VykScreen);
};

} // namespace qf
