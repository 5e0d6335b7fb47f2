#pragma once

#include "game/common/model/ConfigTable.h"
#include "protocol/records/Kinds.h"

#include <string>
#include <vector>

namespace qf {

/// The capsule event's descriptions, the universal pieces, and the cross-promotion event's tasks.
class ActivityConfig : public ConfigTable<ActivityConfig> {
public:
    QF_RTTI(ActivityConfig, IBaseConfig);

    static constexpr int kAbsent = -1;
    static constexpr int kCardPiece = 0;
    static constexpr int kHeroPiece = 1;

    struct CapsuleDesInfo_tag {
        int id = 0;
        int parameterCount = 0;
        std::string description;
    };

    /// A piece that stands for one of any card, or any hero, of its star.
    struct UniversalPieceInfo {
        int id = 0;
        int star = kAbsent;
        int type = kAbsent; ///< kCardPiece or kHeroPiece.
        int maxCount = kAbsent;
        int maxSkillLevelRate = 0;
        std::string name;
        std::string icon; ///< A style.
    };

    struct ZT_Reward {
        int taskId = 0;
        std::string description;
        ERewardItemType itemType{};
        int itemDefId = 0;
        int itemCount = 0;
        std::string exchangeTag;
        std::string exchangeIcon;
        int state = 0; ///< Set in the handler's copy.
    };

    bool initialize() override;

    const std::vector<CapsuleDesInfo_tag>& getCapsuleDesData() const { return m_capsuleDescriptions; }
    const std::vector<UniversalPieceInfo>& getUniversalPiece() const { return m_pieces; }
    int getUniversalPrewCount() const { return static_cast<int>(m_pieces.size()); }
    const UniversalPieceInfo* getUniversalPieceByID(int id) const {
        return findRow(m_pieces, &UniversalPieceInfo::id, id);
    }
    const UniversalPieceInfo* getUniversalPieceByTypeAndStar(int type, int star) const;
    const std::vector<ZT_Reward>& getCrossPromotionRewards() const { return m_taskRewards; }
    /// From this level on, the lobby shows the event's entry.
    int getCrossPromotionLevel() const { return m_openLevel; }

private:
    bool loadCapsuleDescriptions();
    bool loadUniversalPieces();
    bool loadTaskRewards();

    std::vector<CapsuleDesInfo_tag> m_capsuleDescriptions;
    std::vector<UniversalPieceInfo> m_pieces;
    std::vector<ZT_Reward> m_taskRewards;
    int m_openLevel = 0;
};

} // namespace qf
