/*
 * Reads the sample tables from the configs folder and turns gift and preview entries into reward
 * items. Each lookup goes through read, which opens the file anew, so nothing is cached between
 * calls.
 */
#include "sandbox/server/ContentTables.h"

#include "base/AtomicFile.h"
#include "base/StringBuilder.h"
#include "base/XmlUtil.h"
#include "sandbox/server/Sandbox.h"

#include <tinyxml.h>

namespace qf {

ContentTables::ContentTables(const Sandbox& sandbox) : ContentTables(sandbox.getOptions().contentFolder) {}

void ContentTables::forEachRow(const char* name, const std::function<void(const XmlRow&)>& visit) const {
    TiXmlDocument document;
    for (const XmlRow& row : XmlRow(XmlUtil::parseQuietly(document, read(name))).rows())
        visit(row);
}

std::vector<RewardItem> ContentTables::readGift(int32_t giftId) const {
    std::vector<RewardItem> items;
    forEachRow("DropBoxDesc.xml", [&](const XmlRow& gift) {
        if (gift.field("m_iID").toInt() != giftId)
            return;
        RewardItem item;
        // Slots count up from 1, and the first whose type cannot be read ends the gift.
        for (int slot = 1; gift.field(formatText("m_eItem#0Type", slot).c_str()).read(item.kind); ++slot) {
            const std::vector<int> numbers = gift.field(formatText("m_iItem#0IDOrValue", slot).c_str()).toInts("_");
            // "12_3" gives 3 of id 12 for any kind. A single number is an id for a card or hero,
            // so "12" is one of id 12; for other kinds it is an amount, so "500" gives id 0 and
            // count 500.
            const bool isThing =
                numbers.size() > 1 || item.kind == ERewardItemType::Card || item.kind == ERewardItemType::Hero;
            if (!numbers.empty())
                items.push_back(
                    {item.kind, isThing ? numbers.front() : 0, isThing && numbers.size() == 1 ? 1 : numbers.back()});
        }
    });
    return items;
}

std::vector<RewardItem> ContentTables::readPreview(const char* name, int32_t key) const {
    std::vector<RewardItem> items;
    TiXmlDocument document;
    for (const XmlRow& entry : XmlRow(XmlUtil::parseQuietly(document, read(name))).firstSection().rows("ColorFlag")) {
        if (entry.attribute("key").toInt() != key)
            continue;
        for (const XmlRow& row : entry.rows("item")) {
            RewardItem& item = items.emplace_back();
            row.readAttributes("type", item.kind, "id", item.id, "num", item.count);
        }
    }
    return items;
}

std::string ContentTables::read(const char* name) const {
    // When the file cannot be read the text is empty, from which readProto makes a default table.
    return readWholeFile(m_folder + name).value_or("");
}

} // namespace qf
