/*
 * Answers the two requests that feed cards to another card, one to raise its level and one to
 * raise a skill. A request's material ids are gathered part by part in the sandbox's state; the
 * last part completes the list, has the growth tables read if they aren't yet, and gets the one
 * answer. Both upgrades then keep the same order: check card and materials, sum their experience,
 * charge gold, remove the materials, find the card again and grow it. A refusal leaves the cards
 * as they were.
 */
#include "gamedef/GameDefs.pb.h"
#include "protocol/messages/Cards.h"
#include "protocol/messages/SkillCards.h"
#include "sandbox/server/ContentTables.h"
#include "sandbox/server/Sandbox.h"
#include "sandbox/server/SandboxPlayers.h"
#include "sandbox/server/Session.h"
#include "sandbox/server/answers/Answers.h"
#include "sandbox/server/answers/Quests.h"

#include <algorithm>
#include <array>
#include <map>
#include <set>

namespace qf {
namespace {

// In the sample tables a definition's id is its type times 100 plus its level, and so is a skill's.
constexpr int32_t kIdsPerType = 100;
constexpr int32_t kMaxLevel = 10;
// Replaces kMaxLevel for a card that has an evolve skill; for a skill the card must have five
// stars as well.
constexpr int32_t kMaxEvolvedLevel = 15;
constexpr int32_t kTopStar = 5;
// Comes right behind the type's three slots, 0 to 2, and stands for the evolve skill, which a card
// keeps in fields of its own.
constexpr int32_t kEvolveSlot = 3;
constexpr int32_t kPercent = 100;
constexpr double kMaterialShare = 0.75;

/// What a card's star and cost are worth when it is consumed, as the game has it: by star, from one.
struct BaseExp {
    int32_t perCost;
    int32_t fixed;
};
constexpr BaseExp kBaseExp[] = {{6, 12}, {7, 21}, {16, 8}, {45, 27}, {70, 50}};

/// The rules of card growth, read from the sample tables once.
struct GrowthTables {
    struct Type {
        int32_t star = 0;
        int32_t cost = 0;
        /// Those of the first three slots, which a card has until one of them is upgraded.
        std::array<int32_t, 3> skills{};
    };
    struct Def {
        int32_t expToNext = 0;
        int32_t expUsed = 0;
    };
    struct Skill {
        int32_t level = 0;
        int32_t expToNext = 0;
    };

    // Keyed by the type alone, while defs and skills are keyed by the full id with its level.
    std::map<int32_t, Type> types;
    std::map<int32_t, Def> defs;
    std::map<int32_t, Skill> skills;
    std::map<int32_t, std::vector<int32_t>> levelExp; ///< By level: by star from one.
    std::vector<int32_t> expFactors;
    std::vector<int32_t> skillExpFactors;
    std::vector<int32_t> skillExpReductions;
    bool isRead = false;

    void read(const Sandbox& sandbox) {
        // The flag is set before the reading starts. A second pass must not happen: the star
        // values below are appended, and each level would hold them twice.
        if (std::exchange(isRead, true))
            return;
        const ContentTables tables(sandbox);
        tables.forEachRow("CardType.xml", [this](const XmlRow& row) {
            types[row.field("m_iID").toInt()] = {
                row.field("m_iStar").toInt(),
                row.field("m_iCost").toInt(),
                {row.field("m_iSkill0").toInt(), row.field("m_iSkill5").toInt(), row.field("m_iSkill10").toInt()}};
        });
        const auto cardDefs = tables.readProto<GameDef::CardDefMsgTable>("CardDef.xml.proto");
        for (const auto& def : cardDefs.item())
            defs[def.id()] = {def.exptonextlvl(), def.expused()};
        const auto skillDefs = tables.readProto<GameDef::ReactorDefMsgTable>("ReactorDef.xml.proto");
        for (const auto& skill : skillDefs.item())
            skills[skill.id()] = {skill.level(), skill.exptonextlvl()};
        tables.forEachRow("CardLevelUpExp.xml", [this](const XmlRow& row) {
            auto& exps = levelExp[row.field("m_iLevel").toInt()];
            for (const char* star : {"m_iStar1", "m_iStar2", "m_iStar3", "m_iStar4", "m_iStar5"})
                exps.push_back(row.field(star).toInt());
        });
        tables.forEachRow("define.xml", [this](const XmlRow& section) {
            if (section.name() != "Global")
                return;
            // These lists stand in brackets in the table; blanks in their place leave bare numbers
            // for toInts.
            const auto numbers = [&section](const char* name) {
                std::string text = section.field(name).toString();
                std::ranges::replace_if(text, [](char c) { return c == '[' || c == ']'; }, ' ');
                return XmlField(text.c_str()).toInts();
            };
            expFactors = numbers("CardExpFactors");
            skillExpFactors = numbers("CardSkillExpFactors");
            skillExpReductions = numbers("CardSkillExpWreck");
        });
    }

