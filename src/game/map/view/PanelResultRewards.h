#pragma once

#include "base/events/Handle.h"
#include "game/combat/view/PanelCombatRewardItem.h"
#include "gui/layout/UiParser.h"

#include <optional>

namespace qf {

struct MAP_AREA_tag;

/// A result as a list of rewards, above the level's conditions or a tip.
class PanelResultRewards : public Panel {
public:
    QF_RTTI(PanelResultRewards, Panel);

    /// With a random tip.
    virtual void showRewards(const std::vector<CombatReward>& rewards);

protected:
    void bindRewards(std::string_view labelId);
    /// In place of the tip, if the result has conditions. Tells whether all were met, if the area has that level.
    std::optional<bool> showConditions(const MAP_AREA_FIGHT_RESULT_tag& result, const MAP_AREA_tag* area,
                                       int32_t level);

    RichLabel* m_description = nullptr;

private:
    std::unique_ptr<PanelCombatRewardItem> makeCell() const;

    /// Out of the list; copies are made from it only when the class-wide layout does not build.
    PanelCombatRewardItem* m_template = nullptr;
    IWindow* m_list = nullptr;
    std::vector<Handle<PanelCombatRewardItem>> m_cells;
};

/// Every victory that has no panel of its own.
class PanelResultNormal final : public PanelResultRewards {
public:
    QF_RTTI(PanelResultNormal, PanelResultRewards);

    bool postAttachedFromXml() override;
    void showRewards(const std::vector<CombatReward>& rewards) override;
    /// `level` counts from 1.
    void setupUi(const MAP_AREA_FIGHT_RESULT_tag& result, const MAP_AREA_tag* area, int32_t level);
    /// For a fight whose rewards are told elsewhere.
    void showNothing();

private:
    Picture* m_PicWin = nullptr;
    Picture* m_PicLose = nullptr;
};

/// Every defeat that gets no advice.
class PanelResultLoseCommon final : public PanelResultRewards {
public:
    QF_RTTI(PanelResultLoseCommon, PanelResultRewards);

    bool postAttachedFromXml() override;
    void setupUi(const MAP_AREA_FIGHT_RESULT_tag& result, const MAP_AREA_tag* area);
};

} // namespace qf
