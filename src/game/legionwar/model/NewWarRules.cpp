/*
 * Answers questions about the stronghold war from the state, the config and the asker passed in,
 * without keeping anything of its own. buildMap is the one function that changes the state; it
 * places the holds and roads that the later checks search. canOption is the gate for a player's
 * action: it tests stage, sign-up, level and rights, then the chosen option, and hands dispatching
 * to canDispatchTroops. The refusals are response codes, and the first failing test decides which
 * one the player gets, so the order of the tests matters. The remaining functions work out prices,
 * choices, buffs and buttons for display.
 */
#include "game/legionwar/model/NewWarRules.h"

#include "base/StringBuilder.h"
#include "base/Translate.h"
#include "game/legionwar/model/LegionConfig.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace qf::NewWarRules {
namespace {

using R = E_GUILD_WAR_RESPONSE;

constexpr float kHalf = 0.5F;
constexpr float kRoadLift = 1; ///< Roads sit a pixel above the line between their ends.
constexpr int32_t kFirstHoldType = 1;
constexpr int32_t kFirstHoldLevel = 1;
// Holds of this kind give no attack or hit point bonus, whatever their config says.
constexpr int32_t kNoBonusKind = 6;
/// The server has no text of its own for a call that another member made.
constexpr R kNotOwnCall = static_cast<R>(305);

bool contains(const std::vector<int32_t>& ids, int32_t id) {
    return std::ranges::find(ids, id) != ids.end();
}

void addOnce(std::vector<int32_t>& ids, int32_t id) {
    if (!contains(ids, id))
        ids.push_back(id);
}

// A troop counts as away while it is bound to a hold: marching, waiting or fighting, for example.
// One on its way back no longer counts.
bool isAway(const GuildWar_Troop_Summary& troop) {
    return troop.troopId > 0 && troop.holdId > 0 && troop.status != TroopState::Empty &&
           troop.status != TroopState::Home && troop.status != TroopState::Returning;
}

// Death ends by itself once the relive time has passed. With deathTime 1000 and reliveTime 600 the
// copy is dead at 1599 and no longer at 1600, even if its hp is still 0.
bool isDeadCopy(int32_t hp, int64_t deathTime, int64_t reliveTime, int64_t now) {
    return hp <= 0 && deathTime > 0 && now < deathTime + reliveTime;
}

/// Whose group holds that card or hero, by instance id, in troop order.
const GuildWar_Troop_Summary* troopHolding(const NewWarState& war, int64_t instanceId, bool card) {
    for (const auto& [troopId, group] : war.troopGroups) {
        const bool holds =
            card ? std::ranges::any_of(group.cards, [&](const MirroBattleCard& c) { return c.cardInsId == instanceId; })
                 : group.hero.heroInsId == instanceId;
        if (holds)
            return war.findMyTroop(troopId);
    }
    return nullptr;
}

// The gather is tested before the troop, and the troop's own state last, so a gather that has gone
// is reported ahead of a busy or dead troop.
R joinGather(const NewWarState& war, const LegionConfig& config, const NewWarAsker& asker,
             const GuildWar_Troop_Summary* troop, const GuildWar_Reinforcements* gather) {
    if (!gather)
        return R::WrongSupport;
    if (!troop)
        return R::WrongTroop;
    if (gather->status == TroopState::Gathering) {
        // A gather is open strictly before its end time. At exactly that second it is refused as
        // wrong, and after it as having left.
        if (asker.now < gather->statusEndTime) {
            if (gather->troopCount >= config.m_nSupportTroopMax)
                return R::SupportFull;
            if (troop->status == TroopState::Waiting)
                return R::WaitingTroopCannotGather;
            if (troop->status != TroopState::Home)
                return R::TroopInUse;
            return isDeadTroop(war, config, troop->troopId, asker.now) ? R::Killed : R::Ok;
        }
        return asker.now == gather->statusEndTime ? R::WrongSupport : R::SupportHasLeft;
    }
    // Once the gather marches, the answer turns round: until it arrives it has left, and after
    // that it no longer counts as a gather.
    if (gather->status == TroopState::MarchingToGather)
        return asker.now < gather->statusEndTime ? R::SupportHasLeft : R::WrongSupport;
    return R::WrongSupport;
}

// Follows the same clock as joinGather but needs no troop: a call can be taken back only while it
// is still gathering.
R backGather(const NewWarAsker& asker, const GuildWar_Reinforcements* gather) {
    if (!gather)
        return R::WrongSupport;
    if (gather->status == TroopState::Gathering) {
        if (asker.now < gather->statusEndTime)
            return R::Ok;
        return asker.now == gather->statusEndTime ? R::WrongSupport : R::SupportHasLeft;
    }
    if (gather->status == TroopState::MarchingToGather)
        return asker.now < gather->statusEndTime ? R::SupportHasLeft : R::WrongSupport;
    return R::WrongSupport;
}

} // namespace