    // Star 1 reads index 0. A star below one or beyond the list gives 0, so a missing gold factor
    // makes an upgrade cost nothing instead of failing.
    static int32_t byStar(const std::vector<int32_t>& values, int32_t star) {
        const auto index = static_cast<size_t>(star - 1);
        return star >= 1 && index < values.size() ? values[index] : 0;
    }

    // Card 1207 is type 12 at level 7. The pointer leads into the map, which doesn't change after
    // read, so it outlives the removal of cards.
    const Type* typeOf(const SC_CARDINFO& card) const {
        const auto found = types.find(card.cardDefId / kIdsPerType);
        return found == types.end() ? nullptr : &found->second;
    }

    // Base worth plus three quarters of what was put into the card. With star 3, cost 10, level 2,
    // 50 experience and level rows of 100 and 200, that is 16 * 10 + 8 = 168 and 350 * 0.75 = 262
    // after truncation, 430 in all.
    int32_t materialExp(const SC_CARDINFO& card) const {
        const Type* type = typeOf(card);
        if (!type || type->star < 1 || type->star > kTopStar)
            return 0;
        const BaseExp& base = kBaseExp[type->star - 1];
        int32_t invested = card.exp;
        // Adds the rows of the levels already left behind: 0, 1 and 2 for a card at level 3. A
        // level without a row adds nothing.
        for (int32_t level = 0; level < card.cardDefId % kIdsPerType; ++level)
            invested += levelExp.contains(level) ? byStar(levelExp.at(level), type->star) : 0;
        return base.perCost * type->cost + base.fixed + static_cast<int32_t>(invested * kMaterialShare);
    }

    /// Takes the card as far as the experience goes.
    void levelUp(SC_CARDINFO& card, int32_t exp) const {
        const int32_t cap = card.evolveSkillId > 0 ? kMaxEvolvedLevel : kMaxLevel;
        int32_t pool = card.exp + exp;
        // The next level must have a definition too, or the card would end on an id that the
        // tables don't know. With 250 in the pool and steps of 100 and 200, the card rises once
        // and keeps 150.
        while (card.cardDefId % kIdsPerType < cap && defs.contains(card.cardDefId) &&
               defs.contains(card.cardDefId + 1) && pool >= defs.at(card.cardDefId).expToNext) {
            pool -= defs.at(card.cardDefId).expToNext;
            ++card.cardDefId;
        }
        // At the cap the rest is dropped; a card stopped by the end of the table keeps it.
        card.exp = card.cardDefId % kIdsPerType < cap ? pool : 0;
    }

    int32_t skillExp(int32_t skillId, const SC_CARDINFO& material) const {
        const auto skill = skills.find(skillId);
        const auto def = defs.find(material.cardDefId);
        if (skill == skills.end() || def == defs.end())
            return 0;
        // How far the material's level lies below the skill's. At the same level or above, the
        // material counts in full; each level of gap picks the next percentage, and a gap beyond
        // the list is worth nothing.
        const int32_t gap = skill->second.level - material.cardDefId % kIdsPerType;
        if (gap <= 0)
            return def->second.expUsed;
        if (static_cast<size_t>(gap) > skillExpReductions.size())
            return 0;
        // Multiplied before it is divided, so that only the final fraction is lost: 200 at 60
        // percent gives 120.
        return def->second.expUsed * skillExpReductions[static_cast<size_t>(gap - 1)] / kPercent;
    }

