// The board game's turns: the list of events that a turn's answer carries, decoded into the queue that the board plays,
// with a marker around each player's run, the changes of cells and tokens that the board must show, the texts of gains
// and losses, and the bag, props, gold and free throws kept in step. A long answer comes in parts, put together here.

#include "base/Log.h"
#include "base/StreamReader.h"
#include "base/Translate.h"
#include "game/activity/model/HandlerActivity.h"
#include "game/cards/model/CardConfig.h"
#include "game/hero/model/HeroConfig.h"
#include "protocol/messages/BoardGame.h"

#include <algorithm>

namespace qf {
namespace {

namespace Kind = MonoPolyEvent;

/// The events whose type decides how the gains and losses after them read.
constexpr int32_t kCauseTypes[] = {Kind::kTimeTunnel, Kind::kGodBuilding,     Kind::kPassStart,   Kind::kHouseRaised,
                                   Kind::kPropSpent,  Kind::kFight,           Kind::kCellChanged, Kind::kBoxOpened,
                                   Kind::kMystery,    Kind::kTempleAward,     Kind::kRent,        Kind::kRobbery,
                                   Kind::kBail,       Kind::kFightWithReplay, Kind::kBossHurt};

/// A text a cause, for one kind of gain or loss.
struct CauseText {
    // The event type that came before, or the one a loss names itself, matched by keyOf.
    int32_t cause;
    std::string_view key;
};

// Gold from a fight has no row here, since apply picks its text from the kind of fight.
constexpr CauseText kGoldGained[] = {
    {Kind::kPassStart, "E_RICHMAN_ACTION_PASS_START_GET_GOLD_#0_#1"},
    {Kind::kBoxOpened, "E_RICHMAN_ACTION_OPEN_BOX_GET_GOLD_#0_#1"},
    {Kind::kMystery, "E_RICHMAN_ACTION_Mystery_GET_GOLD_#0_#1"},
    {Kind::kTempleAward, "E_RICHMAN_ACTION_TEMPLE_AWARD_GET_GOLD_#0_#1"},
    {Kind::kBossHurt, "E_RICHMAN_ACTION_BOSS_HURT_GET_GOLD_#0_#1"},
};

// Matched against the first parameter of the loss itself, not against the running cause. That is
// why kPlotOccupied can stand here although it is not among the cause types.
constexpr CauseText kGoldLost[] = {
    {Kind::kPlotOccupied, "E_RICHMAN_ACTION_HOUSE_OCCUPY_LOST_GOLD_#0_#1"},
    {Kind::kHouseRaised, "E_RICHMAN_ACTION_HOUSE_UPLV_LOST_GOLD_#0_#1"},
    {Kind::kMystery, "E_RICHMAN_ACTION_Mystery_LOST_GOLD_#0_#1"},
    {Kind::kBail, "E_RICHMAN_ACTION_BAIL_LOST_GOLD_#0_#1"},
};

/// Losses to another player, whose name stands second.
constexpr CauseText kGoldTaken[] = {
    {Kind::kRent, "E_RICHMAN_ACTION_RACKET_#0_#1_#2"},
    {Kind::kRobbery, "E_RICHMAN_ACTION_ROBBER_BY_MONEY_LOST_GOLD_#0_#1_#2"},
};

// A cause without a row is no error: the card is still booked, and no text is written for it.
constexpr CauseText kCardGained[] = {
    {Kind::kPassStart, "E_RICHMAN_ACTION_PASS_START_GET_CARD_#0_#1"},
    {Kind::kFight, "E_RICHMAN_ACTION_FIGHT_GET_CARD_#0_#1"},
    {Kind::kBoxOpened, "E_RICHMAN_ACTION_OPEN_BOX_GET_CARD_#0_#1"},
    {Kind::kMystery, "E_RICHMAN_ACTION_Mystery_GET_CARD_#0_#1"},
    {Kind::kTempleAward, "E_RICHMAN_ACTION_TEMPLE_AWARD_GET_CARD_#0_#1"},
    {Kind::kBossHurt, "E_RICHMAN_ACTION_BOSS_HURT_GET_CARD_#0_#1"},
};

constexpr CauseText kCardLost[] = {
    {Kind::kFight, "E_RICHMAN_ACTION_FIGHT_LOST_CARD_#0_#1"},
    {Kind::kFightWithReplay, "E_RICHMAN_ACTION_FIGHT_LOST_CARD_#0_#1"},
    {Kind::kMystery, "E_RICHMAN_ACTION_Mystery_LOST_CARD_#0_#1"},
};

constexpr CauseText kPropGained[] = {
    {Kind::kFight, "E_RICHMAN_ACTION_FIGHT_GET_PROP_#0_#1"},
    {Kind::kBoxOpened, "E_RICHMAN_ACTION_OPEN_BOX_GET_PROP_#0_#1"},
    {Kind::kMystery, "E_RICHMAN_ACTION_Mystery_GET_PROP_#0_#1"},
    {Kind::kTempleAward, "E_RICHMAN_ACTION_TEMPLE_AWARD_GET_PROP_#0_#1"},
};

// Gained heroes share the texts for cards.
constexpr CauseText kHeroGained[] = {
    {Kind::kFight, "E_RICHMAN_ACTION_FIGHT_GET_CARD_#0_#1"},
    {Kind::kBoxOpened, "E_RICHMAN_ACTION_OPEN_BOX_GET_CARD_#0_#1"},
    {Kind::kMystery, "E_RICHMAN_ACTION_Mystery_GET_CARD_#0_#1"},
    {Kind::kTempleAward, "E_RICHMAN_ACTION_TEMPLE_AWARD_GET_CARD_#0_#1"},
};

constexpr CauseText kHeroLost[] = {
    {Kind::kFight, "E_RICHMAN_ACTION_FIGHT_LOST_HERO_#0_#1"},
    {Kind::kFightWithReplay, "E_RICHMAN_ACTION_FIGHT_LOST_HERO_#0_#1"},
    {Kind::kMystery, "E_RICHMAN_ACTION_Mystery_LOST_CARD_#0_#1"},
};

/// What a mystery cell did, told of its owner alone.
constexpr CauseText kMysteryTexts[] = {
    {Kind::kPrison, "E_RICHMAN_ACTION_Mystery_MOVE_PRISON_#0"},
    {Kind::kTimeTunnel, "E_RICHMAN_ACTION_Mystery_GET_TimeTunnel_#0"},
    {Kind::kGodBuilding, "E_RICHMAN_ACTION_Mystery_GET_GodBuild_#0"},
    {Kind::kSentBack, "E_RICHMAN_ACTION_Mystery_GET_BACK_#0"},
    {Kind::kFight, "E_RICHMAN_ACTION_Mystery_GET_FIGHT_#0"},
    {Kind::kMoved, "E_RICHMAN_ACTION_Mystery_GET_MOVE_#0"},
};

/// The fight kinds of a fight event's second parameter.
constexpr int32_t kFightHouse = 1;
constexpr int32_t kFightBossHurt = 3;
constexpr int32_t kFightPrison = 4;
constexpr int32_t kWon = 1;

// Gives the text key of a cause, or an empty view if the table has no row, which say takes as
// nothing to write. Taking the array by reference keeps its length, so the search needs no end
// mark.
template <size_t Count>
std::string_view keyOf(const CauseText (&table)[Count], int32_t cause) {
    const auto found = std::ranges::find(table, cause, &CauseText::cause);
    return found == std::end(table) ? std::string_view() : found->key;
}

// Kinds 1 and 4 have their own texts and are tested first, so the range test is left with 0, 2 and
// 3, which read as boss fights. Below 0 or above 4 there is no text.
std::string fightText(int32_t kind, bool success, const std::string& owner) {
    std::string_view key;
    if (kind == kFightHouse)
        key = success ? "E_RICHMAN_FIGHT_TYPE_HOUSE_SUCC_#0" : "E_RICHMAN_FIGHT_TYPE_HOUSE_FAIL_#0";
    else if (kind == kFightPrison)
        key = success ? "E_RICHMAN_FIGHT_TYPE_PRISON_SUCC_#0" : "E_RICHMAN_FIGHT_TYPE_PRISON_FAIL_#0";
    else if (kind >= 0 && kind < kFightPrison)
        key = success ? "E_RICHMAN_FIGHT_TYPE_BOSS_SUCC_#0" : "E_RICHMAN_FIGHT_TYPE_BOSS_FAIL_#0";
    return key.empty() ? std::string() : tr(key, owner);
}

std::string cardName(int32_t defId) {
    const auto* card = CardConfig::getInstance()->getCardTypeOfDef(defId);
    return card ? card->m_sDisplayName : std::string();
}

std::string heroName(int32_t defId) {
    const auto* hero = HeroConfig::getInstance()->getHeroDef(defId);
    return hero ? hero->displayName : std::string();
}

// Base of the events that the decoder adds itself; fields not set here keep their defaults.
RICHMAN_ACTION_EVENT madeEvent(int16_t owner, int32_t action) {
    RICHMAN_ACTION_EVENT event;
    event.ownerUser = owner;
    event.action = action;
    return event;
}

/// One call of the decoder: the queue it appends to, the run and the cause it is in.
class TurnDecoder {
public:
    // Holds references to the handler, its queue and its board, so it must not outlive the call
    // that made it.
    TurnDecoder(HandlerActivity& handler, std::deque<RICHMAN_ACTION_EVENT>& queue)
        : m_handler(handler), m_queue(queue), m_map(handler.editMonoPolyMap()) {}

