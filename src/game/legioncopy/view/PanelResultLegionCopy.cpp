/*
 * Shows the damage, reward and drops of a guild dungeon fight, and waits if the result is not
 * there yet. setupUi draws at once and, without a result, puts up a waiting notice and registers
 * for the event; onFightResult takes the notice down and draws again. Each draw fills the layouts
 * and makes one of them visible. postAttachedFromXml has to run first, as it binds the layouts and
 * takes out the cell that fill clones.
 */
#include "game/legioncopy/view/PanelResultLegionCopy.h"

#include "base/StringBuilder.h"
#include "base/Translate.h"
#include "game/common/model/DefineConfig.h"
#include "game/common/model/Prompts.h"
#include "game/legioncopy/model/HandlerLegionCopy.h"
#include "gui/controls/GridList.h"
#include "gui/controls/RichLabel.h"
#include "gui/layout/UiParser.h"

namespace qf {
namespace {

// The values index m_layouts, so their order must match the numbering of the panels in the layout
// file.
enum Layout : size_t { Plain, DropsOnly, RewardsOnly, Both };

/// Above 999 in thousands: 12345 is "12k".
std::string thousandsOf(int32_t value) {
    constexpr int32_t kThousand = 1000;
    // The division drops the remainder: 1999 becomes "1k", while 999 is written in full.
    return value > kThousand - 1 ? formatText("#0k", value / kThousand) : std::to_string(value);
}

} // namespace

PanelResultLegionCopy::~PanelResultLegionCopy() {
    // The notice is not part of this panel and would stay up after it.
    if (m_isWaiting)
        Prompts::get().hideWaiting();
}

bool PanelResultLegionCopy::postAttachedFromXml() {
    bindEach(m_layouts, "m_Panel#0", 0);
    for (IWindow* layout : m_layouts) {
        m_hurtLabels.push_back(layout->bind<RichLabel>("m_LblHurt"));
        m_rewardLabels.push_back(layout->bind<RichLabel>("m_LblReward"));
    }
    // The grid of the Both layout must stay last: m_rewardGridY is read from back().
    m_rewardGrids = {m_layouts[RewardsOnly]->bind<GridList>("m_LstReward"),
                     m_layouts[Both]->bind<GridList>("m_LstReward")};
    m_LblDropTag = m_layouts[Both]->bind<RichLabel>("m_LblDropTag");
    GridList* firstDrops = m_layouts[DropsOnly]->bind<GridList>("m_LstDrop");
    m_dropGrids = {firstDrops, m_LblDropTag->bind<GridList>("m_LstDrop")};
    m_rewardGridY = m_rewardGrids.back()->getPosition().y;
    auto* sample = firstDrops->bind<ButtonReward>("m_PanelRewardTemplate");
    // The sample cell passes into the panel's ownership before the grids are emptied, or it would
    // be removed with their other children.
    m_template.reset(static_cast<ButtonReward*>(firstDrops->takeChild(sample).release()));
    for (GridList* grid : m_rewardGrids)
        grid->removeAllChildren();
    for (GridList* grid : m_dropGrids)
        grid->removeAllChildren();
    return true;
}

void PanelResultLegionCopy::setupUi() {
    HandlerLegionCopy& copies = *HandlerLegionCopy::getInstance();
    // Dropping an earlier registration first keeps a repeated call from registering twice;
    // m_isWaiting does the same for the notice.
    copies.unregisterEvent(this);
    if (showCopyFightResult())
        return;
    if (!m_isWaiting)
        m_isWaiting = Prompts::get().showWaiting(
            {.message = formatText("waiting for message id = #0", MsgLegionCopyFightResultRes::ID)});
    copies.registerEvent(HandlerLegionCopyEvent::LEGIONCOPY_FIGHT_RESULT, this, &PanelResultLegionCopy::onFightResult);
}

void PanelResultLegionCopy::onFightResult() {
    // Clearing the flag here keeps the destructor from hiding the notice a second time.
    if (std::exchange(m_isWaiting, false))
        Prompts::get().hideWaiting();
    HandlerLegionCopy::getInstance()->unregisterEvent(this);
    showCopyFightResult();
}

void PanelResultLegionCopy::fill(GridList& grid, const std::vector<int32_t>& kinds, const std::vector<int32_t>& ids,
                                 const std::vector<int32_t>& counts, bool onlyWithId) {
    grid.removeAllChildren();
    // Stops at the shortest list: three kinds, three ids and two counts give at most two cells.
    for (size_t index = 0; index < kinds.size() && index < ids.size() && index < counts.size(); ++index) {
        if (kinds[index] == kLegionCopyNoReward || (onlyWithId && ids[index] <= 0))
            continue;
        ButtonReward& cell = *grid.addChild(cloneWindow(*m_template));
        cell.setData({.type = ERewardItemType{kinds[index]},
                      .count = counts[index],
                      .id = ids[index],
                      .showCount = counts[index] > 0});
    }
}

bool PanelResultLegionCopy::showCopyFightResult() {
    const HandlerLegionCopy::FightResult result = HandlerLegionCopy::getInstance()->getFightResult();
    for (IWindow* layout : m_layouts)
        layout->setVisible(false);
    for (RichLabel* label : m_hurtLabels)
        label->setText(tr("LEGION_COPY_RESULT_HURT", thousandsOf(result.fightHurt)));
    const std::string icon =
        DefineConfig::getRewardIconByKey(ERewardItemType{result.resultRewardType}, result.resultRewardId);
    for (RichLabel* label : m_rewardLabels)
        label->setText(trMarkup("LEGION_COPY_RESULT_REWARD", Markup{icon}, thousandsOf(result.resultRewardCount)));

    for (GridList* grid : m_rewardGrids)
        fill(*grid, result.rewardTypes, result.rewardIds, result.rewardCounts, false);
    // Rewards are judged by their list, drops by the cells made, because fill skips drops without
    // an id.
    const bool hasRewards = !result.rewardTypes.empty() && !m_rewardGrids.empty();
    bool hasDrops = false;
    for (GridList* grid : m_dropGrids) {
        fill(*grid, result.itemRewardTypes, result.itemRewardIds, result.itemRewardCounts, true);
        hasDrops = hasDrops || !grid->getChildren().empty();
    }

    const Layout shown = hasRewards && hasDrops ? Both : hasDrops ? DropsOnly : hasRewards ? RewardsOnly : Plain;
    if (shown == Both) {
        const GridList& rewards = *m_rewardGrids.front();
        // With 5 columns, 5 rewards fit one row and the tag sits 80 from the grid's y; a sixth
        // starts a second row and makes it 150.
        const bool takesTwoRows = static_cast<size_t>(rewards.getColumn()) < result.rewardTypes.size();
        const Vector3 at = m_LblDropTag->getPosition();
        m_LblDropTag->setPosition(at.x, m_rewardGridY + (takesTwoRows ? kDropTagBelowTwoRows : kDropTagBelowOneRow), 0);
    }
    m_layouts[shown]->setVisible(true);
    return result.resultArrived;
}

} // namespace qf
