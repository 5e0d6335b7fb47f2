/*
 * Serves the catalogue of mixes and carries out a mix, both from a vault kept in the player's
 * state. A mix request names a formula and one card or hero for each of its slots; the helpers
 * find the formula and test each chosen instance against its slot. Checks come first, then the
 * charges, then the removal of materials, then the answer and last the grant of the result. The
 * outcome is read from the vault and not rolled, which lets a caller fix it beforehand.
 */
#include "sandbox/server/answers/CardMix.h"

#include "sandbox/server/SandboxPlayers.h"
#include "sandbox/server/Session.h"
#include "sandbox/server/answers/Answers.h"
#include "sandbox/server/answers/Pieces.h"

#include <algorithm>
#include <set>

// The card-mix event of one player: the catalogue, sent in full when the client's versions are not the server's,
// and the mixes, which check the materials against the formula, charge its price and the cash for the ticket and the
// protections, and spend the materials as the chosen outcome says.

namespace qf {
namespace {

using enum ERewardItemType;
using MixResult = MsgMixR::Result;

// The match mode decides how a requirement's value is read: as a type under this one, as a number
// of stars under the next.
constexpr int32_t kSameType = 2;
constexpr int32_t kSameStar = 3;
constexpr int32_t kIdsAType = 100;
// A result's definition id is its type times 100 plus one of these levels: card type 22 becomes
// 2200, hero type 6 becomes 601.
constexpr int32_t kCardLevel = 0;
constexpr int32_t kHeroLevel = 1;

// The server's own refusals.
constexpr auto kNoSuchFormula = static_cast<MixResult>(5);
// Given for a wrong number of materials, for one that does not fit its slot and for one instance
// used in two slots.
constexpr auto kBadMaterials = static_cast<MixResult>(6);
constexpr auto kShortOfMoney = static_cast<MixResult>(7);

MIX::Material sameType(ERewardItemType kind, int32_t type) {
    return {.matchMode = kSameType, .itemKind = static_cast<int32_t>(kind), .value = type};
}

MIX::Material sameStar(ERewardItemType kind, int32_t star) {
    return {.matchMode = kSameStar, .itemKind = static_cast<int32_t>(kind), .value = star};
}

// Card types: 2 Grey Wolf, 3 Orc Raider, 22 Phoenix. Hero types: 3 Thane Borrik, 4 Sister Maren, 6 Warlord Grask.
MIX::ActFormula phoenix(int64_t now) {
    // The order of the materials is the order of the slots, and a request must list its choices in
    // the same order. The windows are set relative to the given time, so the formula is already
    // open and in its double window at that moment.
    return {.formula = {.resultKind = static_cast<int32_t>(Card),
                        .resultTypeId = 22,
                        .formulaId = CardMixVault::kPhoenixFormula,
                        .moneyType = static_cast<int32_t>(EShopMoney::Gold),
                        .price = 20'000,
                        .materials = {sameType(Card, 2), sameType(Card, 2), sameType(Card, 3), sameStar(Card, 2),
                                      sameType(Hero, 3)}},
            .doubleStartTime = now - CardMixVault::kHour,
            .doubleEndTime = now + 3 * CardMixVault::kHour,
            .startTime = now - CardMixVault::kDay,
            .endTime = now + 2 * CardMixVault::kDay};
}

// Copies the first formula, so price, materials and end time stay the same. It is therefore open
// from one day to two days after the given time, and it has no double window.
MIX::ActFormula later(int64_t now) {
    MIX::ActFormula formula = phoenix(now);
    formula.formula.formulaId = CardMixVault::kLaterFormula;
    formula.formula.resultTypeId = 21;
    formula.startTime = now + CardMixVault::kDay;
    formula.doubleStartTime = formula.doubleEndTime = 0;
    return formula;
}

MIX::ActFormula grask(int64_t now) {
    return {.formula = {.resultKind = static_cast<int32_t>(Hero),
                        .resultTypeId = 6,
                        .formulaId = CardMixVault::kGraskFormula,
                        .moneyType = static_cast<int32_t>(EShopMoney::Cash),
                        .price = 100,
                        .materials = {sameType(Hero, 4), sameType(Hero, 3), sameStar(Card, 3), sameStar(Card, 3),
                                      sameStar(Card, 3)}},
            .startTime = now - CardMixVault::kHour,
            .endTime = now + 5 * CardMixVault::kHour};
}

// Null for an unknown id. The pointer leads into the vault's vector, so the formulas must not
// change while it is in use.
const MIX::ActFormula* findFormula(const CardMixVault& vault, int32_t formulaId) {
    const auto found = std::ranges::find(vault.formulas, formulaId,
                                         [](const MIX::ActFormula& formula) { return formula.formula.formulaId; });
    return found != vault.formulas.end() ? &*found : nullptr;
}

/// The definition of the chosen instance when it fits the requirement, else 0.
int32_t fittingDefinition(SandboxPlayer& player, const MIX::Material& required, const MIX::Material& chosen) {
    // In a requirement the value is a type or a star count, while in a choice it is the id of a
    // card or hero that the player holds. Only the kind can be compared directly.
    if (chosen.itemKind != required.itemKind)
        return 0;
    int32_t defId = 0;
    PieceStockKind stock = PieceStockKind::Card;
    if (required.itemKind == static_cast<int32_t>(Card)) {
        const SC_CARDINFO* card = player.findCard(chosen.value);
        defId = card ? card->cardDefId : 0;
    } else if (required.itemKind == static_cast<int32_t>(Hero)) {
        const SandboxPlayer::Hero* hero = player.findHero(chosen.value);
        defId = hero ? hero->record.heroDefId : 0;
        stock = PieceStockKind::Hero;
    }
    if (defId == 0)
        return 0;
    // Card definition 212 belongs to type 2, since 212 / 100 is 2, and fits a slot that asks for
    // that type at whatever level.
    if (required.matchMode == kSameType)
        return defId / kIdsAType == required.value ? defId : 0;
    if (required.matchMode == kSameStar)
        return sampleStar(stock, defId) == required.value ? defId : 0;
    return 0;
}

// Every refusal returns before the first charge, so a refused mix leaves balances, cards and
// heroes as they were. Keep new checks above the charges.
void mix(Sandbox& sandbox, Session& session, const MsgMix& request) {
    SandboxPlayer& player = playerOf(sandbox);
    CardMixVault& vault = player.state<CardMixVault>();
    MsgMixR answer;
    const MIX::ActFormula* formula = findFormula(vault, request.formulaId);
    // A formula that has not opened yet is not on offer.
    if (!formula || TimeUtil::getNowTimeStamp() <= formula->startTime) {
        answer.result = kNoSuchFormula;
        return session.send(answer);
    }
    // The last second still counts: a mix at exactly the end time is accepted, while one at
    // exactly the start time is refused above.
    if (TimeUtil::getNowTimeStamp() > formula->endTime) {
        answer.result = MixResult::TimedOut;
        return session.send(answer);
    }
    const std::set<uint8_t> kept(request.protectedSlots.begin(), request.protectedSlots.end());
    // The kind is part of the key because a card and a hero may have the same id number.
    std::set<std::pair<int32_t, int32_t>> used;
    int64_t cash = 0;
    // The loop indexes the formula's materials by the request's slots, so it must not run when the
    // two sizes differ.
    const bool complete = request.materials.size() == formula->formula.materials.size();
    for (size_t slot = 0; complete && slot < request.materials.size(); ++slot) {
        const MIX::Material& chosen = request.materials[slot];
        const int32_t defId = fittingDefinition(player, formula->formula.materials[slot], chosen);
        // The second part refuses an instance already placed in an earlier slot. Without it one
        // Grey Wolf could fill both wolf slots of the Phoenix.
        if (defId == 0 || !used.emplace(chosen.itemKind, chosen.value).second) {
            answer.result = kBadMaterials;
            return session.send(answer);
        }
        if (kept.contains(static_cast<uint8_t>(slot))) {
            const auto stock =
                chosen.itemKind == static_cast<int32_t>(Hero) ? PieceStockKind::Hero : PieceStockKind::Card;
            // Costs are listed from one star, so three stars read index 2 and cost 20. The range
            // check keeps the index inside the list; a negative star turns into a huge number and
            // fails it too.
            const size_t star = static_cast<size_t>(sampleStar(stock, defId));
            cash += star >= 1 && star <= vault.protectCosts.size() ? vault.protectCosts[star - 1] : 0;
        }
    }
    if (!complete) {
        answer.result = kBadMaterials;
        return session.send(answer);
    }
    // An id that matches no ticket adds nothing to the cash.
    const auto ticket = std::ranges::find(vault.tickets, request.luckyId, &MIX::LuckyTicket::luckyId);
    cash += ticket != vault.tickets.end() ? ticket->cost : 0;
    const money_type price =
        formula->formula.moneyType == static_cast<int32_t>(EShopMoney::Cash) ? money_type::Cash : money_type::Gold;
    // A cash price and the extras come out of one balance, so they are checked as a sum. Grask at
    // 100 with ticket 9 at 50 and one three-star protection at 20 needs 170.
    const int64_t cashNeeded = cash + (price == money_type::Cash ? formula->formula.price : 0);
    if (player.balances[money_type::Cash] < cashNeeded ||
        (price == money_type::Gold && player.balances[money_type::Gold] < formula->formula.price)) {
        answer.result = kShortOfMoney;
        return session.send(answer);
    }
    player.charge(session, price, formula->formula.price);
    if (cash > 0)
        player.charge(session, money_type::Cash, cash);

    const bool succeeds = vault.nextSucceeds;
    for (size_t slot = 0; slot < request.materials.size(); ++slot) {
        // Protection matters only on failure. A success spends every material, the protected ones
        // included.
        if (!succeeds && kept.contains(static_cast<uint8_t>(slot)))
            continue;
        const MIX::Material& chosen = request.materials[slot];
        if (chosen.itemKind == static_cast<int32_t>(Hero))
            player.removeHero(session, chosen.value);
        else
            player.removeCard(session, chosen.value);
    }
    const int32_t kind = formula->formula.resultKind;
    const int32_t resultLevel = kind == static_cast<int32_t>(Hero) ? kHeroLevel : kCardLevel;
    answer.result = succeeds ? MixResult::Succeeded : MixResult::Failed;
    answer.resultKind = kind;
    // Filled in on failure as well, so the answer names the result that the mix was for.
    answer.resultId = formula->formula.resultTypeId * kIdsAType + resultLevel;
    // Sent before the grant, so the client learns the outcome ahead of the new card or hero.
    session.send(answer);
    if (succeeds)
        playersOf(sandbox).grant(session, {static_cast<ERewardItemType>(kind), answer.resultId, 1});
}

} // namespace

// The vault passes its own creation time, which fixes the windows for as long as the vault lives.
std::vector<MIX::ActFormula> CardMixVault::makeFormulas(int64_t now) {
    return {phoenix(now), later(now), grask(now)};
}

void answerCardMix(Sandbox& sandbox) {
    MessageServer& server = sandbox.messages();
    server.on([&sandbox](Session& session, const MsgMixInfo& request) {
        const CardMixVault& vault = playerOf(sandbox).state<CardMixVault>();
        MsgMixInfoR answer;
        answer.result = PlainResult::Ok;
        answer.formulaVersion = vault.formulaVersion;
        answer.ticketVersion = vault.ticketVersion;
        // Only equality counts: a client with a higher number than the server's also gets the full
        // list.
        if (request.formulaVersion != vault.formulaVersion)
            answer.formulas = vault.formulas;
        // Tickets and protection costs share one version, so a change to either must change it.
        if (request.ticketVersion != vault.ticketVersion) {
            answer.tickets = vault.tickets;
            answer.protectCosts = vault.protectCosts;
        }
        session.send(answer);
    });
    server.on([&sandbox](Session& session, const MsgMix& request) { mix(sandbox, session, request); });
}

} // namespace qf