    // For owners 1, 1 and 2 the queue gets marker 1, two events, marker 2, one event, marker 2
    // again and the end of the list, apart from what apply adds in between.
    void decode(const std::vector<RICHMAN_ACTION_EVENT>& events) {
        const MONOPOLY_MAP_tag& map = m_map;
        logDebug("Event Start ActionStatus:%d userStatus:%d currCell:%d currRound:%d OptType:%d targetUser:%d param:%d",
                 map.ActionStatus, map.userStatus, map.currCell, map.currRound, map.OptType, map.targetUser, map.param);
        for (size_t index = 0; index < events.size(); ++index) {
            const RICHMAN_ACTION_EVENT& event = events[index];
            logDebug("Event %d, OwnerUser:%d, Action:%d, UserCellIndex:%d, TargetUser:%d, Num:%d, Param1:%d, Param2:%d "
                     "Fight Size:%d",
                     static_cast<int>(index + 1), event.ownerUser, event.action, event.userCellIndex, event.targetUser,
                     event.num, event.param1, event.param2, static_cast<int>(event.fightData.size()));
            // Comes before the event is queued, so that the marker stands in front of the run it
            // opens.
            startRun(event);
            // Must come directly before apply, which reaches this copy as the last entry of the
            // queue.
            m_queue.push_back(event);
            apply(event);
            // Set after apply, so an event is read under the cause before it and not under itself.
            // After an opened box, gold reads as found in the box, and the gold itself leaves the
            // cause standing for the next gain.
            if (std::ranges::find(kCauseTypes, event.action) != std::end(kCauseTypes))
                m_cause = event.action;
            // Closes the last run. Being inside the loop, it adds no marker for an empty list.
            if (index + 1 == events.size())
                m_queue.push_back(madeEvent(event.ownerUser, Kind::kRunMarker));
        }
        logDebug("Event End");
        // Queued for an empty list too, so the player of the queue finds an end in either case.
        m_queue.push_back(madeEvent(0, Kind::kListEnd));
    }

private:
    std::string nameOf(int64_t player) const {
        const RichmanUserInfo* record = m_handler.getMonoPolyChar(player);
        return record ? record->name.str() : std::string();
    }

