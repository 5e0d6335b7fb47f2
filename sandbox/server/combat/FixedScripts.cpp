/*
 * Writes two battle scripts step by step from constants; nothing is simulated, so every hit, death
 * and move has to be spelled out and has to fit the steps before it. Each script builds its two
 * sides from `Figures`, opens with `begin`, adds its rounds to one `ScriptWriter` and closes with
 * `addEnd` before `take` hands over the text. The `show` functions share the cards' positions and
 * must run in the order in which `everyOperationScript` calls them.
 */
#include "sandbox/server/combat/FixedScripts.h"

#include "sandbox/server/combat/Figures.h"
#include "sandbox/server/combat/ScriptWriter.h"

#include <numeric>

namespace qf {
namespace {

using enum ScriptWriter::Op;
using Writer = ScriptWriter;

// The side numbers also serve as the heroes' ids in hits and buffs, and as indexes in
// `fullFieldScript`, so no card may have the id 0 or 1.
constexpr int kOwn = 0;
constexpr int kEnemy = 1;
constexpr int kCustomFight = 7;

// Rows of the sample tables
constexpr int kFireball = 1;
constexpr int kLightning = 3;
constexpr int kMend = 4;
constexpr int kBattleCry = 6;
constexpr int kFirestorm = 9;
constexpr int kCurse = 11;
constexpr int kWeaken = 21;
// Buffs are numbered apart from skills, so this 1 does not clash with `kFireball`.
constexpr int kBurning = 1;
constexpr int kBlessed = 2;
constexpr int kTalent = 101;
constexpr int kEquipmentSkill = 301;
constexpr int kArtifact = 20101;

std::vector<int> idsFrom(int first, size_t count) {
    std::vector<int> ids(count);
    std::iota(ids.begin(), ids.end(), first);
    return ids;
}

/// Each card is of another type, at level 10.
Figures::Card cardOf(const Figures& figures, int id) {
    // Card 10 becomes type 11, definition 1110; card 31 gets type 32 and card 32 starts again at
    // type 1. Up to 32 consecutive ids therefore differ in type.
    constexpr int kNumTypes = 32;
    return figures.makeCard(id, (id % kNumTypes + 1) * 100 + 10);
}

Json::Value sideOf(const Figures& figures, const LineUp& lineUp, const std::vector<int>& ids) {
    std::vector<Figures::Card> cards;
    for (const int id : ids)
        cards.push_back(cardOf(figures, id));
    return figures.describe(lineUp, cards);
}

// The definition is the hero's type 1 at level 1, but its hit points follow the side's level, 30.
const LineUp kChampion{.name = "Maribel", .level = 30, .heroDefId = 101};
const LineUp kWarlord{.name = "monster_5", .level = 30, .heroDefId = 401};

void begin(Writer& script, const Json::Value& own, const Json::Value& enemy) {
    script.add(Begin, {{"type", kCustomFight}, {"skip", 1}, {"players", Writer::list<Json::Value>({own, enemy})}});
}

std::vector<Json::Value> hitAll(const std::vector<int>& ids, int amount, Writer::Op op = Hp) {
    std::vector<Json::Value> hits;
    for (const int id : ids)
        hits.push_back(Writer::hit(id, amount, op));
    return hits;
}

// Starts with 10 and 11 on the field, 12 and 29 in hand, 13 and 14 among the dead. Card 16 is
// drawn, discarded and revived, while 15 is played from the hand.
void showMoves(Writer& script, const Figures& figures) {
    script.add(Round, {{"side", kOwn}, {"round", 1}});
    script.addCards(Draw, {15, 16, 17});
    script.addValue(CoolDown);
    script.add(CdChange, {{"id", 15}, {"cd", 0}});
    script.add(CdChange, {{"id", 16}, {"cd", 9}});
    script.addCard(Play, 15);
    script.addCard(HandToDead, 16);
    script.addCard(RemoveFromHand, 17);
    script.addSide(LeftPadding, kOwn);
    script.add(BindArtifact, {{"id", 29}, {"target", 10}});
    script.addSide(LeftPadding, kOwn);
    // Card 28 is not in the side's `cards`, so the step brings its whole record along.
    script.add(Summon, {{"id", 10}, {"card", cardOf(figures, 28).toJson()}});
    script.addCard(Revive, 16);
    script.addCard(DeadToHand, 14);
    script.addCard(DeadToBag, 13);
    script.addCard(RemoveFromBag, 18);
    script.addCard(FieldToHand, 11);
    script.addCard(FieldToBag, 28);
    script.addCard(RemoveFromField, 29);
    script.addSide(LeftPadding, kOwn);
    // Names just what is left on the field once 11, 28 and 29 have gone; `showSkills` builds on
    // these three.
    script.addCards(ReOrder, {16, 15, 10});
}

void showSkills(Writer& script) {
    script.addCast(16, Writer::kPlainAttack, {Writer::hit(30, -120)});
    script.addCast(10, kFirestorm, hitAll(idsFrom(30, 7), -60));
    // Cards 15 and 16 are on the field only because `showMoves` put them there.
    script.addCast(12, kBattleCry, hitAll({10, 15, 16}, 40, Atk));
    script.add(CasterEffect, {{"id", 15}, {"action", Writer::kPlainAttack}});
    script.add(AddBuff, {{"id", 30}, {"buff", kBurning}});
    script.add(AddBuff, {{"id", kOwn}, {"buff", kBlessed}});

    script.add(Round, {{"side", kEnemy}, {"round", 2}});
    // A change outside any cast, here the loss from the burning put on card 30 in round 1, shown
    // before that buff is removed.
    script.addValue(Hp, Writer::change(30, -35));
    script.add(RemoveBuff, {{"id", 30}, {"buff", kBurning}});
    script.addCast(31, kMend, {Writer::hit(30, 90)});
    script.addCast(32, kWeaken, {Writer::hit(10, -70, Atk)});
    script.addValue(Atk, Writer::change(33, 25));
    script.addCast(36, Writer::kPlainAttack, {Writer::hit(kOwn, -300)});
    script.add(LockDead, {{"id", 31}, {"side", kOwn}});
    script.addCard(ResetHpAtk, 10);
    script.addCast(30, Writer::kPlainAttack, {Writer::hit(16, -9999)});
    // The deadly hit does not stand for the death, which is a step of its own. Card 16 must not be
    // used on the field after this.
    script.addCard(Die, 16);
    script.addSide(LeftPadding, kOwn);
    script.addSide(UnlockDead, kOwn);
    script.addCard(RemoveFromDead, 16);
}

void showHeroes(Writer& script) {
    script.add(Round, {{"side", kOwn}, {"round", 3}});
    script.add(RemoveBuff, {{"id", kOwn}, {"buff", kBlessed}});
    script.addCast(kOwn, kFireball, {Writer::hit(31, -80)}, {{"kind", Writer::InnateSkill}, {"skill", kTalent}});
    script.add(InnateState, {{"side", kOwn}, {"skill", kTalent}, {"state", 1}});
    script.addCast(kOwn, kBattleCry, {Writer::hit(10, 50, Atk)}, {{"kind", Writer::Awakening}});
    script.addCast(kOwn, kLightning, hitAll({30, 32}, -70), {{"kind", Writer::EquipSkill}, {"skill", kEquipmentSkill}});
    script.add(InnateState, {{"side", kOwn}, {"skill", kTalent}, {"state", 2}});
    // Rage opens at 40, is filled to 100 ahead of the final skill and emptied after it.
    script.add(Rage, {{"side", kOwn}, {"rage", 100}});
    script.addCast(kOwn, kFirestorm, hitAll({31, 33, 35, 36}, -9999), {{"kind", Writer::FinalSkill}});
    script.add(Rage, {{"side", kOwn}, {"rage", 0}});
    // Has to list the same cards as the final skill's hits; 30, 32 and 34 stay on the enemy's
    // field.
    script.addCards(DieTogether, {31, 33, 35, 36});
    script.addSide(LeftPadding, kEnemy);
    script.addCast(10, kCurse, {Writer::hit(kEnemy, -99999)});
}

} // namespace

std::string everyOperationScript(const Figures& figures) {
    Json::Value own = sideOf(figures, kChampion, idsFrom(10, 12));
    // Added by hand because `sideOf` makes plain cards only; `hcards` and `BindArtifact` both
    // refer to 29.
    own["cards"].append(figures.makeCard(29, kArtifact, true).toJson());
    // Replaces the innate skills from the tables, so that the talent used in `showHeroes` belongs
    // to this hero.
    own["innate"] = Writer::list<int>({kTalent});
    own["rage"] = 40;
    own["bcards"] = Writer::list<int>({10, 11});
    own["hcards"] = Writer::list<int>({12, 29});
    own["tcards"] = Writer::list<int>({13, 14});
    Json::Value enemy = sideOf(figures, kWarlord, idsFrom(30, 10));
    enemy["bcards"] = Writer::list(idsFrom(30, 7));
    enemy["hcards"] = Writer::list<int>({37});

    Writer script;
    begin(script, own, enemy);
    showMoves(script, figures);
    showSkills(script);
    showHeroes(script);
    script.addEnd(true);
    return script.take();
}

std::string fullFieldScript(const Figures& figures) {
    constexpr size_t kFieldSize = 15;
    constexpr size_t kHandSize = 8;
    constexpr int kNumRounds = 4;
    // Far enough apart for 23 cards a side: 100 to 122 and 200 to 222.
    constexpr int kFirstIds[] = {100, 200};

    std::vector<int> fields[2];
    Json::Value players[2];
    for (const int side : {kOwn, kEnemy}) {
        fields[side] = idsFrom(kFirstIds[side], kFieldSize);
        players[side] =
            sideOf(figures, side == kOwn ? kChampion : kWarlord, idsFrom(kFirstIds[side], kFieldSize + kHandSize));
        players[side]["bcards"] = Writer::list(fields[side]);
        // The hand continues where the field ends: 115 to 122 for the own side.
        players[side]["hcards"] = Writer::list(idsFrom(fields[side].back() + 1, kHandSize));
    }

    Writer script;
    begin(script, players[kOwn], players[kEnemy]);
    for (int round = 1; round <= kNumRounds; ++round) {
        // Odd rounds are the own side's, even ones the enemy's.
        const int side = (round - 1) % 2;
        const int casterId = fields[side].front();
        script.add(Round, {{"side", side}, {"round", round}});
        // The round shifts the target, to 101, 202, 103 and 204, so no card gets the buff twice.
        // The round count must stay below `kFieldSize` for the target to be on the field.
        script.add(AddBuff, {{"id", casterId + round}, {"buff", kBurning}});
        // Each side is struck in two rounds, 60 in all for a card, and no death is written, so
        // both fields stay full.
        script.addCast(casterId, kFirestorm, hitAll(fields[1 - side], -30));
        script.addCast(casterId + 1, kBattleCry, hitAll(fields[side], 10, Atk));
    }
    script.addEnd(true);
    return script.take();
}

} // namespace qf
