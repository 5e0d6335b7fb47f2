/*
 * Reads the event's items and box formulas from two XML tables and keeps them in file order, which
 * settles the answer where several formulas share an ingredient. Before loading, initialize hands
 * the shared reward registries their lookups for gift items. Those lookups ask the config anew at
 * each call, so they may be supplied while the item list is still empty.
 */
#include "game/activity/model/GiftCouponConfig.h"

#include "base/Translate.h"
#include "base/XmlTable.h"
#include "game/common/model/RewardFaces.h"
#include "game/common/model/RewardKinds.h"

namespace qf {
namespace {

constexpr int kLastNamedSource = 6;
constexpr int kMaxIngredients = 5;

std::vector<GiftCouponConfig::GiftItemSource_tag> readSources(const XmlRow& row) {
    std::vector<GiftCouponConfig::GiftItemSource_tag> sources;
    for (const int code : row.field("Source").toInts()) {
        // Of the codes 0, 3 and 9, 0 is dropped, 3 gets its numbered icon and translated text, and
        // 9 is kept as a bare code with both strings empty.
        if (code >= 1 && code <= kLastNamedSource)
            sources.push_back(
                {code, formatText("diaoluo_icon_0#0", code), tr(formatText("GIFT_ITEM_SOURE_0#0", code))});
        else if (code != 0)
            sources.push_back({.code = code});
    }
    return sources;
}

std::string readDescription(const XmlRow& row) {
    StringBuilder description(tr(row.field("Content").toString()));
    // The values are added in file order, so their order in ContentVal matters to the translated
    // text.
    for (const std::string& value : row.field("ContentVal").toStrings("|"))
        description.add(value);
    return description.build();
}

std::optional<RewardFace> findFace(int typeId) {
    const auto* item = GiftCouponConfig::getInstance()->getGiftInfoByTypeId(typeId);
    return item ? std::optional(RewardFace{.name = item->name, .icon = item->icon}) : std::nullopt;
}

} // namespace

bool GiftCouponConfig::initialize() {
    RewardFaces::getInstance()->supply({ERewardItemType::GiftItem}, findFace);
    RewardKinds::getInstance()->supply(
        {ERewardItemType::GiftItem}, {.name = [](int typeId) { return findFace(typeId).value_or(RewardFace()).name; }});
    // Formulas are not read when the items fail to load.
    return loadItems() && loadFormulas();
}

std::vector<GiftCouponConfig::GiftInfo_tag> GiftCouponConfig::getGiftInfoByType(ENUM_GIFTTYPE type) const {
    // The filter erases from a copy, so the stored list keeps every item for the next call.
    std::vector<GiftInfo_tag> items = m_items;
    if (type == ENUM_GIFTTYPE::Certificate || type == ENUM_GIFTTYPE::Box)
        std::erase_if(items, [type](const GiftInfo_tag& item) { return item.type != type; });
    return items;
}

const GiftCouponConfig::GiftInfo_tag& GiftCouponConfig::getGiftByTypeId(int typeId) const {
    // Static, so that the returned reference stays valid after the call.
    static const GiftInfo_tag none;
    const GiftInfo_tag* item = getGiftInfoByTypeId(typeId);
    return item ? *item : none;
}

int GiftCouponConfig::getBestGiftBoxId(int itemId) const {
    for (const GiftFormulaInfo_tag& formula : m_formulas) {
        if (findRow(formula.ingredients, &Ingredient::itemId, itemId))
            return formula.typeId;
    }
    return kFirstBoxId;
}

bool GiftCouponConfig::loadItems() {
    const XmlTable table("configs/PeachHouseItem.xml");
    for (const XmlRow& row : table.firstSection().section("PeachHouseItem").rows("ItemType")) {
        GiftInfo_tag item;
        if (!row.readFields("TypeId", item.typeId))
            continue;
        // The result is ignored on purpose of the check above: only TypeId decides whether a row
        // is kept.
        row.readFields("type", item.type, "Score", item.score, "Icon", item.icon);
        item.name = tr(row.field("Name").toString());
        item.description = readDescription(row);
        item.sources = readSources(row);
        m_items.push_back(std::move(item));
    }
    return bool(table);
}

bool GiftCouponConfig::loadFormulas() {
    const XmlTable table("configs/PeachHouseFormula.xml");
    for (const XmlRow& row : table.firstSection().section("Formulas").rows("Formula")) {
        GiftFormulaInfo_tag formula{.typeId = row.field("TypeId").toInt()};
        if (!row.readFields("Id", formula.id))
            continue;
        for (int slot = 0; slot < kMaxIngredients; ++slot) {
            const Ingredient ingredient{row.field(formatText("Item#0", slot).c_str()).toInt(),
                                        row.field(formatText("Num#0", slot).c_str()).toInt()};
            // A slot needs both an item and a count. The kept ones are packed together, so an
            // index is not a slot number: with slots 0 and 2 filled, slot 2 becomes
            // ingredients[1].
            if (ingredient.itemId != 0 && ingredient.count != 0)
                formula.ingredients.push_back(ingredient);
        }
        m_formulas.push_back(std::move(formula));
    }
    // Skipped rows do not count as a failure; the result speaks for the table alone.
    return bool(table);
}

} // namespace qf
