#include "protocol/messages/Equipment.h"
#include "sandbox/server/SandboxPlayers.h"
#include "sandbox/server/answers/Answers.h"
#include "sandbox/server/answers/SandboxEquipment.h"

#include <algorithm>

// The forge, by the scores of the sample table (content/equip/configs/equipment.py): a materia of quality q is worth
// 10 * 3^(q - 1), a definition of quality q takes 30 * 3^(q - 1), and an item given up counts half of its own three
// materia. The forge makes the best quality that the score reaches, and a type of a new level raises the forge level.

namespace qf {
namespace {

constexpr int32_t kMateriaWorth = 10;
constexpr int32_t kQualityStep = 3;
constexpr int32_t kDefinitionWorth = 30;
constexpr int32_t kBaseMateria = 3;
constexpr int32_t kTopQuality = 5;
constexpr size_t kBagCapacity = 50;
constexpr int32_t kForgeGem = 1;
/// A type id is 10 * (position + 1) + level.
constexpr int32_t kTypesAPosition = 10;

int32_t worth(int32_t base, int32_t quality) {
    int32_t value = base;
    for (int32_t step = 1; step < quality; ++step)
        value *= kQualityStep;
    return value;
}

int32_t qualityOf(int32_t defId) {
    return defId % 10;
}

/// Tells the player why, then answers the forge with a failing result.
void refuse(Session& session, MsgEquipmentError::Code code) {
    MsgEquipmentError message;
    message.code = code;
    session.send(message);
    MsgEquipmentForgingRes answer;
    answer.result = PlainResult::Failed;
    session.send(answer);
}

void forge(Session& session, SandboxEquipment& equipment, const MsgEquipmentForgingReq& request) {
    const bool ownsMateria = std::ranges::all_of(request.materiaDefIds, [&](int32_t defId) {
        return std::ranges::count(request.materiaDefIds, defId) <= equipment.materia[defId];
    });
    const auto base = equipment.bag.find(request.attachedEquipId);
    const bool hasBase = base != equipment.bag.end();
    if (!ownsMateria || request.materiaDefIds.empty() || equipment.materia[kForgeGem] < std::max(request.gems, 0)) {
        refuse(session, MsgEquipmentError::Code::NoMaterial);
        return;
    }
    if ((request.attachedEquipId != 0 || request.advanced == 1) && !hasBase) {
        refuse(session, MsgEquipmentError::Code::NoEquipment);
        return;
    }
    if (equipment.bag.size() >= kBagCapacity) {
        refuse(session, MsgEquipmentError::Code::BagFull);
        return;
    }

    int32_t score = 0;
    for (const int32_t defId : request.materiaDefIds) {
        score += worth(kMateriaWorth, qualityOf(defId));
        equipment.addMateria(session, defId, -1);
    }
    if (hasBase) {
        score += kBaseMateria * worth(kMateriaWorth, qualityOf(base->second.equipDefId)) / 2;
        equipment.remove(session, request.attachedEquipId);
    }
    if (request.gems > 0)
        equipment.addMateria(session, kForgeGem, -request.gems);
    int32_t quality = 1;
    while (quality < kTopQuality && worth(kDefinitionWorth, quality + 1) <= score)
        ++quality;

    MsgEquipmentForgingRes answer;
    answer.equip = equipment.give(session, request.equipTypeId * 100 + 10 * request.advanced + quality);
    session.send(answer);

    // A type of a new level raises the forge of its position.
    const int32_t position = request.equipTypeId / kTypesAPosition - 1;
    const int32_t level = request.equipTypeId % kTypesAPosition;
    if (level > equipment.forgeLevels[position]) {
        equipment.forgeLevels[position] = level;
        MsgEquipmentForgingLevel raised;
        raised.forgeLevels = {{position, level}};
        session.send(raised);
    }
}

} // namespace

void answerEquipForge(Sandbox& sandbox) {
    sandbox.messages().on([&sandbox](Session& session, const MsgEquipmentForgingReq& request) {
        forge(session, playerOf(sandbox).state<SandboxEquipment>(), request);
    });
}

} // namespace qf
