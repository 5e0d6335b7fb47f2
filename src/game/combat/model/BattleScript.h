#pragma once

// The battle script, decoded. docs/battle-script.md describes its text.

#include "game/combat/model/CombatPlayer.h"

#include <optional>

namespace qf {

enum class BattleOp : int32_t {
    Begin = 0,
    Round = 1,
    CoolDown = 2,
    LeftPadding = 3,
    Draw = 5,
    DeadToHand = 6,
    Play = 7,
    Revive = 8,
    Die = 9,
    HandToDead = 10,
    DeadToBag = 11,
    FieldToBag = 12,
    Cast = 13,
    Hp = 14,
    Atk = 15,
    End = 16,
    AddBuff = 17,
    RemoveBuff = 18,
    ResetHpAtk = 19,
    Rage = 21,
    RemoveFromField = 22,
    RemoveFromHand = 23,
    RemoveFromBag = 24,
    RemoveFromDead = 25,
    Summon = 26,
    ReOrder = 27,
    InnateState = 28,
    DieTogether = 32,
    LockDead = 33,
    UnlockDead = 34,
    CdChange = 35,
    FieldToHand = 36,
    CasterEffect = 37,
    BindArtifact = 40,
};

/// What a hero's cast comes from, which decides how it is announced.
enum class CastKind : int32_t { Plain = 0, Final = 1, Innate = 2, Equip = 3, Awake = 4 };

struct BattleTarget;

/// One step. Its operation says which fields count.
struct BattleStep {
    BattleOp op{};
    /// The side that is named, or else that of the card. Of an end, the loser.
    CombatSide side = CombatSide::None;
    int32_t cardId = kNoCard;
    std::vector<int32_t> cardIds;
    /// The round, change, rage, cool-down, buff, action, state, or the card that an artifact binds to.
    int32_t value = 0;
    uint32_t flags = 0;
    /// An innate skill, or the skill of a piece of equipment.
    int32_t skillId = 0;

    CastKind castKind = CastKind::Plain;
    uint8_t equipKind = 0;
    std::vector<BattleTarget> targets;

    CombatCard summoned;
};

struct BattleTarget {
    int32_t cardId = kNoCard;
    /// Changes of hit points and attack, which show when the target is hit.
    std::vector<BattleStep> steps;
};

/// What the first step tells.
struct BattleSetup {
    CombatType type{};
    std::vector<int32_t> params;
    bool maySkip = false;
    bool isSwapped = false;
    /// The own side first.
    std::array<CombatPlayer, 2> players;
};

struct BattleScript {
    std::optional<BattleSetup> setup;
    std::vector<BattleStep> steps;

    bool hasEnd() const { return !steps.empty() && steps.back().op == BattleOp::End; }
};

/// Decodes the scripts of one battle, in their order. Whatever it lets through names only cards that exist.
class BattleScriptDecoder {
public:
    /// What the scripts so far have established.
    struct Context {
        bool hasBegun = false;
        bool hasEnded = false;
        bool isSwapped = false;
        std::map<int32_t, CombatSide> sideOfCard;
    };

    /// Nothing for a bad script; `error` then says why, and the decoder is as it was.
    std::optional<BattleScript> decode(std::string_view text, std::string& error);

private:
    Context m_context;
};

} // namespace qf
