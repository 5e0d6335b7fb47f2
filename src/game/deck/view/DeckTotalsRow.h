#pragma once

#include "game/deck/model/DeckRules.h"

#include <string>
#include <string_view>

namespace qf {

class Button;
class IWindow;
class Picture;
class RichLabel;

/// The four totals under a deck, with their tips: power, attack, hit points and cost against the limit. Attack and
/// hit points stand for cards alone, so they are disabled while artifacts are shown.
class DeckTotalsRow {
public:
    /// Whether the figures carry their tips. A row that stands beside another one that explains them has none.
    enum class Tips : bool { Shown, Left };

    void bind(IWindow& owner, Tips tips = Tips::Shown);
    void show(const DeckTotals& totals, bool ofArtifacts, int costLimit);

private:
    void setTip(RichLabel& label, const std::string& tip) const;

    Tips m_tips = Tips::Shown;
    IWindow* m_PanelAtk = nullptr;
    IWindow* m_PanelHp = nullptr;
    RichLabel* m_LblPower = nullptr;
    RichLabel* m_LblAtk = nullptr;
    RichLabel* m_LblHp = nullptr;
    RichLabel* m_LblCost = nullptr;
};

/// The look of a button that switches between cards and artifacts: its picture, text, state and tip.
struct DeckSwitchFace {
    std::string_view pieceId;
    std::string_view textKey;
    bool enabled = true;
    std::string tip;

    void applyTo(Button& button) const;
};

/// Marks a place of a deck that the player's level has not yet opened, with the level that opens it.
void showSlotLock(int index, int openSlots, IWindow& lock, RichLabel& level);

} // namespace qf