// Tests the end times from the last to the first, so they must be in ascending order. An end time
// still belongs to its own stage: at exactly m_newWarSignUpEnd sign-up is open, and the fight
// starts a second later.
E_NEWWAR_STAGE stageAt(const NewWarState& war, int64_t now) {
    if (now < war.m_newWarSignUpStart)
        return NEWWAR_STAGE_CLOSED;
    if (now > war.m_newWarEnd)
        return NEWWAR_STAGE_OVER;
    if (now > war.m_newWarFightEnd)
        return NEWWAR_STAGE_REWARD;
    if (now > war.m_newWarSignUpEnd)
        return NEWWAR_STAGE_FIGHT;
    return NEWWAR_STAGE_SIGNUP;
}

// Both ends count, which matches the stages other than closed and over; a player without a guild
// is refused throughout.
bool isEnabled(const NewWarState& war, int64_t guildId, int64_t now) {
    return guildId > 0 && war.m_newWarSignUpStart <= now && now <= war.m_newWarEnd;
}

// Appends to the hold list without clearing it, so the list must be empty beforehand. Holds come
// first because the roads take their ends from them.
void buildMap(NewWarState& war, const LegionConfig& config, std::string_view monsterOwner) {
    for (const HoldPos& pos : war.m_newWarHoldPos) {
        const LegionConfig::HoldTypeCfg* type = config.getNewWarHoldTypeCfg(pos.holdTypeId);
        // A hold of an unknown type is left off the map, and roads that lead to it stay unplaced.
        if (!type)
            continue;
        HoldPointCfg hold;
        hold.id = pos.holdId;
        hold.typeId = pos.holdTypeId;
        hold.kind = type->m_iType;
        // Moves the server's coordinates to the map's origin. The name below subtracts the origin
        // again, so players read the server's numbers.
        hold.x = static_cast<int32_t>(static_cast<float>(pos.x) + kMapOriginX);
        hold.y = static_cast<int32_t>(static_cast<float>(pos.y) + kMapOriginY);
        hold.width = kHoldTouchSize;
        hold.height = kHoldTouchSize;
        hold.ownerName = std::string(monsterOwner);
        hold.ownerBanner = "null";
        hold.flags = HOLD_STATE_MONSTER;
        hold.dropId = type->m_iDropId;
        hold.guildPoint = type->m_iPointGuild;
        hold.level = type->m_iLev;
        hold.personalPoint = type->m_iPointSingle;
        hold.icon = type->m_sIcon;
        hold.defCap = type->m_iDefGroupNum;
        hold.atkCap = type->m_iAtkGroupNum;
        hold.atkBonus = hold.kind == kNoBonusKind ? 0 : type->m_iAddAtk;
        hold.hpBonus = hold.kind == kNoBonusKind ? 0 : type->m_iAddHp;
        hold.nextDefCap = type->m_vAddCardNum.empty() ? type->m_iAtkGroupNum : type->m_vAddCardNum.front();
        // 0 stands for no further level; canOption answers MaxLevel on it.
        hold.nextLevelCost = type->m_vCostPoint.empty() ? 0 : type->m_vCostPoint.front();
        hold.name = tr("#0#1(#2,#3)", type->m_sDisplayName, hold.id, hold.x - kMapOriginX, hold.y - kMapOriginY);
        war.m_newWarHolds.push_back(std::move(hold));
    }
    std::ranges::sort(war.m_newWarHolds, std::less<>());

    for (HoldShipCfg& road : war.m_newWarRoads) {
        const HoldPointCfg* a = war.findHold(road.holdA);
        const HoldPointCfg* b = war.findHold(road.holdB);
        if (!a || !b)
            continue;
        // Puts the end with the larger y first, so dy is never negative and the angle stays within
        // half a turn.
        if (a->y < b->y) {
            std::swap(road.holdA, road.holdB);
            std::swap(a, b);
        }
        const float dy = static_cast<float>(a->y - b->y);
        const float dx = static_cast<float>(a->x - b->x);
        const float length = std::sqrt(dx * dx + dy * dy);
        road.length = static_cast<int32_t>(length);
        road.thickness = kPlacedRoad;
        // The road is a flat strip turned about its middle, so x is the midpoint less half the
        // length, not an end. For ends (700,500) and (400,100), dx is 300, dy 400 and the length
        // 500: y = 500 - 200 - 1 = 299 and x = 700 - 150 - 250 = 300.
        road.y = static_cast<float>(a->y) - dy * kHalf - kRoadLift;
        road.x = static_cast<float>(a->x) - dx * kHalf - static_cast<float>(road.length) * kHalf;
        road.angle = std::atan2(dy, dx);
        // As dy is never negative, this is met only by an angle of 0, a level road whose first end
        // is on the right; it becomes a full turn.
        if (road.angle <= 0)
            road.angle += 2 * std::numbers::pi_v<float>;
    }
    std::ranges::sort(war.m_newWarRoads, std::less<>());
}

