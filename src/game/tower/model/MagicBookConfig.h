#pragma once

#include "game/common/model/ConfigTable.h"
#include "protocol/messages/Packs.h"

#include <string>
#include <vector>

namespace qf {

/// The magic book's tables: the cards and heroes recommended against each boss, the gem-piece exchange, each boss's
/// description and reward box by difficulty, and what a treasure search can give.
class MagicBookConfig : public ConfigTable<MagicBookConfig> {
public:
    QF_RTTI(MagicBookConfig, IBaseConfig);

    struct RECOMMEND_tag {
        int bossType = 0;
        int difficulty = 0;
        std::vector<int> cards; ///< Definitions, in file order.
        std::vector<int> heroes;
    };

    struct GEM_CFG_tag {
        int gemId = 0; ///< What the exchange gives.
        int exchangeNum = 0;
        int gemPieceId = 0; ///< What it spends.
    };

    struct BOSS_tag {
        int bossType = 0;
        int difficulty = 0;
        std::string describe; ///< Translated.
        int dropId = 0;       ///< The gift whose items the detail box shows.
    };

    /// Only the recommendations decide: the other files only log what they lack.
    bool initialize() override;
    void terminate() override;

    /// The first row of the boss type, whatever the difficulty.
    const RECOMMEND_tag* getRecommends(int bossType, int difficulty) const;
    const BOSS_tag* getBossCfg(int bossType, int difficulty) const;

    std::vector<RECOMMEND_tag> m_vecRecommend;
    std::vector<GEM_CFG_tag> m_vecGemExchange;
    std::vector<BOSS_tag> m_vecBoss;
    /// The item's count is in its third field.
    std::vector<_AwardBagPreviewItem> m_vecSearchItem;
    int m_nBoxOpenCost = 0;
    int m_nBoxDropId = 0;

private:
    bool readRecommends();
    void readGemExchange();
    void readBosses();
    void readSearchItems();
};

} // namespace qf
