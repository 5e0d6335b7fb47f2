#pragma once

#include "protocol/records/RankPage.h"

#include <vector>

namespace qf {

class ButtonReward;

/// The reward buttons of a ranking row: the layout's own, and copies beside it as the rank pays more. The copies go
/// to the right in a row, and to the left in the player's own panel, where the claim button stands to the right.
class ChampionRewardStrip {
public:
    enum class Side { Right, Left };

    void bind(ButtonReward* first, Side side = Side::Right);
    /// Shows the entry's rewards; `shown` false hides every button. The copies stay for the next entry.
    void show(const WQXReward& entry, bool shown = true);

private:
    std::vector<ButtonReward*> m_buttons;
    Side m_side = Side::Right;
};

} // namespace qf
