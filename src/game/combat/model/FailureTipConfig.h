#pragma once

#include "game/common/model/ConfigTable.h"

#include <array>
#include <map>
#include <string>
#include <vector>

namespace qf {

/// A way to grow stronger. Any other number means None too.
enum class AdviceKind : int32_t { Explore, UpgradeHero, PlayByHand, UpgradeCard, EditDeck, CollectPieces, None };

struct FailureTipEntry {
    int32_t Id = -1;
    int32_t Tip = -1; ///< The number of its text.
    AdviceKind TipModule1 = AdviceKind::None;
    AdviceKind TipModule2 = AdviceKind::None;
    int32_t VideoModule = -1;
};

/// The tips that suit a defeat.
struct FailureItem {
    /// The map, its area and the level; or only a sky gate, or the lowest level of player.
    std::array<int32_t, 3> keys{-1, -1, -1};
    std::vector<int32_t> failureIds;
    /// Of those ids that have one.
    std::vector<FailureTipEntry> tips;
};

/// What to tell a player who has lost. Each look-up gives the last row that is not beyond its key, or else the first;
/// null only when there are no rows. The files are sorted.
class FailureTipConfig : public ConfigTable<FailureTipConfig> {
public:
    QF_RTTI(FailureTipConfig, IBaseConfig);

    bool initialize() override;

    /// An area's levels share their tips.
    const FailureItem* findMapFailureItem(int32_t mapId, int32_t gateId) const { return find(m_map, mapId, gateId); }
    const FailureItem* findSkygateFailureItem(int32_t key) const { return find(m_skyGate, key); }
    const FailureItem* findPvpClassicFailureItem(int32_t level) const { return find(m_classic, level); }
    const FailureItem* findPvpRobFailureItem(int32_t level) const { return find(m_rob, level); }

private:
    using Rows = std::vector<FailureItem>;

    bool readTips();
    bool readRows(Rows& rows, const std::string& file, const char* rowName,
                  std::initializer_list<const char*> keyNames) const;
    static const FailureItem* find(const Rows& rows, int32_t first, int32_t second = -1);

    std::map<int32_t, FailureTipEntry> m_tips;
    Rows m_map;
    Rows m_skyGate;
    Rows m_classic;
    Rows m_rob;
};

} // namespace qf
