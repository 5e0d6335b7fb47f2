/*
 * Turns the JSON text of a battle script into typed steps, checking it on the way. decode() parses
 * the text and lets a reader work on a copy of the decoder's context, which replaces the old one
 * only if no fault was noted. Each entry passes through readEntry() and readPayload(), which rely
 * on small helpers for types, ranges, sides and card ids. The context remembers the known cards,
 * the swap of sides and whether the battle has begun or ended, so a later script is checked
 * against the earlier ones.
 */
#include "game/combat/model/BattleScript.h"

#include "base/Log.h"
#include "platform/Json.h"

#include <algorithm>

namespace qf {
namespace {

// Bounds the cards of a whole battle, both sides together, and also the length of one id list.
constexpr size_t kMaxCards = 1'000;
/// Keeps sums and the screen's arithmetic on them far from overflow.
constexpr int32_t kMaxAmount = 999'999'999;

/// Reads one script. A fault is noted and reading goes on with a harmless value, so no reader needs to check.
class ScriptReader {
public:
    // The context is changed while reading, even by a script that turns out bad, so the caller has
    // to pass a copy.
    explicit ScriptReader(BattleScriptDecoder::Context& context) : m_context(context) {}

    BattleScript read(const Json::Value& steps) {
        BattleScript script;
        for (const Json::Value& entry : steps) {
            readEntry(entry, script);
            // The entry with the fault is read to its end on harmless values; reading stops before
            // the next one.
            if (!m_error.empty())
                break;
            ++m_stepIndex;
        }
        // Catches a first script that is empty or holds only unknown operations. A battle that is
        // nothing but its end never begins, so having ended is enough.
        require(m_context.hasBegun || m_context.hasEnded, "the battle does not begin");
        return script;
    }

    const std::string& getError() const { return m_error; }

private:
    using Value = Json::Value;

    // Values

    bool require(bool condition, std::string_view what) {
        // Only the first fault is kept, because later ones may merely follow from the harmless
        // value that replaced it. Steps count from 0, so "step 2" is the third entry.
        if (!condition && m_error.empty())
            m_error = "step " + std::to_string(m_stepIndex) + ": " + std::string(what);
        return condition;
    }

    // The check comes first because JsonCpp does not allow a lookup by key in a number, text or
    // list. A missing key and a faulty object both give null, which the callers treat as absent or
    // refuse.
    const Value& member(const Value& object, const char* key) {
        return require(object.isObject(), "not an object") ? object[key] : Value::nullSingleton();
    }

    // isInt() holds only for a whole number that fits 32 bits, so 3000000000 is a fault and
    // asInt() cannot fail.
    int32_t toNumber(const Value& value, const char* key) {
        return require(value.isInt(), std::string(key) + " is not a number") ? value.asInt() : 0;
    }

    int32_t number(const Value& object, const char* key) { return toNumber(member(object, key), key); }

    // A null counts as absent. A value of the wrong type is still a fault and does not fall back
    // to the default.
    int32_t number(const Value& object, const char* key, int32_t absent) {
        return member(object, key).isNull() ? absent : number(object, key);
    }

    // Both bounds are allowed. A fault yields the lower one, so that a cast to an enum or a
    // smaller type after it still gets a value in range.
    int32_t within(int32_t value, int32_t low, int32_t high, const char* key) {
        return require(value >= low && value <= high, std::string(key) + " is out of range") ? value : low;
    }

    int32_t amount(const Value& object, const char* key) { return within(number(object, key), 0, kMaxAmount, key); }

    int32_t amount(const Value& object, const char* key, int32_t absent) {
        return within(number(object, key, absent), 0, kMaxAmount, key);
    }

    // Absent gives an empty text without a fault; a value that is not a text gives the same, but
    // with one.
    std::string text(const Value& object, const char* key) {
        const Value& value = member(object, key);
        return !value.isNull() && require(value.isString(), std::string(key) + " is not a text") ? value.asString()
                                                                                                 : "";
    }

    /// Empty when it is absent.
    const Value& list(const Value& object, const char* key) {
        // Null may pass because a loop over it visits nothing. An object has to be refused, since
        // a loop would run over its members as if they were entries.
        const Value& value = member(object, key);
        const bool isList = require(value.isNull() || value.isArray(), std::string(key) + " is not a list");
        return isList ? value : Value::nullSingleton();
    }

    // An element that is not a number is noted and stored as 0, so the result is as long as the
    // list.
    std::vector<int32_t> numbers(const Value& object, const char* key) {
        std::vector<int32_t> values;
        for (const Value& value : list(object, key))
            values.push_back(toNumber(value, key));
        return values;
    }

