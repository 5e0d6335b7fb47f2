#include "game/equip/model/HandlerEquipMateria.h"

#include "protocol/messages/Materia.h"

namespace qf {

HandlerEquipMateria* HandlerEquipMateria::getInstance() {
    static HandlerEquipMateria instance;
    return &instance;
}

bool HandlerEquipMateria::initialize() {
    subscribe(&HandlerEquipMateria::onMsgEquipmentMaterial);
    subscribe(&HandlerEquipMateria::onMsgEquipmentMaterialChange);
    return true;
}

void HandlerEquipMateria::terminate() {
    unsubscribeAll();
    reset();
}

bool HandlerEquipMateria::reset() {
    m_bag.clear();
    return true;
}

bool HandlerEquipMateria::requestEquipmentMaterialGet() {
    return sendMessage(MsgEquipmentMaterialGet{});
}

int HandlerEquipMateria::getEquipMateriaCountByDefId(int defId) const {
    const EquipMateria* materia = findRow(m_bag, defId);
    return materia ? materia->count : 0;
}

int HandlerEquipMateria::getEquipMateriaCountByTypeId(int typeId) const {
    int count = 0;
    for (const auto& [defId, materia] : m_bag)
        count += materia.def->typeId == typeId ? materia.count : 0;
    return count;
}

int HandlerEquipMateria::getForgeGemAmount() const {
    const auto* gem = EquipMateriaConfig::getInstance()->getGemMateria();
    return gem ? getEquipMateriaCountByDefId(gem->id) : 0;
}

void HandlerEquipMateria::setEquipMateria(int defId, int count) {
    if (EquipMateria materia; count > 0 && materia.initWithEquipMateriaItem(defId, count))
        m_bag[defId] = materia;
    else
        m_bag.erase(defId);
}

const EquipMateriaConfig::EquipMateriaDef* HandlerEquipMateria::getBestMatDef(int typeId) const {
    const EquipMateriaConfig::EquipMateriaDef* best = nullptr;
    for (const auto& [defId, materia] : m_bag) {
        if (materia.def->typeId == typeId && (!best || materia.def->quality > best->quality))
            best = materia.def;
    }
    return best;
}

void HandlerEquipMateria::onMsgEquipmentMaterial(const MsgEquipmentMaterial& message) {
    for (const auto& [defId, count] : message.materia)
        setEquipMateria(defId, count);
    dispatchEvent(HandlerEquipMateriaEvent::EQUIPMATERIA_GET);
}

void HandlerEquipMateria::onMsgEquipmentMaterialChange(const MsgEquipmentMaterialChange& message) {
    setEquipMateria(message.materiaDefId, message.count);
    dispatchEvent(HandlerEquipMateriaEvent::EQUIPMATERIA_CHANGE);
}

} // namespace qf