    // Opens a run when the owner changes. If the new owner's event lies on a time tunnel cell, a
    // tip goes before the marker, though not for the first run of the list.
    void startRun(const RICHMAN_ACTION_EVENT& event) {
        if (event.ownerUser == m_runOwner)
            return;
        const auto* cell = m_map.findCell(event.userCellIndex);
        if (m_runOwner != -1 && cell && cell->cellType == MonoPolyCellType::kTimeTunnel) {
            RICHMAN_ACTION_EVENT tip = madeEvent(event.ownerUser, Kind::kTimeTunnelTip);
            tip.fightData = tr("E_RICHMAN_CELL_TYPE_TimeTunnel_TIP_#0", nameOf(event.ownerUser));
            m_queue.push_back(tip);
        }
        m_queue.push_back(madeEvent(event.ownerUser, Kind::kRunMarker));
        m_runOwner = event.ownerUser;
    }

    /// The copy just queued.
    RICHMAN_ACTION_EVENT& copy() { return m_queue.back(); }

    // Writes the text into the last queued event, so it has to be called before a change event is
    // added behind it. An empty key leaves fightData as it came, which matters where that field
    // carries a fight.
    void say(std::string_view key, const auto&... values) {
        if (!key.empty())
            copy().fightData = tr(key, values...);
    }