    // Sides and ids

    CombatSide toSide(int32_t number) {
        // The script numbers the sides by seat. With a swap each number gives the opposite side,
        // so the steps and the model hold sides as they are shown.
        const auto side = static_cast<CombatSide>(within(number, 0, 1, "side"));
        return m_context.isSwapped ? opposite(side) : side;
    }

    CombatSide side(const Value& data) { return toSide(number(data, "side")); }

    // The sides in the map have been swapped already, so they must not go through toSide() again.
    // Some callers drop the result and use this only to check that the card exists.
    CombatSide sideOfCard(int32_t id) {
        const auto found = m_context.sideOfCard.find(id);
        const bool isKnown = require(found != m_context.sideOfCard.end(), "unknown card " + std::to_string(id));
        return isKnown ? found->second : CombatSide::Own;
    }

    void readCardId(const Value& data, BattleStep& step) {
        step.cardId = number(data, "id");
        step.side = sideOfCard(step.cardId);
    }

    // A hero's id is the number of its side, so a swap changes the id along with the side: hero 0
    // becomes hero 1. A card such as 57 keeps its id and takes the side it was registered with.
    void readCardOrHeroId(const Value& data, BattleStep& step) {
        const int32_t id = number(data, "id");
        step.side = isHeroId(id) ? toSide(id) : sideOfCard(id);
        step.cardId = isHeroId(id) ? heroIdOf(step.side) : id;
    }

    // Each id must name a card that an earlier step or script brought in. An empty list is a fault
    // too.
    void readCardIds(const Value& data, BattleStep& step) {
        step.cardIds = numbers(data, "ids");
        require(!step.cardIds.empty() && step.cardIds.size() <= kMaxCards, "ids has a wrong length");
        for (const int32_t id : step.cardIds)
            sideOfCard(id);
    }

    void readCardIdsOfOneSide(const Value& data, BattleStep& step) {
        readCardIds(data, step);
        // An empty list has been noted as a fault, but reading goes on, and front() of an empty
        // vector is undefined.
        step.side = sideOfCard(step.cardIds.empty() ? kNoCard : step.cardIds.front());
        // The step has room for a single side, which has to hold for the whole list.
        for (const int32_t id : step.cardIds)
            require(sideOfCard(id) == step.side, "ids has cards of both sides");
    }

    // Records

    CombatCard readCard(const Value& data, CombatSide side) {
        CombatCard card{.id = number(data, "id"),
                        .defId = number(data, "def"),
                        .isArtifact = number(data, "af", 0) != 0,
                        .evolveSkill = number(data, "evolve", CombatCard::kNoSkill),
                        .extraSkill = number(data, "extra", CombatCard::kNoSkill),
                        .gems = numbers(data, "gems"),
                        .maxHp = amount(data, "hp"),
                        .maxAtk = amount(data, "atk"),
                        .maxCd = amount(data, "cd")};
        // The present hit points, attack and cool-down are not in the data; they start at the
        // maxima just read.
        card.resetAll();
        // Ids up to the enemy hero's belong to heroes, and a card with one of them would be
        // mistaken for a hero. emplace() makes the card known to later steps, and fails if either
        // side already has the id.
        require(card.id > heroIdOf(CombatSide::Enemy) && m_context.sideOfCard.emplace(card.id, side).second,
                "a card cannot have the id " + std::to_string(card.id));
        // Ids are not taken out of the map when cards leave play, so summoned and removed cards
        // count towards the limit as well.
        require(m_context.sideOfCard.size() <= kMaxCards, "too many cards");
        return card;
    }

    void readHero(const Value& data, CombatPlayer& player) {
        player.type = number(data, "type");
        player.def = number(data, "def");
        player.ha = amount(data, "ha", 0);
        player.s1 = number(data, "s1", 0);
        player.hp = amount(data, "hp");
        // hp has to be read before this, as it is the default: hp 30 without hpmax gives 30 of 30.
        player.hpmax = amount(data, "hpmax", player.hp);
        player.rage = amount(data, "rage", 0);

        std::vector<int32_t> innate = numbers(data, "innate");
        // Cuts a long list and fills a short one with 0, so that the copy fits the array exactly:
        // a list of only 5 gives 5, 0, 0.
        innate.resize(player.innate.size());
        std::ranges::copy(innate, player.innate.begin());
    }

