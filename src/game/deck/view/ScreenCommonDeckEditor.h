#pragma once

#include "base/events/Hook.h"
#include "game/common/view/PanelScreen.h"
#include "game/deck/model/DeckDraft.h"
#include "game/deck/view/DeckCare.h"
#include "game/deck/view/DeckChoiceLists.h"
#include "game/deck/view/DeckHeads.h"
#include "game/deck/view/DeckTotalsRow.h"
#include "game/deck/view/EditorExit.h"
#include "game/deck/view/PanelCommonDeckEditorEvent.h"
#include "gui/core/WindowPropCache.h"

#include <optional>

namespace qf {

class Button;
class ButtonHero;
class Picture;
class RichLabel;
struct DeckFlags;
struct FastListEvent;
struct HandlerCardsInfoEvent;
struct MsgBoxEvent;
struct PanelCardViewEvent;
struct PanelHeroViewEvent;

/// What a mode hands the common deck editor: its deck and who hears the result.
struct CommonDeckSetup {
    using Ids = std::vector<int64_t>;

    /// For a mode with several troops, the troop; else -1.
    int groupId = -1;
    Callback<const PanelCommonDeckEditorEvent&> onClosed;
    GameDefine::INSTANCE_SRC source = GameDefine::INSTANCE_SRC_ROLE;
    /// Fallen ones, and those that the source does not hold, are left out.
    int hero = DeckDraft::kNoHeroEither;
    Ids cards;
    Ids artifacts;
    bool showsArtifactSwitch = true;
};

/// What a faction-war fight beyond the day's takes: the points the player has and needs, and the cash for the rest.
struct ExtraFightPrice {
    int points = 0;
    int needed = 0;
    int64_t cash = 0;
};

/// The editor that a mode opens for one deck of its own copies of the player's cards and heroes. It saves nothing: when
/// it closes, the deck (or the news that the player left without it) goes back to the mode. Copies that fall or are
/// hurt in the mode's fights can be raised or cured from its lists, at the mode's price.
class PanelCommonDeckEditor final : public ScreenPanel {
public:
    QF_RTTI(PanelCommonDeckEditor, ScreenPanel);
    using DECK_USAGE = GameDefine::DECK_USAGE;
    using INSTANCE_SRC = GameDefine::INSTANCE_SRC;
    using Ids = CommonDeckSetup::Ids;
    static constexpr char kLayout[] = "ui/huds/common_deck.ui";

    /// What the modes that are not here yet answer.
    struct Hooks {
        /// Whether the troop fights already, so that its deck may not change.
        Hook<bool(int troopId)> isTroopLocked{"PanelCommonDeckEditor.hooks.isTroopLocked"};
        /// The level at which the troop's war record shows that hero.
        Hook<std::optional<int>(int heroId)> getTroopHeroLevel{"PanelCommonDeckEditor.hooks.getTroopHeroLevel"};
        /// Set when the faction war's route asked for a fight beyond the day's.
        Hook<std::optional<ExtraFightPrice>()> getExtraFight{"PanelCommonDeckEditor.hooks.getExtraFight"};
    };
    static Hooks hooks;

    /// Null before the screens are built.
    static PanelCommonDeckEditor* getInstance();

    bool postAttachedFromXml() override;
    void onPostExitScreen() override;
    bool onKeyPressed(KEY_CODE key) override;

    /// The mode has pushed the editor's screen.
    void setupUi(const CommonDeckSetup& setup);

    /// False while the deck may not change.
    bool isCanSave() const;
    const DeckDraft& getDeck() const { return m_deck; }
    INSTANCE_SRC getSource() const { return m_source; }

    bool addCard(int64_t id);
    bool removeCard(int64_t id);
    bool removeCardAll();
    /// Whether that is the deck's hero; the deck keeps it.
    bool removeHero(int id) const { return m_deck.hasHero() && id == m_deck.getHero(); }

    int getTotalPower() const { return getTotals().power; }
    int getCurrentCost() const { return getTotals().cardCost; }
    int getCurrArtifactCost() const { return getTotals().artifactCost; }
    /// What the guild's ship carries: a value by star of each card and of the hero.
    int getTotalTreasure() const;

private:
    enum class Result { None, Closed, Taken };

    DeckTotals getTotals() const;
    DeckFlags getFlags() const;
    std::optional<HeroData> loadHero() const;
    bool editsArtifacts() const { return m_part == DECK_USAGE::Artifact; }
    int getOpenSlots() const;

    void updateCurrentCards();
    void updateCurrentHero();
    void updateCardList();
    void updateHeroList();
    void updateCardCheckState();
    void updateHeroCheckState();
    void updateRoleInfo();
    void showTip();

    void onBtnCardChecked(const FastListEvent& event);
    void onBtnHeroChecked(const FastListEvent& event);
    void openCardView(const CardData& card);
    void openHeroView(const HeroData& hero);
    void onCardUninstallClicked(const PanelCardViewEvent& event);
    void onHeroUninstallClicked(const PanelHeroViewEvent& event);
    void onBtnEditClicked();
    void onBtnUnLoadAllClicked();
    void onBtnSaveClicked();
    void confirmExtraFight(const ExtraFightPrice& price);
    void onBtnReturnClicked();
    void onCardListUpdate(const HandlerCardsInfoEvent& event);

    DeckDraft m_deck;
    DECK_USAGE m_part = DECK_USAGE::Card;
    INSTANCE_SRC m_source = GameDefine::INSTANCE_SRC_ROLE;
    int m_groupId = -1;
    Callback<const PanelCommonDeckEditorEvent&> m_onClosed;
    EditorExit<Result> m_exit{ScreenId::CommonDeckEditor};
    DeckChoiceLists m_lists;
    DeckCare m_care{*this};
    WindowPropCache m_tipPlace;

    Picture* m_PicIntroduction = nullptr;
    RichLabel* m_RichLabel = nullptr;
    IWindow* m_PanelTitleLegion = nullptr;
    IWindow* m_PanelTitleCommon = nullptr;
    IWindow* m_PanelTreasure = nullptr;
    IWindow* m_PanelDuration = nullptr;
    RichLabel* m_LblTreasure = nullptr;
    RichLabel* m_LblDuration = nullptr;
    RichLabel* m_LblLegionPower = nullptr;
    RichLabel* m_LblLegionCost = nullptr;
    DeckTotalsRow m_totals;
    DeckHeads m_heads;
    ButtonHero* m_BtnHero = nullptr;
    Button* m_BtnEdit = nullptr;
    Button* m_BtnSave = nullptr;
    Button* m_BtnUnLoadAll = nullptr;
};

inline PanelCommonDeckEditor::Hooks PanelCommonDeckEditor::hooks;

struct ScreenCommonDeckEditor final : EditorScreen<PanelCommonDeckEditor, ScreenId::CommonDeckEditor> {
    QF_RTTI(ScreenCommonDeckEditor, VykScreen);
};

} // namespace qf
