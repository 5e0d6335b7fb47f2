// The peak arena: the player's six decks, a rank among a ladder of rivals, the three rivals ranked just above, fights
// of three rounds whose scripts travel deflated and in base64, the log of those fights, the coins that the rank
// gathers, and the arena's store.

#include "sandbox/server/answers/SuperPvp.h"

#include "base/Log.h"
#include "base/StringUtil.h"
#include "base/TimeUtil.h"
#include "game/combat/model/CombatTypes.h"
#include "protocol/messages/PeakArena.h"
#include "sandbox/server/ContentTables.h"
#include "sandbox/server/MessageServer.h"
#include "sandbox/server/Rivals.h"
#include "sandbox/server/Sandbox.h"
#include "sandbox/server/SandboxPlayers.h"
#include "sandbox/server/Session.h"
#include "sandbox/server/answers/Answers.h"
#include "sandbox/server/answers/CardCollection.h"
#include "sandbox/server/answers/Combat.h"
#include "sandbox/server/answers/Pvp.h"

#include <algorithm>
#include <array>
#include <memory>
#include <utility>

namespace qf {
namespace {

// Runs the arena on two pieces of state per player: PeakArena, which stays inside this code, and
// SandboxPeakScore, which peakScoreOf also opens to other code. The ladder itself is not stored:
// peakRivals has a fixed order and the player's rank is slotted into it, so changing that one
// number shifts the rivals around it. challenge is the main path: it saves the attack decks,
// checks rival and defence, plays the rounds, moves the rank, and writes the log. gather turns the
// rank into coins hour by hour, and the store spends them.
constexpr int32_t kStartingRank = 18;
constexpr size_t kOffered = 3;
// Two of the three rounds decide a fight, though challenge plays the third in any case.
constexpr size_t kRoundsToWin = 2;
constexpr int32_t kHonourAWin = 30;
constexpr int32_t kHonourALoss = 10;
// Four hours, which is 14400 seconds.
constexpr int64_t kStoreRefreshSeconds = 4 * 60 * 60;
constexpr int32_t kArenaCoin = static_cast<int32_t>(EShopMoney::PeakArenaCoin);
constexpr int32_t kFullPercent = 100;
constexpr int32_t kDiscountPercent = 70;
// Taken from the list message's own limit, so that the fights kept by challenge fit into one
// answer.
constexpr size_t kMaxLogs = MsgPeakArenaVideoListRes::kMaxRecords;
/// Round r of a fight has a video id of r more than the first round's.
constexpr int64_t kFirstVideo = 91001;

/// A rival of the ladder: one of the roster, with three decks of card definitions.
struct PeakRival {
    // Identifies the rival in challenges, deck requests and fight logs alike, so it must be unique
    // within the ladder.
    int64_t playerId;
    const char* name;
    std::array<std::vector<int32_t>, kPeakArenaRounds> decks;