    // Queues a change of a cell behind the event that caused it. The board's own cells are not
    // altered here; param1 tells the cause and param2 the level, which is 0 where the cause gives
    // none.
    void queueCellChange(const RICHMAN_ACTION_EVENT& event, int32_t cell, int32_t cause, int32_t level = 0) {
        RICHMAN_ACTION_EVENT change = madeEvent(event.ownerUser, Kind::kCellChange);
        change.userCellIndex = static_cast<int16_t>(cell);
        change.param1 = cause;
        change.param2 = level;
        m_queue.push_back(change);
    }

    void queueTokenChange(const RICHMAN_ACTION_EVENT& event, int32_t cell) {
        RICHMAN_ACTION_EVENT change = madeEvent(event.ownerUser, Kind::kTokenChange);
        change.userCellIndex = static_cast<int16_t>(cell);
        // The event's type goes along, so the two users, a move and the loss of all gold, can be
        // told apart.
        change.param1 = event.action;
        m_queue.push_back(change);
    }

    // The writable counterpart of getMonoPolyChar. It is null for an owner that the board does not
    // know, so callers test it.
    RichmanUserInfo* ownerRecord(int16_t owner) {
        auto& players = m_map.players;
        const auto found = std::ranges::find(players, static_cast<int64_t>(owner), &RichmanUserInfo::playerId);
        return found == players.end() ? nullptr : &*found;
    }

    /// Who received the rent or the loot: the owner of the cell that the payer stands on.
    std::string receiverName(const RICHMAN_ACTION_EVENT& event) {
        // If payer 2 stands on cell 7 and that cell belongs to 3, the name is that of 3. A payer
        // without a record is placed on the event's cell, and a cell that cannot be found leaves
        // the event's target as the receiver.
        const RichmanUserInfo* payer = m_handler.getMonoPolyChar(event.ownerUser);
        const auto* cell = m_map.findCell(payer ? payer->cellIndex : event.userCellIndex);
        if (!cell)
            return nameOf(event.targetUser);
        return nameOf(cell->ownerUser);
    }

    std::string propName(int32_t type) const {
        // The name is read from the bag's row, so it is there only while the prop is held. This
        // sets the order of booking and text in the cases below.
        const auto* held = m_handler.getMonoPolyPropItem(type);
        return held ? held->name : std::string();
    }

