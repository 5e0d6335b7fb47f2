/*
 * Reads the campaign's advice from two XML tables: recommendations by level, kept in a map under a
 * packed key, and guides by map, kept in a vector. Loading succeeds only if both files parse. The
 * guides also hold the server's purchase counts, which reset clears without touching the
 * configured data.
 */
#include "game/map/model/MapPassRecommendConfig.h"

#include "base/IFileUtil.h"
#include "base/Log.h"
#include "base/StringUtil.h"
#include "base/Translate.h"
#include "base/XmlTable.h"
#include "base/XmlUtil.h"

#include <tinyxml.h>

namespace qf {
namespace {

using Entry = MapPassRecommendConfig::MAP_RECOMMEND_CARD_tag;

// The caller supplies the document because it owns the parsed nodes and must outlive the rows read
// from it. A failure is logged and returns an empty row, which callers test.
XmlRow readTable(TiXmlDocument& document, const std::string& name) {
    std::string text;
    if (!IFileUtil::getInstance()->readFileIntoString(text, "configs/" + name)) {
        logError("read %s failed", name.c_str());
        return XmlRow();
    }
    const XmlRow root(XmlUtil::parseQuietly(document, text));
    if (!root)
        logError("parse %s failed", name.c_str());
    return root;
}

// A missing field gives an empty text and is not looked up.
std::string translate(const XmlField& key) {
    return key ? tr(key.toString()) : std::string();
}

Entry readEntry(const XmlRow& row) {
    Entry entry{.pack = row.field("pack").toInt() == 1,
                .show = row.field("show").toInt() == 1,
                .skilldesc = translate(row.field("skilldesc")),
                .desc = translate(row.field("desc"))};
    row.readFields("defid", entry.defid, "itemtype", entry.itemtype, "itemnum", entry.itemnum, "skillid",
                   entry.skillid);

    std::vector<std::string> sources;
    for (const XmlRow& source : row.rows("source")) {
        // Blank sources are skipped, so the joined text has no stray commas.
        if (source.text())
            sources.push_back(translate(source.text()));
    }
    entry.source = StringUtil::joinString(sources, ", ");

    for (const XmlRow& card : row.section("cards").rows("card")) {
        if (card.text())
            entry.cards.push_back(card.text().toInt());
    }
    return entry;
}

} // namespace

// With card entries of 2 and 3 in the pack and one of 4 outside it, the count of cards is 5.
int32_t MapPassRecommendConfig::MAP_RECOMMEND_tag::countInPack(ERewardItemType kind) const {
    int32_t count = 0;
    for (const Entry& entry : items) {
        if (entry.pack && entry.itemtype == kind)
            count += entry.itemnum;
    }
    return count;
}

bool MapPassRecommendConfig::initialize() {
    TiXmlDocument document;
    const XmlRow root = readTable(document, "MapPassRecommend.xml");
    for (const XmlRow& row : root.rows("Map")) {
        MAP_PASS_RECOMMEND_tag pass;
        row.readFields("MapId", pass.MapId, "GateId", pass.GateId, "StarId", pass.StarId, "Card", pass.Card, "GiftId",
                       pass.GiftId);
        // The first row for a level wins. Map 2, area 3, star 1 gives the key 131841.
        m_passes.try_emplace(encodeKey(pass.MapId, pass.GateId, pass.StarId), pass);
    }
    return root && initializeRecommendCfg();
}

bool MapPassRecommendConfig::initializeRecommendCfg() {
    // Reloading invalidates every guide pointer handed out before.
    m_guides.clear();
    TiXmlDocument document;
    const XmlRow root = readTable(document, "MapRecommend.xml");
    for (const XmlRow& row : root.rows("record")) {
        MAP_RECOMMEND_tag& guide = m_guides.emplace_back();
        row.readFields("mapid", guide.mapid, "moneytype", guide.moneytype, "moneynum", guide.moneynum, "buymax",
                       guide.buymax);
        for (const XmlRow& item : row.section("items").rows("item"))
            guide.items.push_back(readEntry(item));
    }
    return bool(root);
}

// The guides stay in place, so MAP_tag::recommend remains valid.
void MapPassRecommendConfig::reset() {
    for (MAP_RECOMMEND_tag& guide : m_guides)
        guide.boughtCount = 0;
}

MapPassRecommendConfig::MAP_RECOMMEND_tag* MapPassRecommendConfig::getMapRecommendByMapId(int32_t mapId) {
    return const_cast<MAP_RECOMMEND_tag*>(findRow(m_guides, &MAP_RECOMMEND_tag::mapid, mapId));
}

} // namespace qf
