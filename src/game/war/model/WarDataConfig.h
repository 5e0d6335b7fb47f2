#pragma once

#include "game/common/model/ConfigTable.h"
#include "protocol/records/Common.h"

#include <map>
#include <string>
#include <vector>

namespace qf {

/// The faction war's quests and the rewards of its power fight, read from two files at start-up.
class WarDataConfig : public ConfigTable<WarDataConfig> {
public:
    QF_RTTI(WarDataConfig, IBaseConfig);

    static constexpr char kQuestFile[] = "configs/BattleQuestTask.xml";
    static constexpr char kPowerFightFile[] = "configs/WarPowerFightAward.xml";

    struct QuestInfo {
        int id = 0;
        std::string description; ///< Translated.
        std::string name;        ///< Translated.
    };

    /// Both files are required; the second is not read when the first fails.
    bool initialize() override;

    bool readWarTastConfig();
    bool initPowerFightAwardCfg();

    const QuestInfo* getWarTastInfoById(int id) const;
    const std::vector<RewardItem>& getPowerFightAwards() const { return m_powerFightAwards; }

private:
    std::map<int, QuestInfo> m_questInfos;
    std::vector<RewardItem> m_powerFightAwards; ///< In the file's order.
};

} // namespace qf