// Compares both ways round, because buildMap may have swapped a road's ends.
bool isNearHold(const NewWarState& war, int32_t holdA, int32_t holdB) {
    return std::ranges::any_of(war.m_newWarRoads, [&](const HoldShipCfg& road) {
        return (road.holdA == holdA && road.holdB == holdB) || (road.holdA == holdB && road.holdB == holdA);
    });
}

// True when a road at this hold has the guild at either end, so a hold that the guild itself owns
// passes too if it has a road.
bool isShipHold(const NewWarState& war, int64_t guildId, int32_t holdId) {
    return std::ranges::any_of(war.m_newWarRoads, [&](const HoldShipCfg& road) {
        if (road.holdA != holdId && road.holdB != holdId)
            return false;
        const HoldPointCfg* a = war.findHold(road.holdA);
        const HoldPointCfg* b = war.findHold(road.holdB);
        return a && b && (a->ownerId == guildId || b->ownerId == guildId);
    });
}

std::vector<int32_t> getGuildHold(const NewWarState& war, int64_t guildId, bool ownedOnly, int64_t playerGuild) {
    if (guildId == 0)
        guildId = playerGuild;
    std::vector<int32_t> ids;
    for (const HoldPointCfg& hold : war.m_newWarHolds) {
        if (hold.ownerId == guildId)
            ids.push_back(hold.id);
    }
    // Troops and gathers are known for the player's own guild only, so for another guild the owned
    // holds are the whole answer.
    if (ownedOnly || guildId != playerGuild)
        return ids;
    for (const auto* troops : {&war.myTroops, &war.guildTroops}) {
        for (const GuildWar_Troop_Summary& troop : *troops) {
            // Several troops may head for one hold, and it may already be owned; adding it once
            // keeps the size usable as a count against the hold limit.
            if (isAway(troop))
                addOnce(ids, troop.holdId);
        }
    }
    for (const GuildWar_Reinforcements& gather : war.m_newWarGathers) {
        if (gather.status == TroopState::Gathering || gather.status == TroopState::MarchingToGather)
            addOnce(ids, gather.holdId);
    }
    return ids;
}

// A troop is dead when its hero is, or when no card can fight. An unknown troop is not dead, but a
// known one without cards is, since none_of is true for an empty list.
bool isDeadTroop(const NewWarState& war, const LegionConfig& config, int32_t troopId, int64_t now) {
    const MirroCardGroup* group = war.findGroup(troopId);
    if (!group)
        return false;
    if (isDeadCopy(group->hero.hp, group->hero.deathTime, config.m_nReliveHeroTime, now))
        return true;
    return std::ranges::none_of(group->cards, [&](const MirroBattleCard& card) {
        // A card with no hp counts as back once its relive time is over, just as for the hero, but
        // a card with no hp and no death time does not count as able to fight.
        return card.hp > 0 || (card.deathTime > 0 && now >= card.deathTime + config.m_nReliveCardTime);
    });
}

