#pragma once

#include "base/events/Hook.h"
#include "base/events/Subscriptions.h"
#include "game/deck/model/DeckDraft.h"
#include "game/deck/model/DeckSelection.h"
#include "game/deck/view/DeckTotalsRow.h"
#include "gui/core/Panel.h"

#include <array>
#include <functional>
#include <vector>

namespace qf {

class Button;
class ButtonCardHead;
class ButtonHero;
class CardFastList;
class HeroFastList;
class Picture;
class RichLabel;
class ScrollContainer;
class TabBar;
struct FastListEvent;
struct HandlerRoleEvent;
struct MsgBoxArtifactFilterMenuEvent;
struct MsgBoxFilterMenuEvent;
struct PanelCardViewEvent;
struct PanelHeroViewEvent;

/// Edits one of the player's saved decks: which cards, which artifacts and which hero stand in it. Nothing reaches
/// the server until the deck is saved, and a deck that breaks a rule is not sent.
class PanelDeckEditor final : public Panel {
public:
    QF_RTTI(PanelDeckEditor, Panel);
    using DECK_MODE_TYPE = GameDefine::DECK_MODE_TYPE;
    using DECK_USAGE = GameDefine::DECK_USAGE;
    using INSTANCE_SRC = GameDefine::INSTANCE_SRC;

    /// The plunder's defence deck is kept by the stores, which stand above the decks and connect these at start-up.
    struct Hooks {
        /// Sends the deck; false if there was nothing to send.
        Hook<bool(int32_t heroId, const std::vector<int32_t>& cardIds)> saveDefence{"PanelDeckEditor.saveDefence"};
        /// Calls `onSaved` with the server's result of each save, for as long as the editor lives.
        Hook<void(Subscriptions& editor, std::function<void(int32_t result)> onSaved)> followDefenceSaves{
            "PanelDeckEditor.followDefenceSaves"};
    };
    static Hooks& hooks();

    enum class SaveOutcome {
        Refused,   ///< A rule was broken, and the player told which.
        Unchanged, ///< Nothing to send: the view is asked for at once.
        Sent,      ///< The view is asked for once the server agrees.
    };

    bool postAttachedFromXml() override;
    /// Listens to the player only while it is shown.
    bool setVisible(bool visible) override;

    /// Loads a saved deck afresh, forgetting any change.
    void updateUi(int groupId);
    SaveOutcome saveModified();
    /// DeckDraft::State bits. Whether the word changed.
    bool setEditorState(uint32_t mask, bool on) { return m_deck.setState(mask, on); }
    uint32_t getEditorState() const { return m_deck.getState(); }

    DECK_MODE_TYPE getMode() const;
    /// EditCards or EditArtifacts.
    void setMode(DECK_MODE_TYPE mode);
    INSTANCE_SRC getSource() const { return m_source; }
    void setSource(INSTANCE_SRC source) { m_source = source; }
    const DeckDraft& getDeck() const { return m_deck; }

    bool addCard(int64_t id);
    bool removeCard(int64_t id);
    bool removeCardAll();
    /// Whether that is the deck's hero. The deck keeps it: only choosing another hero changes it.
    bool removeHero(int id) const { return m_deck.hasHero() && id == m_deck.getHero(); }
    /// Tells the player when the artifact's type has its most in the deck.
    bool checkArtifactMax(int64_t id, const std::vector<int64_t>& artifacts) const;

    int getTotalPower() const { return getTotals().power; }
    int getTotalAtk() const { return getTotals().attack; }
    int getTotalHp() const { return getTotals().hp; }
    int getCurrentCost() const { return getTotals().cardCost; }
    int getCurrArtifactCost() const { return getTotals().artifactCost; }
    std::string getCurrentCardsNum() const;
    std::string getCurrentHerosNum() const;

    /// The answer to a save of the piece plunder's defence deck.
    void onProtectPieceDeckEditorResult(int result);

private:
    struct Head {
        IWindow* panel = nullptr;
        ButtonCardHead* m_BtnHead = nullptr;
        Picture* m_PicLock = nullptr;
        Picture* m_PicBorder = nullptr;
        RichLabel* m_LblLevel = nullptr;
    };

    DECK_USAGE getPart() const { return m_part; }
    bool editsArtifacts() const { return m_part == DECK_USAGE::Artifact; }
    int getOpenSlots() const;
    DeckTotals getTotals() const;
    void showView();

    void updateCurrentCards();
    void updateCurrentHero();
    void updateCardList();
    void updateHeroList();
    void updateCardCheckState();
    void updateHeroCheckState();
    void updateRoleInfo();
    void updateAll();

    void onRoleUpdate(const HandlerRoleEvent& event);
    void onHeroUpdate();
    void onDeckEditorResult(const HandlerRoleEvent& event);
    void onBtnCardChecked(const FastListEvent& event);
    void onBtnHeroChecked(const FastListEvent& event);
    void onBtnCardClicked(const FastListEvent& event);
    void onBtnHeroClicked(const FastListEvent& event);
    void openCardView(const CardData& card);
    void openHeroView(const HeroData& hero);
    void onCardUninstallClicked(const PanelCardViewEvent& event);
    void onHeroUninstallClicked(const PanelHeroViewEvent& event);
    void onBtnFilterClicked();
    void onCardMenuSelected(const MsgBoxFilterMenuEvent& event);
    void onHeroMenuSelected(const MsgBoxFilterMenuEvent& event);
    void onArtifactMenuSelected(const MsgBoxArtifactFilterMenuEvent& event);
    void onBtnUnLoadAllClicked();
    void onBtnEditClicked();

    DeckDraft m_deck;
    DECK_USAGE m_part = DECK_USAGE::Card;
    INSTANCE_SRC m_source = GameDefine::INSTANCE_SRC_ROLE;
    DeckSelection m_choices;

    std::array<Head, DeckRules::kMaxSlots> m_heads{};
    DeckTotalsRow m_totals;
    RichLabel* m_LblCardNum = nullptr;
    RichLabel* m_LblHeroNum = nullptr;
    ButtonHero* m_BtnHero = nullptr;
    TabBar* m_TbrEdit = nullptr;
    CardFastList* m_ScrollCards = nullptr;
    HeroFastList* m_ScrollHeros = nullptr;
    Button* m_BtnEdit = nullptr;
    Subscriptions m_modelListeners{*this};
    /// The saves of this editor that wait for the server. The player model reports every deck saved, whichever
    /// editor sent it, and only the sender answers.
    int m_savesAwaited = 0;

    /// Its registrations with other senders, which end with it.
    Subscriptions m_handlerEvents{*this};
};

} // namespace qf