    // Every card enters the bag first, in the order of the list, and the start lists then move
    // some on. They apply in the order of kStarts, so a card named in both hcards and bcards
    // starts in the hand.
    void readDeck(const Value& data, CombatSide side, CombatPlayer& player) {
        constexpr std::pair<const char*, CardContainer> kStarts[] = {
            {"hcards", CardContainer::Hand}, {"bcards", CardContainer::Field}, {"tcards", CardContainer::Dead}};

        for (const Value& card : list(data, "cards"))
            player.addCard(readCard(card, side), CardContainer::Bag);
        // A card that is not in the bag, or has left it for another start, stays where it is.
        for (const auto& [key, container] : kStarts) {
            for (const int32_t id : numbers(data, key))
                player.moveCard(id, CardContainer::Bag, container);
        }
    }

    CombatPlayer readPlayer(const Value& data, CombatSide side) {
        CombatPlayer player;
        player.id = heroIdOf(side);
        player.lvl = amount(data, "lvl", 1);
        player.icon = number(data, "icon", 0);
        player.name = text(data, "name");
        player.userType = number(data, "userType", 0);
        // Read apart from number(), which would refuse an id that needs more than 32 bits. Absent
        // leaves 0.
        if (const Value& id = member(data, "userID"); !id.isNull() && require(id.isInt64(), "userID is not a number"))
            player.userID = id.asInt64();
        for (const Value& buff : list(data, "buffs"))
            player.pveBuffs.push_back({text(buff, "name"), number(buff, "percent")});
        readHero(data, player);
        readDeck(data, side, player);
        return player;
    }

    BattleSetup readSetup(const Value& data) {
        BattleSetup setup{.type = static_cast<CombatType>(number(data, "type")),
                          .params = numbers(data, "params"),
                          .maySkip = number(data, "skip", 0) != 0,
                          .isSwapped = number(data, "swap", 0) != 0};
        // Has to be set before the players are read, because toSide() looks it up in the context.
        m_context.isSwapped = setup.isSwapped;

        const Value& players = list(data, "players");
        if (require(players.size() == setup.players.size(), "a battle has two players")) {
            for (Json::ArrayIndex seat = 0; seat < players.size(); ++seat) {
                // The seat is the place in the script's list, the side the place in the setup.
                // With a swap, seat 0 fills players[1] and seat 1 fills players[0], which puts the
                // own side first.
                const CombatSide side = toSide(static_cast<int32_t>(seat));
                setup.players[heroIdOf(side)] = readPlayer(players[seat], side);
            }
        }
        return setup;
    }

    // Steps

    void readCast(const Value& data, BattleStep& step) {
        readCardOrHeroId(data, step);
        step.value = number(data, "action", 0);
        // The range check makes the cast yield a named kind; Awake has to stay the highest for
        // this to hold.
        step.castKind = static_cast<CastKind>(within(number(data, "kind", 0), 0, int32_t(CastKind::Awake), "kind"));
        step.skillId = number(data, "skill", 0);
        // Checked before it is narrowed, as 256 would otherwise turn into 0.
        step.equipKind = static_cast<uint8_t>(within(number(data, "equip", 0), 0, UINT8_MAX, "equip"));
        for (const Value& target : list(data, "targets"))
            step.targets.push_back(readTarget(target));
    }

    BattleTarget readTarget(const Value& data) {
        // A scratch step, so that the target's id gets the same swap and the same check as any
        // other. Only its card id is kept.
        BattleStep subject;
        readCardOrHeroId(data, subject);
        BattleTarget target{.cardId = subject.cardId};
        for (const Value& entry : list(data, "steps")) {
            BattleStep step{.op = static_cast<BattleOp>(number(entry, "o"))};
            // This also bounds the depth of reading: a cast in here could carry targets, whose
            // steps could hold further casts.
            if (require(step.op == BattleOp::Hp || step.op == BattleOp::Atk, "a target takes only changes"))
                readPayload(member(entry, "d"), step);
            target.steps.push_back(std::move(step));
        }
        return target;
    }

    void readChange(const Value& data, BattleStep& step) {
        step.value = within(number(data, "change"), -kMaxAmount, kMaxAmount, "change");
        // The flags pass through a signed 32-bit number, so a mask with its top bit set has to be
        // written as a negative one: -1 sets all 32 bits.
        step.flags = static_cast<uint32_t>(number(data, "flags", static_cast<int32_t>(CombatChangeValue{}.flags)));
    }

