/*
 * Runs the crusade: a chain of adversaries fought with heroes and cards that carry their wounds
 * from one battle to the next, with boxes, resets, a store and paid revival around it. The
 * handlers share the player's `CrusadeState`, which `furnish` fills on the first entry. In its map
 * of wounds a missing entry means a whole copy, a rule that the readers, the revival and the reset
 * depend on. `fight` builds the player's side from those wounds, and when the battle ends its
 * callbacks first write the new wounds and then move the chain on after a win.
 */
#include "protocol/messages/Crusade.h"

#include "base/StringBuilder.h"
#include "base/TimeUtil.h"
#include "game/combat/model/CombatTypes.h"
#include "sandbox/server/Rivals.h"
#include "sandbox/server/SandboxPlayers.h"
#include "sandbox/server/answers/Answers.h"
#include "sandbox/server/answers/CardCollection.h"
#include "sandbox/server/answers/Combat.h"
#include "sandbox/server/answers/Crusade.h"
#include "sandbox/server/answers/Login.h"
#include "sandbox/server/answers/Power.h"
#include "sandbox/server/answers/SandboxGems.h"
#include "sandbox/server/combat/Figures.h"

#include <algorithm>
#include <map>
#include <optional>

namespace qf {
namespace {

// A chain of fifteen adversaries, each with a treasure box once beaten.
constexpr int32_t kLastNode = 15;
constexpr int32_t kIdsAType = 100; ///< A definition is a type at a level: type * 100 + level.
/// Each adversary is another rival of the roster, with the hero and deck that they field everywhere.
/// From the third adversary on, an artifact of its own, and an empty place beside it.
constexpr int32_t kArtifactsFromNode = 3;
// With six types the definitions run from type 201 to type 206.
constexpr int32_t kFirstArtifactType = 201;
constexpr int32_t kArtifactTypes = 6;
constexpr int32_t kArtifactLevel = 1;
/// A box brings crusade score, and the last one a card besides.
constexpr int32_t kBoxScore = 100;
constexpr int32_t kLastBoxCard = 401;
/// The store's wares, for crusade score; the first is at a discount, the fourth sold out.
constexpr int32_t kStoreRefreshSeconds = 3 * 3'600;
constexpr int32_t kDiscountPercent = 80;
constexpr int32_t kFullPricePercent = 100;
// An index from zero into `kStoreSlots` and `CrusadeState::sold`.
constexpr int32_t kSoldOutSlot = 3;
// Prices are the full ones. The discount and the sold flag are applied when the store is sent or
// bought from, so this table stays constant.
constexpr SecretShopSlot kStoreSlots[CrusadeState::kStoreSlots] = {
    {.rewardKind = static_cast<int32_t>(ERewardItemType::Card),
     .itemId = 401,
     .count = 1,
     .moneyType = 5,
     .price = 300},
    {.rewardKind = static_cast<int32_t>(ERewardItemType::Gold),
     .itemId = 0,
     .count = 5'000,
     .moneyType = 5,
     .price = 50},
    {.rewardKind = static_cast<int32_t>(ERewardItemType::Cash), .itemId = 0, .count = 20, .moneyType = 5, .price = 120},
    {.rewardKind = static_cast<int32_t>(ERewardItemType::Card),
     .itemId = 501,
     .count = 1,
     .moneyType = 5,
     .price = 400},
    {.rewardKind = static_cast<int32_t>(ERewardItemType::Scroll), .itemId = 0, .count = 2, .moneyType = 5, .price = 80},
    {.rewardKind = static_cast<int32_t>(ERewardItemType::Energy),
     .itemId = 0,
     .count = 10,
     .moneyType = 5,
     .price = 60},
};
// As the global configuration says: a window to revive in, and a price a minute of what is left of it.
constexpr int64_t kCardReliveWindow = 1'800;
// Both windows are in seconds and match `crusadeCardReborn` and `crusadeHeroReborn` in
// `globalConfig`, as the two prices below match its relive prices.
constexpr int64_t kHeroReliveWindow = 3'600;
constexpr float kCardRelivePrice = 0.5f;
constexpr float kHeroRelivePrice = 1;
constexpr int64_t kSecondsAMinute = 60;
constexpr int64_t kPriceGrain = 1'000;
/// A new account's crusade has a card fallen a while ago and another hurt.
constexpr int64_t kFallenAgo = 600;
constexpr int32_t kHurtHp = 1;

CrusadeState& stateOf(SandboxPlayer& player) {
    return player.state<CrusadeState>();
}

/// On the player's first visit, so that the fallen card fell a while before the clock that the client sees.
void furnish(SandboxPlayer& player) {
    // The flag lives in the player's state, so a later entry does not bring back the first wounds
    // or undo what was bought.
    CrusadeState& state = stateOf(player);
    if (state.isFurnished)
        return;
    state.isFurnished = true;
    state.sold[kSoldOutSlot] = true;
    const int64_t now = TimeUtil::getNowTimeStamp();
    state.refreshTime = now + kStoreRefreshSeconds;
    // The size checks leave at least one card unhurt: two cards give one fallen, three or more
    // give one fallen and one hurt. 600 seconds have passed of the card's 1800, so it can still be
    // revived. `try_emplace` leaves a wound that is already there as it was.
    if (player.cards.size() > 1)
        state.wounds.try_emplace({true, player.cards.back().cardId}, CrusadeWound{.deathTime = now - kFallenAgo});
    if (player.cards.size() > 2)
        state.wounds.try_emplace({true, player.cards[player.cards.size() - 2].cardId}, CrusadeWound{.hp = kHurtHp});
}

// Full hit points are not stored but worked out from the definition when the card has no wound. A
// fallen card does have an entry, with zero, so it must not be taken for a missing one.
int32_t cardHp(Sandbox& sandbox, const SC_CARDINFO& card, const CrusadeState& state) {
    const auto wound = state.wounds.find({true, card.cardId});
    return wound != state.wounds.end() ? wound->second.hp : figuresOf(sandbox).makeCard(card.cardId, card.cardDefId).hp;
}

// The `false` in the key marks a hero, which keeps a hero and a card with the same id apart in the
// one map.
int32_t heroHp(Sandbox& sandbox, SandboxPlayer& player, const SandboxPlayer::Hero& hero, const CrusadeState& state) {
    const auto wound = state.wounds.find({false, hero.record.heroId});
    return wound != state.wounds.end() ? wound->second.hp : fullHpOf(sandbox, player, hero);
}

// Zero stands both for a copy without a wound and for one that is hurt but standing, as `wound`
// stores no time of death for the latter.
int32_t deathOf(const CrusadeState& state, CrusadeCopyKey key) {
    const auto wound = state.wounds.find(key);
    return wound == state.wounds.end() ? 0 : static_cast<int32_t>(wound->second.deathTime);
}

void sendState(Sandbox& sandbox, Session& session, SandboxPlayer& player) {
    const CrusadeState& state = stateOf(player);
    MsgGetCursadeStateResult message;
    // After the last adversary is beaten this is 16, one past `lastNode`.
    message.currentNode = state.currentNode;
    message.openedBoxes = state.openedBoxes;
    message.firstNode = CrusadeState::kFirstNode;
    message.lastNode = kLastNode;
    message.maxPower = bestDeckPower(sandbox, player);
    // Reversed sense: 0 lets the player reset, 1 forbids it.
    message.resetBlock = state.resetsLeft > 0 ? 0 : 1;
    session.send(message);
}

void sendCardList(Sandbox& sandbox, Session& session, SandboxPlayer& player) {
    const CrusadeState& state = stateOf(player);
    // The message holds parallel lists: a death time belongs to the hero or card at the same
    // index, and so do a card's skills. Whatever adds or skips an entry in one list must do so in
    // the others.
    MsgGetCursadeCardGoupResult list;
    for (const SandboxPlayer::Hero& hero : player.heroes) {
        const SC_HEROINFO& record = hero.record;
        list.heroes.push_back({.heroInstanceId = record.heroId,
                               // The type at this level names the definition; the hero stands at its owner's.
                               .heroTypeId = SandboxPlayer::heroType(hero),
                               .level = record.heroDefId % kIdsAType,
                               .hp = heroHp(sandbox, player, hero, state),
                               .skillId = record.skillIds[0],
                               .innateSkillIds = {record.talentIds.begin(), record.talentIds.end()},
                               .gemIds = player.state<SandboxGems>().defIdsOn({.isCard = false, .id = record.heroId}),
                               .awakening = hero.awakenLevel});
        list.heroDeathTimes.push_back(deathOf(state, {false, record.heroId}));
    }
    for (const SC_CARDINFO& card : player.cards) {
        list.cards.push_back({.cardInstanceId = card.cardId,
                              .hp = cardHp(sandbox, card, state),
                              .cardDefId = card.cardDefId,
                              .evolvedSkillId = card.evolveSkillId,
                              .gemIds = player.state<SandboxGems>().defIdsOn({.isCard = true, .id = card.cardId})});
        list.cardDeathTimes.push_back(deathOf(state, {true, card.cardId}));
        list.cardSkills.push_back({{card.skills[0].id, card.skills[1].id, card.skills[2].id}});
    }
    // Deck 1 is the one offered. Without it the deck's fields keep their defaults, and a deck
    // without a hero sends 0.
    if (const auto deck = player.decks.find(1); deck != player.decks.end()) {
        list.deckHeroId = deck->second.heroIds.empty() ? 0 : deck->second.heroIds.front();
        list.deckCardIds = deck->second.cardIds;
    }
    session.send(list);
}

// Gives the same adversary for the same node, so the one that the client asks to see is the one
// that `fight` sends into battle.
MsgGetCursadeEnemyResult adversaryOf(Sandbox& sandbox, const CrusadeState& state) {
    // The clamp matters once the chain is finished: `currentNode` is then 16, and without it the
    // index into the roster below would be -1, turned into a huge unsigned number. With it, the
    // last adversary goes on being shown.
    const int32_t place = std::clamp(state.currentNode, CrusadeState::kFirstNode, kLastNode) - CrusadeState::kFirstNode;
    const Figures& figures = figuresOf(sandbox);
    MsgGetCursadeEnemyResult adversary;
    // Other players' teams, the strongest at the last node.
    const Rival& rival = rivalAt(static_cast<size_t>(kLastNode - CrusadeState::kFirstNode - place));
    adversary.name = std::string(rival.name);
    adversary.hero = {.heroInstanceId = 1,
                      .heroTypeId = rival.face,
                      .level = rival.level,
                      .hp = figures.findHero(rival.heroDefId()).getHp(rival.level)};
    // The deck that they field wherever they are met.
    int32_t id = 0;
    // The ids are counted from 1 for this message alone. An empty set of skills goes in beside
    // each card to keep the two lists in step.
    for (const int32_t defId : rival.deck()) {
        ++id;
        adversary.cards.push_back({.cardInstanceId = id, .hp = figures.makeCard(id, defId).hp, .cardDefId = defId});
        adversary.cardSkills.push_back({});
    }
    // The 0 is the empty place. The other entry goes round the six types: at place 7, 7 % 6 is 1,
    // so type 202 at level 1 gives 20201.
    if (state.currentNode >= kArtifactsFromNode)
        adversary.artifactDefIds = {0, (kFirstArtifactType + place % kArtifactTypes) * kIdsAType + kArtifactLevel};
    return adversary;
}

// Works from the message itself, so the battle has the deck and artifacts that the client was
// shown. Hit points are not copied over. The hero's definition is put together from type and
// level: type 203 at level 15 gives 20315.
LineUp lineUpOf(const MsgGetCursadeEnemyResult& adversary) {
    LineUp lineUp{.name = adversary.name,
                  .level = adversary.hero.level,
                  .heroDefId = adversary.hero.heroTypeId * kIdsAType + adversary.hero.level};
    for (const CursadeCard& card : adversary.cards)
        lineUp.cardDefIds.push_back(card.cardDefId);
    for (const int32_t artifact : adversary.artifactDefIds) {
        // Drops the 0 of an empty place, which names no definition.
        if (artifact > 0)
            lineUp.artifactDefIds.push_back(artifact);
    }
    return lineUp;
}

void openBox(Sandbox& sandbox, Session& session, SandboxPlayer& player, int32_t node) {
    CrusadeState& state = stateOf(player);
    // `openedBoxes` has a bit for each node, node 3 being the value 8. A shift by 32 or more is
    // undefined for a 32-bit number, so this bound has to be tested before the shift.
    constexpr int32_t kLastBoxNode = 31;
    // A box is on offer once its adversary is beaten, that is, while its node lies behind
    // `currentNode`, and until its bit is set.
    const bool isOffered = node >= CrusadeState::kFirstNode && node < state.currentNode && node <= kLastBoxNode &&
                           (state.openedBoxes & (1u << static_cast<unsigned>(node))) == 0;
    MsgOpenCursadeBoxResult answer;
    answer.result = isOffered ? PlainResult::Ok : PlainResult::Failed;
    session.send(answer);
    if (!isOffered)
        return;
    // The bit is set before the rewards are granted, so a second request for the same box is
    // refused.
    state.openedBoxes |= 1u << static_cast<unsigned>(node);
    std::vector<RewardItem> rewards{{ERewardItemType::CrusadeScore, 0, kBoxScore}};
    if (node == kLastNode)
        rewards.push_back({ERewardItemType::Card, kLastBoxCard, 1});
    playersOf(sandbox).grantShown(session, rewards);
}

void reset(Session& session, SandboxPlayer& player) {
    CrusadeState& state = stateOf(player);
    MsgResetCursadeResult answer;
    // A refusal leaves the chain, the boxes and the wounds as they are.
    if (state.resetsLeft <= 0) {
        answer.result = PlainResult::Failed;
        return session.send(answer);
    }
    --state.resetsLeft;
    state.currentNode = CrusadeState::kFirstNode;
    // Clearing the bits lets the boxes be earned again as the chain is beaten anew.
    state.openedBoxes = 0;
    // An empty map makes the whole collection stand at full hit points, the fallen included. The
    // store's sold goods are not touched by a reset.
    state.wounds.clear();
    session.send(answer);
}

void sendStore(Session& session, const CrusadeState& state) {
    MsgFairyLandShopInfo store;
    store.refreshTime = static_cast<int32_t>(state.refreshTime);
    for (size_t i = 0; i < std::size(kStoreSlots); ++i) {
        // A copy, since the flag is the player's own and the table is shared.
        SecretShopSlot slot = kStoreSlots[i];
        slot.slotFlag = state.sold[i];
        store.slots.push_back(slot);
        // The percentages run parallel to the slots, and the slot still carries its full price.
        // `buy` has to apply the same discount to the same slot, or the player pays another price
        // than the one shown.
        store.pricePercents.push_back(i == 0 ? kDiscountPercent : kFullPricePercent);
    }
    session.send(store);
}

void buy(Sandbox& sandbox, Session& session, SandboxPlayer& player, int32_t index) {
    CrusadeState& state = stateOf(player);
    MsgFairyLandShopBuyResult answer;
    answer.result = PlainResult::Failed;
    // The order matters: the index is checked before it reaches `sold`, and `sold` before the
    // charge below, so a bad index or a sold slot costs nothing.
    if (index >= 0 && static_cast<size_t>(index) < std::size(kStoreSlots) && !state.sold[index]) {
        const SecretShopSlot& slot = kStoreSlots[index];
        // Multiplied before it is divided, because 80 / 100 in whole numbers is 0. The first ware
        // costs 300 * 80 / 100 = 240.
        const int64_t price = index == 0 ? slot.price * kDiscountPercent / kFullPricePercent : slot.price;
        if (player.charge(session, money_type{slot.moneyType}, price)) {
            state.sold[index] = true;
            answer.result = PlainResult::Ok;
            playersOf(sandbox).grantShown(session, {{ERewardItemType{slot.rewardKind}, slot.itemId, slot.count}});
        }
    }
    session.send(answer);
    // Sent after a refusal too, so the client's view of the store returns to the real state.
    sendStore(session, state);
}

/// The client's own reckoning: the minutes left in the window, each at its price, rounded up from a thousandth.
int64_t relivePrice(bool isCard, int64_t deathTime) {
    // Expects a death still inside its window, which `checkRelive` makes sure of first; later than
    // that, the remaining time would be zero or negative.
    const int64_t window = isCard ? kCardReliveWindow : kHeroReliveWindow;
    const int64_t remaining = window - (TimeUtil::getNowTimeStamp() - deathTime);
    // A minute that has begun counts whole. A card that fell 600 seconds ago has 1200 left, so 20
    // minutes at 0.5 cost 10. After 660 seconds it has 19 minutes, or 9.5, which the last line
    // raises to 10.
    const int64_t minutes = (remaining + kSecondsAMinute - 1) / kSecondsAMinute;
    const float cost = static_cast<float>(minutes) * (isCard ? kCardRelivePrice : kHeroRelivePrice);
    const auto whole = static_cast<int64_t>(cost);
    // The cast above cuts the fraction off; this adds one if at least a thousandth was lost. 9.5
    // becomes 9500, whose remainder by 1000 is 500, so 9 becomes 10.
    return whole + (static_cast<int64_t>(cost * kPriceGrain) % kPriceGrain != 0 ? 1 : 0);
}

// The tests run from the cheapest fault to the payment, which comes last, so a request refused for
// another reason costs nothing.
MsgCursadeReliveResult::Result checkRelive(Session& session, SandboxPlayer& player,
                                           const MsgCursadeReliveReq& request) {
    using enum MsgCursadeReliveResult::Result;
    if (request.isCard ? !player.findCard(request.instanceId) : !player.findHero(request.instanceId))
        return request.isCard ? InvalidCard : InvalidHero;
    CrusadeState& state = stateOf(player);
    const auto wound = state.wounds.find({request.isCard, request.instanceId});
    // A copy that is merely hurt has hit points left and is refused here as well; revival is for
    // the fallen.
    if (wound == state.wounds.end() || wound->second.hp != 0 || wound->second.deathTime <= 0)
        return NotDead;
    const int64_t window = request.isCard ? kCardReliveWindow : kHeroReliveWindow;
    // The window's end is excluded. A card at 1799 seconds still has one minute to pay for, which
    // costs 1; at 1800 it is too late.
    if (TimeUtil::getNowTimeStamp() - wound->second.deathTime >= window)
        return NotOpen;
    if (!player.charge(session, money_type::Cash, relivePrice(request.isCard, wound->second.deathTime)))
        return NoMoney;
    // Without an entry the copy is whole again, so nothing else has to restore its hit points.
    state.wounds.erase(wound);
    return Ok;
}

void relive(Session& session, SandboxPlayer& player, const MsgCursadeReliveReq& request) {
    MsgCursadeReliveResult answer;
    answer.result = checkRelive(session, player, request);
    answer.isCard = request.isCard;
    answer.instanceId = request.instanceId;
    session.send(answer);
}

/// The player's copies that a fight takes: a hero and cards that are the player's and stand, and their artifacts.
struct CrusadeSide {
    // The line-up names cards by definition, which two cards can share. The ids and full hit
    // points are therefore kept beside it at the same indices, so that the battle's remains can be
    // written back to the right card.
    LineUp lineUp;
    int32_t heroId = 0;
    int32_t heroFullHp = 0;
    std::vector<int32_t> cardIds; ///< By the line-up's cards.
    std::vector<int32_t> cardFullHps;
};

// Gives nothing if the hero is missing or fallen, if no cards are sent, or if one of the cards
// fails. `fight` then refuses the request before a battle begins.
std::optional<CrusadeSide> sideOf(Sandbox& sandbox, SandboxPlayer& player, const MsgStartCursadeCombatReq& request) {
    const CrusadeState& state = stateOf(player);
    const SandboxPlayer::Hero* hero = player.findHero(request.heroInstanceId);
    if (!hero || heroHp(sandbox, player, *hero, state) <= 0 || request.cardInstanceIds.empty())
        return std::nullopt;
    CrusadeSide side{.lineUp = player.lineUp(hero),
                     .heroId = request.heroInstanceId,
                     .heroFullHp = fullHpOf(sandbox, player, *hero)};
    // The copies begin as the last fight left them.
    side.lineUp.heroHp = heroHp(sandbox, player, *hero, state);
    // One card that is not the player's or has fallen rejects the whole side; it is not quietly
    // left out. The four lists grow together, which `onRemains` counts on when it matches them by
    // place.
    for (const int32_t id : request.cardInstanceIds) {
        const SC_CARDINFO* card = player.findCard(id);
        if (!card || cardHp(sandbox, *card, state) <= 0)
            return std::nullopt;
        side.lineUp.cardDefIds.push_back(card->cardDefId);
        side.lineUp.cardHps.push_back(cardHp(sandbox, *card, state));
        side.cardIds.push_back(id);
        side.cardFullHps.push_back(figuresOf(sandbox).makeCard(id, card->cardDefId).hp);
    }
    // Unlike a card, an artifact that is not found is passed over, and the battle goes ahead
    // without it.
    for (const int64_t id : request.artifactInstanceIds) {
        if (const auto defId = findArtifactDefId(player, id))
            side.lineUp.artifactDefIds.push_back(*defId);
    }
    return side;
}

/// A copy that ends the fight hurt keeps its hit points; one that fell may be revived for a while.
void wound(CrusadeState& state, CrusadeCopyKey key, int32_t hp, int32_t fullHp) {
    // Erasing keeps the rule that a missing entry means whole. With 500 as the full figure, 500
    // removes the entry, 120 is stored with a death time of 0, and 0 is stored with the present
    // time, from which the revival window runs.
    if (hp >= fullHp)
        state.wounds.erase(key);
    else
        state.wounds[key] = {.hp = hp, .deathTime = hp > 0 ? 0 : TimeUtil::getNowTimeStamp()};
}

void fight(Sandbox& sandbox, Session& session, SandboxPlayer& player, const MsgStartCursadeCombatReq& request) {
    CrusadeState& state = stateOf(player);
    // Once the last adversary is beaten the node is past the chain, so further fights are refused
    // until a reset.
    const bool isInChain = state.currentNode >= CrusadeState::kFirstNode && state.currentNode <= kLastNode;
    const std::optional<CrusadeSide> side = isInChain ? sideOf(sandbox, player, request) : std::nullopt;
    MsgStartCursadeCombatResult answer;
    answer.result = side ? PlainResult::Ok : PlainResult::Failed;
    // The answer goes out before `startFight` sends the opening script, and a refused request ends
    // here.
    session.send(answer);
    if (!side)
        return;
    const MsgGetCursadeEnemyResult adversary = adversaryOf(sandbox, state);
    // The callbacks run when the battle ends, after this function may have returned. They
    // therefore take `side` by value and look the state up again, holding just the sandbox by
    // reference. Wounds are written whether the battle is won or lost; the node moves on a win
    // alone.
    startFight(sandbox, session,
               {.type = static_cast<int32_t>(CombatType::Crusade),
                .params = {state.currentNode},
                .enemy = lineUpOf(adversary),
                .own = side->lineUp,
                .onEnd =
                    [&sandbox](Session&, bool isWon) {
                        if (isWon)
                            ++stateOf(playersOf(sandbox).current()).currentNode;
                    },
                .onRemains =
                    [&sandbox, side = *side](const Remains& own) {
                        CrusadeState& state = stateOf(playersOf(sandbox).current());
                        wound(state, {false, side.heroId}, own.heroHp, side.heroFullHp);
                        // Bounded by both lists, so remains with fewer cards than the side leave
                        // the other cards' wounds unchanged.
                        for (size_t place = 0; place < side.cardIds.size() && place < own.cardHps.size(); ++place)
                            wound(state, {true, side.cardIds[place]}, own.cardHps[place], side.cardFullHps[place]);
                    }});
}

} // namespace

// The handlers keep references to the sandbox and its players, which must outlive them. They ask
// for the current player at each request instead of holding on to one.
void answerCrusade(Sandbox& sandbox) {
    SandboxPlayers& players = playersOf(sandbox);
    whenPlayerEnters(sandbox, [&players](Session&) { furnish(players.current()); });
    // A refresh bought puts the goods back on sale; the client asks for them again.
    players.onPurchase(E_NORMAL_BUY_TYPE::CrusadeShopRefresh, [](Session&, SandboxPlayer& player, int32_t) {
        // Clears the sold mark of each slot, including the one that `furnish` set, and starts the
        // refresh time over.
        CrusadeState& state = stateOf(player);
        state.sold.assign(std::size(kStoreSlots), false);
        state.refreshTime = TimeUtil::getNowTimeStamp() + kStoreRefreshSeconds;
    });

    MessageServer& server = sandbox.messages();
    server.on([&sandbox, &players](Session& session, const MsgGetCursadeStateReq&) {
        sendState(sandbox, session, players.current());
    });
    server.on([&sandbox, &players](Session& session, const MsgGetCursadeCardGoupReq&) {
        sendCardList(sandbox, session, players.current());
    });
    // Looks without changing anything, so the client may ask as often as it likes before a fight.
    server.on([&sandbox, &players](Session& session, const MsgGetCursadeEnemyReq&) {
        session.send(adversaryOf(sandbox, stateOf(players.current())));
    });
    server.on([&sandbox, &players](Session& session, const MsgStartCursadeCombatReq& request) {
        fight(sandbox, session, players.current(), request);
    });
    server.on([&sandbox, &players](Session& session, const MsgOpenCursadeBoxReq& request) {
        openBox(sandbox, session, players.current(), request.boxNode);
    });
    server.on([&players](Session& session, const MsgResetCursadeReq&) { reset(session, players.current()); });
    server.on([&players](Session& session, const MsgQueryFairyLandShopReq&) {
        sendStore(session, stateOf(players.current()));
    });
    server.on([&sandbox, &players](Session& session, const MsgFairyLandShopBuyReq& request) {
        buy(sandbox, session, players.current(), request.slotIndex);
    });
    server.on([&players](Session& session, const MsgCursadeReliveReq& request) {
        relive(session, players.current(), request);
    });
}

} // namespace qf
