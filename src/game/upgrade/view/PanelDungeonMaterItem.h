#pragma once

#include "gui/core/Panel.h"

namespace qf {

class DataSourceLabel;
class Picture;

/// One race-dungeon material that an evolution takes, with how many the player holds of those needed.
class PanelDungeonMaterItem final : public Panel {
public:
    QF_RTTI(PanelDungeonMaterItem, Panel);

    static constexpr int kEmpty = -1;

    bool postAttachedFromXml() override;

    /// kEmpty leaves the cell blank.
    void setMaterId(int id);
    /// 0 hides the count.
    void setNeedCount(int count);
    void setAutoUpdate(bool follows);
    Picture* getIcon() const { return m_PicIcon; }

private:
    int m_materId = 0;
    Picture* m_PicIcon = nullptr;
    DataSourceLabel* m_LblCount = nullptr;
};

} // namespace qf
