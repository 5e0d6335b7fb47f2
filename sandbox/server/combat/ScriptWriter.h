#pragma once

#include <json/value.h>

#include <string>
#include <vector>

namespace qf {

/// Writes the server's half of docs/battle-script.md. It shares nothing with the client's decoder, so that each
/// checks the other.
class ScriptWriter {
public:
    enum Op {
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

    enum CastKind { FinalSkill = 1, InnateSkill = 2, EquipSkill = 3, Awakening = 4 };

    /// The row of Skill.xml for a card's own blow. A skill's row is its type.
    static constexpr int kPlainAttack = 100;

    using Fields = std::initializer_list<std::pair<const char*, Json::Value>>;

    static Json::Value object(Fields fields);
    template <class Item>
    static Json::Value list(const std::vector<Item>& items) {
        Json::Value array(Json::arrayValue);
        for (const Item& item : items)
            array.append(item);
        return array;
    }
    /// The payload of Hp or Atk.
    static Json::Value change(int id, int amount);
    /// A target of a cast, whose hit points or attack change.
    static Json::Value hit(int id, int amount, Op op = Hp);

    void add(Op op, Fields payload) { addValue(op, object(payload)); }
    void addValue(Op op, Json::Value payload = {});
    void addCard(Op op, int id) { add(op, {{"id", id}}); }
    void addCards(Op op, const std::vector<int>& ids) { add(op, {{"ids", list(ids)}}); }
    void addSide(Op op, int side) { add(op, {{"side", side}}); }
    void addCast(int id, int action, const std::vector<Json::Value>& hits, Fields more = {});
    void addEnd(bool hasFirstWon) { addValue(End, hasFirstWon ? 1 : 0); }

    /// The script so far. The next begins empty.
    std::string take();
    /// Every step written, from the first: the battle as a player who comes back to it sees it.
    std::string whole() const;

private:
    Json::Value m_steps{Json::arrayValue};
    Json::Value m_taken{Json::arrayValue};
};

} // namespace qf