    void apply(const RICHMAN_ACTION_EVENT& event) {
        const std::string owner = nameOf(event.ownerUser);
        const bool own = event.ownerUser == kOwnMonoPolyUser;
        // Goes first, so that the case below may still replace this text with its own.
        if (m_cause == Kind::kMystery)
            say(keyOf(kMysteryTexts, event.action), owner);
        switch (event.action) {
        case Kind::kGoldGained: {
            std::string_view key = keyOf(kGoldGained, m_cause);
            if (m_cause == Kind::kPassStart) {
                // popMovmentInfo looks for this mark when it takes the gold for passing the start
                // out of turn.
                copy().param1 = Kind::kPassStart;
            } else if (m_cause == Kind::kFight) {
                // Under a fight, a second parameter other than 3 is an ordinary win. With 3, a
                // nonzero first parameter chooses the text for the boss fight and 0 the one for
                // hurting the boss.
                key = event.param2 != kFightBossHurt ? "E_RICHMAN_ACTION_FIGHT_GET_GOLD_#0_#1"
                      : event.param1 != 0            ? "E_RICHMAN_ACTION_FIGHT_BOSS_GET_GOLD_#0_#1"
                                                     : "E_RICHMAN_ACTION_BOSS_HURT_GET_GOLD_#0_#1";
            }
            say(key, owner, event.num);
            break;
        }
        case Kind::kGoldLost:
            // A loss names its cause in its own first parameter. Losses to another player are
            // tried first, because their texts need the receiver's name in second place.
            if (const std::string_view key = keyOf(kGoldTaken, event.param1); !key.empty())
                say(key, owner, receiverName(event), event.num);
            else
                say(keyOf(kGoldLost, event.param1), owner, event.num);
            break;
        case Kind::kCardGained:
            say(keyOf(kCardGained, m_cause), owner, cardName(event.param1));
            // The second parameter is the id of the single card and the first its definition.
            // Other players' cards are not kept here.
            if (own)
                m_handler.insertMonoPolyCard(event.param2, event.param1);
            break;
        case Kind::kCardLost: {
            // The record is needed for the name, so the text is written before the card is
            // removed; after that the pointer is no longer valid.
            const SC_CARDINFO_EX* card = m_handler.getCardInfo(event.param2);
            say(keyOf(kCardLost, m_cause), owner, card ? cardName(card->cardDefId) : std::string());
            if (own)
                m_handler.lostMonoPolyCard(event.param2);
            break;
        }
        case Kind::kPropGained:
            // Booked before the text, since propName finds the name only in a held row.
            if (own)
                m_handler.insertMonoPolyProp(event.param1, 1);
            say(keyOf(kPropGained, m_cause), owner, propName(event.param1));
            break;
        case Kind::kPlotOccupied: {
            int32_t level = 1;
            // A plot taken by robbery is shown one level above what the board has: a house of
            // level 2 gives 3. Otherwise, or if the cell is unknown, the level is 1.
            if (event.param1 == Kind::kRobbery) {
                const auto* cell = m_map.findCell(event.userCellIndex);
                level = cell ? cell->houseLevel + 1 : 1;
            }
            queueCellChange(event, event.num, Kind::kPlotOccupied, level);
            break;
        }
        case Kind::kHeroGained:
            if (own)
                m_handler.insertMonoPolyHero(event.param2, event.param1);
            say(keyOf(kHeroGained, m_cause), owner, heroName(event.param1));
            break;
        case Kind::kDice: countFreeThrow(event); break;
        case Kind::kSentBack:
            // The record moves at once and not when the queue is played, so later events of this
            // list already see the new cell.
            if (RichmanUserInfo* record = ownerRecord(event.ownerUser))
                record->cellIndex = event.userCellIndex;
            break;
        // Here the cell is in the first parameter, while the other cell changes have it in num.
        case Kind::kHouseRaised: queueCellChange(event, event.param1, Kind::kHouseRaised); break;
        case Kind::kPropSpent:
            // The text comes before the booking below, as losing the last piece would remove the
            // row that holds its name.
            if (m_cause == Kind::kHouseRaised)
                say("E_RICHMAN_ACTION_HOUSE_UPLV_LOST_PROP_#0_#1", owner, propName(event.param1));
            if (own)
                m_handler.lostMonoPolyProp(event.param1, 1);
            break;
        case Kind::kFight:
            // A fight that already has something in this field, be it its own data or the text of
            // a mystery cell, keeps it and its first parameter.
            if (copy().fightData.empty())
                writeFightResult(event, owner);
            break;
        case Kind::kAllGoldLost:
            // The gold is set to 0 at once, while the token's change waits in the queue.
            if (RichmanUserInfo* record = ownerRecord(event.ownerUser))
                record->gold = 0;
            queueTokenChange(event, event.userCellIndex);
            break;
        case Kind::kCellChanged: queueCellChange(event, event.num, Kind::kCellChanged); break;
        case Kind::kHeroLost: {
            const SC_HEROINFO_EX* hero = m_handler.getHeroInfo(event.param2);
            say(keyOf(kHeroLost, m_cause), owner, hero ? heroName(hero->heroDefId) : std::string());
            if (own)
                m_handler.lostMonoPolyHero(event.param2);
            break;
        }
        case Kind::kHouseLost:
            // The copy carries the cause on to whoever plays it; the decoder's own event stays as
            // it was.
            copy().param2 = m_cause;
            // For a robbery no loss of the house is queued. The kPlotOccupied case handles that
            // cause and gives the cell its level.
            if (event.param1 != Kind::kRobbery)
                queueCellChange(event, event.num, Kind::kHouseLost);
            break;
        case Kind::kMoved: queueTokenChange(event, event.num); break;
        case Kind::kFightWithReplay:
            if (!event.fightData.empty()) {
                // The one entry becomes two, first the replay and then the fight, both with the
                // data. The copies are taken before the pop, since copy() refers to the entry
                // being removed.
                RICHMAN_ACTION_EVENT replay = copy();
                replay.action = Kind::kFightReplay;
                RICHMAN_ACTION_EVENT fight = copy();
                m_queue.pop_back();
                m_queue.push_back(std::move(replay));
                m_queue.push_back(std::move(fight));
            }
            break;
        case Kind::kBossHurt: {
            // Built by hand because queueCellChange has no place for num, which is passed on here.
            RICHMAN_ACTION_EVENT change = madeEvent(event.ownerUser, Kind::kCellChange);
            change.num = event.num;
            change.param1 = Kind::kBossHurt;
            m_queue.push_back(change);
            break;
        }
        default: break; // Copied as it came.
        }
    }

