/*
 * Plays the server's side of two loops that share one GodRuinsVault per player. In the first,
 * plant fills slots, beginGrowth starts a single timer for them, speedUp shortens it and collect
 * turns the slots into card pieces. In the second, search sets up a rival, the begin handler opens
 * a timed window, challenge fights slot by slot with wounds carried over, and claimBooty pays for
 * one slot once all are won. growState gates the first loop; challengeEnd, slotResults and
 * isBootyOpen gate the second. Money is charged only after the other checks have passed.
 */
#include "sandbox/server/answers/GodRuins.h"

#include "base/TimeUtil.h"
#include "game/combat/model/CombatTypes.h"
#include "protocol/messages/Combat.h"
#include "protocol/messages/Mall.h"
#include "protocol/messages/Tournament.h"
#include "sandbox/server/Rivals.h"
#include "sandbox/server/SandboxPlayers.h"
#include "sandbox/server/answers/Answers.h"
#include "sandbox/server/answers/Combat.h"
#include "sandbox/server/combat/Figures.h"

#include <algorithm>

namespace qf {
namespace {

// These follow GodRuins.xml and GodRuinsCardPiece.xml in sandbox/content/gods/configs.
constexpr int64_t kGrowSeconds = 8 * 3600;
constexpr int64_t kSpeedUpSeconds = 2 * 3600;
constexpr int32_t kProtectSeconds = 2 * 3600;
constexpr int32_t kProtectPrice = 50;
constexpr int32_t kSearchCost = 1'000;
// A search uses one of these up, however many slot fights follow it.
constexpr int32_t kFreeChallenges = 3;
// Three speed-ups of two hours take off at most six of the eight hours, so they alone can't finish
// a growth that has just begun.
constexpr int32_t kMaxSpeedUps = 3;
constexpr int64_t kChallengeSeconds = 600;
// Pieces that one planted card yields over a full growth, and also what each slot of a rival
// holds.
constexpr int32_t kPiecesAGrowth = 6;
constexpr int32_t kChallengePrice = 20;
constexpr int32_t kSpeedUpPrice = 10;
constexpr int32_t kRefreshPrice = 20;
// So 301 is type 3 at level 1, and 1210 is type 12 at level 10.
constexpr int32_t kIdsAType = 100; ///< A definition is a type at a level: type * 100 + level.

/// The cards whose pieces grow in the ruins, with what planting one costs.
struct Plantable {
    int32_t defId;
    money_type money;
    int32_t price;
};
// plant refuses a card that isn't listed here. The price is the full one, before the discount for
// recommended cards.
constexpr Plantable kPlantable[] = {
    {100, money_type::Energy, 10}, {600, money_type::Energy, 10}, {1100, money_type::Energy, 12},
    {400, money_type::Cash, 20},   {700, money_type::Cash, 40},   {2100, money_type::Cash, 40},
};
/// What the server recommends to everyone, by refresh.
constexpr std::array<std::array<int32_t, 3>, 2> kCommonCards{{{100, 600, 400}, {1100, 600, 100}}};
// Neither of these is in kCommonCards, so planting them costs the full 40 cash.
constexpr int32_t kAboveFourStars[] = {2100, 700};
/// A recommended card is planted at this share of its price.
constexpr int32_t kRecommendedPercent = 80;
constexpr int32_t kPercent = 100;

/// Results of refusals.
enum Refusal : int32_t {
    // The values go out as the result of an answer through PlainResult.
    Refused = 1,
    NotEnoughMoney = 2,
    NoChallengeLeft = 3,
};

/// The rival's three defenders: a hero and the cards that guard each slot, each card at level 10, as a player of the
/// rival's level fields them.
constexpr struct {
    int32_t heroDefId;
    // The card growing in the slot, which is what the attacker can win; the cards in cardDefIds
    // are the ones that fight.
    int32_t plantedDefId;
    std::array<int32_t, 3> cardDefIds;
} kDefenders[] = {
    {301, 600, {210, 310, 810}},
    {501, 100, {1010, 1210, 910}},
    {701, 1100, {1410, 1510, 1910}},
};
constexpr const char* kRivalName = "Mirelle";
constexpr int64_t kFirstRivalId = 88'001;

// Tells the receiver which counter the value of a MsgGodRuinsChangeNtf belongs to.
enum ChangeKind : int32_t { ChangeUsed = 0, ChangeBought = 1, ChangeSpeedUps = 3 };

int64_t now() {
    return TimeUtil::getNowTimeStamp();
}

GodRuinsVault& vaultOf(Sandbox& sandbox) {
    return playerOf(sandbox).state<GodRuinsVault>();
}

// Works out the pieces from the end time alone, as no start time is stored: the start is taken to
// be eight hours before growEnd. A speed-up moves growEnd back and so counts as time already
// grown. One piece ripens every 4800 seconds; a speed-up right after the start gives 7200 seconds
// elapsed and 6 x 7200 / 28800 = 1 piece, rounded down. The clamp keeps the result between 0 and 6
// however long the crop waits.
int32_t grownPieces(const GodRuinsVault& vault) {
    if (vault.growState != 1)
        return 0;
    const int64_t elapsed = std::clamp<int64_t>(now() - (vault.growEnd - kGrowSeconds), 0, kGrowSeconds);
    return static_cast<int32_t>(kPiecesAGrowth * elapsed / kGrowSeconds);
}

// Builds the view that is sent from the vault, with the piece count worked out at this moment
// rather than stored.
GodRuinsState ruinsOf(const GodRuinsVault& vault) {
    GodRuinsState ruins;
    const int32_t grown = grownPieces(vault);
    // The slot is copied on purpose: the count filled in below belongs to the message and must not
    // reach the vault.
    for (GodRuinsSlotInfo slot : vault.slots) {
        if (slot.cardDefId > 0) {
            slot.pieceCount = grown;
            if (grown > 0)
                ruins.resources.push_back({slot.cardDefId, grown});
        }
        ruins.slots.push_back(slot);
    }
    ruins.plunderCounts = vault.plunder;
    ruins.usedChallenges = vault.usedChallenges;
    ruins.boughtChallenges = vault.boughtChallenges;
    ruins.speedUpCount = ruins.boughtSpeedUps = vault.speedUps;
    ruins.growState = vault.growState;
    return ruins;
}

void sendInfo(Session& session, const GodRuinsVault& vault) {
    MsgGodRuinsGetUserInfoRes info;
    info.growEndTime = vault.growEnd;
    info.protectEndTime = vault.protectEnd;
    info.ruins = ruinsOf(vault);
    session.send(info);
}

// The value is the counter's new total; callers raise the counter first and pass the result.
void sendChange(Session& session, int32_t kind, int32_t value) {
    MsgGodRuinsChangeNtf notice;
    notice.changeType = kind;
    notice.value = value;
    session.send(notice);
}

void sendBuyCount(Session& session, SandboxPlayer& player, E_NORMAL_BUY_TYPE type) {
    MsgNormalBuyCount counts;
    counts.counts.push_back({static_cast<int32_t>(type), player.buyCounts[type]});
    session.send(counts);
}

// The slot counts from 0 here, while messages count slots from 1. Power rises with it: 2400, 2700,
// 3000.
PlayerCombatDataEx4 formationOf(size_t slot) {
    PlayerCombatDataEx4 formation;
    formation.name = NameBlock<35>(kRivalName);
    formation.heroDefId = kDefenders[slot].heroDefId;
    formation.level = rivalNamed(kRivalName).level;
    formation.power = 2'400 + 300 * static_cast<int32_t>(slot);
    // Drops whatever entries the message starts with, so that only the defenders' cards are
    // listed.
    formation.cards.resize(0);
    for (const int32_t defId : kDefenders[slot].cardDefIds)
        formation.cards.push_back({.cardDefId = defId});
    return formation;
}

LineUp enemyLineUp(size_t slot) {
    return {.name = kRivalName,
            .level = rivalNamed(kRivalName).level,
            .heroDefId = kDefenders[slot].heroDefId,
            .cardDefIds = {kDefenders[slot].cardDefIds.begin(), kDefenders[slot].cardDefIds.end()},
            .playerId = kFirstRivalId};
}

// Moves on to the next rival id, 88001 and then 88002 and so on, and wipes everything tied to the
// previous one. Only here are slotResults and the carried hit points cleared, so wounds and won
// slots last until the next search. Each rival fields the same kDefenders.
void findOpponent(GodRuinsVault& vault) {
    vault.opponentId = vault.opponentId == 0 ? kFirstRivalId : vault.opponentId + 1;
    vault.challengeEnd = 0;
    vault.slotResults = {};
    vault.cardHps.clear();
    vault.heroHps.clear();
    vault.isBootyOpen = false;
    for (size_t slot = 0; slot < GodRuinsVault::kSlots; ++slot) {
        GodRuinsSlotInfo& info = vault.enemySlots[slot];
        info = {};
        info.cardDefId = kDefenders[slot].plantedDefId;
        info.pieceCount = kPiecesAGrowth;
        info.bootyLeft = vault.rivalBooty;
        GRDefendInfo& defender = info.defence;
        // The rival's defenders are its own copies, numbered apart from the player's.
        defender.heroId = kFirstRivalId * 10 + static_cast<int64_t>(slot);
        defender.cardCount = static_cast<int64_t>(kDefenders[slot].cardDefIds.size());
        // The ids nest: in slot 1 the hero is 880011 and its cards are 8800110 to 8800112. The
        // factor of ten keeps them distinct as long as a slot has no more than ten cards.
        for (size_t place = 0; place < kDefenders[slot].cardDefIds.size(); ++place)
            defender.cardIds[place] = defender.heroId * 10 + static_cast<int64_t>(place);
        for (KEY_I64_BY_I64& artifact : defender.artifacts)
            artifact = {.key = -1, .value = -1};
    }
}

void search(Sandbox& sandbox, Session& session) {
    SandboxPlayer& player = playerOf(sandbox);
    GodRuinsVault& vault = vaultOf(sandbox);
    MsgGodRuinsSearchRes answer;
    // Tested before the charge, so a player with no challenge left loses no gold. With one bought
    // challenge the fifth search is refused.
    if (vault.usedChallenges >= kFreeChallenges + vault.boughtChallenges) {
        answer.result = PlainResult{NoChallengeLeft};
        return session.send(answer);
    }
    if (!player.charge(session, money_type::Gold, kSearchCost)) {
        answer.result = PlainResult{NotEnoughMoney};
        return session.send(answer);
    }
    findOpponent(vault);
    sendChange(session, ChangeUsed, ++vault.usedChallenges);
    answer.opponentId = vault.opponentId;
    answer.growEndTime = now() + kGrowSeconds / 2;
    for (const GodRuinsSlotInfo& slot : vault.enemySlots) {
        answer.ruins.slots.push_back(slot);
        answer.ruins.resources.push_back({slot.cardDefId, slot.pieceCount});
    }
    session.send(answer);
}

/// The player's side of a slot fight: the chosen copies as the earlier fights left them.
struct AttackSide {
    LineUp lineUp;
    int32_t heroId = 0;
    // Runs parallel to cardDefIds and cardHps of the line-up: the same place means the same copy.
    // The hit points that come back after the fight are matched by that place.
    std::vector<int32_t> cardIds;
};

// Gives nothing when the hero or one of the cards isn't the player's, when the hero has fallen, or
// when no chosen card is still standing. A copy with no entry in the vault hasn't fought this
// rival yet and starts with full hit points.
std::optional<AttackSide> attackSideOf(Sandbox& sandbox, const MsgGodRuinschallengeReq& request) {
    SandboxPlayer& player = playerOf(sandbox);
    GodRuinsVault& vault = vaultOf(sandbox);
    const SandboxPlayer::Hero* hero = player.findHero(request.heroId);
    if (!hero || request.cardIds.empty())
        return std::nullopt;
    const Figures& figures = figuresOf(sandbox);
    AttackSide side{.lineUp = player.lineUp(hero), .heroId = request.heroId};
    const auto heroHp = vault.heroHps.find(request.heroId);
    side.lineUp.heroHp = heroHp != vault.heroHps.end() ? heroHp->second : fullHpOf(sandbox, player, *hero);
    if (*side.lineUp.heroHp <= 0)
        return std::nullopt;
    for (const int32_t id : request.cardIds) {
        const SC_CARDINFO* card = player.findCard(id);
        if (!card)
            return std::nullopt;
        const auto carried = vault.cardHps.find(id);
        const int32_t hp = carried != vault.cardHps.end() ? carried->second : figures.makeCard(id, card->cardDefId).hp;
        if (hp <= 0)
            continue; // A fallen copy sits the fight out.
        side.lineUp.cardDefIds.push_back(card->cardDefId);
        side.lineUp.cardHps.push_back(hp);
        // All three lists grow together, after the check for fallen copies. Adding the id any
        // earlier would shift the places and give one card's wounds to another.
        side.cardIds.push_back(id);
    }
    if (side.cardIds.empty())
        return std::nullopt;
    return side;
}

// Takes the slot counted from 1 and stores one entry in the list that the video handlers serve.
void recordFight(GodRuinsVault& vault, int32_t slot, bool isWon) {
    GodRuinFightMeta fight;
    fight.isAttacker = 1;
    // Adding the number of earlier fights keeps two fights in the same second from getting the
    // same time, and with it the same video id.
    fight.fightTime = now() + static_cast<int64_t>(vault.fights.size());
    fight.success = isWon ? 1 : 0;
    fight.power = formationOf(static_cast<size_t>(slot - 1)).power;
    fight.level = rivalNamed(kRivalName).level;
    fight.opponentId = vault.opponentId;
    fight.heroId = kDefenders[slot - 1].heroDefId / kIdsAType; // The portrait is the hero's type.
    fight.opponentName = kRivalName;
    fight.bootyCardDefId = -1;
    // The slot becomes the last digit of the video id, and the replay handler reads it back with %
    // 10: time 1000 and slot 2 make 10002. This holds while slots stay below 10.
    fight.videos.push_back({.videoId = fight.fightTime * 10 + slot, .slotIndex = slot, .won = isWon ? 1 : 0});
    vault.fights.push_back(std::move(fight));
}

// Checks the request, then hands the fight to startFight with two callbacks that finish the work
// later. A slot already won can't be fought again, but a lost one can, with whoever is still
// standing.
void challenge(Sandbox& sandbox, Session& session, const MsgGodRuinschallengeReq& request) {
    GodRuinsVault& vault = vaultOf(sandbox);
    const int32_t slot = request.slotIndex;
    const auto side = attackSideOf(sandbox, request);
    const bool isOpen = vault.challengeEnd > now() && request.opponentId == vault.opponentId;
    // The range test has to come before slotResults is indexed. An expired window, or an opponent
    // other than the current one, refuses the fight too.
    if (!isOpen || slot < 1 || slot > static_cast<int32_t>(GodRuinsVault::kSlots) || vault.slotResults[slot - 1] == 1 ||
        !side) {
        // A slot fight's answer would stand, whatever its first number: the fight is refused as a battle.
        return session.send(MsgCombatError{});
    }
    startFight(sandbox, session,
               {.type = static_cast<int32_t>(CombatType::PvpGods),
                .params = {slot},
                .enemy = enemyLineUp(static_cast<size_t>(slot - 1)),
                .own = side->lineUp,
                .onEnd =
                    [&sandbox, slot, side = *side](Session& session, bool isWon) {
                        // The vault is looked up again and the side is held as a copy, because
                        // challenge has returned by the time the fight ends.
                        GodRuinsVault& vault = vaultOf(sandbox);
                        vault.slotResults[slot - 1] = isWon ? 1 : 0;
                        recordFight(vault, slot, isWon);
                        MsgGodRuinschallengeRes answer;
                        answer.slotIndex = slot;
                        answer.slotResult = isWon ? 1 : 0;
                        // These figures are read from what onRemains stores, so the remains must
                        // have been recorded before this runs; otherwise the answer would carry
                        // older values, or 0 for a first fight.
                        for (const int32_t id : side.cardIds)
                            answer.cardHps.push_back({id, vault.cardHps[id]});
                        answer.heroId = side.heroId;
                        answer.heroHp = vault.heroHps[side.heroId];
                        const auto& cards = kDefenders[slot - 1].cardDefIds;
                        // Only the outcome decides these: 0 for all on a win and 1 for all on a
                        // loss, not the hit points that were really left.
                        answer.defenderHps.assign(cards.size(), isWon ? 0 : 1);
                        answer.defenderHeroHp = isWon ? 0 : 1;
                        session.send(answer);
                        // The last win opens the booty and reports the victory at once, without
                        // waiting for the player to end the challenge.
                        if (std::ranges::all_of(vault.slotResults, [](int32_t done) { return done == 1; })) {
                            vault.isBootyOpen = true;
                            MsgGodRuinsEndchallengeNtf end;
                            end.won = 1;
                            for (const GodRuinsSlotInfo& info : vault.enemySlots)
                                end.bootyCardDefIds.push_back(info.cardDefId);
                            session.send(end);
                        }
                    },
                .onRemains =
                    [&sandbox, side = *side](const Remains& own) {
                        GodRuinsVault& vault = vaultOf(sandbox);
                        vault.heroHps[side.heroId] = own.heroHp;
                        // Stops at the shorter list, so neither is read past its end; a copy
                        // without a figure keeps its earlier value.
                        for (size_t place = 0; place < side.cardIds.size() && place < own.cardHps.size(); ++place)
                            vault.cardHps[side.cardIds[place]] = own.cardHps[place];
                    }});
}

// Closes the window in either case. After a full win the booty stays open for claimBooty and the
// victory is reported again; otherwise the challenge counts as ended and there is nothing to
// claim.
void endChallenge(Session& session, GodRuinsVault& vault) {
    MsgGodRuinsEndchallengeNtf end;
    // A challenge that has ended already ends nothing more.
    if (vault.challengeEnd == 0 && !vault.isBootyOpen)
        return session.send(end);
    const bool isWon = std::ranges::all_of(vault.slotResults, [](int32_t done) { return done == 1; });
    if (isWon && vault.isBootyOpen) {
        end.won = 1;
        for (const GodRuinsSlotInfo& info : vault.enemySlots)
            end.bootyCardDefIds.push_back(info.cardDefId);
    } else {
        end.ended = 1;
        vault.isBootyOpen = false;
    }
    vault.challengeEnd = 0;
    session.send(end);
}

// Pays for one slot of the player's choice. Closing the booty before the grant means a second
// request, for the same slot or another, is refused.
void claimBooty(Sandbox& sandbox, Session& session, int32_t slot) {
    GodRuinsVault& vault = vaultOf(sandbox);
    MsgGodRuinsGetRewardRes answer;
    if (!vault.isBootyOpen || slot < 1 || slot > static_cast<int32_t>(GodRuinsVault::kSlots)) {
        answer.result = PlainResult::Failed;
        return session.send(answer);
    }
    // The booty is the pieces that the slot showed.
    const GodRuinsSlotInfo& plundered = vault.enemySlots[static_cast<size_t>(slot - 1)];
    const int32_t defId = plundered.cardDefId;
    vault.isBootyOpen = false;
    vault.challengeEnd = 0;
    // Counts raids by card, not pieces: a second win of card 600 raises its entry from 1 to 2,
    // though each brought 6 pieces.
    const auto taken = std::ranges::find(vault.plunder, defId, &GodRuinsResourceInfo::type);
    if (taken == vault.plunder.end())
        vault.plunder.push_back({defId, 1});
    else
        ++taken->count;
    answer.cardDefId = defId;
    session.send(answer);
    playersOf(sandbox).grantShown(session, {{ERewardItemType::CardPiece, defId, plundered.pieceCount}});
}

// Plants one card in an empty slot, and only while nothing grows. A card can stand in one slot at
// a time, so ruinsOf lists each resource once.
void plant(Sandbox& sandbox, Session& session, const MsgGodRuinsSetResourceReq& request) {
    SandboxPlayer& player = playerOf(sandbox);
    GodRuinsVault& vault = vaultOf(sandbox);
    MsgGodRuinsSetResourceRes answer;
    const auto entry = std::ranges::find(kPlantable, request.cardDefId, &Plantable::defId);
    const int32_t slot = request.slotIndex;
    // The range test guards the index. Any id that isn't positive means an empty slot; collect
    // leaves -1.
    const bool isFree = slot >= 1 && slot <= static_cast<int32_t>(GodRuinsVault::kSlots) &&
                        vault.slots[static_cast<size_t>(slot - 1)].cardDefId <= 0;
    const bool isTwice =
        std::ranges::find(vault.slots, request.cardDefId, &GodRuinsSlotInfo::cardDefId) != vault.slots.end();
    if (vault.growState != 0 || !isFree || isTwice || entry == std::end(kPlantable)) {
        answer.result = PlainResult{Refused};
        return session.send(answer);
    }
    // Picks the row by the same rule as the recommendation handler, so the discount applies to the
    // cards the player was shown. The two must change together.
    const auto& common =
        kCommonCards[static_cast<size_t>(player.buyCounts[E_NORMAL_BUY_TYPE::GodRuinsRefresh]) % kCommonCards.size()];
    const bool isRecommended = std::ranges::find(common, request.cardDefId) != common.end();
    // Multiplied before dividing, and rounded down: card 400 costs 16 instead of 20, and card 1100
    // costs 9 instead of 12.
    const int32_t price = isRecommended ? entry->price * kRecommendedPercent / kPercent : entry->price;
    if (!player.charge(session, entry->money, price)) {
        answer.result = PlainResult{NotEnoughMoney};
        return session.send(answer);
    }
    vault.slots[static_cast<size_t>(slot - 1)].cardDefId = request.cardDefId;
    answer.result = PlainResult::Ok;
    answer.cardDefId = request.cardDefId;
    session.send(answer);
}

// One planted slot is enough. The timer covers all slots, and since plant refuses during growth,
// slots left empty now stay empty until the harvest.
void beginGrowth(Sandbox& sandbox, Session& session) {
    GodRuinsVault& vault = vaultOf(sandbox);
    MsgGodRuinsBeginGrowUpRes answer;
    const bool isPlanted =
        std::ranges::any_of(vault.slots, [](const GodRuinsSlotInfo& slot) { return slot.cardDefId > 0; });
    if (vault.growState != 0 || !isPlanted) {
        answer.result = PlainResult{Refused};
        return session.send(answer);
    }
    vault.growState = 1;
    vault.growEnd = now() + kGrowSeconds;
    answer.result = PlainResult::Ok;
    session.send(answer);
}

// Harvests all planted slots together, and only when the growth is complete; there is no partial
// harvest.
void collect(Sandbox& sandbox, Session& session) {
    GodRuinsVault& vault = vaultOf(sandbox);
    MsgGodRuinsGetResourceRes answer;
    if (vault.growState != 1 || now() < vault.growEnd) {
        answer.result = PlainResult{Refused};
        return session.send(answer);
    }
    std::vector<RewardItem> crop;
    for (GodRuinsSlotInfo& slot : vault.slots) {
        if (slot.cardDefId > 0) {
            answer.resources.push_back({slot.cardDefId, kPiecesAGrowth});
            crop.push_back({ERewardItemType::CardPiece, slot.cardDefId, kPiecesAGrowth});
        }
        // Clears the slot after its card has been noted for the crop. The slot's defence is left
        // alone, so the player's line-up survives the harvest.
        slot.cardDefId = -1;
        slot.pieceCount = 0;
    }
    vault.growState = 0;
    vault.growEnd = 0;
    playersOf(sandbox).grantShown(session, crop);
    session.send(answer);
}

void speedUp(Sandbox& sandbox, Session& session) {
    SandboxPlayer& player = playerOf(sandbox);
    GodRuinsVault& vault = vaultOf(sandbox);
    MsgGodRuinsSpeedUpRes answer;
    // A ripe crop is refused before the charge, so no cash goes on time that is no longer needed.
    if (vault.growState != 1 || vault.speedUps >= kMaxSpeedUps || now() >= vault.growEnd) {
        answer.result = PlainResult{Refused};
        return session.send(answer);
    }
    if (!player.charge(session, money_type::Cash, kSpeedUpPrice)) {
        answer.result = PlainResult{NotEnoughMoney};
        return session.send(answer);
    }
    // Never earlier than now: with an hour and a half left the growth ends at once, and collect
    // accepts it straight away.
    vault.growEnd = std::max(now(), vault.growEnd - kSpeedUpSeconds);
    sendChange(session, ChangeSpeedUps, ++vault.speedUps);
    session.send(answer);
    // The answer itself isn't given the new end time, so the full state follows to carry it.
    sendInfo(session, vault);
}

// Replaces the defence of all slots at once. The planted cards and their pieces stay as they are,
// so this may be done during growth.
void setDefence(Sandbox& sandbox, Session& session, const MsgGodRuinsSetDefendReq& request) {
    GodRuinsVault& vault = vaultOf(sandbox);
    MsgGodRuinsSetDefendRes answer;
    for (size_t slot = 0; slot < GodRuinsVault::kSlots; ++slot)
        vault.slots[slot].defence = request.groups[slot];
    answer.slots.assign(vault.slots.begin(), vault.slots.end());
    session.send(answer);
}

} // namespace

// Registers the handlers and prepares each new player's vault. The handlers hold a reference to
// the sandbox, which must outlive them.
void answerGodRuins(Sandbox& sandbox) {
    playersOf(sandbox).onCreate([](SandboxPlayer& player) {
        GodRuinsVault& vault = player.state<GodRuinsVault>();
        for (GodRuinsSlotInfo& slot : vault.slots) {
            // Gives the player's slots the same -1 pairs that findOpponent gives the rival's.
            for (KEY_I64_BY_I64& artifact : slot.defence.artifacts)
                artifact = {.key = -1, .value = -1};
        }
    });
    MessageServer& server = sandbox.messages();
    server.on([&sandbox](Session& session, const MsgGodRuinsGetUserInfoReq&) { sendInfo(session, vaultOf(sandbox)); });
    server.on(
        [&sandbox](Session& session, const MsgGodRuinsSetResourceReq& request) { plant(sandbox, session, request); });
    server.on([&sandbox](Session& session, const MsgGodRuinsBeginGrowUpReq&) { beginGrowth(sandbox, session); });
    server.on([&sandbox](Session& session, const MsgGodRuinsGetResourceReq&) { collect(sandbox, session); });
    server.on([&sandbox](Session& session, const MsgGodRuinsSearchReq&) { search(sandbox, session); });
    server.on([&sandbox](Session& session, const MsgGodRuinsSetDefendReq& request) {
        setDefence(sandbox, session, request);
    });
    server.on([&sandbox](Session& session, const MsgGodRuinsBeginchallengeReq& request) {
        GodRuinsVault& vault = vaultOf(sandbox);
        MsgGodRuinsBeginchallengeRes answer;
        // The answer stands whatever its first number: a refusal tells of a challenge that has no time left.
        if (request.opponentId != vault.opponentId)
            return session.send(answer);
        // The clock starts here and not at the search. challenge refuses fights until this has
        // been set, and again once ten minutes have passed.
        vault.challengeEnd = now() + kChallengeSeconds;
        answer.challengeEndTime = vault.challengeEnd;
        for (size_t slot = 0; slot < GodRuinsVault::kSlots; ++slot) {
            answer.defenders[slot] = formationOf(slot);
            answer.slotStates[slot] = vault.slotResults[slot];
        }
        session.send(answer);
    });
    server.on([](Session& session, const MsgGodRuinsGetUserSlotCombatData& request) {
        MsgGetPlayerDetailResult answer;
        answer.playerId = request.opponentId;
        // Clamping keeps the index inside kDefenders whatever was asked: 0 gives the first slot
        // and 9 the third.
        const auto slot = static_cast<size_t>(std::clamp(request.slotIndex, 1, 3) - 1);
        answer.formation = formationOf(slot);
        session.send(answer);
    });
    server.on(
        [&sandbox](Session& session, const MsgGodRuinschallengeReq& request) { challenge(sandbox, session, request); });
    server.on(
        [&sandbox](Session& session, const MsgGodRuinsEndchallenge&) { endChallenge(session, vaultOf(sandbox)); });
    server.on([&sandbox](Session& session, const MsgGodRuinsGetRewardReq& request) {
        claimBooty(sandbox, session, request.slot);
    });
    server.on([&sandbox](Session& session, const MsgGodRuinsGetVideoListReq&) {
        MsgGodRuinsGetVideoListRes answer;
        answer.fights = vaultOf(sandbox).fights;
        session.send(answer);
    });
    server.on([&sandbox](Session& session, const MsgGodRuinsGetVideo& request) {
        // Only the slot is taken from the video id; the fight itself isn't looked up in the list.
        // The clamp covers ids whose last digit isn't a slot.
        const auto slot = static_cast<size_t>(std::clamp<int64_t>(request.videoId % 10, 1, 3) - 1);
        showReplay(sandbox, session,
                   {.type = static_cast<int32_t>(CombatType::PvpGods), .params = {}, .enemy = enemyLineUp(slot)});
    });
    server.on([&sandbox](Session& session, const MsgGodRuinsSetProtectTimeReq&) {
        GodRuinsVault& vault = vaultOf(sandbox);
        MsgGodRuinsSetProtectTimeRes answer;
        if (!playerOf(sandbox).charge(session, money_type::Cash, kProtectPrice)) {
            // A refusal still names the protection end, which stays as it was.
            answer.result = PlainResult{NotEnoughMoney};
            answer.protectBase = vault.protectEnd;
            return session.send(answer);
        }
        // Protection still running is extended, not replaced: with 30 minutes left, the new end is
        // two and a half hours away. Once it has lapsed, the two hours count from now.
        answer.protectBase = std::max(now(), vault.protectEnd);
        answer.protectSeconds = kProtectSeconds;
        vault.protectEnd = answer.protectBase + kProtectSeconds;
        session.send(answer);
    });
    server.on([&sandbox](Session& session, const MsgGodRuinsBuyChallengeReq&) {
        SandboxPlayer& player = playerOf(sandbox);
        GodRuinsVault& vault = vaultOf(sandbox);
        MsgGodRuinsBuyChallengeRes answer;
        if (!player.charge(session, money_type::Cash, kChallengePrice)) {
            answer.result = PlainResult{NotEnoughMoney};
            return session.send(answer);
        }
        // Two counters rise together: the player's own buy count, which is sent as such, and
        // boughtChallenges in the vault, which is what search adds to the free ones.
        ++player.buyCounts[E_NORMAL_BUY_TYPE::GodRuinsChallenge];
        sendBuyCount(session, player, E_NORMAL_BUY_TYPE::GodRuinsChallenge);
        sendChange(session, ChangeBought, ++vault.boughtChallenges);
        session.send(answer);
    });
    server.on([&sandbox](Session& session, const MsgGodRuinsSpeedUpReq&) { speedUp(sandbox, session); });
    server.on([&sandbox](Session& session, const MsgGodRuinsGetRecommandReq& request) {
        SandboxPlayer& player = playerOf(sandbox);
        MsgGodRuinsGetRecommandRes answer;
        // This count also selects the row of cards, so a paid refresh moves to the other row and
        // the next one returns to the first. A request without refresh shows the current row and
        // costs nothing.
        auto& refreshes = player.buyCounts[E_NORMAL_BUY_TYPE::GodRuinsRefresh];
        if (request.refresh == 1) {
            if (!player.charge(session, money_type::Cash, kRefreshPrice)) {
                answer.result = PlainResult{NotEnoughMoney};
                return session.send(answer);
            }
            ++refreshes;
            sendBuyCount(session, player, E_NORMAL_BUY_TYPE::GodRuinsRefresh);
        }
        const auto& cards = kCommonCards[static_cast<size_t>(refreshes) % kCommonCards.size()];
        answer.cardDefIds.assign(cards.begin(), cards.end());
        session.send(answer);
    });
    server.on([](Session& session, const MsgGodRuinsGetConfigReq&) { session.send(MsgGodRuinsGetConfigRes()); });
    server.on([](Session& session, const MsgGodRuinsGetRecommandAllReq&) {
        MsgGodRuinsGetRecommandAllRes answer;
        answer.cardDefIds.assign(std::begin(kAboveFourStars), std::end(kAboveFourStars));
        session.send(answer);
    });
}

} // namespace qf