E_GUILD_WAR_RESPONSE canDispatchTroops(const NewWarState& war, const LegionConfig& config, const NewWarAsker& asker,
                                       int32_t holdId, int64_t guildId) {
    if (!war.m_newWarSignedUp)
        return R::NotSignedUp;
    if (stageAt(war, asker.now) != NEWWAR_STAGE_FIGHT)
        return R::FightOver;
    if (asker.level < config.m_nOpenLevel)
        return R::UserCannotJoin;
    if (guildId == 0)
        guildId = asker.guildId;
    const HoldPointCfg* hold = war.findHold(holdId);
    // The type stays null for a missing hold as well, so the one test below covers both.
    const LegionConfig::HoldTypeCfg* type = hold ? config.getNewWarHoldTypeCfg(hold->typeId) : nullptr;
    if (!type)
        return R::WrongHold;
    // Reinforcing an own hold skips the protection, limit and reach tests. The zero test keeps an
    // asker without a guild from matching a hold whose owner is 0.
    if (hold->ownerId == guildId && guildId != 0)
        return R::Ok;
    // The flag alone is not enough: it may still be set after the protection has run out, so the
    // end time decides.
    if ((hold->flags & HOLD_STATE_PROTECTED) != 0 && hold->stateEndTime > asker.now)
        return R::HoldProtected;
    const std::vector<int32_t> engaged = getGuildHold(war, guildId, false, asker.guildId);
    const std::vector<int32_t> owned = getGuildHold(war, guildId, true, asker.guildId);
    // Holds that troops are heading for use up the limit as well. With a limit of 3 and holds 1, 4
    // and 7 engaged, hold 4 may get more troops but hold 9 is refused.
    if (static_cast<int32_t>(engaged.size()) >= config.m_nMaxHoldNum && !contains(engaged, holdId))
        return R::HoldLimit;
    // A guild with land must advance along its roads; marching troops do not count as land, hence
    // the owned list here. A guild without any may start only at a hold of the first type and
    // level.
    if (!owned.empty())
        return isShipHold(war, guildId, holdId) ? R::Ok : R::HoldOutOfReach;
    return hold->typeId == kFirstHoldType && type->m_iLev == kFirstHoldLevel ? R::Ok : R::OnlyFirstLevelHolds;
}

