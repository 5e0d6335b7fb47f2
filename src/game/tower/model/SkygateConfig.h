#pragma once

#include "game/common/model/ConfigTable.h"

#include <array>
#include <map>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace qf {

/// The sky gate's static data: the gates of each plan with their drops and missions, the gates from which a climb
/// may be swept, the rank rewards of the four level brackets, the ladder buffs and the award texts.
class SkygateConfig : public ConfigTable<SkygateConfig> {
public:
    QF_RTTI(SkygateConfig, IBaseConfig);

    static constexpr int kDefaultGateCount = 10;
    /// The lowest best gate that allows a sweep while the sweep table is empty.
    static constexpr int kDefaultMinSweepGate = 5;
    static constexpr int kNumRankBrackets = 4;

    struct Mission {
        int kind = 0;
        std::array<int, 2> params{-1, -1};
    };

    struct SkyGatePass_tag {
        int PlanId = 1;
        int GateId = 0;
        int DropheroId = 0;
        int NormalDropId = 0;
        int ExtraDropId = 0;
        std::vector<int> extraDropCards;
        std::vector<int> extraDropCardParams;
        std::vector<int> extraDropHeroes;
        std::vector<int> extraDropHeroParams;
        Mission Mission1;
        Mission Mission2;
        Mission ClientMission;
        int AwardInfo = 0; ///< A key of the award texts.
    };

    struct SkyGateClear_tag {
        int PassGate = 0;
        int EnableClear = 0;
    };

    /// Rewards the places after the previous row's `Rank` up to its own.
    struct SKYGATERANK_REWARD_CFG_tag {
        int Rank = 0;
        int coin = 0;
        int cash = 0;
        int scroll = 0;
        int cardPiece = 0;
        int cardPieceNum = 0;
    };

    struct LADDERBUFF_tag {
        int m_iID = 0;
        std::string name;
        int m_iPrice = 0;
        std::string description;
        std::string m_sIcon;
    };

    bool initialize() override;

    int getGateCount() const { return m_gateCount; }
    int getMinSkyClearId() const;
    /// The last pair whose `EnableClear` reaches the gate writes both values; without one they stay.
    void getSkyGateClear(int gate, int& passGate, int& enableClear) const;
    const SkyGatePass_tag* getSkyGatePass(int gateId, int planId) const;
    /// The band of that place in the bracket: the first row that reaches it, else the last; null without rows.
    const SKYGATERANK_REWARD_CFG_tag* getSkyGateRankByTypeAndRank(int bracket, int rank) const;
    /// An empty buff for an unknown id.
    const LADDERBUFF_tag& getBuffById(int id) const;
    std::string getAwardInfo(int key) const;

    /// Each piece between commas read as a number, an empty one as 0, appended to the list.
    static void splitString(std::string_view text, std::vector<int>& values);
    /// The same, into the first elements of the array, as many as it holds; the others stay as they were.
    static void splitString(std::string_view text, std::span<int> values);

    // For a table built in a test.
    void addRankReward(int bracket, const SKYGATERANK_REWARD_CFG_tag& row) { m_rankAwards[bracket].push_back(row); }
    void addSweepPair(const SkyGateClear_tag& pair) { m_sweeps.push_back(pair); }

private:
    bool loadGates();
    bool loadSweeps();
    bool loadRankAwards();
    bool loadLadderBuffs();
    bool loadAwardTexts();

    std::map<int, SkyGatePass_tag> m_gates;
    std::map<int, std::map<int, SkyGatePass_tag>> m_plans;
    std::vector<SkyGateClear_tag> m_sweeps;
    std::map<int, std::vector<SKYGATERANK_REWARD_CFG_tag>> m_rankAwards;
    std::vector<LADDERBUFF_tag> m_ladderBuffs;
    std::map<int, std::string> m_awardTexts;
    int m_gateCount = kDefaultGateCount;
};

} // namespace qf
