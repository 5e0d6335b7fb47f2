#pragma once

#include "game/common/model/ConfigTable.h"
#include "protocol/records/Kinds.h"

#include <map>
#include <string>
#include <vector>

namespace qf {

/// The rules of God Ruins, in the order in which the handler keeps its copy.
struct PvpGodsValues {
    int32_t XSecond = 0; ///< Shown in hours, with the speed-ups.
    int32_t CountPerXSecond = 0;
    int32_t unread = 0;      ///< No element of the file fills it.
    int32_t ProtectTime = 0; ///< Seconds of protection that one purchase gives.
    int32_t ProtectPice = 0;
    int32_t BattleTime = 0;
    int32_t Star = 0; ///< The least star and level of an own card offered as a resource card.
    int32_t Lvl = 0;
    int32_t MinHarvest = 0;
    int32_t MaxPlunderCountPerDay = 0; ///< Pieces of one card.
    int32_t FreeChallengePerDay = 0;
    int32_t ChallengeBuyPerDay = 0;
    int32_t MaxSpeedUpCount = 0;
    int32_t SearchFailDropId = 0;
    int32_t SearchCost = 0;  ///< Gold.
    int32_t OffenceStar = 0; ///< The least star and level of a card that may attack.
    int32_t OffenceLvl = 0;
    int32_t RecommandDiscount = 0;
};

/// God Ruins' tables: its rules, the cards whose pieces grow in the ruins with their prices, and a list of
/// recommended cards that nothing loads at start.
class PvpGodsConfig : public ConfigTable<PvpGodsConfig> {
public:
    QF_RTTI(PvpGodsConfig, IBaseConfig);

    struct CardPieceInfo {
        int32_t m_iID = 0; ///< The card's definition.
        int32_t m_iCash = 0;
        int32_t m_iEnergy = 0;
        EShopMoney currency = EShopMoney::Gold; ///< Cash where the row asks for cash, else energy.
        int32_t price = 0;
        std::string name; ///< Translated.
    };

    struct Recommendation {
        int32_t id = 0;
        std::string name;
    };

    /// Both readers run; true only when both files were read.
    bool initialize() override;
    /// The rules stay.
    void terminate() override;

    bool readGodRuinsConfig();
    bool readGodRuinsCardPieceConfig();
    bool readGodRuinsCardPieceRecommandConfig();

    const PvpGodsValues& getPvpGodsConfigInfo() const { return m_values; }
    /// Zeros and no name for a card that is not in the table.
    CardPieceInfo getCardPieceInfo(int32_t cardDefId) const;
    /// Only such cards are offered as resource cards.
    bool getCardIsShow(int32_t cardDefId) const { return m_cardPieces.contains(cardDefId); }
    const std::map<int32_t, CardPieceInfo>& getCardPieceMap() const { return m_cardPieces; }
    int32_t getCardRemmonCount() const { return static_cast<int32_t>(m_recommendations.size()); }
    /// {0, no name} outside the list.
    Recommendation getCardRemmonByIndex(int32_t index) const;

private:
    std::map<int32_t, CardPieceInfo> m_cardPieces;
    std::vector<Recommendation> m_recommendations;
    PvpGodsValues m_values;
};

} // namespace qf