E_GUILD_WAR_RESPONSE canOption(const NewWarState& war, const LegionConfig& config, const NewWarAsker& asker,
                               E_NEWWAR_OPT_TYPE opt, int32_t troopId, int32_t holdId, int32_t gatherId) {
    if (opt == NEWWAR_OPT_NONE)
        return R::Ok;
    if (!isEnabled(war, asker.guildId, asker.now))
        return R::ActivityClosed;
    const E_NEWWAR_STAGE stage = stageAt(war, asker.now);
    // Handled before the signed-up test below, which would otherwise refuse every guild that is
    // trying to sign up.
    if (opt == NEWWAR_OPT_SIGNUP || opt == NEWWAR_OPT_CANCEL_SIGNUP) {
        if (stage != NEWWAR_STAGE_SIGNUP)
            return R::SignUpOver;
        if (!asker.isManager)
            return R::NoAuthority;
        if (opt == NEWWAR_OPT_SIGNUP) {
            if (war.m_newWarSignedUp)
                return R::GuildApplied;
            return asker.guildActivity < config.m_nSignUpLimit ? R::TooLittleActivity : R::Ok;
        }
        return war.m_newWarSignedUp ? R::Ok : R::NotSignedUp;
    }

    // An id of 0 means that the caller named none. The lookups may come out null, and each option
    // tests the ones it needs.
    const HoldPointCfg* hold = holdId != 0 ? war.findHold(holdId) : nullptr;
    const GuildWar_Troop_Summary* troop = troopId != 0 ? war.findMyTroop(troopId) : nullptr;
    const GuildWar_Reinforcements* gather = gatherId != 0 ? war.findGather(gatherId) : nullptr;
    if (!war.m_newWarSignedUp)
        return R::NotSignedUp;
    if (asker.level < config.m_nOpenLevel)
        return R::UserCannotJoin;
    if (stage != NEWWAR_STAGE_FIGHT)
        return R::FightOver;
    // Compares by enum order, so every option valued between these two needs a manager; a new
    // option's place in the enum decides whether it is covered.
    if (opt >= NEWWAR_OPT_ADD_PROTECT && opt <= NEWWAR_OPT_ABANDON_HOLD && !asker.isManager)
        return R::NoAuthority;

    switch (opt) {
    case NEWWAR_OPT_ADD_TROOP: {
        // Entries without a positive id are not real troops and must not use up the limit.
        const auto real = std::ranges::count_if(war.myTroops, [](const auto& t) { return t.troopId > 0; });
        return real >= config.m_nMaxTroopsNum ? R::TroopFull : R::Ok;
    }
    case NEWWAR_OPT_EDIT_TROOP:
        return !troop ? R::WrongTroop : troop->status != TroopState::Home ? R::CannotEdit : R::Ok;
    case NEWWAR_OPT_DELETE_TROOP:
        return !troop ? R::WrongTroop : troop->status != TroopState::Home ? R::CannotRetreat : R::Ok;
    case NEWWAR_OPT_RECALL_FROM_HOLD:
    case NEWWAR_OPT_RECALL_FROM_GATHER:
        if (!troop)
            return R::WrongTroop;
        if (troop->status == TroopState::Fighting)
            return R::TroopFighting;
        if (troop->status == TroopState::Home || troop->status == TroopState::Returning)
            return R::CannotRetreat;
        return R::Ok;
    case NEWWAR_OPT_DISPATCH:
        if (!troop)
            return R::WrongTroop;
        if (!hold)
            return R::WrongHold;
        if (troop->status == TroopState::Empty)
            return R::CannotEdit;
        // A waiting troop may be sent on to another hold without coming home first; in other
        // states it is in use.
        if (troop->status == TroopState::Home || troop->status == TroopState::Waiting) {
            if (isDeadTroop(war, config, troopId, asker.now))
                return R::Killed;
            // Guild 0 makes canDispatchTroops use the asker's own guild.
            return canDispatchTroops(war, config, asker, holdId, 0);
        }
        return R::TroopInUse;
    case NEWWAR_OPT_JOIN_GATHER: return joinGather(war, config, asker, troop, gather);
    case NEWWAR_OPT_CALL_GATHER: {
        if (!hold)
            return R::WrongHold;
        // One gather for each hold and one running call for each player; an own call whose end
        // time has come no longer blocks a new one.
        if (war.findGatherByHold(holdId))
            return R::SupportExists;
        const GuildWar_Reinforcements* own = war.findGatherByUser(asker.playerId);
        if (own && asker.now < own->statusEndTime)
            return R::AlreadyInSupport;
        return war.m_newWarCallsUsed < config.m_nSupportNum ? R::Ok : R::NoSupportCallsLeft;
    }
    case NEWWAR_OPT_DISMISS_GATHER:
        if (!gather)
            return R::WrongSupport;
        // Being a manager does not help here: only the player who made the call may dismiss it.
        if (gather->playerId != asker.playerId)
            return kNotOwnCall;
        if (gather->status != TroopState::Gathering && gather->status != TroopState::MarchingToGather)
            return R::WrongSupport;
        return asker.now < gather->statusEndTime ? R::Ok : R::WrongSupport;
    case NEWWAR_OPT_BACK_GATHER: return backGather(asker, gather);
    case NEWWAR_OPT_ADD_PROTECT:
        if (!hold)
            return R::WrongHold;
        if (hold->ownerId != asker.guildId)
            return R::HoldNotMine;
        return config.m_nHoldProtectCostPoint > war.m_newWarGuildPoints ? R::NotEnoughPoints : R::Ok;
    case NEWWAR_OPT_RAISE_DEFENCE:
        if (!hold)
            return R::WrongHold;
        if (hold->ownerId != asker.guildId)
            return R::HoldNotMine;
        if (hold->nextLevelCost <= 0)
            return R::MaxLevel;
        return hold->nextLevelCost > war.m_newWarGuildPoints ? R::NotEnoughPoints : R::Ok;
    case NEWWAR_OPT_ABANDON_HOLD:
        if (!hold)
            return R::WrongHold;
        return hold->ownerId != asker.guildId ? R::HoldNotMine : R::Ok;
    case NEWWAR_OPT_RELIVE_CARD:
    case NEWWAR_OPT_CURE_CARD: {
        // For the care options troopId carries the local id of a card or hero, not of a troop. A
        // copy that is in no troop has no holder and may be treated.
        const GuildWar_Troop_Summary* holder = troopHolding(war, war.pool.toInstance(troopId, true), true);
        return holder && holder->status == TroopState::Fighting ? R::CardFighting : R::Ok;
    }
    case NEWWAR_OPT_RELIVE_HERO:
    case NEWWAR_OPT_CURE_HERO: {
        const GuildWar_Troop_Summary* holder = troopHolding(war, war.pool.toInstance(troopId, false), false);
        return holder && holder->status == TroopState::Fighting ? R::HeroFighting : R::Ok;
    }
    default: return R::Ok;
    }
}

// Gold is used up first and cash covers the rest, rounded up so that the price is never short.
// Cost 1000 with 350 gold at 100 gold per cash leaves 650, and (650 + 99) / 100 = 7 cash. A rate
// of 0 gives cash 0 instead of dividing by zero.
CarePrice recoverCost(int64_t cost, int64_t gold, int32_t cashToMoney) {
    if (cost <= gold)
        return {.gold = cost, .cash = 0};
    const int64_t shortfall = cost - gold;
    return {.gold = gold, .cash = cashToMoney == 0 ? 0 : (shortfall + cashToMoney - 1) / cashToMoney};
}

