#pragma once

#include "game/common/model/ConfigTable.h"

#include <cstdint>
#include <string>
#include <vector>

namespace qf {

/// The stronghold war's table: its global values, and one row for each kind of stronghold. The sign-up threshold is
/// the one value that the server sends instead, with each war's summary.
class LegionConfig : public ConfigTable<LegionConfig> {
public:
    QF_RTTI(LegionConfig, IBaseConfig);

    struct HoldTypeCfg {
        int32_t m_iID = 0;
        int32_t m_iType = 0;        ///< 1 to 7: picture, sprites and placement.
        std::string m_sDisplayName; ///< Translated.
        std::string m_sIcon;
        int32_t m_iLev = 0;
        int32_t m_iHoldNum = 0;
        int32_t m_iDefGroupNum = 0;
        int32_t m_iAtkGroupNum = 0;
        std::vector<int32_t> m_vAddCardNum; ///< Defence places by defence level, from level 1.
        std::vector<int32_t> m_vCostPoint;  ///< What the next defence level costs, by the current one.
        int32_t m_iAddAtk = 0;
        int32_t m_iAddHp = 0;
        int32_t m_iPointSingle = 0;
        int32_t m_iPointGuild = 0;
        int32_t m_iPointTime = 0;
        int32_t m_iExploit = 0;
        int32_t m_iWinExploit = 0;
        int32_t m_iLoseExploit = 0;
        int32_t m_iDropId = 0;
        int32_t m_iRewardTime = 0;
    };

    static constexpr const char* kWarFile = "configs/GuildWarCfg.xml";
    static constexpr const char* kHoldTypeFile = "configs/StrongholdTypeCfg.xml";

    bool initialize() override;
    bool readNewWarConfig();
    bool readNewWarHoldTypeConfig();

    const HoldTypeCfg* getNewWarHoldTypeCfg(int32_t typeId) const;
    const std::vector<HoldTypeCfg>& getHoldTypes() const { return m_holdTypes; }
    /// The picture of a kind of stronghold; "null" for a kind that has none.
    static std::string holdIcon(int32_t kind);
    /// What a troop is doing, for its row: its state, the seconds left of it and its side (-1 none, 0 attack).
    static std::string getNewWarTroopStatus(int32_t state, int64_t secondsLeft, int32_t side);

    int32_t m_nProtectTime = 0;
    int32_t m_nDispatchTroopsTime = 0;
    int32_t m_nRetreatTroopsTime = 0;
    int32_t m_nReliveHeroTime = 0;
    int32_t m_nReliveCardTime = 0;
    int32_t m_nReliveHeroHpPercent = 0;
    int32_t m_nReliveCardHpPercent = 0;
    int32_t m_nReliveHeroCostCash = 0;
    int32_t m_nReliveCardCostCash = 0;
    int32_t m_nCureHeroCostMoney = 0;
    int32_t m_nCureCardCostMoney = 0;
    int32_t m_nCureHeroTime = 0;
    int32_t m_nCureCardTime = 0;
    int32_t m_nBattleIntervalTime = 0;
    int32_t m_nBattleStateCount = 0;
    int32_t m_nPointTax = 0;
    int32_t m_nMaxHoldNum = 0;
    int32_t m_nMaxTroopsNum = 0;
    int32_t m_nGuildLimit = 0;
    int32_t m_nOpenLevel = 0;
    int32_t m_nCashToMoney = 0;
    int32_t m_nSupportNum = 0;
    int32_t m_nCheckCardsCostCash = 0;
    int32_t m_nHoldProtectTime = 0;
    int32_t m_nHoldProtectCostPoint = 0;
    int32_t m_nSignUpLimit = 0; ///< From the war's summary.
    int32_t m_nSupportTroopMax = 0;
    int32_t m_nNoticeDuration = 0;
    std::vector<int32_t> m_vSupportTime; ///< Seconds, by a call's duration index.

private:
    std::vector<HoldTypeCfg> m_holdTypes;
};

} // namespace qf
