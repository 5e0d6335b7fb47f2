#pragma once

#include "game/activity/model/GambleRecords.h"
#include "gui/core/Panel.h"

namespace qf {

class RichLabel;

/// A winner and, below, what they won; as tall as its two texts. Lists of winners stack such items by their height.
class WinnerInfoItem final : public Panel {
public:
    QF_RTTI(WinnerInfoItem, Panel);

    /// Room below the texts, with and without the reward's.
    static constexpr float kWinnerPadding = 8;
    static constexpr float kRewardPadding = 5;

    bool postAttachedFromXml() override;

    void setText(std::string_view text);
    void setRewardText(std::string_view text);
    float getLabelHeight() const;
    /// False, changing nothing, for a prize that it cannot name.
    bool setWinnerInfo(const GambleState::WinListItem& winner);

private:
    float textHeight(RichLabel* label) const;

    RichLabel* m_RichLabel = nullptr;
    RichLabel* m_RichLabel1 = nullptr;
};

} // namespace qf
