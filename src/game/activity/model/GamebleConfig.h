#pragma once

#include "game/common/model/ConfigTable.h"
#include "protocol/records/Common.h"

#include <string>
#include <vector>

namespace qf {

/// The prizes that the gamble board and the boxes for time spent online show in advance.
class GamebleConfig : public ConfigTable<GamebleConfig> {
public:
    QF_RTTI(GamebleConfig, IBaseConfig);

    struct TS_PREVIEW_INFO_tag {
        int id = 0; ///< An online box's level.
        std::string title;
        std::vector<RewardItem> items;
    };

    bool initialize() override;

    const std::vector<TS_PREVIEW_INFO_tag>& getGameblePreview() const { return m_gamblePreviews; }
    const std::vector<TS_PREVIEW_INFO_tag>& getOnlineAwardPreview() const { return m_onlinePreviews; }
    /// An empty record for an unknown level.
    const TS_PREVIEW_INFO_tag& getOnlineAwardCurrPreview(int level) const;

private:
    bool loadGamblePreviews();
    bool loadOnlinePreviews();

    std::vector<TS_PREVIEW_INFO_tag> m_gamblePreviews;
    std::vector<TS_PREVIEW_INFO_tag> m_onlinePreviews;
};

} // namespace qf
