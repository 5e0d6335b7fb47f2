/*
 * Reads two XML tables of reward previews into memory, each row with a translated title and its
 * list of items, and finds an online-award preview by level. initialize has to run before the
 * lookup can find anything.
 */
#include "game/activity/model/GamebleConfig.h"

#include "base/Translate.h"
#include "base/XmlTable.h"

namespace qf {
namespace {

std::vector<RewardItem> readItems(const XmlRow& preview) {
    std::vector<RewardItem> items;
    for (const XmlRow& row : preview.rows("item")) {
        // The item is filled in place; the reference holds only until the next emplace_back.
        RewardItem& item = items.emplace_back();
        row.readAttributes("type", item.kind, "id", item.id, "num", item.count);
    }
    return items;
}

} // namespace

bool GamebleConfig::initialize() {
    // If the gamble previews fail to load, the online ones are not read at all.
    return loadGamblePreviews() && loadOnlinePreviews();
}

const GamebleConfig::TS_PREVIEW_INFO_tag& GamebleConfig::getOnlineAwardCurrPreview(int level) const {
    // Static, so that the reference returned for an unknown level stays valid.
    static const TS_PREVIEW_INFO_tag none;
    const TS_PREVIEW_INFO_tag* preview = findRow(m_onlinePreviews, &TS_PREVIEW_INFO_tag::id, level);
    return preview ? *preview : none;
}

bool GamebleConfig::loadGamblePreviews() {
    const XmlTable table("configs/GamblePreView.xml");
    for (const XmlRow& row : table.firstSection().rows("ColorFlag"))
        m_gamblePreviews.push_back({.title = tr(row.attribute("key").toString()), .items = readItems(row)});
    return bool(table);
}

bool GamebleConfig::loadOnlinePreviews() {
    const XmlTable table("configs/OnlineAwardPreView.xml");
    for (const XmlRow& row : table.firstSection().rows("ColorFlag")) {
        const int level = row.attribute("key").toInt();
        // Levels count from 0 in the table but from 1 in the title: key 0 shows as 1. Lookups use
        // the unshifted key.
        m_onlinePreviews.push_back({level, tr("ONLINE_TITEL_#0", level + 1), readItems(row)});
    }
    return bool(table);
}

} // namespace qf
