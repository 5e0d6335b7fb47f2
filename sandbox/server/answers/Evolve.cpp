// Evolution, inheritance and the upgrade of artifacts, charged as the sample tables price them.

#include "base/StringBuilder.h"
#include "gamedef/GameDefs.pb.h"
#include "protocol/messages/Artifacts.h"
#include "protocol/messages/Evolution.h"
#include "sandbox/server/ContentTables.h"
#include "sandbox/server/Sandbox.h"
#include "sandbox/server/SandboxPlayers.h"
#include "sandbox/server/Session.h"
#include "sandbox/server/answers/Answers.h"
#include "sandbox/server/answers/CardCollection.h"
#include "sandbox/server/answers/Pieces.h"
#include "sandbox/server/answers/Quests.h"

#include <algorithm>

namespace qf {
namespace {

// In the sample tables a definition's id is its type times 100 plus its level.
constexpr int32_t kLevelsPerType = 100;
constexpr int32_t kMaterialsPerType = 4;
constexpr int32_t kNoMaterial = -1;
/// The skill that the sample cards gain by evolving.
constexpr int32_t kEvolvedSkill = 1405;
/// The skills of a type by the card level at which they open; the fourth is the one gained by evolving.
constexpr std::array kSkillColumns{"m_iSkill0", "m_iSkill5", "m_iSkill10"};
// The slots before this one index kSkillColumns, so it must equal that array's size.
constexpr int32_t kEvolvedSkillSlot = 3;
// A junior attempt teaches half of a skill, and a senior one all of it; complete proficiency always succeeds.
constexpr float kJuniorProficiency = 0.5F;
constexpr float kSeniorProficiency = 1;
// A lower bound, not an exact total: a senior attempt after a junior one makes 1.5.
constexpr float kCompleteProficiency = 1;

// What each apprentice has learned so far, by its card id and then by skill id. It outlasts a
// single attempt, so that two junior attempts add up.
struct Proficiencies {
    std::map<int32_t, std::map<int32_t, float>> byCard;
};

/// The race-dungeon materials, which no message of the client's shows yet.
struct DungeonMaterials {
    std::map<int32_t, int32_t> counts;

    // A material that isn't in the map counts as not held, and an empty list of needs is covered.
    bool cover(const std::vector<std::pair<int32_t, int32_t>>& needs) const {
        return std::ranges::all_of(needs, [this](const auto& need) {
            const auto held = counts.find(need.first);
            return held != counts.end() && held->second >= need.second;
        });
    }
    // Call it after cover() has agreed to the same needs; it subtracts without looking.
    void take(const std::vector<std::pair<int32_t, int32_t>>& needs) {
        for (const auto& [id, count] : needs)
            counts[id] -= count;
    }
};

/// The veteran holds what one five-star Terran takes to evolve.
void furnish(SandboxPlayer& player) {
    if (player.kind == SandboxPlayer::Kind::Veteran)
        player.state<DungeonMaterials>().counts = {{1, 20}, {2, 15}, {3, 10}, {4, 5}};
}

/// What the sample tables say of a card type and of skills.
struct Prices {
    struct Type {
        int32_t evolveGold = 0;
        std::vector<std::pair<int32_t, int32_t>> materials; ///< Id and count.
        std::array<int32_t, kSkillColumns.size()> skills{};
    };
    // What one attempt to teach the skill costs: gold for a junior attempt, cash for a senior one.
    struct Skill {
        int32_t gold = 0;
        int32_t cash = 0;
    };
    // The price of going from this definition to the next; pieces of 0 mark the top level.
    struct ArtifactLevel {
        int32_t pieces = 0;
        int32_t gold = 0;
    };

    std::map<int32_t, Type> types;
    std::map<int32_t, Skill> skills;
    std::map<int32_t, ArtifactLevel> artifactLevels; ///< By definition.

    explicit Prices(const ContentTables& tables) {
        tables.forEachRow("CardType.xml", [this](const XmlRow& row) {
            Type& type = types[row.field("m_iID").toInt()];
            type.evolveGold = row.field("m_iEvoluteCostCoin").toInt();
            for (int32_t n = 1; n <= kMaterialsPerType; ++n) {
                const int32_t count = row.field(formatText("m_iMaterialNum#0", n).c_str()).toInt();
                if (count > 0)
                    type.materials.emplace_back(row.field(formatText("m_iMaterial#0", n).c_str()).toInt(), count);
            }
            for (size_t slot = 0; slot < kSkillColumns.size(); ++slot)
                type.skills[slot] = row.field(kSkillColumns[slot]).toInt();
        });
        const auto skillTable = tables.readProto<GameDef::ReactorDefMsgTable>("ReactorDef.xml.proto");
        for (const auto& skill : skillTable.item())
            skills[skill.id()] = {skill.inheritcostcoin(), skill.inheritcostcash()};
        tables.forEachRow("ArtifactDef.xml", [this](const XmlRow& row) {
            artifactLevels[row.field("m_iID").toInt()] = {row.field("m_iPieceToNextLvl").toInt(),
                                                          row.field("m_iCoinToNextLvl").toInt()};
        });
    }

