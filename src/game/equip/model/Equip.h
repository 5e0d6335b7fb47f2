#pragma once

#include "game/equip/model/EquipDef.h"

#include <map>
#include <optional>

namespace qf {

struct SC_BaseEquipment;

/// One item of the player's equipment: a plain value that points into EquipConfig.
struct Equip {
    int64_t id = 0;
    const EquipType* type = nullptr; ///< Never null in an item of the bag; nor is the definition.
    const EquipDef* def = nullptr;
    std::map<int, int> mainAttrs;
    std::map<int, int> extraAttrs;
    std::vector<int> skills;
    bool dressed = false;
    bool locked = false;

    /// Nothing if the tables lack the definition or its type.
    static std::optional<Equip> initEquip(const SC_BaseEquipment& record, bool locked);

    /// Attributes and their values, the main ones first. An extra one adds to a main one of its kind.
    std::vector<std::pair<int, int>> getAttrs() const;
    /// Whether the forge may use it up.
    bool isSpare() const { return !dressed && !locked; }
};

} // namespace qf
