#pragma once

#include "game/common/model/ConfigTable.h"

#include <string>
#include <vector>

namespace qf {

/// The gift-box event: its items, and the formulas by which boxes are made of them.
class GiftCouponConfig : public ConfigTable<GiftCouponConfig> {
public:
    QF_RTTI(GiftCouponConfig, IBaseConfig);

    enum class ENUM_GIFTTYPE : int32_t { Any, Certificate, Box };
    static constexpr int kFirstBoxId = 2001;
    static constexpr int kLastBoxId = 2005;

    struct GiftItemSource_tag {
        int code = 0;
        std::string icon;
        std::string text;
    };

    struct GiftInfo_tag {
        ENUM_GIFTTYPE type{};
        int typeId = 0;
        int score = 0;
        std::string name;
        std::string icon;
        std::string description;
        std::vector<GiftItemSource_tag> sources;
    };

    struct Ingredient {
        int itemId = 0;
        int count = 0;
    };

    struct GiftFormulaInfo_tag {
        int id = 0;
        int typeId = 0; ///< Of what it makes.
        std::vector<Ingredient> ingredients;
    };

    bool initialize() override;

    /// All of them for any type but the two.
    std::vector<GiftInfo_tag> getGiftInfoByType(ENUM_GIFTTYPE type) const;
    const GiftInfo_tag* getGiftInfoByTypeId(int typeId) const {
        return findRow(m_items, &GiftInfo_tag::typeId, typeId);
    }
    /// An empty item in place of null.
    const GiftInfo_tag& getGiftByTypeId(int typeId) const;
    const GiftFormulaInfo_tag* getGiftFormulaByTypeId(int typeId) const {
        return findRow(m_formulas, &GiftFormulaInfo_tag::typeId, typeId);
    }
    /// The first box that the item goes into, or else kFirstBoxId.
    int getBestGiftBoxId(int itemId) const;

private:
    bool loadItems();
    bool loadFormulas();

    std::vector<GiftInfo_tag> m_items;
    std::vector<GiftFormulaInfo_tag> m_formulas;
};

} // namespace qf
