/*
 * Loads the tournament's two buff tables from XML and answers which tier an amount or a round
 * count has reached. `initialize` offers the translated buff names to `ServerTextNames` and then
 * calls `read`, which refills both lists. The lookups return pointers into those lists, so another
 * `read` invalidates them. They also rely on the file listing its tiers in ascending order, as
 * nothing here sorts them.
 */
#include "game/champion/model/ChampionConfig.h"

#include "base/Translate.h"
#include "base/XmlTable.h"
#include "game/common/model/ServerTextNames.h"

#include <algorithm>
#include <ranges>

namespace qf {
namespace {

struct BuffLook {
    int32_t type;
    std::string_view nameKey;
    std::string_view icon;
};

// A buff type needs a row here to have a name and an icon; without one, both lookups give an empty
// text.
constexpr BuffLook kBuffLooks[] = {
    {ChampionConfig::Range, "WQX_BUFF_RANGE", "douqi_buff_03"},
    {ChampionConfig::Attack, "WQX_BUFF_ATK", "douqi_buff_02"},
    {ChampionConfig::Hp, "WQX_BUFF_HP", "douqi_buff_01"},
};

const BuffLook* lookOf(int32_t type) {
    const auto found = std::ranges::find(kBuffLooks, type, &BuffLook::type);
    return found == std::end(kBuffLooks) ? nullptr : found;
}

} // namespace

bool ChampionConfig::initialize() {
    // The names come from the table above and not from the file, so they are supplied before the
    // reading and stay available if it fails.
    ServerTextNames::getInstance()->supply(ServerTextNames::Kind::TournamentBuff,
                                           [](int type) -> std::optional<std::string> {
                                               if (!lookOf(type))
                                                   return std::nullopt;
                                               return getBuffNameByType(type);
                                           });
    return read(kFile);
}

bool ChampionConfig::read(std::string_view path) {
    const XmlTable table(path,
                         TableLog{.readFailed = "load WQXBuff.xml failed", .parseFailed = "parse WQXBuff.xml failed"});
    if (!table)
        return false;
    // The old tiers are dropped only after the file has been parsed, so a file that cannot be
    // loaded leaves them in place.
    m_betBuffs.clear();
    m_scoreBuffs.clear();
    for (const XmlRow& row : table.section("BetBuff").rows("BuffDef")) {
        BetBuffDef buff;
        // Stopping here also leaves the score buffs empty, since their section is read after this
        // one.
        if (!row.readFields("Bet", buff.bet, "Attack", buff.attack, "Hp", buff.hp, "Range", buff.range))
            return false;
        m_betBuffs.push_back(buff);
    }
    for (const XmlRow& row : table.section("ScoreAddition").rows("Def")) {
        ScoreBuffDef buff;
        if (!row.readFields("RoundCount", buff.roundCount, "Percent", buff.percent))
            return false;
        m_scoreBuffs.push_back(buff);
    }
    return true;
}

// Searches from the end for the first tier not above the amount. With tiers 100, 500 and 1000, an
// amount of 700 passes over 1000 and gives 500, and 50 reaches none and gives 100.
const ChampionConfig::BetBuffDef* ChampionConfig::getBetBuff(int32_t amount) const {
    if (m_betBuffs.empty())
        return nullptr;
    const auto reached = std::ranges::find_if(m_betBuffs | std::views::reverse,
                                              [amount](const BetBuffDef& buff) { return buff.bet <= amount; });
    return reached == (m_betBuffs | std::views::reverse).end() ? &m_betBuffs.front() : &*reached;
}

const ChampionConfig::BetBuffDef* ChampionConfig::getNextBetBuff(int32_t amount) const {
    // The comparison is strict: with tiers 100, 500 and 1000, an amount of exactly 500 gives 1000.
    const auto next = std::ranges::find_if(m_betBuffs, [amount](const BetBuffDef& buff) { return buff.bet > amount; });
    return next == m_betBuffs.end() ? nullptr : &*next;
}

const ChampionConfig::ScoreBuffDef* ChampionConfig::getScoreBuff(int32_t count) const {
    const auto reached = std::ranges::find_if(m_scoreBuffs | std::views::reverse,
                                              [count](const ScoreBuffDef& buff) { return buff.roundCount <= count; });
    // Unlike `getBetBuff`, a count below the first row gives null and not the first row.
    return reached == (m_scoreBuffs | std::views::reverse).end() ? nullptr : &*reached;
}

std::string ChampionConfig::getBuffNameByType(int32_t type) {
    const BuffLook* look = lookOf(type);
    return look ? tr(look->nameKey) : std::string();
}

std::string_view ChampionConfig::getBuffIconByType(int32_t type) {
    const BuffLook* look = lookOf(type);
    return look ? look->icon : std::string_view();
}

} // namespace qf
