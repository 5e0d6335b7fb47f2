#pragma once

#include "game/equip/model/EquipMateria.h"
#include "net/IMsgHandler.h"

namespace qf {

struct MsgEquipmentMaterial;
struct MsgEquipmentMaterialChange;

struct HandlerEquipMateriaEvent : Event<HandlerEquipMateriaEvent> {
    QF_EVENT(EQUIPMATERIA_GET);
    QF_EVENT(EQUIPMATERIA_CHANGE);

    int value = 0;
};

/// The player's materia.
// TODO(equip): the bag's order, the pool of face-down cards and the smelting queue
class HandlerEquipMateria : public IMsgHandler {
public:
    QF_RTTI(HandlerEquipMateria, IMsgHandler);

    static HandlerEquipMateria* getInstance();

    bool initialize() override;
    void terminate() override;
    bool reset() override;

    bool requestEquipmentMaterialGet();

    int getEquipMateriaCountByDefId(int defId) const;
    /// In all qualities together.
    int getEquipMateriaCountByTypeId(int typeId) const;
    int getForgeGemAmount() const;
    /// A count of 0 or less takes it out of the bag.
    void setEquipMateria(int defId, int count);
    /// The best quality of that type that the bag holds; null if it holds none.
    const EquipMateriaConfig::EquipMateriaDef* getBestMatDef(int typeId) const;

private:
    void onMsgEquipmentMaterial(const MsgEquipmentMaterial& message);
    void onMsgEquipmentMaterialChange(const MsgEquipmentMaterialChange& message);

    std::map<int, EquipMateria> m_bag;
};

} // namespace qf
