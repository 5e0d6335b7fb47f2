/*
 * Draws the icon, badge and quality frame shared by equipment and materia. Both typed show()
 * overloads reduce their argument to an icon, an advanced flag and a grade, and EquipConfig turns
 * the last two into piece names. bind() has to run first, as the pictures are used unchecked.
 */
#include "game/equip/view/EquipFace.h"

#include "base/StringBuilder.h"
#include "game/equip/model/EquipConfig.h"
#include "gui/controls/Picture.h"

namespace qf {
namespace {

constexpr float kRateUnitsAPercent = 100;

} // namespace

void EquipFace::bind(IWindow& holder, std::source_location caller) {
    icon = holder.bind<Picture>("m_PicIcon", caller);
    advance = holder.bind<Picture>("m_PicAdvance", caller);
    quality = holder.bind<Picture>("m_PicQuality", caller);
}

void EquipFace::show(std::string_view iconPiece, bool advanced, E_EQUIPMENT_QUALITY_TYPE grade) const {
    icon->setPieceInfo(iconPiece);
    advance->setPieceInfo(EquipConfig::getAdvancePieceId(advanced, grade));
    quality->setPieceInfo(EquipConfig::getQualityPieceId(grade));
}

void EquipFace::show(const EquipDef& def) const {
    show(def.icon, def.advance, def.quality);
}

// Needs a materia with both its definition and its type set; neither is checked.
void EquipFace::show(const EquipMateria& materia) const {
    const bool advanced = materia.def->kind == EquipMateriaConfig::Kind::Advance;
    show(materia.type->icon, advanced, materia.def->quality);
}

void EquipFace::clear() const {
    advance->setPieceInfo(EquipConfig::getAdvancePieceId(false, E_EQUIPMENT_QUALITY_TYPE::None));
    quality->setPieceInfo(EquipConfig::getQualityPieceId(E_EQUIPMENT_QUALITY_TYPE::None));
}

std::string rateText(int rate) {
    // The cast keeps the fraction that an integer division would drop: 1234 / 100 gives 12.34,
    // shown as "12.34%".
    return StringBuilder("#0%").add(static_cast<float>(rate) / kRateUnitsAPercent, "%.2f").build();
}

} // namespace qf
