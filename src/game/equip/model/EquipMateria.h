#pragma once

#include "game/equip/model/EquipMateriaConfig.h"

namespace qf {

/// A heap of one materia, as the views show it: a plain value that points into EquipMateriaConfig.
struct EquipMateria {
    const EquipMateriaConfig::EquipMateriaDef* def = nullptr;
    const EquipMateriaConfig::EquipMateriaType* type = nullptr;
    int count = 0;
    int nextQualityId = -1;
    int lastQualityId = -1;
    std::string name;

    void reset() { *this = {}; }
    /// Fails if the definition or its type is unknown.
    bool initWithEquipMateriaDefId(int defId, bool resetFirst = true);
    /// An amount of 0 stands for as many as the player has.
    bool initWithEquipMateriaItem(int defId, int amount, bool resetFirst = true);

    int getNextQualityDefId() const { return nextQualityId; }
    int getLastQualityDefId() const { return lastQualityId; }
    /// The background; empty without a definition.
    std::string_view getQualityImage() const;
    /// The badge of an advance materia; otherwise empty.
    std::string_view getFlagsImage() const;
};

} // namespace qf
