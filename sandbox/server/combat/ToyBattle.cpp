/*
 * Plays a battle between two sides by fixed rules and writes what happens as a script. A round
 * belongs to one side and has two halves: beginRound cools and draws, finishRound plays cards,
 * unleashes the hero's skill, strikes and judges. run strings rounds together and stops between
 * the halves when a choice is awaited; resume or moveSecond then supplies the second half. open
 * has to come first, because turn() is -1 until a round has begun. Heroes go by their side's
 * index, 0 or 1, and cards by ids from 100 or 200, so affect finds either by one number.
 */
#include "sandbox/server/combat/ToyBattle.h"

#include <algorithm>

namespace qf {
namespace {

using enum ScriptWriter::Op;

constexpr int kFirstCardId = 100;
constexpr int kNoTarget = -1;
constexpr size_t kOpeningDraw = 3;
constexpr size_t kHandSize = 8;
constexpr size_t kFieldSize = 15;
constexpr int kLastRound = 60;
constexpr int kFullRage = 100;
constexpr int kRagePerLoss = 34;
constexpr int kHeroSkillDamage = 250;
/// How much harder the side that is meant to win hits.
constexpr int kDestinyFactor = 4;
// In the sample tables a skill's action is its type, and its id that in hundreds.
constexpr int kIdsPerType = 100;
constexpr int kFireball = 1;
constexpr int kMend = 4;

bool isReady(const Figures::Card& card) {
    return card.cd == 0;
}

} // namespace

ToyBattle::ToyBattle(const Figures& figures, const Terms& terms)
    : m_destinedWinner(terms.winner), m_isTurnByTurn(terms.isTurnByTurn) {
    std::vector<Json::Value> players;
    for (size_t index = 0; index < m_sides.size(); ++index) {
        const LineUp& lineUp = terms.sides[index];
        const Figures::Hero hero = figures.findHero(lineUp.heroDefId);
        Side& side =
            m_sides[index] = {.hp = lineUp.heroHp.value_or(figures.wholeHpOf(lineUp)), .skillId = hero.skillId};

        // Cards take the first ids and artifacts the ones after: with three cards the second side
        // has 200 to 202, and its artifacts start at 203. remainsOf counts on this to find a card
        // by its place in the line-up.
        int id = kFirstCardId * static_cast<int>(index + 1);
        m_numCards[index] = lineUp.cardDefIds.size();
        for (const int defId : lineUp.cardDefIds) {
            Card& card = side.bag.emplace_back(figures.makeCard(id++, defId));
            if (const size_t place = side.bag.size() - 1; place < lineUp.cardHps.size())
                card.hp = lineUp.cardHps[place];
        }
        // Early enough to be drawn.
        for (const int defId : lineUp.artifactDefIds)
            side.bag.insert(side.bag.begin() + std::min(kOpeningDraw, side.bag.size()),
                            figures.makeCard(id++, defId, true));
        players.push_back(figures.describe(lineUp, side.bag));
    }
    m_script.add(Begin, {{"type", terms.type},
                         {"params", ScriptWriter::list(terms.params)},
                         {"skip", 1},
                         {"players", ScriptWriter::list(players)}});
}

Remains ToyBattle::remainsOf(int side) const {
    const Side& remaining = m_sides[static_cast<size_t>(side)];
    Remains remains{.heroHp = std::max(remaining.hp, 0)};
    const int firstId = kFirstCardId * (side + 1);
    // The fallen are kept in no pile, so a card that none of the three holds is left at 0.
    // Artifacts lie past m_numCards and are not reported.
    for (size_t place = 0; place < m_numCards[static_cast<size_t>(side)]; ++place) {
        const int id = firstId + static_cast<int>(place);
        int32_t hp = 0;
        for (const std::vector<Card>* cards : {&remaining.bag, &remaining.hand, &remaining.field}) {
            if (const auto found = std::ranges::find(*cards, id, &Card::id); found != cards->end())
                hp = std::max(found->hp, 0);
        }
        remains.cardHps.push_back(hp);
    }
    return remains;
}

std::string ToyBattle::open(bool isAuto) {
    return run(isAuto);
}

std::string ToyBattle::resume(const std::vector<KEY_VAL>& choices, bool isAuto) {
    // The first side's choices, out of its turn, play nothing.
    if (awaitsSecond() || isOver())
        return m_script.take();
    finishRound(choices, isAuto);
    return run(isAuto);
}

std::string ToyBattle::moveSecond() {
    if (!awaitsSecond())
        return m_script.take();
    finishRound({}, true);
    return run(false);
}

std::string ToyBattle::concede(int side) {
    // A battle already decided keeps its winner and gets no second End step.
    if (!isOver()) {
        m_winner = 1 - side;
        m_script.addEnd(hasFirstWon());
    }
    return m_script.take();
}

std::string ToyBattle::run(bool isAuto) {
    // judge names a winner by round 60 at the latest, which bounds this loop.
    while (!isOver()) {
        beginRound();
        const bool mayPlay = std::ranges::any_of(mover().hand, isReady);
        // In a battle of turns the second side is waited for in each of its rounds, and the first
        // when it holds a ready card, whatever isAuto says. In other battles the wait is for a
        // first side that is not automatic and has a ready card. Any other round plays itself.
        if (m_isTurnByTurn ? turn() == 1 || mayPlay : turn() == 0 && !isAuto && mayPlay)
            break;
        finishRound({}, true);
    }
    return m_script.take();
}

void ToyBattle::beginRound() {
    ++m_round;
    m_script.add(Round, {{"side", turn()}, {"round", m_round}});
    m_script.addValue(CoolDown);
    // The hands of both sides cool in every round, before the draw, so a new card keeps its full
    // wait for now. Drawn with cd 2, it has 1 in the rival's round and is ready in its owner's
    // next.
    for (Side& side : m_sides) {
        for (Card& card : side.hand)
            card.cd = std::max(card.cd - 1, 0);
    }

    Side& side = mover();
    // Rounds 1 and 2 are the sides' opening ones and draw three cards; later rounds draw one. A
    // full hand of eight leaves the rest in the bag.
    const size_t count = m_round <= std::ssize(m_sides) ? kOpeningDraw : 1;
    std::vector<int> drawn;
    while (drawn.size() < count && !side.bag.empty() && side.hand.size() < kHandSize) {
        drawn.push_back(side.hand.emplace_back(side.bag.front()).id);
        side.bag.erase(side.bag.begin());
    }
    if (!drawn.empty())
        m_script.addCards(Draw, drawn);
}

void ToyBattle::finishRound(const std::vector<KEY_VAL>& choices, bool playsAll) {
    const size_t handSize = mover().hand.size();
    for (const KEY_VAL& choice : choices)
        play(choice.key, choice.value);
    // A copy, because play erases from the hand that the loop would otherwise be walking.
    const std::vector<Card> candidates = playsAll ? mover().hand : std::vector<Card>();
    for (const Card& card : candidates)
        play(card.id, pickTarget(card));
    if (mover().hand.size() != handSize)
        m_script.addSide(LeftPadding, turn());

    // Cards laid down above strike in this same round. The skill goes first, so the blows meet
    // only what it leaves standing.
    unleash();
    strike();
    judge();
}

void ToyBattle::play(int cardId, int targetId) {
    Side& side = mover();
    const auto found = std::ranges::find(side.hand, cardId, &Card::id);
    // An unknown id, a card still cooling or a full field is passed over without a step. Artifacts
    // need no room on the field.
    if (found == side.hand.end() || !isReady(*found) || (!found->isArtifact && side.field.size() >= kFieldSize))
        return;
    // Copied before the erase, which invalidates found.
    const Card card = *found;
    side.hand.erase(found);

    if (!card.isArtifact) {
        side.field.push_back(card);
        return m_script.addCard(Play, card.id);
    }
    const bool heals = card.aim == Figures::Aim::OwnCard || card.aim == Figures::Aim::OwnHero;
    // A null hit means that no hero or fielded card has the target's id, as with kNoTarget. No
    // cast is written then, yet the artifact is still spent below.
    if (const Json::Value hit = affect(targetId, heals ? card.atk : -card.atk); !hit.isNull())
        m_script.addCast(card.id, heals ? kMend : kFireball, {hit});
    m_script.addCard(RemoveFromHand, card.id);
    buryTheFallen();
}

int ToyBattle::pickTarget(const Card& artifact) {
    const auto firstOf = [](const Side& side) { return side.field.empty() ? kNoTarget : side.field.front().id; };
    switch (artifact.aim) {
    case Figures::Aim::OwnCard: return firstOf(mover());
    case Figures::Aim::EnemyCard: return firstOf(other());
    case Figures::Aim::OwnHero: return turn();
    default: return 1 - turn();
    }
}

// While the rival has no card on the field the skill is held back, and the rage stays full for a
// later round.
void ToyBattle::unleash() {
    if (mover().rage < kFullRage || other().field.empty())
        return;
    std::vector<Json::Value> hits;
    for (const Card& card : other().field)
        hits.push_back(affect(card.id, -kHeroSkillDamage));
    m_script.addCast(turn(), mover().skillId / kIdsPerType, hits, {{"kind", ScriptWriter::FinalSkill}});
    mover().rage = 0;
    m_script.add(Rage, {{"side", turn()}, {"rage", 0}});
    buryTheFallen();
}

void ToyBattle::strike() {
    const int force = m_destinedWinner == turn() ? kDestinyFactor : 1;
    // Both fields are read afresh on each pass, as buryTheFallen shrinks the rival's. If the rival
    // has A, B and C and the first blow fells A, the second card, at place 1, meets C. Against A
    // and B alone it would hit the hero.
    for (size_t place = 0; place < mover().field.size() && other().hp > 0; ++place) {
        const Card& card = mover().field[place];
        const int targetId = place < other().field.size() ? other().field[place].id : 1 - turn();
        m_script.addCast(card.id, ScriptWriter::kPlainAttack, {affect(targetId, -card.atk * force)});
        // A card that falls leaves before the next blow, which then meets the card that moves up into its place.
        buryTheFallen();
    }
}

Json::Value ToyBattle::affect(int targetId, int amount) {
    for (int index = 0; Side & side : m_sides) {
        if (targetId == index++) {
            // Damage never takes the destined winner's hero below 1: with 30 left, a change of
            // -100 becomes max(-100, -29) and leaves 1.
            if (targetId == m_destinedWinner)
                amount = std::max(amount, 1 - side.hp);
            side.hp += amount;
            return ScriptWriter::hit(targetId, amount);
        }
        if (const auto card = std::ranges::find(side.field, targetId, &Card::id); card != side.field.end()) {
            // A card stops at 0 and stays on the field until buryTheFallen runs, while the script
            // gets the full amount.
            card->hp = std::max(card->hp + amount, 0);
            return ScriptWriter::hit(targetId, amount);
        }
    }
    return {};
}

void ToyBattle::buryTheFallen() {
    const auto hasFallen = [](const Card& card) { return card.hp <= 0; };
    Side& side = other();
    std::vector<int> fallen;
    for (const Card& card : side.field) {
        if (hasFallen(card))
            fallen.push_back(card.id);
    }
    if (fallen.empty())
        return;

    std::erase_if(side.field, hasFallen);
    if (fallen.size() == 1)
        m_script.addCard(Die, fallen.front());
    else
        m_script.addCards(DieTogether, fallen);
    m_script.addSide(LeftPadding, 1 - turn());
    // The side that lost the cards gains the rage, 34 for each: two losses give 68, and a third
    // reaches the cap of 100.
    side.rage = std::min(side.rage + kRagePerLoss * static_cast<int>(fallen.size()), kFullRage);
    m_script.add(Rage, {{"side", 1 - turn()}, {"rage", side.rage}});
}

void ToyBattle::finishOff() {
    // With no card to deal the blow no cast is written, but judge still names the mover as winner.
    if (mover().field.empty())
        return;
    const int hero = 1 - turn();
    m_script.addCast(mover().field.front().id, ScriptWriter::kPlainAttack, {affect(hero, -other().hp)});
}

void ToyBattle::judge() {
    const Side& side = other();
    const bool isSpent = side.bag.empty() && side.hand.empty() && side.field.empty();
    // A spent side that is destined to win does not count as beaten and goes on. Artifacts still
    // in the bag or hand also keep a side from being spent.
    const bool isBeaten = isSpent && m_destinedWinner.value_or(turn()) == turn();
    if (isBeaten && side.hp > 0)
        finishOff();
    // A fallen hero or a beaten side decides for the mover. Failing both, round 60 gives the
    // battle to the destined winner, or to the second side if there is none.
    if (side.hp <= 0 || isBeaten)
        m_winner = turn();
    else if (m_round >= kLastRound)
        m_winner = m_destinedWinner.value_or(1);
    if (isOver())
        m_script.addEnd(hasFirstWon());
}

} // namespace qf
