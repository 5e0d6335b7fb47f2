#pragma once

#include "game/common/model/ConfigTable.h"

#include <string>
#include <string_view>
#include <vector>

namespace qf {

/// The tournament's buffs, read at start-up: what the stakes on a fighter give him, and the bonus that a number of
/// rounds adds to the bet score.
class ChampionConfig : public ConfigTable<ChampionConfig> {
public:
    QF_RTTI(ChampionConfig, IBaseConfig);

    /// What a bet buff strengthens.
    enum BuffType : int32_t { Range = 1, Attack = 2, Hp = 3 };

    /// Percentages that apply once the stakes on a fighter reach `bet`.
    struct BetBuffDef {
        int32_t bet = 0;
        int32_t range = 0;
        int32_t attack = 0;
        int32_t hp = 0;
    };

    struct ScoreBuffDef {
        int32_t roundCount = 0;
        int32_t percent = 0;
    };

    static constexpr std::string_view kFile = "configs/WQXBuff.xml";

    bool initialize() override;
    /// A row that lacks a field ends the reading: the rows before it stay, and the answer is false.
    bool read(std::string_view path);

    /// The highest tier that the amount reaches; below the first, the first. Null without tiers.
    const BetBuffDef* getBetBuff(int32_t amount) const;
    /// The first tier above the amount, or null.
    const BetBuffDef* getNextBetBuff(int32_t amount) const;
    /// The highest row that the count reaches, or null.
    const ScoreBuffDef* getScoreBuff(int32_t count) const;

    const std::vector<BetBuffDef>& getBetBuffs() const { return m_betBuffs; }
    const std::vector<ScoreBuffDef>& getScoreBuffs() const { return m_scoreBuffs; }

    /// Translated; empty for a type that is none of the three.
    static std::string getBuffNameByType(int32_t type);
    /// A picture piece; empty for a type that is none of the three.
    static std::string_view getBuffIconByType(int32_t type);

private:
    std::vector<BetBuffDef> m_betBuffs;
    std::vector<ScoreBuffDef> m_scoreBuffs;
};

} // namespace qf
