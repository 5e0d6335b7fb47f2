/*
 * Loads the sky gate's five XML tables into memory and answers lookups on them. `initialize` runs
 * the loaders one after another, and the getters then read the containers those filled without
 * changing them. Gates are found by plan and then by gate number, rank rewards by bracket and then
 * by place. The getters have their own answers for a missing entry: null, a default number, an
 * empty value or untouched arguments.
 */
#include "game/tower/model/SkygateConfig.h"

#include "base/StringBuilder.h"
#include "base/StringUtil.h"
#include "base/Translate.h"
#include "base/XmlTable.h"

#include <cstdlib>

namespace qf {
namespace {

// Without the section the mission keeps its defaults, kind 0 and params -1 and -1. The fixed array
// selects the span overload of `splitString`, so "7" gives 7 and -1, and a third number is
// dropped.
void readMission(const XmlRow& gate, const char* name, SkygateConfig::Mission& mission) {
    const XmlRow element = gate.section(name);
    if (!element)
        return;
    element.text().read(mission.kind);
    if (const XmlField params = element.attribute("para"))
        SkygateConfig::splitString(params.c_str(), mission.params);
}

// Fills two lists from one element: its text gives the values, its "para" attribute the params.
// Each is read only if present, so the lists may differ in length, and an index valid in one must
// be checked against the other.
void appendList(const XmlRow& gate, const char* name, std::vector<int>& values, std::vector<int>& params) {
    const XmlRow element = gate.section(name);
    if (!element)
        return;
    if (const XmlField text = element.text())
        SkygateConfig::splitString(text.c_str(), values);
    if (const XmlField para = element.attribute("para"))
        SkygateConfig::splitString(para.c_str(), params);
}

TableLog logOf(const char* readFailed, const char* parseFailed) {
    return {.readFailed = readFailed, .parseFailed = parseFailed};
}

} // namespace

// `atoi` yields 0 for a piece that does not start with a number, so "3,x,5" appends 3, 0 and 5.
// What the list already holds stays in front.
void SkygateConfig::splitString(std::string_view text, std::vector<int>& values) {
    for (const std::string& piece : StringUtil::splitString(text, ","))
        values.push_back(std::atoi(piece.c_str()));
}

void SkygateConfig::splitString(std::string_view text, std::span<int> values) {
    const std::vector<std::string> pieces = StringUtil::splitString(text, ",");
    for (size_t index = 0; index < pieces.size() && index < values.size(); ++index)
        values[index] = std::atoi(pieces[index].c_str());
}

bool SkygateConfig::initialize() {
    // The first loader that fails stops the chain, and what was loaded before it stays. The
    // loaders append to their lists without clearing them, so this belongs on a fresh object.
    return loadGates() && loadSweeps() && loadRankAwards() && loadLadderBuffs() && loadAwardTexts();
}

bool SkygateConfig::loadGates() {
    const XmlTable table("configs/SkyGatePassCfg.xml",
                         logOf("read SkyGatePassCfg.xml failed", "parse SkyGatePassCfg.xml failed"));
    if (!table)
        return false;
    // The gate count comes from this attribute, not from counting the rows below.
    table.attribute("Count").read(m_gateCount);
    for (const XmlRow& row : table.rows("Gate")) {
        // A new struct for each row, unlike in `loadSweeps`, so nothing carries over from the row
        // before.
        SkyGatePass_tag gate;
        row.readFields("PlanId", gate.PlanId, "GateId", gate.GateId, "DropheroId", gate.DropheroId, "NormalDropId",
                       gate.NormalDropId, "ExtraDropId", gate.ExtraDropId);
        appendList(row, "ExtraDropCardId", gate.extraDropCards, gate.extraDropCardParams);
        appendList(row, "ExtraDropHeroId", gate.extraDropHeroes, gate.extraDropHeroParams);
        readMission(row, "Mission1", gate.Mission1);
        readMission(row, "Mission2", gate.Mission2);
        readMission(row, "ClientMission", gate.ClientMission);
        row.readFields("AwardInfo", gate.AwardInfo);
        // The key is the gate number alone. After rows for plan 1 gate 1, plan 1 gate 2 and plan 2
        // gate 1, plan 2 holds its own gate 1 and plan 1's gate 2, while plan 1 keeps its earlier
        // copies.
        m_gates[gate.GateId] = gate;
        // A plan sees the gates read so far, its own last.
        m_plans[gate.PlanId] = m_gates;
    }
    return true;
}

bool SkygateConfig::loadSweeps() {
    const XmlTable table("configs/SkyGateClearCfg.xml",
                         logOf("read SkyGateClearCfg.xml failed", "parse SkyGateClearCfg.xml failed"));
    // A value that a row leaves out repeats the row before's.
    SkyGateClear_tag pair;
    for (const XmlRow& row : table.rows("Gate")) {
        row.readFields("PassGate", pair.PassGate, "EnableClear", pair.EnableClear);
        m_sweeps.push_back(pair);
    }
    return bool(table);
}

bool SkygateConfig::loadRankAwards() {
    const XmlTable table("configs/SkyGateRankAwardCfg.xml",
                         logOf("read SkyGateRankAwardCfg.xml failed", "parse SkyGateRankAwardCfg.xml failed"));
    if (!table)
        return false;
    for (int bracket = 0; bracket < kNumRankBrackets; ++bracket) {
        // Brackets count from 0 in the map and from 1 in the file: bracket 0 reads "levType1",
        // bracket 3 "levType4". All four sections must exist, or the load fails.
        const std::string name = formatText("levType#0", bracket + 1);
        const XmlRow level = table.section(name.c_str());
        if (!level)
            return false;
        std::vector<SKYGATERANK_REWARD_CFG_tag>& rows = m_rankAwards[bracket];
        for (const XmlRow& award : level.rows("award")) {
            SKYGATERANK_REWARD_CFG_tag row;
            // One award row that cannot be read fails the whole load, whereas `loadGates` ignores
            // the result of its reads.
            if (!award.readFields("Rank", row.Rank, "coin", row.coin, "cash", row.cash, "scroll", row.scroll,
                                  "cardPiece", row.cardPiece, "cardPieceNum", row.cardPieceNum))
                return false;
            rows.push_back(row);
        }
    }
    return true;
}

bool SkygateConfig::loadLadderBuffs() {
    const XmlTable table("configs/LadderBuff.xml", logOf("read LadderBuff.xml failed", "parse LadderBuff.xml failed"));
    for (const XmlRow& row : table.rows("Data")) {
        LADDERBUFF_tag buff;
        if (!row.readFields("m_iID", buff.m_iID, "m_sDisplayName", buff.name, "m_iPrice", buff.m_iPrice, "m_sDesc",
                            buff.description, "m_sIcon", buff.m_sIcon))
            return false;
        // Translated once, at load: the stored texts stay in the language of that moment.
        buff.name = tr(buff.name);
        buff.description = tr(buff.description);
        m_ladderBuffs.push_back(std::move(buff));
    }
    return bool(table);
}

bool SkygateConfig::loadAwardTexts() {
    const XmlTable table("configs/SkyGateAwardInfo.xml",
                         logOf("read SkyGateAwardInfo.xml failed", "parse SkyGateAwardInfo.xml failed"));
    // `try_emplace` keeps the first text of a repeated key, while a repeated gate in `loadGates`
    // replaces the earlier one.
    for (const XmlRow& row : table.rows("string"))
        m_awardTexts.try_emplace(row.attribute("key").toInt(), row.attribute("value").toString());
    return bool(table);
}

int SkygateConfig::getMinSkyClearId() const {
    // The first row in file order counts, not the smallest `PassGate`.
    return m_sweeps.empty() ? kDefaultMinSweepGate : m_sweeps.front().PassGate;
}

void SkygateConfig::getSkyGateClear(int gate, int& passGate, int& enableClear) const {
    // The loop does not stop at a match. With the pairs 5/10 and 10/20, gate 8 fits both and gets
    // 10 and 20; gate 25 fits none, so the caller should set both arguments beforehand.
    for (const SkyGateClear_tag& pair : m_sweeps) {
        if (pair.EnableClear >= gate) {
            passGate = pair.PassGate;
            enableClear = pair.EnableClear;
        }
    }
}

const SkygateConfig::SkyGatePass_tag* SkygateConfig::getSkyGatePass(int gateId, int planId) const {
    const auto* plan = findRow(m_plans, planId);
    return plan ? findRow(*plan, gateId) : nullptr;
}

const SkygateConfig::SKYGATERANK_REWARD_CFG_tag* SkygateConfig::getSkyGateRankByTypeAndRank(int bracket,
                                                                                            int rank) const {
    const auto* rows = findRow(m_rankAwards, bracket);
    if (!rows || rows->empty())
        return nullptr;
    // Relies on rows in ascending `Rank`. With ranks 1, 3 and 10, place 2 gets the row of 3, and
    // place 50 falls through to the row of 10.
    for (const SKYGATERANK_REWARD_CFG_tag& row : *rows) {
        if (row.Rank >= rank)
            return &row;
    }
    return &rows->back();
}

const SkygateConfig::LADDERBUFF_tag& SkygateConfig::getBuffById(int id) const {
    // Static, so that the returned reference stays valid after the call.
    static const LADDERBUFF_tag kNone;
    const LADDERBUFF_tag* buff = findRow(m_ladderBuffs, &LADDERBUFF_tag::m_iID, id);
    return buff ? *buff : kNone;
}

std::string SkygateConfig::getAwardInfo(int key) const {
    const std::string* text = findRow(m_awardTexts, key);
    return text ? *text : std::string();
}

} // namespace qf