    /// False for an operation that this version does not know.
    bool readPayload(const Value& data, BattleStep& step) {
        using enum BattleOp;
        // The operation was cast from an unchecked number. One without a name matches no case and
        // reaches the return at the end.
        switch (step.op) {
        // A beginning does have data, but readEntry() reads it once it knows that the step is
        // allowed here.
        case Begin:
        case CoolDown: return true;
        case Round:
            step.side = side(data);
            step.value = amount(data, "round");
            return true;
        case LeftPadding:
        case UnlockDead: step.side = side(data); return true;
        case Draw:
        case ReOrder: readCardIdsOfOneSide(data, step); return true;
        // These cards may belong to both sides, so the step's side stays None.
        case DieTogether: readCardIds(data, step); return true;
        case DeadToHand:
        case Play:
        case Revive:
        case Die:
        case HandToDead:
        case DeadToBag:
        case FieldToBag:
        case FieldToHand:
        case ResetHpAtk:
        case RemoveFromField:
        case RemoveFromHand:
        case RemoveFromBag:
        case RemoveFromDead: readCardId(data, step); return true;
        case Cast: readCast(data, step); return true;
        case CasterEffect:
            readCardOrHeroId(data, step);
            step.value = number(data, "action");
            return true;
        case Hp:
            readCardOrHeroId(data, step);
            readChange(data, step);
            return true;
        // A hero's id is refused here as an unknown card, since heroes are not registered as
        // cards.
        case Atk:
            readCardId(data, step);
            readChange(data, step);
            return true;
        case AddBuff:
        case RemoveBuff:
            readCardOrHeroId(data, step);
            step.value = number(data, "buff");
            return true;
        case Rage:
            step.side = side(data);
            step.value = amount(data, "rage");
            return true;
        case Summon:
            // Comes first because the summoned card joins the side found here. readCard() then
            // registers it, so later steps can name it.
            readCardOrHeroId(data, step);
            step.summoned = readCard(member(data, "card"), step.side);
            return true;
        case InnateState:
            step.side = side(data);
            step.skillId = number(data, "skill");
            step.value = number(data, "state");
            return true;
        case LockDead:
            readCardOrHeroId(data, step);
            // Replaces the side that the id gave, so it has to come second.
            step.side = side(data);
            return true;
        case CdChange:
            readCardId(data, step);
            step.value = amount(data, "cd");
            return true;
        case BindArtifact:
            readCardId(data, step);
            step.value = number(data, "target");
            // Called only for its check: the target has to be a known card, of either side.
            sideOfCard(step.value);
            return true;
        // The data is a bare number here, not an object. Zero names the first seat as the loser,
        // anything else the second, and a swap applies as usual.
        case End: step.side = toSide(toNumber(data, "d") != 0 ? 1 : 0); return true;
        }
        return false;
    }

    void readEntry(const Value& entry, BattleScript& script) {
        BattleStep step{.op = static_cast<BattleOp>(number(entry, "o"))};
        const Value& data = member(entry, "d");
        // An unknown operation is skipped without a fault, and the rest of the script still
        // counts. It escapes the checks of order below.
        if (!readPayload(data, step)) {
            logError("unknown battle operation %d", static_cast<int>(step.op));
            return;
        }

        require(!m_context.hasEnded, "a step follows the end");
        // An end needs no beginning, unlike the steps below. The setup is read only for the first
        // beginning, because readSetup() adds cards and the swap to the context.
        if (step.op == BattleOp::End) {
            m_context.hasEnded = true;
        } else if (step.op != BattleOp::Begin) {
            require(m_context.hasBegun, "the battle does not begin");
        } else if (require(!m_context.hasBegun, "the battle begins twice")) {
            m_context.hasBegun = true;
            script.setup = readSetup(data);
        }
        // A beginning is queued as a step too, although its data has gone into the setup.
        script.steps.push_back(std::move(step));
    }

    BattleScriptDecoder::Context& m_context;
    // Counts within one script and includes skipped operations.
    int32_t m_stepIndex = 0;
    std::string m_error;
};

} // namespace

std::optional<BattleScript> BattleScriptDecoder::decode(std::string_view text, std::string& error) {
    const std::optional<Json::Value> steps = parseJsonArray(text);
    if (!steps) {
        error = "not a JSON array";
        return std::nullopt;
    }

    // All changes go to this copy, so a script that fails halfway leaves no cards or flags behind.
    Context context = m_context;
    ScriptReader reader(context);
    BattleScript script = reader.read(*steps);
    // Also clears an old message when the script is good.
    error = reader.getError();
    if (!error.empty())
        return std::nullopt;
    m_context = std::move(context);
    return script;
}

} // namespace qf
