// The dig rooms: a timed event whose rooms fill with rival players, then on each layer take bids and open boxes, some
// of them traps, until the last layer. The rivals bid once and each open a box a few seconds into every phase; a
// player who opens nothing has a safe box opened for them when the phase ends.

#include "sandbox/server/answers/DigRooms.h"

#include "base/TimeUtil.h"
#include "sandbox/server/Rivals.h"
#include "sandbox/server/Sandbox.h"
#include "sandbox/server/SandboxPlayers.h"
#include "sandbox/server/Session.h"
#include "sandbox/server/answers/Answers.h"

#include <algorithm>

namespace qf {
namespace {

using R = E_BOMB_RES;
using Room = SandboxDigRooms::Room;

// A room starts in Waiting, then alternates Bidding and Opening once a layer. The enums are
// unscoped over int32_t because the values go straight into the messages' plain integer fields.
enum RoomState : int32_t { Waiting = 0, Bidding = 1, Opening = 2 };
// Kept apart from ReportOutcome though the numbers match: one goes into the exit answer, the other
// into the filed report, and endRoom takes both.
enum ExitCode : int32_t { Left = 2, Trapped = 3, Finished = 4 };
enum ReportOutcome : int32_t { GaveUp = 2, WasTrapped = 3, Completed = 4 };

// The ranking's rivals score from 2400 down in steps of 150, so the twelfth has 2400 - 11 * 150 =
// 750.
constexpr int32_t kRivals = 12;
constexpr int32_t kTopScore = 2400;
constexpr int32_t kScoreStep = 150;
// Room rivals get this plus their seat, from 910001 on, and the ranking's rivals start at 910100,
// so the two ranges stay apart while a room has fewer than a hundred seats.
constexpr int64_t kFirstRivalId = 910000;

// Indexed modulo its size both in rooms and in the ranking, so the list may be shorter than the
// number of rivals but never empty. With eight names, the ranking's ninth rival is Rook again.
constexpr std::array kRivalNames{"Rook", "Marlow <Elder>", "Tamsin", "Oswin", "Brigid", "Caspian", "Wren", "Ysolde"};

int64_t now() {
    return TimeUtil::getNowTimeStamp();
}

// The current player's event, with its times fixed on first use. A start of 0 means not yet
// placed; a start set beforehand is kept, along with whatever award and end were set with it.
SandboxDigRooms& placed(SandboxPlayer& player) {
    SandboxDigRooms& rooms = player.state<SandboxDigRooms>();
    if (rooms.start == 0) {
        rooms.start = now() + rooms.startsIn;
        rooms.award = rooms.start + rooms.playLasts;
        rooms.end = rooms.award + rooms.awardLasts;
    }
    // Has a flag of its own, apart from start, so the history is seeded even when the times were
    // set beforehand. Seeding replaces the list, so it has to come before any report is filed;
    // enter gets its state through here, which ensures that.
    if (!rooms.reportsSeeded) {
        rooms.reportsSeeded = true;
        rooms.reports = {
            {.roomType = 0,
             .layerReached = 3,
             .time = static_cast<int32_t>(now() - 2 * SandboxDigRooms::kHour),
             .outcome = Completed,
             .layers = {{.score = 40, .rewards = {{ERewardItemType::Gold, 0, 500}}},
                        {.score = 80, .rewards = {}},
                        {.score = 120, .rewards = {}}}},
            {.roomType = 1,
             .layerReached = 2,
             .time = static_cast<int32_t>(now() - SandboxDigRooms::kHour),
             .outcome = WasTrapped,
             .layers = {{.score = 80, .rewards = {{ERewardItemType::Cash, 0, 5}}}}},
        };
    }
    return rooms;
}

// Half-open, like the award period: at the very moment of award, playing is over and claiming has
// begun. Only entering checks this, so a room already under way plays on past it.
bool isPlaying(const SandboxDigRooms& rooms) {
    const int64_t at = now();
    return at >= rooms.start && at < rooms.award;
}

bool isAwardPeriod(const SandboxDigRooms& rooms) {
    const int64_t at = now();
    return at >= rooms.award && at < rooms.end;
}

// Null when nobody has the id. The pointer goes into the members vector, so it must not be kept
// across addRival, which may reallocate it.
BOMB_USER_IFNO* memberOf(Room& room, int64_t id) {
    const auto found = std::ranges::find(room.info.members, id, &BOMB_USER_IFNO::playerId);
    return found == room.info.members.end() ? nullptr : &*found;
}

bool isOpened(const Room& room, int32_t box) {
    return std::ranges::find(room.info.openedBoxes, box) != room.info.openedBoxes.end();
}

// Grows with the layer and the room type, which counts from 0: at 40 a box, layer 3 of type 1
// gives 40 * 3 * 2 = 240.
int32_t boxScore(const SandboxDigRooms& rooms, const Room& room) {
    return rooms.scoreABox * room.info.layer * (room.info.roomType + 1);
}

// Takes the seat number as id and name index. The player is seated before any rival, so the first
// rival has place 1 and id 910001. Ids stay unique because members are never removed, only marked
// as no longer alive.
void addRival(Room& room) {
    const auto place = static_cast<int32_t>(room.info.members.size());
    BOMB_USER_IFNO rival;
    rival.playerId = kFirstRivalId + place;
    const char* name = kRivalNames[static_cast<size_t>(place) % kRivalNames.size()];
    rival.heroId = rivalNamed(name).face;
    rival.name = name;
    room.info.members.push_back(rival);
}

// Restarts the clock that both the deadline and the rivals' delay are measured from, and lets the
// rivals act once more. Only for Bidding and Opening: any state but Bidding gets the opening time.
void beginPhase(const SandboxDigRooms& rooms, Room& room, int32_t state) {
    const int64_t at = now();
    room.info.state = state;
    room.phaseStart = at;
    room.rivalsActed = false;
    room.info.deadline = at + (state == Bidding ? rooms.bidLasts : rooms.openLasts);
}

// Clears what belongs to a single layer: boxes, seen traps and bids. Who is alive and how many
// looks at traps remain carry over from layer to layer.
void beginLayer(const SandboxDigRooms& rooms, Room& room) {
    ++room.info.layer;
    // Must follow the increment, since the traps are looked up by the new layer's number.
    room.info.trapCount = static_cast<int32_t>(rooms.trapsOn(room.info.layer).size());
    room.info.seenTraps.clear();
    room.info.openedBoxes.clear();
    room.info.topBid = 0;
    room.info.topBidderId = 0;
    room.ownOpened = false;
    for (BOMB_USER_IFNO& member : room.info.members)
        member.bid = 0;
    beginPhase(rooms, room, Bidding);
}

void sendRoom(Session& session, const SandboxDigRooms& rooms) {
    if (rooms.room)
        session.send(rooms.room->info);
}

// Needs the room still in place, so endRoom calls it before the reset. A layer without an entry in
// layerScores, such as the one where the player was trapped, is listed with a score of 0.
void fileReport(SandboxDigRooms& rooms, int32_t outcome) {
    const Room& room = *rooms.room;
    BombReport report{.roomType = room.info.roomType,
                      .layerReached = room.info.layer,
                      .time = static_cast<int32_t>(now()),
                      .outcome = outcome};
    // Each layer reached, with what the player's own boxes earned on it: the report adds up to the stay's score.
    for (int32_t layer = 1; layer <= room.info.layer; ++layer) {
        const auto earned = room.layerScores.find(layer);
        report.layers.push_back({.score = earned == room.layerScores.end() ? 0 : earned->second, .rewards = {}});
    }
    rooms.reports.push_back(std::move(report));
}

// Destroys the room, so a Room reference or member pointer taken earlier is dangling afterwards.
// The event's total score is kept, even when a trap ended the stay.
void endRoom(Session& session, SandboxDigRooms& rooms, int32_t exitCode, int32_t outcome) {
    fileReport(rooms, outcome);
    rooms.room.reset();
    MsgBombRoomExitRes answer;
    answer.exitCode = exitCode;
    session.send(answer);
}

/// The player's own box: the score, or the trap that ends the stay.
void openFor(Session& session, SandboxDigRooms& rooms, const SandboxPlayer& player, int32_t box) {
    // The caller has made sure that there is a room, that the player is a living member of it and
    // that the box is still closed.
    Room& room = *rooms.room;
    room.ownOpened = true;
    room.info.openedBoxes.push_back(box);
    MsgBombOpenBoxRes answer;
    answer.boxIndex = box;
    answer.hitTrap = rooms.trapsOn(room.info.layer).contains(box);
    if (answer.hitTrap) {
        memberOf(room, player.profile.playerId)->alive = false;
    } else {
        answer.score = boxScore(rooms, room);
        // Counted twice on purpose: in the event's total, which the ranking uses, and by layer,
        // which the report uses.
        rooms.score += answer.score;
        room.layerScores[room.info.layer] += answer.score;
    }
    session.send(answer);
    // The room goes out before endRoom destroys it, so the client still sees the opened box and
    // the player's fall.
    sendRoom(session, rooms);
    if (answer.hitTrap)
        endRoom(session, rooms, Trapped, WasTrapped);
}

// Called once a phase, as the flag set here keeps advance from calling it again until beginPhase
// clears it. A rival who is outbid later in the same phase therefore does not answer.
void rivalsAct(SandboxDigRooms& rooms, Room& room, int64_t ownId) {
    room.rivalsActed = true;
    if (room.info.state == Bidding) {
        // Only the first rival ever bids, since the player holds index 0. Once a trap has taken
        // that rival, nobody bids against the player.
        BOMB_USER_IFNO* rival = room.info.members.size() > 1 ? &room.info.members[1] : nullptr;
        if (rival && rival->alive && room.info.topBidderId != rival->playerId) {
            // Opens at the base price or goes one step over the top bid: with a step of 5, a
            // player's bid of 12 is answered with 17.
            rival->bid = room.info.topBid == 0 ? room.info.basePrice : room.info.topBid + room.info.priceStep;
            room.info.topBid = rival->bid;
            room.info.topBidderId = rival->playerId;
        }
        return;
    }
    // Each living rival opens the lowest box that nobody has opened; the traps take some of them.
    const std::set<int32_t> traps = rooms.trapsOn(room.info.layer);
    // Rivals with an even id step around traps; those with an odd id walk into them. With traps on
    // 4 and 5 and no box open yet, 910001 to 910004 take boxes 0 to 3, 910005 falls to box 4, and
    // 910006 passes over 5 and takes 6.
    for (BOMB_USER_IFNO& member : room.info.members) {
        if (member.playerId == ownId || !member.alive)
            continue;
        for (int32_t box = 0; box < SandboxDigRooms::kBoxes; ++box) {
            if (isOpened(room, box) || (traps.contains(box) && member.playerId % 2 == 0))
                continue;
            room.info.openedBoxes.push_back(box);
            member.alive = !traps.contains(box);
            break;
        }
        // Stops while a box is still closed, so that the rivals do not use up the whole layer.
        if (room.info.openedBoxes.size() + 1 >= SandboxDigRooms::kBoxes)
            break;
    }
}

/// Moves the room on by the clock; true when it changed.
bool advance(Session& session, SandboxDigRooms& rooms, const SandboxPlayer& player) {
    Room& room = *rooms.room;
    const int64_t at = now();
    // The room type is a valid index here because enter refuses any other.
    const auto seats = static_cast<size_t>(rooms.seats[static_cast<size_t>(room.info.roomType)]);
    switch (room.info.state) {
    case Waiting: {
        bool changed = false;
        // Steps nextJoin by the interval instead of restarting it from now, so a late round
        // catches up: with joins due every 10 from 100, a round at 125 seats three rivals and sets
        // the next for 130, if there are seats.
        while (room.info.members.size() < seats && at >= room.nextJoin) {
            addRival(room);
            room.nextJoin += rooms.joinEvery;
            changed = true;
        }
        if (room.info.members.size() >= seats) {
            beginLayer(rooms, room);
            changed = true;
        }
        return changed;
    }
    case Bidding:
        // Checked before the rivals act, so if a round comes only after the deadline, bidding
        // closes without the rival's bid.
        if (at >= room.info.deadline) {
            beginPhase(rooms, room, Opening);
            return true;
        }
        if (!room.rivalsActed && at >= room.phaseStart + rooms.rivalsActAfter) {
            rivalsAct(rooms, room, player.profile.playerId);
            return true;
        }
        return false;
    case Opening: {
        // The other way round from bidding: the rivals open their boxes even when the deadline has
        // passed, and the phase is closed in a later round.
        if (!room.rivalsActed && at >= room.phaseStart + rooms.rivalsActAfter) {
            rivalsAct(rooms, room, player.profile.playerId);
            return true;
        }
        if (at < room.info.deadline)
            return false;
        const BOMB_USER_IFNO* self = memberOf(room, player.profile.playerId);
        // Without hosting, a player who opens nothing simply goes on to the next layer with no
        // score for this one.
        if (self && self->alive && !room.ownOpened && rooms.hostsIdlePlayers) {
            // Hosting: the server opens a safe box for a player who did not choose.
            const std::set<int32_t> traps = rooms.trapsOn(room.info.layer);
            for (int32_t box = 0; box < SandboxDigRooms::kBoxes; ++box) {
                // Taking only safe boxes also keeps the room alive: a trap would make openFor end
                // it, and the code below still reads it.
                if (!isOpened(room, box) && !traps.contains(box)) {
                    openFor(session, rooms, player, box);
                    break;
                }
            }
        }
        if (room.info.layer >= rooms.layerCount) {
            endRoom(session, rooms, Finished, Completed);
            return false;
        }
        beginLayer(rooms, room);
        return true;
    }
    default: return false;
    }
}

// The summary goes first, then a notice for each room type with a match coming up; a wait of 0 or
// less sends none. The match time is counted from now, so it moves with every request.
void sendSummary(Session& session, const SandboxDigRooms& rooms) {
    MsgBombSummaryRes summary;
    summary.openTime = rooms.start;
    summary.digEndTime = rooms.award;
    summary.endTime = rooms.end;
    for (size_t tier = 0; tier < SandboxDigRooms::kTiers; ++tier) {
        BOMB_ROOM_CFG config;
        config.entryCost = rooms.entryCosts[tier];
        summary.rooms.push_back(config);
        summary.roomSeats.push_back(rooms.seats[tier]);
    }
    session.send(summary);
    for (size_t tier = 0; tier < SandboxDigRooms::kTiers; ++tier) {
        if (rooms.nextMatchIn[tier] <= 0)
            continue;
        MsgBombRoomNotify notice;
        notice.roomType = static_cast<int32_t>(tier);
        notice.matchTime = now() + rooms.nextMatchIn[tier];
        session.send(notice);
    }
}

void sendInfo(Session& session, const SandboxDigRooms& rooms) {
    MsgBombInfoRes info;
    info.score = rooms.score;
    info.inRoom = rooms.room.has_value();
    info.entriesLeft.assign(rooms.entriesLeft.begin(), rooms.entriesLeft.end());
    session.send(info);
}

// The rivals in falling order of score, with the player put in among them. Without a score the
// player has no row, which rankOf turns into rank 0.
std::vector<WQXUserBetScoreInfo> ranking(const SandboxPlayer& player, const SandboxDigRooms& rooms) {
    std::vector<WQXUserBetScoreInfo> rows;
    for (int32_t place = 0; place < kRivals; ++place) {
        WQXUserBetScoreInfo row;
        row.playerId = kFirstRivalId + 100 + place;
        const Rival& rival = rivalNamed(kRivalNames[static_cast<size_t>(place) % kRivalNames.size()]);
        row.name = std::string(rival.name);
        row.heroId = rival.face;
        row.level = rival.level;
        row.score = kTopScore - place * kScoreStep;
        rows.push_back(row);
    }
    if (rooms.score > 0) {
        WQXUserBetScoreInfo own;
        own.playerId = player.profile.playerId;
        own.name = player.profile.name;
        own.heroId = player.portrait();
        own.level = player.profile.level;
        own.score = rooms.score;
        // A tie goes to whoever reached the score first: the rivals.
        const auto place = std::ranges::find_if(rows, [&](const auto& row) { return row.score < own.score; });
        rows.insert(place, own);
    }
    for (size_t i = 0; i < rows.size(); ++i)
        rows[i].rank = static_cast<int32_t>(i + 1);
    return rows;
}

// The ranges are inclusive and join without gaps. Always the same static list, so claim may
// compare an iterator from one call with the end from another.
const std::vector<WQXReward>& rewardTiers() {
    static const std::vector<WQXReward> tiers{
        {1, 1, {{ERewardItemType::Cash, 0, 300}, {ERewardItemType::Gold, 0, 50000}}},
        {2, 3, {{ERewardItemType::Cash, 0, 150}, {ERewardItemType::Gold, 0, 30000}}},
        {4, 10, {{ERewardItemType::Cash, 0, 80}, {ERewardItemType::Gold, 0, 15000}}},
        {11, 50, {{ERewardItemType::Cash, 0, 30}, {ERewardItemType::Gold, 0, 8000}}},
    };
    return tiers;
}

int32_t rankOf(const SandboxPlayer& player, const SandboxDigRooms& rooms) {
    for (const WQXUserBetScoreInfo& row : ranking(player, rooms)) {
        if (row.playerId == player.profile.playerId)
            return row.rank;
    }
    return 0;
}

void enter(Session& session, SandboxDigRooms& rooms, SandboxPlayer& player, const MsgBombRoomEnterReq& request) {
    // The entry's answer carries no result: a refused player simply gets no room.
    session.send(MsgBombRoomEnterRes());
    const bool isTier = request.roomType >= 0 && request.roomType < SandboxDigRooms::kTiers;
    if (!isTier || !isPlaying(rooms) || rooms.room)
        return;
    const auto tier = static_cast<size_t>(request.roomType);
    // The charge comes last, because it takes the cash when it succeeds: a player refused for any
    // other reason pays nothing.
    if (rooms.entriesLeft[tier] < 1 || !player.charge(session, money_type::Cash, rooms.entryCosts[tier]))
        return;
    --rooms.entriesLeft[tier];
    Room room;
    room.info.roomType = request.roomType;
    room.info.state = Waiting;
    room.info.layerCount = rooms.layerCount;
    room.info.basePrice = rooms.basePrice;
    room.info.priceStep = rooms.priceStep;
    room.info.seeTrapLeft = rooms.seeTrapUses;
    // Only shown to the client: the waiting phase ends when the seats are full, not at this time.
    // With 5 seats and a join every 10, the room fills after about 30, as two are seated at once,
    // while this says 50.
    room.info.deadline = now() + rooms.joinEvery * rooms.seats[tier];
    BOMB_USER_IFNO self;
    self.playerId = player.profile.playerId;
    self.heroId = player.portrait();
    self.name = player.profile.name;
    // The player has to be the first member: rivalsAct takes index 1 for the bidding rival, and
    // addRival numbers the rivals by seat.
    room.info.members.push_back(self);
    addRival(room);
    room.nextJoin = now() + rooms.joinEvery;
    rooms.room = std::move(room);
}

// A bid must beat the top bid, not just equal it, and reach the base price. The player pays only
// the rise over their own earlier bid on this layer: after 12 and a rival's 17, bidding 20 costs 8
// more. That difference is always positive, since the top bid is never below the player's own.
void bid(Session& session, SandboxDigRooms& rooms, SandboxPlayer& player, const MsgBombBidReq& request) {
    MsgBombBidRes answer;
    Room* room = rooms.room ? &*rooms.room : nullptr;
    BOMB_USER_IFNO* self = room ? memberOf(*room, player.profile.playerId) : nullptr;
    if (!room || !self)
        answer.result = R::NotInRoom;
    else if (room->info.state != Bidding || !self->alive)
        answer.result = R::WrongState;
    else if (request.bid <= room->info.topBid || request.bid < room->info.basePrice)
        answer.result = R::WrongState;
    else if (!player.charge(session, money_type::Cash, request.bid - self->bid))
        answer.result = R::NotEnoughCashToBid;
    if (answer.result == R::Ok) {
        self->bid = request.bid;
        room->info.topBid = request.bid;
        room->info.topBidderId = self->playerId;
    }
    session.send(answer);
    if (answer.result == R::Ok)
        sendRoom(session, rooms);
}

// The answer itself is empty; what was seen arrives with the room. Each use shows one more trap,
// lowest box first, and is spent only if there is a closed trap not yet seen. With traps on 4 and
// 5, a third look on the layer costs nothing.
void seeTrap(Session& session, SandboxDigRooms& rooms) {
    session.send(MsgBombSeeTrapRes());
    if (!rooms.room)
        return;
    Room& room = *rooms.room;
    if (room.info.state != Opening || room.info.seeTrapLeft <= 0)
        return;
    for (const int32_t box : rooms.trapsOn(room.info.layer)) {
        if (!isOpened(room, box) && std::ranges::find(room.info.seenTraps, box) == room.info.seenTraps.end()) {
            room.info.seenTraps.push_back(box);
            --room.info.seeTrapLeft;
            sendRoom(session, rooms);
            return;
        }
    }
}

// One box a phase for the player, and not one that a rival has opened. Only refusals are sent from
// here; openFor sends the answer to an accepted box.
void openBox(Session& session, SandboxDigRooms& rooms, const SandboxPlayer& player, const MsgBombOpenBoxReq& request) {
    Room* room = rooms.room ? &*rooms.room : nullptr;
    const BOMB_USER_IFNO* self = room ? memberOf(*room, player.profile.playerId) : nullptr;
    MsgBombOpenBoxRes refusal;
    refusal.boxIndex = request.boxIndex;
    if (!room || !self)
        refusal.result = R::NotInRoom;
    else if (room->info.state != Opening || !self->alive || room->ownOpened)
        refusal.result = R::WrongState;
    else if (request.boxIndex < 0 || request.boxIndex >= SandboxDigRooms::kBoxes || isOpened(*room, request.boxIndex))
        refusal.result = R::BoxAlreadyOpen;
    if (refusal.result != R::Ok)
        return session.send(refusal);
    openFor(session, rooms, player, request.boxIndex);
}

// Once an event, and only in the award period. The tier is read only when the result is Ok, which
// rules out the end iterator.
void claim(Session& session, SandboxDigRooms& rooms, SandboxPlayer& player, SandboxPlayers& players) {
    MsgBombGetRewardRes answer;
    const int32_t rank = rankOf(player, rooms);
    const auto tier = std::ranges::find_if(
        rewardTiers(), [rank](const WQXReward& row) { return row.rankFrom <= rank && rank <= row.rankTo; });
    if (!isAwardPeriod(rooms))
        answer.result = R::Closed;
    else if (rooms.rewardTaken)
        answer.result = R::AlreadyClaimed;
    else if (rank <= 0 || tier == rewardTiers().end())
        answer.result = R::NoReward;
    if (answer.result == R::Ok) {
        rooms.rewardTaken = true;
        players.grantShown(session, tier->rewards);
    }
    session.send(answer);
}

// Sends the whole table as one replacing page whatever the key asked for, and answers with the key
// after it.
void sendRanking(Session& session, const SandboxDigRooms& rooms, const SandboxPlayer& player, int32_t key) {
    MsgBombRankInfoRes page;
    page.listKey = key + 1;
    page.myRank = rankOf(player, rooms);
    page.myScore = rooms.score;
    page.rewardTaken = rooms.rewardTaken;
    page.listMode = RankPageBody::Mode::Replace;
    page.rows = ranking(player, rooms);
    session.send(page);
}

void sendReports(Session& session, const SandboxDigRooms& rooms) {
    // In two parts, as a long history comes.
    const size_t half = rooms.reports.size() / 2;
    MsgBombReportRes first;
    first.firstPage = true;
    first.lastPage = half == 0;
    first.reports.assign(rooms.reports.begin(), rooms.reports.begin() + static_cast<ptrdiff_t>(half));
    session.send(first);
    if (half == 0)
        return;
    MsgBombReportRes last;
    last.lastPage = true;
    last.reports.assign(rooms.reports.begin() + static_cast<ptrdiff_t>(half), rooms.reports.end());
    session.send(last);
}

} // namespace

// Leaves the result and the box index as they are.
void forgetOutcome(MsgBombOpenBoxRes& refused) {
    refused.hitTrap = false;
    refused.score = 0;
}

// A layer without an entry has its traps on boxes 4 and 5; an entry with an empty set means a
// layer without traps.
std::set<int32_t> SandboxDigRooms::trapsOn(int32_t layer) const {
    const auto found = traps.find(layer);
    return found != traps.end() ? found->second : std::set<int32_t>{4, 5};
}

// The state as it stands, without placing it in time, so its durations can still be set before the
// first dig room message fixes the times.
SandboxDigRooms& digRoomsOf(Sandbox& sandbox) {
    return playersOf(sandbox).current().state<SandboxDigRooms>();
}

void answerDigRooms(Sandbox& sandbox) {
    MessageServer& server = sandbox.messages();
    SandboxPlayers& players = playersOf(sandbox);
    // Looks up the current player anew for each message, so the handlers hold no reference to one
    // account's state.
    const auto rooms = [&]() -> SandboxDigRooms& { return placed(players.current()); };
    server.on([=](Session& session, const MsgBombSummaryReq&) { sendSummary(session, rooms()); });
    server.on([=](Session& session, const MsgBombInfoReq&) { sendInfo(session, rooms()); });
    server.on([=](Session& session, const MsgBombRoomInfoReq&) { sendRoom(session, rooms()); });
    // The players are captured by reference explicitly, as the plain copy capture would copy the
    // whole object.
    server.on([=, &players](Session& session, const MsgBombRoomEnterReq& request) {
        enter(session, rooms(), players.current(), request);
    });
    server.on([=](Session& session, const MsgBombRoomExitReq&) {
        SandboxDigRooms& held = rooms();
        // Leaving a room files a report; without a room the same exit code is answered and nothing
        // is filed.
        if (held.room)
            return endRoom(session, held, Left, GaveUp);
        MsgBombRoomExitRes answer;
        answer.exitCode = Left;
        session.send(answer);
    });
    server.on([=, &players](Session& session, const MsgBombBidReq& request) {
        bid(session, rooms(), players.current(), request);
    });
    server.on([=](Session& session, const MsgBombSeeTrapReq&) { seeTrap(session, rooms()); });
    server.on([=, &players](Session& session, const MsgBombOpenBoxReq& request) {
        openBox(session, rooms(), players.current(), request);
    });
    server.on([=, &players](Session& session, const MsgBombRankInfoReq& request) {
        sendRanking(session, rooms(), players.current(), request.listKey);
    });
    server.on([](Session& session, const MsgBombRankRewardCfgReq&) {
        MsgBombRankRewardCfgRes answer;
        answer.tiers = rewardTiers();
        session.send(answer);
    });
    server.on([=, &players](Session& session, const MsgBombGetRewardReq&) {
        claim(session, rooms(), players.current(), players);
    });
    server.on([=](Session& session, const MsgBombReportReq&) { sendReports(session, rooms()); });
    // The one place where time moves a room on; the message handlers only act on the phase they
    // find. The state is taken without placing it, so the event's times count from the player's
    // first request and not from the login.
    server.everyRound([&players](Session& session) {
        // Before the login there is no player yet, and asking for one would make the first account's too early.
        if (!players.hasEntered())
            return;
        SandboxPlayer& player = players.current();
        SandboxDigRooms& held = player.state<SandboxDigRooms>();
        if (held.room && advance(session, held, player))
            sendRoom(session, held);
    });
}

} // namespace qf