    // Definition 1203 belongs to type 12. The result is null if the table has no such type, so
    // callers must test it.
    const Type* typeOf(const SC_CARDINFO& card) const {
        const auto found = types.find(card.cardDefId / kLevelsPerType);
        return found == types.end() ? nullptr : &found->second;
    }
    // Gives 0 for an unknown type or a slot out of range, which inherit() reports as a bad slot.
    // The evolved slot is read from the card itself, since the card gains that skill and not its
    // type.
    int32_t skillAt(const SC_CARDINFO& card, int32_t slot) const {
        if (slot == kEvolvedSkillSlot)
            return card.evolveSkillId;
        const Type* type = typeOf(card);
        return type && slot >= 0 && slot < static_cast<int32_t>(type->skills.size()) ? type->skills[slot] : 0;
    }
};

// The first failure in the chain decides the answer. The gold is charged last, once the materials
// are known to suffice, so a lack of materials costs nothing.
void evolve(Session& session, SandboxPlayer& player, const Prices& prices, const MsgCardEvoluteReq& request) {
    using enum MsgCardEvoluteResult::Result;
    SC_CARDINFO* card = player.findCard(request.cardInstanceId);
    const Prices::Type* type = card ? prices.typeOf(*card) : nullptr;
    MsgCardEvoluteResult answer;
    answer.cardInstanceId = request.cardInstanceId;
    if (!card || !type)
        answer.result = Failed;
    else if (card->evolveSkillId > 0)
        answer.result = AlreadyEvolved;
    else if (!player.state<DungeonMaterials>().cover(type->materials))
        answer.result = MaterialsNotEnough;
    else if (!player.charge(session, money_type::Gold, type->evolveGold))
        answer.result = NotEnoughGold;
    else {
        player.state<DungeonMaterials>().take(type->materials);
        // One value goes to both the card and the answer; being above 0, it makes a second request
        // end as AlreadyEvolved.
        answer.evolvedSkillId = card->evolveSkillId = kEvolvedSkill;
    }
    session.send(answer);
}

// Reports the first of the three cards that doesn't fit. The material must differ from the
// instructor, who is still needed if the skill takes more than one attempt.
MsgInheritSkillResult::Result checkInheritance(const SandboxPlayer& player, const MsgInheritSkillReq& request) {
    using enum MsgInheritSkillResult::Result;
    const auto owns = [&player](int32_t id) {
        return std::ranges::any_of(player.cards, [id](const SC_CARDINFO& card) { return card.cardId == id; });
    };
    if (!owns(request.apprenticeInstanceId))
        return InvalidApprentice;
    if (!owns(request.instructorInstanceId) || request.instructorInstanceId == request.apprenticeInstanceId)
        return InvalidInstructor;
    if (request.materialInstanceId == kNoMaterial || !owns(request.materialInstanceId) ||
        request.materialInstanceId == request.instructorInstanceId)
        return InvalidMaterial;
    return Ok;
}

// The result in the answer works as a gate: each check counts only while it is still Ok, so the
// first failure is the one reported. Payment comes last, when nothing else can refuse the attempt.
void inherit(Session& session, SandboxPlayer& player, const Prices& prices, const MsgInheritSkillReq& request) {
    using enum MsgInheritSkillResult::Result;
    MsgInheritSkillResult answer;
    answer.cardInstanceId = request.apprenticeInstanceId;
    answer.result = checkInheritance(player, request);
    const SC_CARDINFO* instructor = player.findCard(request.instructorInstanceId);
    answer.skillId = instructor ? prices.skillAt(*instructor, request.skillSlotIndex) : 0;
    const auto price = prices.skills.find(answer.skillId);
    // From here on, Ok means that price points at a row, which the two charges below rely on.
    if (answer.result == Ok && (answer.skillId <= 0 || price == prices.skills.end()))
        answer.result = InvalidSlotIndex;
    // A first attempt finds no entry and starts from 0. This is a reference, so raising it below
    // changes what the player has stored.
    float& proficiency = player.state<Proficiencies>().byCard[request.apprenticeInstanceId][answer.skillId];
    if (answer.result == Ok && proficiency >= kCompleteProficiency)
        answer.result = ProficiencyFull;
    if (answer.result == Ok && request.senior && !player.charge(session, money_type::Cash, price->second.cash))
        answer.result = NotEnoughCash;
    if (answer.result == Ok && !request.senior && !player.charge(session, money_type::Gold, price->second.gold))
        answer.result = NotEnoughGold;
    if (answer.result != Ok) {
        session.send(answer);
        return;
    }
    answer.proficiencyAdded = request.senior ? kSeniorProficiency : kJuniorProficiency;
    // Raises the stored value and answers with the new total: 0.5 after one junior attempt, 1
    // after two.
    answer.proficiencyTotal = proficiency += answer.proficiencyAdded;
    // Spent on each paid attempt, whether or not it completes the skill.
    player.removeCard(session, request.materialInstanceId);
    // The apprentice is looked up only now, because removing the material changes the player's
    // cards and a pointer taken before could dangle. For the same reason it is used up before the
    // instructor is removed.
    if (proficiency >= kCompleteProficiency) {
        // The instructor passes its skill on, and is spent.
        SC_CARDINFO* apprentice = player.findCard(request.apprenticeInstanceId);
        apprentice->evolveSkillId = answer.skillId;
        SandboxPlayer::pushCard(session, *apprentice);
        player.removeCard(session, request.instructorInstanceId);
    } else {
        // Not a refusal: the price and the material are spent and the progress is kept, as
        // proficiencyAdded tells the client.
        answer.result = AttemptFailed;
    }
    session.send(answer);
}

void upgradeArtifact(Session& session, SandboxPlayer& player, const Prices& prices, const MsgArtifactLevelUp& request) {
    SC_ARTIFACTINFO* artifact = findArtifact(player, request.artifactId);
    // An unknown artifact gets the end iterator, so that it and a definition without a row share
    // the NoArtifact answer.
    const auto level = artifact ? prices.artifactLevels.find(artifact->artifactDefId) : prices.artifactLevels.end();
    MsgArtifactLevelUpRes answer;
    answer.artifactId = request.artifactId;
    if (level == prices.artifactLevels.end()) {
        answer.result = E_ArtifactRes::NoArtifact;
    } else if (level->second.pieces <= 0) {
        answer.result = E_ArtifactRes::MaxLevel;
    } else {
        // The universal pieces make up for those that the kind lacks, when the player allows it.
        const int32_t held = countArtifactPieces(player, request.pieceDefId);
        // With 10 pieces needed and 7 held, 7 of the kind are taken and 3 universal ones make up
        // the rest.
        const int32_t own = std::min(held, level->second.pieces);
        const int32_t universal = level->second.pieces - own;
        const bool coversPieces =
            universal == 0 || (request.boxTicked && player.balances[money_type::ArtifactScore] >= universal);
        // The pieces are checked before the gold is charged, so a lack of them costs nothing.
        if (!coversPieces)
            answer.result = E_ArtifactRes::NotEnoughPieces;
        else if (!player.charge(session, money_type::Gold, level->second.gold))
            answer.result = E_ArtifactRes::NotEnoughCoins;
        else {
            takeArtifactPieces(session, player, request.pieceDefId, own);
            // The balance was checked above, so the result isn't tested here; the amount is 0 when
            // the kind's own pieces were enough.
            player.charge(session, money_type::ArtifactScore, universal);
            // Levels are consecutive ids, so the next definition is the next level.
            ++artifact->artifactDefId;
            countDailyTask(session, player, DailyTask::Training);
        }
    }
    session.send(answer);
}

} // namespace

void answerEvolve(Sandbox& sandbox) {
    SandboxPlayers& players = playersOf(sandbox);
    players.onCreate(furnish);
    // Read once and shared: the handlers hold copies of the pointer, which keep the prices alive
    // after this function returns.
    auto prices = std::make_shared<const Prices>(ContentTables(sandbox));
    MessageServer& server = sandbox.messages();
    server.on([&players, prices](Session& session, const MsgCardEvoluteReq& request) {
        evolve(session, players.current(), *prices, request);
    });
    server.on([&players](Session& session, const MsgQueryCardInheritInfoReq& request) {
        MsgQueryCardInheritInfoResult answer;
        answer.cardInstanceId = request.cardInstanceId;
        answer.proficiencies = players.current().state<Proficiencies>().byCard[request.cardInstanceId];
        session.send(answer);
    });
    server.on([&players, prices](Session& session, const MsgInheritSkillReq& request) {
        inherit(session, players.current(), *prices, request);
    });
    server.on([&players, prices](Session& session, const MsgArtifactLevelUp& request) {
        upgradeArtifact(session, players.current(), *prices, request);
    });
}

} // namespace qf
