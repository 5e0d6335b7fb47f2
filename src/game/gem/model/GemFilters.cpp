/*
 * Keeps the last star and order of each kind of gem list as one text per player in the device
 * cache. Reading parses the text into a map; storing reads that map, replaces one entry, writes
 * the whole text back and flushes it. Nothing stays in memory between calls, so a change of player
 * counts from the next call.
 */
#include "game/gem/model/GemFilters.h"

#include "base/StringBuilder.h"
#include "base/StringUtil.h"
#include "game/common/model/HandlerCommon.h"
#include "platform/settings/Cache.h"

#include <map>

namespace qf {
namespace {

struct GemFilter {
    int star = 0;
    int order = 0;
};

std::string keyOfPlayer() {
    return formatText(GemFilters::kKey, HandlerCommon::getInstance()->hooks.getPlayerId());
}

/// By kind, from "kind_star_order|kind_star_order".
std::map<int, GemFilter> readGemFilters() {
    enum Field { Kind, Star, Order, FieldCount };
    std::map<int, GemFilter> filters;
    for (const auto& entry : StringUtil::splitString(Cache::getString(keyOfPlayer()), "|")) {
        // An entry without exactly three fields is skipped, and of two entries for one kind the
        // first stays.
        if (const auto fields = StringUtil::splitString(entry, "_"); fields.size() == FieldCount)
            filters.try_emplace(StringUtil::str2int(fields[Kind]), StringUtil::str2int(fields[Star]),
                                StringUtil::str2int(fields[Order]));
    }
    return filters;
}

} // namespace

bool GemFilters::get(int kind, int& star, int& order) {
    const auto filters = readGemFilters();
    const auto found = filters.find(kind);
    if (found == filters.end())
        return false;
    star = found->second.star;
    order = found->second.order;
    return true;
}

void GemFilters::set(int kind, int star, int order) {
    auto filters = readGemFilters();
    filters[kind] = {star, order};
    std::string text;
    // Kinds 2 and 5 may give "2_1_0|5_3_1", with no bar before the first entry.
    for (const auto& [storedKind, filter] : filters)
        text += formatText(text.empty() ? "#0_#1_#2" : "|#0_#1_#2", storedKind, filter.star, filter.order);
    Cache::setString(keyOfPlayer(), text);
    Cache::flush();
}

} // namespace qf
