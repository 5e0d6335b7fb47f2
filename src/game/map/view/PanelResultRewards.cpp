/*
 * Shows the outcome of a fight as a row of reward cells with a text beside it. The base class
 * keeps the cells and reuses them from one result to the next; the text starts as a random tip and
 * gives way to the level's pass conditions when the result has some. The victory and defeat panels
 * bind their own label, list the rewards for the last combat type, and then ask for the
 * conditions. bindRewards() has to run before anything is shown.
 */
#include "game/map/view/PanelResultRewards.h"

#include "game/combat/model/HandlerCombat.h"
#include "game/common/model/RandomTips.h"
#include "game/common/model/StringConfig.h"
#include "game/map/model/MapTexts.h"
#include "gui/controls/Picture.h"
#include "gui/controls/RichLabel.h"

namespace qf {
namespace {

CombatType lastType() {
    return HandlerCombat::getInstance()->getCombatType();
}

} // namespace

void PanelResultRewards::bindRewards(std::string_view labelId) {
    m_template = bind<PanelCombatRewardItem>("m_ListReward/m_PanelRewardItem");
    // A spare has no list, so its cells are spares as well.
    m_list = m_template->getParent() ? m_template->getParent() : m_template;
    // The template would otherwise stand in the list as a cell without a reward.
    m_list->detachChild(m_template);
    m_description = bind<RichLabel>(labelId);
}

// Tries the class-wide layout first, then a copy of the template, and falls back to a spare, so
// the caller gets a cell in each case.
std::unique_ptr<PanelCombatRewardItem> PanelResultRewards::makeCell() const {
    if (std::unique_ptr<PanelCombatRewardItem> cell = PanelCombatRewardItem::clone())
        return cell;
    std::unique_ptr<PanelCombatRewardItem> cell = m_template->hasLayoutSource() ? cloneWindow(*m_template) : nullptr;
    return cell ? std::move(cell) : IWindow::makeSpare<PanelCombatRewardItem>();
}

void PanelResultRewards::showRewards(const std::vector<CombatReward>& rewards) {
    // Cells that have left the list by other ways are forgotten first, so that the counts below
    // compare what is really there.
    std::erase_if(m_cells,
                  [this](const Handle<PanelCombatRewardItem>& cell) { return !m_list->findChild(cell.get()); });
    // Going from 5 rewards to 3 drops the last two cells; going from 3 to 5 adds two. The rest are
    // filled anew.
    while (m_cells.size() > rewards.size()) {
        m_cells.back()->destroyLater();
        m_cells.pop_back();
    }
    while (m_cells.size() < rewards.size())
        m_cells.emplace_back(m_list->addChild(makeCell()));
    for (size_t index = 0; index < rewards.size(); ++index)
        m_cells[index]->setupUi(rewards[index]);
    m_description->setText(RandomTips::getInstance()->getRadomTip());
}

std::optional<bool> PanelResultRewards::showConditions(const MAP_AREA_FIGHT_RESULT_tag& result,
                                                       const MAP_AREA_tag* area, int32_t level) {
    if (!area || result.passResults.empty())
        return std::nullopt;
    const std::string title = StringConfig::getInstance()->getStringByKey("MAP_PASS_TITLE") + "\n";
    // Level 3 reads entry 2; level 0 or less is treated as level 1.
    const auto index = static_cast<size_t>(std::max(level, 1) - 1);
    if (index >= area->levels.size()) {
        // A level the area does not list leaves the title alone, with no verdict.
        m_description->setText(title);
        return std::nullopt;
    }
    const PassResultDesc conditions = formatPassResultDesc(area->levels[index].conditions, result.passResults);
    m_description->setText(title + conditions.text);
    return conditions.isAllMet;
}

bool PanelResultNormal::postAttachedFromXml() {
    bindRewards("m_LblWinDesc");
    m_PicWin = m_description->bind<Picture>("m_PicWin");
    m_PicLose = m_description->bind<Picture>("m_PicLose");
    return true;
}

void PanelResultNormal::showRewards(const std::vector<CombatReward>& rewards) {
    PanelResultRewards::showRewards(rewards);
    m_description->setVisible(lastType() != CombatType::Arena);
    m_PicWin->setVisible(false);
    m_PicLose->setVisible(false);
}

void PanelResultNormal::setupUi(const MAP_AREA_FIGHT_RESULT_tag& result, const MAP_AREA_tag* area, int32_t level) {
    // Has to come first: it hides both pictures and sets the tip, which showConditions() may then
    // replace.
    showRewards(listRewards(result, lastType(), true));
    if (const std::optional<bool> isAllMet = showConditions(result, area, level))
        (*isAllMet ? m_PicWin : m_PicLose)->setVisible(true);
}

void PanelResultNormal::showNothing() {
    showRewards({});
    // Follows showRewards(), which sets the label's visibility by combat type.
    m_description->setVisible(false);
}

bool PanelResultLoseCommon::postAttachedFromXml() {
    bindRewards("m_LblLoseDesc");
    return true;
}

void PanelResultLoseCommon::setupUi(const MAP_AREA_FIGHT_RESULT_tag& result, const MAP_AREA_tag* area) {
    showRewards(listRewards(result, lastType(), false));
    // The area's progress serves as the level, and the verdict is not used. Without an area the 0
    // is never read.
    showConditions(result, area, area ? area->progress : 0);
}

} // namespace qf