    void writeFightResult(const RICHMAN_ACTION_EVENT& event, const std::string& owner) {
        const bool success = MonoPolyRules::isOwnSuccess(event.ownerUser, event.targetUser, event.param1);
        // The raw result is replaced by 1 or 0 as isOwnSuccess judges it, so a reader of the queue
        // need not compare owner and target again.
        copy().param1 = success ? kWon : 0;
        copy().fightData = fightText(event.param2, success, owner);
    }

    // Counts free throws by player. A double adds one, and the next throw that is no double uses
    // one up: after a single double the count is 1, then the tip is shown and the entry goes.
    void countFreeThrow(const RICHMAN_ACTION_EVENT& event) {
        auto& freeDice = m_map.freeDice;
        if (MonoPolyRules::isDouble(event.num)) {
            ++freeDice[event.ownerUser];
            return;
        }
        if (event.ownerUser == kOwnMonoPolyUser)
            return; // The board screen counts the own free throws as it plays them.
        // Searched with find, as indexing would create an entry of 0 for a player without free
        // throws.
        const auto entry = freeDice.find(event.ownerUser);
        if (entry == freeDice.end())
            return;
        RICHMAN_ACTION_EVENT tip = madeEvent(event.ownerUser, Kind::kFreeDiceTip);
        tip.fightData = tr("MONOPOLY_DICE_FREE_TIP", nameOf(event.ownerUser));
        // Placed before the throw just queued. The tip is thus played first, and the throw remains
        // the last entry, as copy() needs.
        m_queue.insert(std::prev(m_queue.end()), std::move(tip));
        // Entries at 0 are removed, so a player who is in the map has at least one free throw
        // left.
        if (--entry->second <= 0)
            freeDice.erase(entry);
        logDebug("Free Dice %d", event.num);
    }

    HandlerActivity& m_handler;
    std::deque<RICHMAN_ACTION_EVENT>& m_queue;
    MONOPOLY_MAP_tag& m_map;
    // No player's number, so the first event opens a run.
    int32_t m_runOwner = -1;
    // Starts anew with each list, so a cause does not reach into the next answer.
    int32_t m_cause = 0;
};

} // namespace

void HandlerActivity::parseEvent(const std::vector<RICHMAN_ACTION_EVENT>& events) {
    TurnDecoder(*this, m_monoPoly.eventQueue).decode(events);
}

// Takes one event from the queue and returns false, with the output untouched, if there is none to
// give. Without a player or without passStart it is the front one; with both it is that player's
// gold for passing the start, wherever it stands.
bool HandlerActivity::popMovmentInfo(RICHMAN_ACTION_EVENT& out, int64_t playerId, bool passStart) {
    auto& queue = m_monoPoly.eventQueue;
    if (queue.empty())
        return false;
    if (playerId <= 0 || !passStart) {
        out = std::move(queue.front());
        queue.pop_front();
        return true;
    }
    // Relies on the mark that the decoder puts into param1. A gain of 0 is not taken.
    const auto found = std::ranges::find_if(queue, [playerId](const RICHMAN_ACTION_EVENT& event) {
        return event.ownerUser == playerId && event.action == Kind::kGoldGained && event.num > 0 &&
               event.param1 == Kind::kPassStart;
    });
    if (found == queue.end())
        return false;
    // Moved out before the erase, which destroys the entry. The events around it keep their order.
    out = std::move(*found);
    queue.erase(found);
    return true;
}

void HandlerActivity::onMonoPolyEventRes(const MsgRichmanStringRes& message) {
    // A first part drops what an unfinished answer left behind, so two answers are not mixed.
    if (message.marker == BatchMarker::First)
        m_monoPoly.stringBuffer.clear();
    m_monoPoly.stringBuffer += message.part;
    // More parts are to come; nothing is decoded until the last one is joined on.
    if (message.marker != BatchMarker::Last)
        return;
    // The joined text is read as the answer to a roll, whose body is the one that onMonoPolyTurn
    // takes.
    MsgRichmanRoundRollRes answer;
    StreamReader reader(m_monoPoly.stringBuffer.data(), m_monoPoly.stringBuffer.size());
    const bool read = answer.fromStream(reader);
    // Cleared after the reading, because the reader works on the buffer's own memory.
    m_monoPoly.stringBuffer.clear();
    if (!read) {
        // Too short to hold even its result: not a success, yet the turn that waits for it must still end.
        logError("A turn's answer in parts could not be read");
        // Fields that were read before the failure are thrown away, so nothing half-read goes
        // along with the result.
        answer = {};
        answer.result = E_Richman_RES::Failed;
    }
    onMonoPolyTurn(answer);
}

} // namespace qf
