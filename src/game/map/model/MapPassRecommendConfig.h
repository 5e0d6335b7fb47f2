#pragma once

#include "game/common/model/ConfigTable.h"
#include "game/common/model/FunctionLockConfig.h"
#include "protocol/records/Kinds.h"

#include <map>
#include <string>
#include <vector>

namespace qf {

/// The campaign's advice: a guide and a pack of goods for each map, and a card for each level.
class MapPassRecommendConfig : public ConfigTable<MapPassRecommendConfig> {
public:
    QF_RTTI(MapPassRecommendConfig, IBaseConfig);

    struct MAP_PASS_RECOMMEND_tag {
        int32_t MapId = 0;
        int32_t GateId = 0; ///< The area.
        int32_t StarId = 0;
        int32_t Card = 0;   ///< The definition that is recommended after a defeat.
        int32_t GiftId = 0; ///< What a hidden area promises.
    };

    /// A page of a guide, an item of its pack, or both. The texts are translated.
    struct MAP_RECOMMEND_CARD_tag {
        int32_t defid = 0;
        bool pack = false;
        bool show = false;
        int32_t skillid = 0;
        std::string skilldesc;
        std::string desc;
        std::string source;
        std::vector<int32_t> cards;
        ERewardItemType itemtype = ERewardItemType::Card;
        int32_t itemnum = 0;
    };

    struct MAP_RECOMMEND_tag {
        int32_t mapid = 0;
        EShopMoney moneytype{}; ///< Only chooses the icon: the pack is paid in cash.
        int32_t moneynum = 0;
        std::vector<MAP_RECOMMEND_CARD_tag> items;
        int32_t boughtCount = 0; ///< From the server.
        int32_t buymax = 0;

        bool isSoldOut() const { return boughtCount >= buymax; }
        int32_t countInPack(ERewardItemType kind) const;
    };

    bool initialize() override;
    void reset() override;

    /// A guide stays where it is for as long as the table is loaded.
    MAP_RECOMMEND_tag* getMapRecommendByMapId(int32_t mapId);
    const MAP_PASS_RECOMMEND_tag* findMapPassRecommendInfo(int32_t mapId, int32_t gateId, int32_t starId) const {
        return findRow(m_passes, encodeKey(mapId, gateId, starId));
    }

    /// A byte for each.
    static constexpr int kMapShift = 16;
    static constexpr int kGateShift = 8;
    static constexpr int32_t encodeKey(int32_t mapId, int32_t gateId, int32_t starId) {
        return uint8_t(mapId) << kMapShift | uint8_t(gateId) << kGateShift | uint8_t(starId);
    }
    static constexpr CampaignStage decodeKey(int32_t key) {
        return {uint8_t(key >> kMapShift), uint8_t(key >> kGateShift), uint8_t(key)};
    }

private:
    bool initializeRecommendCfg();

    std::map<int32_t, MAP_PASS_RECOMMEND_tag> m_passes;
    std::vector<MAP_RECOMMEND_tag> m_guides;
};

} // namespace qf
