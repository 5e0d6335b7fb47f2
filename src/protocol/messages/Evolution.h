#pragma once

// Evolving a card, and passing a skill from one card (the instructor) to another (the apprentice).

#include "protocol/Message.h"

#include <map>

namespace qf {

MessageTypes evolutionMessages();

struct MsgCardEvoluteReq : Message<MsgCardEvoluteReq, 3290> {
    int32_t cardInstanceId = 0;

    void fields(auto& io) { io(cardInstanceId); }
};

struct MsgCardEvoluteResult : Message<MsgCardEvoluteResult, 3291> {
    enum class Result : int32_t {
        Ok = 0,
        Failed,
        AlreadyEvolved = 3,
        NotEnoughGold,
        MaterialsMissing,
        MaterialsNotEnough,
        NotEnoughDominance,
    };

    Result result = Result::Ok;
    int32_t cardInstanceId = 0;
    int32_t evolvedSkillId = 0;

    void fields(auto& io) { io(result, wire::required, cardInstanceId, evolvedSkillId); }
};

struct MsgQueryCardInheritInfoReq : Message<MsgQueryCardInheritInfoReq, 3310> {
    int32_t cardInstanceId = 0;

    void fields(auto& io) { io(cardInstanceId); }
};

struct MsgQueryCardInheritInfoResult : Message<MsgQueryCardInheritInfoResult, 3311> {
    int32_t cardInstanceId = 0;
    std::map<int32_t, float> proficiencies; ///< By skill.

    void fields(auto& io) {
        io(cardInstanceId);
        // A pair read past the body's end repeats the last one, so it adds nothing. Pairs over the cap are left unread.
        io(wire::list(proficiencies, {.cap = wire::kShortListCap,
                                      .surplus = wire::Surplus::Absent,
                                      .duplicates = wire::Duplicates::LastWins,
                                      .heldElement = true}));
    }
};

struct MsgInheritSkillReq : Message<MsgInheritSkillReq, 3312> {
    int32_t instructorInstanceId = 0;
    int32_t apprenticeInstanceId = 0;
    int32_t materialInstanceId = 0; ///< -1: none.
    int32_t skillSlotIndex = 0;     ///< Among the instructor's skills.
    bool senior = false;

    void fields(auto& io) {
        io(instructorInstanceId, apprenticeInstanceId, materialInstanceId, skillSlotIndex, senior);
    }
};

struct MsgInheritSkillResult : Message<MsgInheritSkillResult, 3313> {
    enum class Result : int32_t {
        Ok = 0,
        AttemptFailed,
        InvalidInstructor = 3,
        InvalidApprentice,
        InvalidMaterial,
        InvalidSlotIndex,
        ProficiencyFull,
        NotEnoughCash,
        NotEnoughGold,
    };

    Result result = Result::Ok;
    float proficiencyAdded = 0;
    float proficiencyTotal = 0;
    int32_t cardInstanceId = 0; ///< The apprentice.
    int32_t skillId = 0;

    void fields(auto& io) { io(result, wire::required, proficiencyAdded, proficiencyTotal, cardInstanceId, skillId); }
};

} // namespace qf
