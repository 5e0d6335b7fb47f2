#pragma once

#include "game/cards/view/ButtonReward.h"
#include "gui/core/Panel.h"

#include <array>
#include <memory>
#include <vector>

namespace qf {

class GridList;
class RichLabel;

/// The result of a guild dungeon fight: the damage dealt and its reward, with the rewards and the drops in whichever
/// of four layouts fits them. It waits for the result when the battle ended before it came.
class PanelResultLegionCopy final : public Panel {
public:
    QF_RTTI(PanelResultLegionCopy, Panel);
    static constexpr size_t kNumLayouts = 4;
    static constexpr float kDropTagBelowOneRow = 80;
    static constexpr float kDropTagBelowTwoRows = 150;

    ~PanelResultLegionCopy() override;

    bool postAttachedFromXml() override;
    void setupUi();
    /// Whether the result has arrived.
    bool showCopyFightResult();

private:
    void onFightResult();
    /// A cell for each reward of the lists, but none for an entry that stands for no reward, nor with `onlyWithId` for
    /// one without an id.
    void fill(GridList& grid, const std::vector<int32_t>& kinds, const std::vector<int32_t>& ids,
              const std::vector<int32_t>& counts, bool onlyWithId);

    std::array<IWindow*, kNumLayouts> m_layouts{};
    std::vector<RichLabel*> m_hurtLabels;
    std::vector<RichLabel*> m_rewardLabels;
    std::vector<GridList*> m_rewardGrids;
    std::vector<GridList*> m_dropGrids;
    RichLabel* m_LblDropTag = nullptr;
    float m_rewardGridY = 0;
    std::unique_ptr<ButtonReward> m_template;
    bool m_isWaiting = false;
};

} // namespace qf