// Lists the local ids that can be picked for a troop: the whole pool less what other troops hold,
// so the troop's own members stay on offer.
std::vector<int32_t> offeredInstances(const NewWarState& war, int32_t troopId, bool cards) {
    std::vector<int32_t> ids;
    auto groupIds = [&](const MirroCardGroup& group) {
        std::vector<int32_t> own;
        if (cards) {
            for (const MirroBattleCard& card : group.cards)
                own.push_back(war.pool.toLocal(card.cardInsId, true));
        } else {
            own.push_back(war.pool.toLocal(group.hero.heroInsId, false));
        }
        return own;
    };
    const MirroCardGroup* group = troopId != kEmptyTroopId ? war.findGroup(troopId) : nullptr;
    const GuildWar_Troop_Summary* troop = group ? war.findMyTroop(troopId) : nullptr;
    // A troop waiting at a hold can only rearrange what it has with it, so nothing from the pool
    // is offered.
    if (troop && troop->status == TroopState::Waiting)
        return groupIds(*group);
    if (cards) {
        for (const MirroBattleCard& card : war.pool.cards)
            ids.push_back(war.pool.toLocal(card.cardInsId, true));
    } else {
        for (const MirroBattleHero& hero : war.pool.heroes)
            ids.push_back(war.pool.toLocal(hero.heroInsId, false));
    }
    for (const auto& [otherId, other] : war.troopGroups) {
        if (otherId == troopId)
            continue;
        for (const int32_t id : groupIds(other)) {
            if (const auto found = std::ranges::find(ids, id); found != ids.end())
                ids.erase(found);
        }
    }
    return ids;
}

int32_t gatherDuration(const NewWarState& war, const LegionConfig& config, int32_t gatherId) {
    const GuildWar_Reinforcements* gather = war.findGather(gatherId);
    // The index comes with the gather while the list comes from the config, so it is checked at
    // both ends before use; 0 stands for unknown.
    if (!gather || gather->durationIndex < 0 ||
        gather->durationIndex >= static_cast<int32_t>(config.m_vSupportTime.size()))
        return 0;
    return config.m_vSupportTime[gather->durationIndex];
}

std::vector<std::pair<int32_t, int32_t>> holdBuffs(int32_t hpPercent, int32_t atkPercent) {
    constexpr int32_t kHitPoints = 0;
    constexpr int32_t kAttack = 1;
    std::vector<std::pair<int32_t, int32_t>> buffs;
    if (hpPercent != 0)
        buffs.emplace_back(kHitPoints, hpPercent);
    // An attack loss is listed only when hit points are not lowered too: hp -10 with attack -10
    // gives the hp entry alone, while hp 0 with attack -10 gives the attack entry. An attack gain
    // is listed in either case.
    if (atkPercent > 0 || (atkPercent < 0 && hpPercent >= 0))
        buffs.emplace_back(kAttack, atkPercent);
    return buffs;
}

// Unlisted states, such as an empty troop, leave the buttons as constructed.
TroopRowButtons troopRowButtons(int32_t shownState, bool fightStage, int32_t holdTarget, int32_t gatherTarget,
                                int32_t troopHold) {
    // Without a target the screen is for managing troops; with one it is for choosing a troop to
    // send, which swaps reject for select.
    const bool noTarget = holdTarget <= 0 && gatherTarget <= 0;
    TroopRowButtons buttons;
    switch (shownState) {
    case TroopState::Home:
        buttons.dismiss = true;
        // Edit and deck exclude each other: a troop at home can be edited during the fight stage
        // and merely viewed outside it.
        buttons.edit = fightStage;
        buttons.deck = !buttons.edit;
        buttons.select = !noTarget;
        break;
    case TroopState::Marching:
    case TroopState::Gathering:
    case TroopState::MarchingToGather:
        buttons.reject = noTarget;
        buttons.deck = true;
        break;
    case TroopState::Returning: buttons.deck = true; break;
    case TroopState::Waiting:
        buttons.reject = noTarget;
        // A waiting troop cannot be chosen for the hold it already stands at.
        buttons.select = !buttons.reject && holdTarget != troopHold;
        buttons.deck = true;
        break;
    case TroopState::Fighting:
        buttons.deck = true;
        buttons.fighting = true;
        break;
    default: break;
    }
    return buttons;
}

} // namespace qf::NewWarRules
