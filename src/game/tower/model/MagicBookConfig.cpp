/*
 * Loads four XML tables into vectors, which the lookups then scan from the front. The
 * recommendations are read first, and if they fail the other three files are not opened. In those
 * three, a row that lacks a required field ends the reading of its rows, while the rows before it
 * stay. The lookups return null or a pointer into a vector, which holds only until that vector
 * changes.
 */
#include "game/tower/model/MagicBookConfig.h"

#include "base/Translate.h"
#include "base/XmlTable.h"

#include <algorithm>

namespace qf {
namespace {

/// The ids above 0 of the items, in order; an empty one reads as 0.
std::vector<int> positiveIds(const XmlRow& list, const char* item) {
    // Texts of 12, 0, nothing and 7 give 12 and 7.
    std::vector<int> ids;
    for (const XmlRow& row : list.rows(item)) {
        if (const int id = row.text().toInt(); id > 0)
            ids.push_back(id);
    }
    return ids;
}

} // namespace

bool MagicBookConfig::initialize() {
    if (!readRecommends())
        return false;
    readGemExchange();
    readBosses();
    readSearchItems();
    return true;
}

void MagicBookConfig::terminate() {
    m_vecRecommend.clear();
}

bool MagicBookConfig::readRecommends() {
    const XmlTable table("configs/MagicBookRecommend.xml", LogLevel::Error);
    for (const XmlRow& row : table.rows("record")) {
        RECOMMEND_tag recommend;
        // Here an incomplete row fails the whole load, where the other readers merely stop.
        if (!row.readFields("BossType", recommend.bossType, "Difficulty", recommend.difficulty))
            return false;
        recommend.cards = positiveIds(row.section("cards"), "card");
        recommend.heroes = positiveIds(row.section("heroes"), "hero");
        m_vecRecommend.push_back(std::move(recommend));
    }
    // The loop alone cannot tell a table without records from one that did not load, so the
    // table's own state gives the answer.
    return bool(table);
}

void MagicBookConfig::readGemExchange() {
    const XmlTable table("configs/GemExchangeCfg.xml", LogLevel::Error);
    for (const XmlRow& row : table.rows("Gem")) {
        GEM_CFG_tag gem;
        if (!row.readFields("GemId", gem.gemId, "ExchangeNum", gem.exchangeNum, "GemPieceId", gem.gemPieceId))
            return;
        m_vecGemExchange.push_back(gem);
    }
}

void MagicBookConfig::readBosses() {
    const XmlTable table("configs/ProphesyBossCfg.xml", LogLevel::Error);
    for (const XmlRow& row : table.rows("Boss")) {
        BOSS_tag boss;
        if (!row.readFields("BossType", boss.bossType, "Difficulty", boss.difficulty, "DropId", boss.dropId,
                            "DescribeId", boss.describe))
            return; // The box after an incomplete boss is not read either.
        // Until here describe holds the text's key from DescribeId; the translation replaces it
        // once, at load.
        boss.describe = tr(boss.describe);
        m_vecBoss.push_back(std::move(boss));
    }
    const XmlRow box = table.section("Box");
    // Read one by one, so that each value is looked for whether or not the other is there.
    box.readFields("BoxOpenCost", m_nBoxOpenCost);
    box.readFields("BoxDropId", m_nBoxDropId);
}

void MagicBookConfig::readSearchItems() {
    m_vecSearchItem.clear();
    const XmlTable table("configs/MagicBookSearchCfg.xml");
    for (const XmlRow& row : table.rows("record")) {
        _AwardBagPreviewItem item;
        if (!row.readFields("itemtype", item.kind, "itemid", item.defId))
            return;
        // A record without a count gives none.
        item.unused = 0;
        row.readFields("itemnum", item.unused);
        m_vecSearchItem.push_back(item);
    }
}

// The difficulty is ignored: (3, 1) and (3, 2) both give the first row of boss type 3.
const MagicBookConfig::RECOMMEND_tag* MagicBookConfig::getRecommends(int bossType, int /*difficulty*/) const {
    const auto found = std::ranges::find(m_vecRecommend, bossType, &RECOMMEND_tag::bossType);
    return found == m_vecRecommend.end() ? nullptr : &*found;
}

// Both values must match, unlike in getRecommends: if boss type 3 has a row for difficulty 1 only,
// (3, 2) gives null.
const MagicBookConfig::BOSS_tag* MagicBookConfig::getBossCfg(int bossType, int difficulty) const {
    const auto found = std::ranges::find_if(
        m_vecBoss, [&](const BOSS_tag& boss) { return boss.bossType == bossType && boss.difficulty == difficulty; });
    return found == m_vecBoss.end() ? nullptr : &*found;
}

} // namespace qf
