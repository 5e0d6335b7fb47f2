#pragma once

#include "base/events/Subscriptions.h"
#include "game/gem/model/HandlerGemEvent.h"
#include "gui/actions/CompositeActions.h"
#include "gui/core/Panel.h"
#include "gui/core/WindowPropCache.h"

#include <array>

namespace qf {

class RichLabel;

class Button;
class ButtonGem;
class PanelGemSlot;
class Picture;
class Sprite;
struct FastListEvent;
struct Gem;

struct PanelGemEquipBoardEvent : Event<PanelGemEquipBoardEvent> {
    /// The gem is of a kind that the bearer carries already.
    QF_EVENT(EQUIP_SAME);
    /// Every open slot holds a gem that the server has.
    QF_EVENT(EQUIP_FULL);
    /// The player took a set gem off: `gemId`.
    QF_EVENT(UNEQUIP);
    /// The lock has opened far enough for the page around it to move.
    QF_EVENT(LOCK_BOARD);

    int gemId = 0;
};

/// The gem slots of one card or hero. The player puts gems of the bag into them, takes them out again, and sends the
/// new arrangement in one request. The two kinds of bearer are the two boards below.
class PanelGemEquipBoard : public Panel {
public:
    QF_RTTI(PanelGemEquipBoard, Panel);

    /// What the slots hold of the bag.
    struct Counts {
        int open = 0;
        int filled = 0;
        /// Placed, and not yet sent: in slot order.
        std::vector<int> pending;
    };

    PanelGemEquipBoard();
    ~PanelGemEquipBoard() override;

    bool postAttachedFromXml() override;

    virtual Counts collectGemsNewEquiped() const = 0;
    /// Those of `gemIds` that the list may offer for the bearer, in their order.
    virtual void filterCanEquiped(const std::vector<int>& gemIds, std::vector<int>& shown) const = 0;
    virtual void reselect() = 0;
    virtual void desc() = 0;
    virtual void equip();
    virtual void update() = 0;

    const HandlerGemEvent::SelectCard& getSelection() const { return m_selection; }
    void setEmpty();
    void onBtnReturnClicked() { setEmpty(); }
    /// For a restart: nobody is chosen.
    void cleanup();

    bool hasEquipSameType(const Gem& gem) const;
    void resetGemSlot(const Gem& gem);
    bool requestEquipGemsReq(const std::vector<int>& gemIds, const std::vector<int>& slotIndexes) const;
    void playLockBoard();
    void stopAllSprite();

    // The backpack passes these on.
    void onBtnGemChecked(const FastListEvent& event);
    void onPreEnterScreen();
    void onPostExitScreen();

protected:
    /// Fills the slots from the server's list: `slots` by slot, `open` of them open, then closed at `levels`.
    void showSlots(const std::vector<int>* slots, int open, const std::vector<int>& levels);
    Counts countSlots(int open) const;
    const std::vector<PanelGemSlot*>& slots() const { return m_slots; }

    HandlerGemEvent::SelectCard m_selection;
    RichLabel* m_LblName = nullptr;

private:
    static constexpr size_t kOpeningSprites = 4;
    static constexpr size_t kSideSprites = 4;

    void onSelectCard(const HandlerGemEvent& event);
    void onGemUnEquip(const HandlerGemEvent& event);
    void onGemEquipResult() { update(); }
    void onLockKey(const ActionEvent& event);
    void onLockStop(const ActionEvent& event);
    void onSptLockStop();
    void hideWhenStopped(Sprite* sprite);
    static void startSprite(Sprite* sprite);

    std::vector<PanelGemSlot*> m_slots;
    IWindow* m_ListGemSlots = nullptr;
    Picture* m_PicLockUp = nullptr;
    Picture* m_PicLockDown = nullptr;
    Button* m_BtnDesc = nullptr;
    Sprite* m_SptLockLeft = nullptr;
    Sprite* m_SptLockRight = nullptr;
    std::array<Sprite*, kOpeningSprites> m_opening{}; ///< m_SptZjeffect01, 02, m_Sprite0, 1
    std::array<Sprite*, kSideSprites> m_sides{};      ///< m_SptR1, m_SptL1, m_SptR2, m_SptL2
    ActionCombine m_lock{this};
    WindowPropCache m_lockAtRest;
    Subscriptions m_shown{*this};
    Subscriptions m_life{*this};
};

/// The gem slots of one of the player's cards.
class PanelGemEquipCard final : public PanelGemEquipBoard {
public:
    QF_RTTI(PanelGemEquipCard, PanelGemEquipBoard);

    Counts collectGemsNewEquiped() const override;
    void filterCanEquiped(const std::vector<int>& gemIds, std::vector<int>& shown) const override;
    void reselect() override;
    void desc() override;
    void update() override;
};

/// The gem slots of one of the player's heroes, which open with the player's level.
class PanelGemEquipHero final : public PanelGemEquipBoard {
public:
    QF_RTTI(PanelGemEquipHero, PanelGemEquipBoard);

    Counts collectGemsNewEquiped() const override;
    void filterCanEquiped(const std::vector<int>& gemIds, std::vector<int>& shown) const override;
    void reselect() override;
    void desc() override;
    void update() override;
};

} // namespace qf
