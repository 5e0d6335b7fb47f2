#pragma once

#include "game/cards/view/CardFastList.h"
#include "game/cards/view/HeroFastList.h"
#include "gui/actions/ActionEvent.h"
#include "gui/core/Panel.h"

#include <cstdint>
#include <functional>
#include <optional>

namespace qf {

class Button;
class FastListBase;
class RichLabel;
class ToggleButton;
struct FastListEvent;

/// What the tabs of the sell screen share: a list whose selection one button sells, a box that selects every listed
/// item, a box that lists only what was never trained, and the total inside the button. A sale that goes through ends
/// with coins that fly to the balance.
class PanelSaleTab : public Panel {
public:
    QF_RTTI(PanelSaleTab, Panel);

    int getSellTotal() const { return m_sellTotal; }

protected:
    /// Binds the controls in "m_Panel", and the list, whose checks go to `onItemToggled`.
    void bindSaleControls(FastListBase& list);
    /// Refills the list.
    virtual void updateUi() = 0;
    virtual void updatePreView() = 0;
    virtual void onSelectAll() = 0;
    /// The sell button was pressed.
    virtual void onBtnSellClicked() = 0;
    /// The sale's coins have landed, or it ended without them, and the list has been refilled.
    virtual void onSaleEnded() {}
    /// The item whose box changed in this event, for a list of card or hero buttons.
    virtual std::optional<ToggledItem> toggledItem(const FastListEvent& event) const = 0;

    /// The shared rule of the select-all box: ticking it selects every listed item but the locked ones, clearing it
    /// takes them all out.
    void applySelectAll(const std::function<bool(int64_t)>& isLocked);
    /// Whether a ticked item joins the selection, or replaces it.
    virtual bool offersSeveral() const;
    /// How the total inside the sell button is written.
    enum class TotalNotation {
        /// As the balances are written, with thousands commas.
        Grouped,
        /// Every digit, with no separator.
        Plain,
    };
    void showTotal(int total, TotalNotation notation = TotalNotation::Grouped);

    /// Forgets the coins of the last sale as flying. Coins that still fly land all the same, and their landing empties
    /// the selection and refills the list.
    void abandonSale();
    /// Whether coins of the last sale are still flying.
    bool isFlying() const { return m_flightId != kNoAction; }
    /// The server answered. Accepted: the coins fly from the sell button to `target`, and `label` counts up to the
    /// balance; then the list empties its selection and refills. Refused: it does that at once, for no gold came.
    void finishSale(bool accepted, IWindow* target, RichLabel* label, int64_t balance);

    FastListBase* m_list = nullptr;
    ToggleButton* m_SelectAll = nullptr;
    ToggleButton* m_UnUpgrade = nullptr;
    Button* m_BtnSell = nullptr;
    RichLabel* m_LbSellPrice = nullptr;

private:
    void onItemToggled(const FastListEvent& event);
    void onFlightStopped(const ActionEvent& event);
    void onGoldFlyEnd();

    int m_sellTotal = 0;
    /// The flight that ends the sale under way; kNoAction when none does.
    ActionId m_flightId = kNoAction;
};

} // namespace qf