    // The face from the roster, which the rank and log entries show as the hero. It is not the
    // hero's definition, which heroDefId gives and which the fights and deck views need.
    int32_t heroType() const { return rivalNamed(name).face; }
    uint8_t level() const { return static_cast<uint8_t>(rivalNamed(name).level); }
    int32_t heroDefId() const { return rivalNamed(name).heroDefId(); }
};

// The order is the ladder: the first rival stands highest. With 17 rivals and the player there are
// 18 places, so the starting rank of 18 is the last one; adding or removing a rival means changing
// kStartingRank too.
const std::vector<PeakRival>& peakRivals() {
    static const std::vector<PeakRival> all = {
        {7001, "Morgause", {{{203, 303}, {1503, 203}, {303, 1503}}}},
        {7002, "Rook", {{{303, 303}, {203}, {1503}}}},
        {7003, "Ilsa the Grey", {{{1503}, {203, 303}, {203}}}},
        {7004, "Tobin <Fox>", {{{203}, {303}, {203, 1503}}}},
        {7005, "Quenby", {{{303}, {1503}, {303}}}},
        {7006, "Hale Oakheart", {{{203, 203}, {303}, {1503}}}},
        {7007, "Wren", {{{1503, 303}, {203}, {303}}}},
        {7008, "Dagny", {{{203}, {203}, {303}}}},
        {7009, "Corvin", {{{303}, {303}, {203}}}},
        {7010, "Elspeth", {{{203}, {1503}, {1503}}}},
        {7011, "Bram", {{{303}, {203}, {203}}}},
        {7012, "Sabine", {{{1503}, {303}, {203}}}},
        {7013, "Oswin", {{{203}, {303}, {303}}}},
        {7014, "Rowena", {{{303}, {203}, {1503}}}},
        {7015, "Ansel", {{{203}, {203}, {203}}}},
        {7016, "Maud", {{{303}, {1503}, {203}}}},
        {7017, "Edric", {{{1503}, {203}, {303}}}},
    };
    return all;
}

// The cards that the store sells, by definition: a card's goods must name one, or the player is given cards that
// nothing knows.
constexpr int32_t kTomeOfLore = 3300;
// Like the tome, this is used as the item id of a card's goods below; the other goods leave that
// id at 0.
constexpr int32_t kSkillScroll = 3500;

// A slot as the client is shown it, with the percentage of its price that is charged. The slot's
// own flag is just a filler in the table, since sendStore overwrites it with the player's sold
// mark.
struct Goods {
    SecretShopSlot slot;
    int32_t percent = kFullPercent;
};

/// Two rounds of goods; a refresh brings the other.
const std::array<std::array<Goods, 6>, 2> kStore{{
    {{{{.rewardKind = 0, .itemId = 0, .count = 30000, .moneyType = kArenaCoin, .price = 80, .slotFlag = false},
       kDiscountPercent},
      {{.rewardKind = 1, .itemId = 0, .count = 40, .moneyType = kArenaCoin, .price = 150, .slotFlag = false}},
      {{.rewardKind = 13, .itemId = 0, .count = 50, .moneyType = kArenaCoin, .price = 120, .slotFlag = false}},
      {{.rewardKind = 2, .itemId = kTomeOfLore, .count = 4, .moneyType = kArenaCoin, .price = 200, .slotFlag = false}},
      {{.rewardKind = 1, .itemId = 0, .count = 100, .moneyType = kArenaCoin, .price = 360, .slotFlag = false}},
      {{.rewardKind = 0, .itemId = 0, .count = 80000, .moneyType = kArenaCoin, .price = 240, .slotFlag = false}}}},
    {{{{.rewardKind = 13, .itemId = 0, .count = 90, .moneyType = kArenaCoin, .price = 200, .slotFlag = false}},
      {{.rewardKind = 0, .itemId = 0, .count = 20000, .moneyType = kArenaCoin, .price = 60, .slotFlag = false}},
      {{.rewardKind = 1, .itemId = 0, .count = 60, .moneyType = kArenaCoin, .price = 220, .slotFlag = false},
       kDiscountPercent},
      {{.rewardKind = 2, .itemId = kSkillScroll, .count = 8, .moneyType = kArenaCoin, .price = 380, .slotFlag = false}},
      {{.rewardKind = 0, .itemId = 0, .count = 50000, .moneyType = kArenaCoin, .price = 150, .slotFlag = false}},
      {{.rewardKind = 1, .itemId = 0, .count = 150, .moneyType = kArenaCoin, .price = 500, .slotFlag = false}}}},
}};

// One player's arena, kept for as long as the player's state. The decks hold the ids of the
// player's own cards and heroes, not definitions, so they must be translated before a fight or
// before a rival's view of them.
struct PeakArena {
    PeakArenaGroups defence;
    PeakArenaGroups attack;
    /// The player's place; the rivals fill the others in their order.
    int32_t rank = kStartingRank;
    std::vector<PeakArenaVideoInfo> logs;
    bool hasOlderLogs = false; ///< The fights from before this session are in the logs.
    // Goes up by one for each round logged and is never set back, so a fight's three rounds have
    // consecutive ids.
    int64_t nextVideoId = kFirstVideo;
    size_t storeRound = 0;
    // By slot index, one mark for each of the six goods of the current round; it has to be cleared
    // whenever storeRound changes.
    std::array<bool, 6> sold{};
    // 0 until the store is first shown, when sendStore sets it.
    int64_t storeRefreshTime = 0;
};

PeakArena& peakArenaOf(Sandbox& sandbox) {
    return playerOf(sandbox).state<PeakArena>();
}

SandboxPeakScore& peakScoreOf(SandboxPlayer& player) {
    return player.state<SandboxPeakScore>();
}

/// What a place earns by the hour, and the most that may wait to be claimed, as the content's table has them.
struct PeakPay {
    struct Row {
        int32_t lastRank = 0;
        int32_t score = 0;
    };
    std::vector<Row> rows; ///< By rising place: the first row that reaches a place pays it.
    int32_t cap = 0;

