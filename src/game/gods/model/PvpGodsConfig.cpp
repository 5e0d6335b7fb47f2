/*
 * Loads the God Ruins rules and card tables from XML and answers lookups out of memory. Start-up
 * reads the rules and the priced card pieces; the recommendation list has its own reader, which
 * start-up does not call, so that list is empty until something else runs it. Lookups return
 * copies, with defaults for an unknown card or index.
 */
#include "game/gods/model/PvpGodsConfig.h"

#include "base/Translate.h"
#include "base/XmlTable.h"

namespace qf {

bool PvpGodsConfig::initialize() {
    // Each result is stored before they are combined, because && on the calls themselves would
    // skip the second reader once the first had failed.
    const bool pieces = readGodRuinsCardPieceConfig();
    const bool values = readGodRuinsConfig();
    return pieces && values;
}

void PvpGodsConfig::terminate() {
    m_cardPieces.clear();
    m_recommendations.clear();
}

bool PvpGodsConfig::readGodRuinsConfig() {
    const XmlTable table("configs/GodRuins.xml");
    if (!table)
        return false;
    // The values stand under the file's first element; a file that wraps them in a Data element is read as well.
    for (const XmlRow& row : {XmlRow(table), table.section("Data")}) {
        // Both passes write into the same member, the Data section last.
        PvpGodsValues& v = m_values;
        row.readFields("XSecond", v.XSecond, "CountPerXSecond", v.CountPerXSecond, "ProtectTime", v.ProtectTime,
                       "ProtectPice", v.ProtectPice, "BattleTime", v.BattleTime, "Star", v.Star, "Lvl", v.Lvl,
                       "MinHarvest", v.MinHarvest, "MaxPlunderCountPerDay", v.MaxPlunderCountPerDay);
        row.readFields("FreeChallengePerDay", v.FreeChallengePerDay, "ChallengeBuyPerDay", v.ChallengeBuyPerDay,
                       "MaxSpeedUpCount", v.MaxSpeedUpCount, "SearchFailDropId", v.SearchFailDropId, "SearchCost",
                       v.SearchCost, "OffenceStar", v.OffenceStar, "OffenceLvl", v.OffenceLvl, "RecommandDiscount",
                       v.RecommandDiscount);
    }
    return true;
}

bool PvpGodsConfig::readGodRuinsCardPieceConfig() {
    const XmlTable table("configs/GodRuinsCardPiece.xml");
    if (!table)
        return false;
    // Cleared only once the file has opened, so a failed reload keeps the earlier table. Without
    // the clearing, emplace would keep old rows over new ones.
    m_cardPieces.clear();
    for (const XmlRow& row : table.rows("Data")) {
        CardPieceInfo info;
        // The first row without a readable id ends the reading; the rows before it stay and the
        // result is still true.
        if (!row.field("m_iID").read(info.m_iID))
            break;
        std::string key;
        row.readFields("m_iCash", info.m_iCash, "m_iEnergy", info.m_iEnergy, "m_sDisplayName", key);
        // Cash takes precedence: cash 5 with energy 20 costs 5 cash, while cash 0 with energy 20
        // costs 20 energy.
        info.currency = info.m_iCash != 0 ? EShopMoney::Cash : EShopMoney::Energy;
        info.price = info.m_iCash != 0 ? info.m_iCash : info.m_iEnergy;
        info.name = key.empty() ? std::string() : tr(key);
        m_cardPieces.emplace(info.m_iID, std::move(info)); // A repeated card keeps its first row.
    }
    return true;
}

bool PvpGodsConfig::readGodRuinsCardPieceRecommandConfig() {
    const XmlTable table("configs/GodRuinsCardPieceRecommand.xml");
    if (!table)
        return false;
    for (const XmlRow& row : table.rows("Data")) {
        Recommendation entry;
        if (!row.field("m_iID").read(entry.id))
            break;
        std::string key;
        row.readFields("m_sDisplayName", key);
        // An id of zero or below skips just this row, while an unreadable id ends the loop.
        if (entry.id > 0)
            m_recommendations.push_back({entry.id, key.empty() ? std::string() : tr(key)});
    }
    return true;
}

PvpGodsConfig::CardPieceInfo PvpGodsConfig::getCardPieceInfo(int32_t cardDefId) const {
    const CardPieceInfo* info = findRow(m_cardPieces, cardDefId);
    // Rows that were read carry Cash or Energy, so Gold marks a card the table lacks.
    return info ? *info : CardPieceInfo{.currency = EShopMoney::Gold};
}

PvpGodsConfig::Recommendation PvpGodsConfig::getCardRemmonByIndex(int32_t index) const {
    // Checked before the cast below, which would turn a negative index into a huge one.
    if (index < 0 || index >= getCardRemmonCount())
        return {};
    return m_recommendations[static_cast<size_t>(index)];
}

} // namespace qf
