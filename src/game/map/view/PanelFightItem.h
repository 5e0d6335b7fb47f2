#pragma once

#include "gui/core/Panel.h"

namespace qf {

class Picture;
class PictureCard;
class RichLabel;
struct FIGHTLOG_DATA_PARAM;

/// Another player's recorded victory, with a button that replays it. ui/map/fight_item.ui is a template.
class PanelFightItem : public Panel {
public:
    QF_RTTI(PanelFightItem, Panel);

    enum class Kind { Campaign, SkyGate };

    bool postAttachedFromXml() override;
    /// `index` is the record's place in the server's list.
    virtual void setupUi(const FIGHTLOG_DATA_PARAM& log, int32_t index, Kind kind = Kind::Campaign);

protected:
    /// Closes the boxes that would cover the replay; false when the replay cannot start.
    virtual bool closeCampaignBoxes() const;

    RichLabel* m_PlayerName = nullptr;

private:
    static constexpr size_t kNumStars = 3;

    void onBtnViewClicked();

    int32_t m_logKey = 0;
    int32_t m_logIndex = 0;
    Kind m_kind{};

    PictureCard* m_PicHead = nullptr;
    RichLabel* m_PlayerLevel = nullptr;
    std::array<Picture*, kNumStars> m_stars{};
};

/// The same line for the box above the mission box. The whole name shows as a tip.
class PanelFightItemEx final : public PanelFightItem {
public:
    QF_RTTI(PanelFightItemEx, Panel);

    void setupUi(const FIGHTLOG_DATA_PARAM& log, int32_t index, Kind kind = Kind::Campaign) override;

private:
    bool closeCampaignBoxes() const override;
};

} // namespace qf