    explicit PeakPay(const ContentTables& tables) {
        tables.forEachRow("PeakArena.xml", [this](const XmlRow& section) {
            if (section.name() == "PeakArenaAwards") {
                // Declared outside the inner loop so that it carries over from row to row.
                int32_t lastRank = 0; // A row without a level repeats the one before, as the client reads it.
                for (const XmlRow& row : section.rows("Awards")) {
                    row.field("Level").read(lastRank);
                    rows.push_back({lastRank, row.field("Score").toInt()});
                }
            } else if (section.name() == "PeakArenaAwardsLimit") {
                // If the table lacks this section the cap stays 0, and gather then stores nothing.
                section.field("MaxAwardsTake").read(cap);
            }
        });
    }

    // Takes the first row whose last rank is not below the given one. If rows ended at 1, 5 and
    // 10, rank 3 would be paid by the second row and rank 11 would earn 0. The rows must therefore
    // rise.
    int32_t scorePerHour(int32_t rank) const {
        const auto row = std::ranges::find_if(rows, [rank](const Row& row) { return rank <= row.lastRank; });
        return rank < 1 || row == rows.end() ? 0 : row->score;
    }
};

/// Pays the whole hours gone by since the score was last gathered, at the rank held now.
void gather(SandboxPlayer& player, const PeakPay& pay) {
    // A player's first call just starts the clock: the time is set to now, no hour has passed, and
    // nothing is paid.
    SandboxPeakScore& score = peakScoreOf(player);
    const int64_t now = TimeUtil::getNowTimeStamp();
    if (score.gatheredAt == 0)
        score.gatheredAt = now;
    const int64_t hours = (now - score.gatheredAt) / SandboxPeakScore::kHour;
    if (hours <= 0)
        return;
    // Moves on by the hours paid and not to the present, so a started hour is not lost. After two
    // and a half hours, two are paid and the half counts towards the next.
    score.gatheredAt += hours * SandboxPeakScore::kHour;
    // Summed in 64 bits and cut to the cap before it is narrowed, so a very long absence cannot
    // overflow the stored score.
    const int64_t gathered = score.stored + hours * pay.scorePerHour(player.state<PeakArena>().rank);
    score.stored = static_cast<int32_t>(std::min<int64_t>(gathered, pay.cap));
}

/// The rival at a place of the ladder, or null for the player's own place and places past the rivals.
const PeakRival* rivalAt(const PeakArena& arena, int32_t rank) {
    if (rank < 1 || rank == arena.rank)
        return nullptr;
    // Rivals above the player sit at rank - 1, those below at rank - 2, because the player takes
    // up one place. With the player at 5, rank 4 is index 3 and rank 6 is index 4. At the starting
    // rank 18, rank 17 is index 16, the last rival.
    const size_t index = static_cast<size_t>(rank < arena.rank ? rank - 1 : rank - 2);
    return index < peakRivals().size() ? &peakRivals()[index] : nullptr;
}

// The inverse of rivalAt, found by walking the places, so it follows the player's present rank. An
// unknown id gives 0, which rivalAt in turn answers with null.
int32_t rankOf(const PeakArena& arena, int64_t playerId) {
    for (int32_t rank = 1; rank <= static_cast<int32_t>(peakRivals().size()) + 1; ++rank) {
        if (const PeakRival* rival = rivalAt(arena, rank); rival && rival->playerId == playerId)
            return rank;
    }
    return 0;
}

PeakArenaUserRankInfo entryOf(const PeakRival& rival, int32_t rank) {
    PeakArenaUserRankInfo entry;
    entry.playerId = rival.playerId;
    entry.rank = rank;
    entry.name = rival.name;
    entry.heroId = rival.heroType();
    entry.level = rival.level();
    return entry;
}

// A deck needs a hero id other than 0 in its first place and at least one card. Nothing more is
// looked at here, neither the number of cards nor the artifacts.
bool isComplete(const PEAKARENA_CARDGROUP_INFO& group) {
    return !group.heroes.empty() && group.heroes.front() != 0 && !group.cards.empty();
}

// All three decks must be there and complete, since each round of a fight uses its own.
bool isComplete(const PeakArenaGroups& groups) {
    return groups.size() == kPeakArenaRounds &&
           std::ranges::all_of(groups, [](const auto& g) { return isComplete(g); });
}

// Turns a deck of the player's ids into the definitions that a fight works with. Ids of cards or
// artifacts that the player does not hold are left out, and a deck without a hero is passed on as
// a null hero.
LineUp lineUpOf(SandboxPlayer& player, const PEAKARENA_CARDGROUP_INFO& group) {
    LineUp lineUp = player.lineUp(group.heroes.empty() ? nullptr : player.findHero(group.heroes.front()));
    for (const int32_t id : group.cards) {
        if (const SC_CARDINFO* card = player.findCard(id))
            lineUp.cardDefIds.push_back(card->cardDefId);
    }
    for (const int64_t id : group.artifacts) {
        if (const auto defId = findArtifactDefId(player, id))
            lineUp.artifactDefIds.push_back(*defId);
    }
    return lineUp;
}

// The round picks the deck and must be below kPeakArenaRounds, as the array is read without a
// check.
LineUp lineUpOf(const PeakRival& rival, size_t round) {
    return {.name = rival.name,
            .level = rival.level(),
            .heroDefId = rival.heroDefId(),
            .cardDefIds = rival.decks[round],
            .playerId = rival.playerId};
}

void sendInfo(Session& session, SandboxPlayer& player, PeakArena& arena) {
    MsgPeakArenaChallengUserInfo info;
    info.playerId = player.profile.playerId;
    info.rank = arena.rank;
    info.storedAward = peakScoreOf(player).stored;
    // The three places just above the player's, or below it for the first.
    const int32_t first = std::max(1, arena.rank - static_cast<int32_t>(kOffered));
    // Starts up to three places above and walks down past the player until three rivals are found.
    // Rank 18 gets 15, 16 and 17; rank 2 gets 1, 3 and 4; rank 1 gets 2, 3 and 4. The upper bound
    // ends the walk if the ladder runs out of rivals.
    for (int32_t rank = first; info.opponents.size() < kOffered && rank <= arena.rank + static_cast<int32_t>(kOffered);
         ++rank) {
        if (const PeakRival* rival = rivalAt(arena, rank))
            info.opponents.push_back(entryOf(*rival, rank));
    }
    session.send(info);
}

void sendDecks(Session& session, const PeakArena& arena) {
    MsgPeakArenaSelfDetailResult answer;
    answer.defenceGroups = arena.defence;
    answer.attackGroups = arena.attack;
    session.send(answer);
}

/// The player's own defence, as a rival sees it: the definitions behind the decks' cards and heroes.
void sendOwnDecks(Session& session, SandboxPlayer& player, const PeakArena& arena) {
    MsgPeakArenaPlayerDetailResult own;
    own.playerId = player.profile.playerId;
    for (const PEAKARENA_CARDGROUP_INFO& deck : arena.defence) {
        PlayerCombatDataEx4 group;
        group.name = NameBlock<35>(player.profile.name);
        group.level = player.profile.level;
        if (const SandboxPlayer::Hero* hero = deck.heroes.empty() ? nullptr : player.findHero(deck.heroes.front()))
            group.heroDefId = hero->record.heroDefId;
        // Emptied first, so that the list holds just the cards found below.
        group.cards.resize(0);
        for (const int32_t cardId : deck.cards) {
            if (const SC_CARDINFO* card = player.findCard(cardId))
                group.cards.push_back({.cardDefId = card->cardDefId});
        }
        own.groups.push_back(group);
    }
    session.send(own);
}

// Also takes the player's own id, which is not on the rivals' list and is led to sendOwnDecks. An
// unknown id is logged and gets no answer.
void sendRivalDecks(Session& session, int64_t playerId, SandboxPlayer& player, const PeakArena& arena) {
    if (playerId == player.profile.playerId)
        return sendOwnDecks(session, player, arena);
    const auto found = std::ranges::find(peakRivals(), playerId, &PeakRival::playerId);
    if (found == peakRivals().end())
        return logError("sandbox: no peak-arena rival %lld", static_cast<long long>(playerId));
    MsgPeakArenaPlayerDetailResult answer;
    answer.playerId = playerId;
    for (size_t round = 0; round < kPeakArenaRounds; ++round) {
        PlayerCombatDataEx4 group;
        group.heroDefId = found->heroDefId();
        group.level = found->level();
        group.name = found->name;
        for (const int32_t card : found->decks[round])
            group.cards.push_back({.cardDefId = card});
        answer.groups.push_back(group);
    }
    session.send(answer);
}

void sendRankList(Session& session, const PeakArena& arena, const SandboxPlayer& player) {
    MsgPeakArenaRankListRes answer;
    // One place more than there are rivals, for the player. rivalAt gives null at the player's
    // place, and there the own entry is built from the profile, so the list comes out in rank
    // order without sorting.
    for (int32_t rank = 1; rank <= static_cast<int32_t>(peakRivals().size()) + 1; ++rank) {
        if (const PeakRival* rival = rivalAt(arena, rank)) {
            answer.entries.push_back(entryOf(*rival, rank));
        } else if (rank == arena.rank) {
            PeakArenaUserRankInfo own;
            own.playerId = player.profile.playerId;
            own.rank = rank;
            own.name = player.profile.name;
            own.heroId = player.portrait();
            own.level = static_cast<uint8_t>(player.profile.level);
            answer.entries.push_back(own);
        }
    }
    session.send(answer);
}

void sendStore(Session& session, PeakArena& arena) {
    // The first look at the store starts its clock; later looks keep the time, and a bought
    // refresh sets a new one.
    if (arena.storeRefreshTime == 0)
        arena.storeRefreshTime = TimeUtil::getNowTimeStamp() + kStoreRefreshSeconds;
    MsgPeakArenaShopUpdate answer;
    answer.refreshTime = static_cast<int32_t>(arena.storeRefreshTime);
    // The round only counts up, and the remainder turns it into one of the two sets: round 3 shows
    // the second set again.
    const auto& goods = kStore[arena.storeRound % kStore.size()];
    for (size_t index = 0; index < goods.size(); ++index) {
        SecretShopSlot slot = goods[index].slot;
        slot.slotFlag = arena.sold[index];
        answer.slots.push_back(slot);
        answer.pricePercents.push_back(goods[index].percent);
    }
    session.send(answer);
}

void buyGoods(Sandbox& sandbox, Session& session, PeakArena& arena, int32_t index) {
    MsgPeakArenaShopBuyResult answer;
    answer.slotIndex = -1; // Nothing sold.
    const auto& goods = kStore[arena.storeRound % kStore.size()];
    // The index comes from the client, so both ends of the range are tested before it is used on
    // the sold marks.
    if (index >= 0 && static_cast<size_t>(index) < goods.size() && !arena.sold[static_cast<size_t>(index)]) {
        const Goods& offer = goods[static_cast<size_t>(index)];
        // A whole-number price, rounded down: 80 at 70 percent is 5600 / 100 = 56. The client gets
        // the full price and the percentage separately from sendStore, so the discount must not be
        // worked into the table's price as well.
        const int64_t price = int64_t{offer.slot.price} * offer.percent / kFullPercent;
        // The slot is marked and the goods are granted only once the coins have been taken. If the
        // charge fails, the slot stays open and the answer keeps its -1.
        if (playerOf(sandbox).charge(session, money_type::PeakArenaCoin, price)) {
            arena.sold[static_cast<size_t>(index)] = true;
            answer.slotIndex = index;
            playersOf(sandbox).grantShown(
                session, {{ERewardItemType{offer.slot.rewardKind}, offer.slot.itemId, offer.slot.count}});
        }
    }
    session.send(answer);
}

// Builds the record of one fight and uses up three video ids from the arena. The rank change is
// positive for a climb: from 18 to 15 is 3.
PeakArenaVideoInfo logOf(const PeakRival& rival, int32_t rankChange, const std::array<bool, kPeakArenaRounds>& wins,
                         PeakArena& arena, bool won) {
    PeakArenaVideoInfo log;
    // The log goes by the rival's player id, by which the video request finds the rival again.
    log.logId = rival.playerId;
    log.opponentHeroId = rival.heroType();
    log.opponentName = rival.name;
    log.opponentLevel = rival.level();
    log.won = won;
    // The lists are brought to their full length first, because the entries are then written by
    // index.
    log.rankChanges = PeakArenaVideoInfo::RankChanges::full();
    log.rankChanges[0] = rankChange;
    log.roundWins = PeakArenaVideoInfo::RoundWins::full();
    log.roundVideos = PeakArenaVideoInfo::RoundVideos::full();
    for (size_t round = 0; round < kPeakArenaRounds; ++round) {
        log.roundWins[round] = wins[round];
        log.roundVideos[round] = arena.nextVideoId++;
    }
    return log;
}

void challenge(Sandbox& sandbox, Session& session, const MsgPeakArenaSetFightCardReq& request) {
    SandboxPlayer& player = playerOf(sandbox);
    PeakArena& arena = peakArenaOf(sandbox);
    MsgPeakArenaSetFightCardRes saved;
    if (!isComplete(request.attackGroups)) {
        saved.result = E_PeakArenaMsgRes::NoCard;
        return session.send(saved);
    }
    // The decks are saved and confirmed before the rival is looked at, so a challenge refused
    // below still leaves the new attack decks in place.
    arena.attack = request.attackGroups;
    session.send(saved);

    MsgPeakArenaChallengUserRes accepted;
    const int32_t rivalRank = rankOf(arena, request.targetId);
    const PeakRival* rival = rivalAt(arena, rivalRank);
    if (!rival) {
        accepted.result = E_PeakArenaMsgRes::NoChallenger;
        return session.send(accepted);
    }
    // A player needs a complete defence before attacking, though this fight uses the attack decks
    // alone.
    if (!isComplete(arena.defence)) {
        accepted.result = E_PeakArenaMsgRes::NoDefence;
        return session.send(accepted);
    }
    session.send(accepted);

    MsgPeakArenaChallengUserResult result;
    std::array<bool, kPeakArenaRounds> wins{};
    // Each round sets the attack deck of that number against the rival's deck of the same number.
    // All three are played, even after two wins, because the result carries a script for each.
    for (size_t round = 0; round < kPeakArenaRounds; ++round) {
        const Fight fight{.type = static_cast<int32_t>(CombatType::SuperPvp),
                          .enemy = lineUpOf(*rival, round),
                          .own = lineUpOf(player, arena.attack[round])};
        auto [script, won] = playThrough(sandbox, fight);
        wins[round] = won;
        // If the script cannot be encoded, the round gets an empty text; its win or loss still
        // counts.
        result.rounds[round] = StringUtil::encodeStoredText(script).value_or(std::string());
    }
    result.won = static_cast<size_t>(std::ranges::count(wins, true)) >= kRoundsToWin;
    // Kept from before the move, for the difference that the log shows.
    const int32_t before = arena.rank;
    const PeakRival beaten = *rival;
    // Only a win over a rival higher up moves the player. The player takes that place and the
    // rivals from there down slip by one: beating rank 15 from 18 puts the player at 15 and the
    // beaten rival at 16. A lower rival beaten changes nothing.
    if (result.won && rivalRank < arena.rank)
        arena.rank = rivalRank;
    result.rank = arena.rank;
    result.honorGained = result.won ? kHonourAWin : kHonourALoss;
    // Newest first, so the resize below drops the oldest fights.
    arena.logs.insert(arena.logs.begin(), logOf(beaten, before - arena.rank, wins, arena, result.won));
    if (arena.logs.size() > kMaxLogs)
        arena.logs.resize(kMaxLogs);
    player.earn(session, money_type::Honor, result.honorGained);
    session.send(result);
    spendPeakChallenge(sandbox, session);
}

} // namespace

SandboxPeakScore& peakScoreOf(Sandbox& sandbox) {
    return peakScoreOf(playerOf(sandbox));
}

// Gives the player a defence out of what they own: deck n gets hero n and card n. It stops at the
// shorter of the two lists, so with fewer than three heroes or cards the remaining decks stay as
// full() made them. An earlier defence is replaced.
void defendThePeakArena(Sandbox& sandbox) {
    SandboxPlayer& player = playerOf(sandbox);
    PeakArena& arena = peakArenaOf(sandbox);
    arena.defence = PeakArenaGroups::full();
    for (size_t group = 0; group < kPeakArenaRounds && group < player.heroes.size() && group < player.cards.size();
         ++group) {
        arena.defence[group].heroes = {player.heroes[group].record.heroId};
        arena.defence[group].cards = {player.cards[group].cardId};
    }
}

void answerSuperPvp(Sandbox& sandbox) {
    MessageServer& server = sandbox.messages();
    // The pay table is read once, at registration, and shared by pointer, so copies of the handler
    // do not copy its rows. The score grows on the server's rounds, without the client asking.
    server.everyRound([&sandbox, pay = std::make_shared<const PeakPay>(ContentTables(sandbox))](Session&) {
        // Before the login there is no player yet, and asking for one would make the first account's too early.
        if (playersOf(sandbox).hasEntered())
            gather(playersOf(sandbox).current(), *pay);
    });
    playersOf(sandbox).onPurchase(E_NORMAL_BUY_TYPE::PeakArenaShopRefresh,
                                  [&sandbox](Session& session, SandboxPlayer&, int32_t) {
                                      PeakArena& arena = peakArenaOf(sandbox);
                                      ++arena.storeRound;
                                      // The marks go by slot index, so without clearing them the
                                      // new goods would show as sold wherever the old ones were.
                                      arena.sold = {};
                                      arena.storeRefreshTime = TimeUtil::getNowTimeStamp() + kStoreRefreshSeconds;
                                      sendStore(session, arena);
                                  });
    server.on([&sandbox](Session& session, const MsgPeakArenaChallengUserInfoReq&) {
        sendInfo(session, playerOf(sandbox), peakArenaOf(sandbox));
    });
    server.on([&sandbox](Session& session, const MsgPeakArenaSelftDetailReqeust&) {
        sendDecks(session, peakArenaOf(sandbox));
    });
    server.on([&sandbox](Session& session, const MsgPeakArenaPlayerDetailReqeust& request) {
        sendRivalDecks(session, request.targetId, playerOf(sandbox), peakArenaOf(sandbox));
    });
    server.on([&sandbox](Session& session, const MsgPeakArenaSetDefendCardReq& request) {
        MsgPeakArenaSetDefendCardRes answer;
        // Incomplete decks are refused as a whole, and the defence set before stays.
        if (isComplete(request.defenceGroups))
            peakArenaOf(sandbox).defence = request.defenceGroups;
        else
            answer.result = E_PeakArenaMsgRes::NoCard;
        session.send(answer);
    });
    server.on([&sandbox](Session& session, const MsgPeakArenaSetFightCardReq& request) {
        challenge(sandbox, session, request);
    });
    server.on([&sandbox](Session& session, const MsgPeakArenaRankListReq&) {
        sendRankList(session, peakArenaOf(sandbox), playerOf(sandbox));
    });
    server.on([&sandbox](Session& session, const MsgPeakArenaTakeRankAwardReq&) {
        MsgPeakArenaTakeRankAwardRes answer;
        // The store is emptied in the same step as it is read, so a second request pays 0. The
        // time of the last gathering is not touched, so the hour under way still counts.
        answer.amountTaken = std::exchange(peakScoreOf(playerOf(sandbox)).stored, 0);
        playerOf(sandbox).earn(session, money_type::PeakArenaCoin, answer.amountTaken);
        session.send(answer);
    });
    server.on([&sandbox](Session& session, const MsgPeakArenaVideoListReq&) {
        PeakArena& arena = peakArenaOf(sandbox);
        // The exchange adds the two older fights on the first request alone. They go to the end of
        // the list, behind fights of this session, which challenge puts at the front.
        if (!std::exchange(arena.hasOlderLogs, true)) {
            // A rival beaten the day before, and another who took a place back.
            constexpr size_t kBeaten = 2;
            // Both constants are indices into peakRivals, not ranks, and so must stay below its
            // size.
            constexpr size_t kAvenger = 5;
            // The round wins have to agree with the outcome by kRoundsToWin: two of three for the
            // win here, one of three for the loss below.
            arena.logs.push_back(logOf(peakRivals()[kBeaten], 2, {true, false, true}, arena, true));
            arena.logs.push_back(logOf(peakRivals()[kAvenger], -1, {false, true, false}, arena, false));
        }
        MsgPeakArenaVideoListRes answer;
        answer.records = arena.logs;
        session.send(answer);
    });
    server.on([&sandbox](Session& session, const MsgPeakArenaSeeVideoReq& request) {
        // The log id finds the rival and the video id the round: ids are handed out in threes, so
        // 91005 is 4 past the first, and 4 % 3 = 1 is the second round. An unknown rival is
        // replayed with an empty line-up.
        const auto rival = std::ranges::find(peakRivals(), request.logId, &PeakRival::playerId);
        showReplay(
            sandbox, session,
            {.type = static_cast<int32_t>(CombatType::SuperPvp),
             .enemy = rival == peakRivals().end()
                          ? LineUp{}
                          : lineUpOf(*rival, static_cast<size_t>(request.videoId - kFirstVideo) % kPeakArenaRounds)});
    });
    server.on(
        [&sandbox](Session& session, const MsgQueryPeakArenaShopReq&) { sendStore(session, peakArenaOf(sandbox)); });
    server.on([&sandbox](Session& session, const MsgPeakArenaShopBuyReq& request) {
        buyGoods(sandbox, session, peakArenaOf(sandbox), request.slotIndex);
    });
}

} // namespace qf