    /// Raises the skill as far as its experience goes.
    void raiseSkill(int32_t& skillId, int32_t& exp, int32_t cap) const {
        while (skills.contains(skillId) && skills.contains(skillId + 1)) {
            const Skill& skill = skills.at(skillId);
            // A step of zero or less marks a skill that can't rise further. Unlike a card's, the
            // skill's leftover experience stays at the cap.
            if (skill.expToNext <= 0 || exp < skill.expToNext || skill.level >= cap)
                break;
            exp -= skill.expToNext;
            ++skillId;
        }
    }
};

/// The ids of a request that comes in parts, until its last part.
struct Parts {
    std::vector<int32_t> ids;

    /// The whole list once the last part is in.
    std::optional<std::vector<int32_t>> add(const std::vector<int32_t>& part, BatchMarker marker) {
        ids.insert(ids.end(), part.begin(), part.end());
        if (marker != BatchMarker::Last)
            return std::nullopt;
        // Hands the list over and leaves an empty one behind, so that the next request doesn't
        // inherit these ids.
        return std::exchange(ids, {});
    }
};

// One for the whole sandbox. The two requests gather in separate lists, so parts of one never mix
// with parts of the other.
struct UpgradeState {
    GrowthTables tables;
    Parts levelUpMaterials;
    Parts skillMaterials;
};

bool isInDeck(const SandboxPlayer& player, int32_t cardId) {
    return std::ranges::any_of(player.decks, [cardId](const auto& deck) {
        return std::ranges::find(deck.second.cardIds, cardId) != deck.second.cardIds.end();
    });
}

/// Cards that a server would not consume: unknown, twice, the target itself, locked or standing in a deck.
bool mayConsume(SandboxPlayer& player, int32_t target, const std::vector<int32_t>& materials) {
    const std::set<int32_t> distinct(materials.begin(), materials.end());
    // An empty list is refused as well. The set is smaller than the list as soon as an id comes
    // twice.
    return !materials.empty() && distinct.size() == materials.size() && !distinct.contains(target) &&
           std::ranges::all_of(materials, [&player](int32_t id) {
               // The lock is the last decimal digit of the flags: 21 is locked, 20 is not.
               const SC_CARDINFO* card = player.findCard(id);
               return card && card->flags % 10 != 1 && !isInDeck(player, id);
           });
}

// Gives the addresses of the slot's id and experience inside the card, or two nulls for a slot
// that doesn't exist. They hold only while the card stays where it is, so ask for them after any
// removal.
std::pair<int32_t*, int32_t*> skillSlotOf(SC_CARDINFO& card, int32_t slot) {
    if (slot == kEvolveSlot)
        return {&card.evolveSkillId, &card.evolveSkillExp};
    if (slot < 0 || slot >= std::ssize(card.skills))
        return {nullptr, nullptr};
    return {&card.skills[static_cast<size_t>(slot)].id, &card.skills[static_cast<size_t>(slot)].exp};
}

PlainResult levelUp(Session& session, SandboxPlayer& player, const GrowthTables& tables, int32_t cardId,
                    const std::vector<int32_t>& materials) {
    SC_CARDINFO* card = player.findCard(cardId);
    const GrowthTables::Type* type = card ? tables.typeOf(*card) : nullptr;
    if (!type || !mayConsume(player, cardId, materials))
        return PlainResult::Failed;
    // Summed while the materials still exist; mayConsume has made sure that findCard gives a card
    // for each id.
    int32_t exp = 0;
    for (const int32_t id : materials)
        exp += tables.materialExp(*player.findCard(id));
    // The last step that can refuse. The factor is widened before the multiplication, so the price
    // is computed in 64 bits.
    if (!player.charge(session, money_type::Gold, int64_t{GrowthTables::byStar(tables.expFactors, type->star)} * exp))
        return PlainResult::Failed;
    for (const int32_t id : materials)
        player.removeCard(session, id);
    // Removing cards can move the others in the player's list, so the earlier pointer must not be
    // used any more.
    card = player.findCard(cardId);
    tables.levelUp(*card, exp);
    SandboxPlayer::pushCard(session, *card);
    countDailyTask(session, player, DailyTask::Training);
    return PlainResult::Ok;
}

/// The skill in the slot: a slot that holds none of its own has the type's.
int32_t skillIn(const SC_CARDINFO& card, const GrowthTables::Type& type, int32_t slot) {
    // skillSlotOf wants a card that it may point into for writing; the copy lets a const card be
    // read through it.
    SC_CARDINFO copy = card;
    const auto [id, exp] = skillSlotOf(copy, slot);
    if (!id)
        return 0;
    // The evolve slot lies beyond the type's skills and has nothing to fall back on. While it is
    // empty the result is 0, which upgradeSkill refuses unless the tables know a skill 0.
    if (*id <= 0 && slot < std::ssize(type.skills))
        return type.skills[static_cast<size_t>(slot)];
    return *id;
}

PlainResult upgradeSkill(Session& session, SandboxPlayer& player, const GrowthTables& tables, int32_t cardId,
                         int32_t slot, const std::vector<int32_t>& materials) {
    SC_CARDINFO* card = player.findCard(cardId);
    const GrowthTables::Type* type = card ? tables.typeOf(*card) : nullptr;
    const int32_t skill = type ? skillIn(*card, *type, slot) : 0;
    if (!tables.skills.contains(skill) || !mayConsume(player, cardId, materials))
        return PlainResult::Failed;
    int32_t exp = 0;
    for (const int32_t id : materials)
        exp += tables.skillExp(skill, *player.findCard(id));
    const int64_t gold = int64_t{GrowthTables::byStar(tables.skillExpFactors, type->star)} * exp;
    if (!player.charge(session, money_type::Gold, gold))
        return PlainResult::Failed;
    // Taken before the removals, while the card's pointer still holds.
    const int32_t cap = card->evolveSkillId > 0 && type->star >= kTopStar ? kMaxEvolvedLevel : kMaxLevel;
    for (const int32_t id : materials)
        player.removeCard(session, id);
    card = player.findCard(cardId);
    // Writing the id back turns a skill that came from the type into the card's own; from then on
    // skillIn reads it from the card.
    const auto [skillId, skillExp] = skillSlotOf(*card, slot);
    *skillId = skill;
    *skillExp += exp;
    tables.raiseSkill(*skillId, *skillExp, cap);
    SandboxPlayer::pushCard(session, *card);
    countDailyTask(session, player, DailyTask::Training);
    return PlainResult::Ok;
}

} // namespace

void answerUpgrade(Sandbox& sandbox) {
    SandboxPlayers& players = playersOf(sandbox);
    MessageServer& server = sandbox.messages();
    server.on([&sandbox, &players](Session& session, const MsgCardLevelupReq& request) {
        UpgradeState& state = sandbox.state<UpgradeState>();
        const auto materials = state.levelUpMaterials.add(request.materialIds, request.marker);
        // Earlier parts get no answer. The card and the slot are taken from the last part alone;
        // the parts before it lend only their ids.
        if (!materials)
            return;
        state.tables.read(sandbox);
        MsgCardLevelupResult answer;
        answer.result = levelUp(session, players.current(), state.tables, request.cardId, *materials);
        session.send(answer);
    });
    server.on([&sandbox, &players](Session& session, const MsgCardSkillUpReq& request) {
        UpgradeState& state = sandbox.state<UpgradeState>();
        const auto materials = state.skillMaterials.add(request.materialIds, request.part);
        if (!materials)
            return;
        state.tables.read(sandbox);
        MsgCardSkillUpRes answer;
        answer.result = upgradeSkill(session, players.current(), state.tables, request.cardInstanceId,
                                     request.skillSlot, *materials);
        session.send(answer);
    });
}

} // namespace qf
