#pragma once

#include "protocol/messages/Equipment.h"

#include <map>

namespace qf {

class Session;

/// A sandbox player's equipment and materia: `player.state<SandboxEquipment>()`.
/// The ids are made as content/equip/configs/equipment.py says.
struct SandboxEquipment {
    std::map<int64_t, BaseEquipment> bag;
    std::map<int32_t, int64_t> worn; ///< By position.
    std::map<int32_t, int32_t> materia;
    std::map<int32_t, int32_t> forgeLevels; ///< By position; the forge makes types up to one level above.
    int64_t lastId = 0;

    BaseEquipment& add(int32_t defId);
    // Each of these tells the client.
    const BaseEquipment& give(Session& session, int32_t defId);
    void remove(Session& session, int64_t equipId);
    void addMateria(Session& session, int32_t defId, int32_t count);
};

} // namespace qf
