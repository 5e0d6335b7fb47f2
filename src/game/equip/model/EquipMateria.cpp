/*
 * Fills a materia heap for display from EquipMateriaConfig: definition, type, neighbouring
 * qualities and name. The heap's images come from the looks that EquipConfig defines for
 * equipment, and its count from the caller or the player's stock.
 */
#include "game/equip/model/EquipMateria.h"

#include "base/Translate.h"
#include "game/equip/model/EquipConfig.h"
#include "game/equip/model/HandlerEquipMateria.h"

namespace qf {
namespace {

using Kind = EquipMateriaConfig::Kind;

/// Like the gem, these types are named without a quality.
constexpr int kFirstUngradedType = 101;
constexpr int kLastUngradedType = 105;

} // namespace

bool EquipMateria::initWithEquipMateriaDefId(int defId, bool resetFirst) {
    if (resetFirst)
        reset();
    const EquipMateriaConfig& config = *EquipMateriaConfig::getInstance();
    const auto* foundDef = config.getEquipMateriaDef(defId);
    const auto* foundType = foundDef ? config.getEquipMateriaType(foundDef->typeId) : nullptr;
    // Nothing is assigned before this test, so on failure without a reset the heap keeps its
    // former contents.
    if (!foundType)
        return false;
    def = foundDef;
    type = foundType;
    nextQualityId = config.getNextQualityEquipMateriaDefID(defId);
    lastQualityId = config.getLastQualityEquipMateriaDefID(defId);
    // Type 101 is named by its type alone, while type 100 gets its quality in the name, unless it
    // is a gem.
    const bool isUngraded =
        def->kind == Kind::Gem || (def->typeId >= kFirstUngradedType && def->typeId <= kLastUngradedType);
    name = isUngraded ? type->name : tr("EQUIP_MATER_NAME_#0_#1", def->quality, type->name);
    return true;
}

bool EquipMateria::initWithEquipMateriaItem(int defId, int amount, bool resetFirst) {
    if (!initWithEquipMateriaDefId(defId, resetFirst))
        return false;
    // The stock is asked only after the definition is known to exist.
    count = amount != 0 ? amount : HandlerEquipMateria::getInstance()->getEquipMateriaCountByDefId(defId);
    return true;
}

std::string_view EquipMateria::getQualityImage() const {
    return def ? EquipConfig::getQualityPieceId(def->quality) : "";
}

std::string_view EquipMateria::getFlagsImage() const {
    return def && def->kind == Kind::Advance ? EquipConfig::getAdvancePieceId(true, def->quality) : "";
}

} // namespace qf
