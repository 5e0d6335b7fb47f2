/*
 * Keeps the player's war troops and the war copies of cards and heroes in step with the server,
 * and offers those copies to the rest of the game as an instance source. Troop summaries, full
 * troop groups and the pool of copies all live in m_war. Editing, reviving and curing first pass
 * canOption locally, then go out as messages, and state changes only when the answer arrives. A
 * new list of own troops leads to a detail request for each filled slot, whose answers fill
 * troopGroups. Local 32-bit ids are used inside the client and 64-bit instance ids in messages, so
 * ids are converted at that border.
 */
#include "base/StringBuilder.h"
#include "game/cards/model/CardData.h"
#include "game/cards/model/HandlerCardsInfo.h"
#include "game/common/model/MonsterNameConfig.h"
#include "game/common/model/Prompts.h"
#include "game/legionwar/model/LegionConfig.h"
#include "game/legionwar/model/LegionNewWar.h"
#include "game/legionwar/model/NewWarRules.h"
#include "game/role/model/HandlerRole.h"

#include <algorithm>

// The troops of the stronghold war and the war copies of the player's cards, instance source 6.

namespace qf {
namespace {

using R = E_GUILD_WAR_RESPONSE;
using WarEvent = HandlerLegionEvent;

} // namespace

// The troops

const GuildWar_Troop_Summary* LegionNewWar::getMyCardGroupByInstId(int64_t instanceId, bool card) const {
    // Searches the full groups, since a summary is not where the card ids are looked up, and
    // returns the summary of the first troop that holds the instance. A troop whose group has not
    // arrived yet cannot be found.
    for (const auto& [troopId, group] : m_war.troopGroups) {
        const bool holds =
            card ? std::ranges::any_of(group.cards, [&](const MirroBattleCard& c) { return c.cardInsId == instanceId; })
                 : group.hero.heroInsId == instanceId;
        if (holds)
            return getMyCardGroup(troopId);
    }
    return nullptr;
}

const std::vector<GuildWar_Troop_Summary>& LegionNewWar::getNewWarLegionMilitary() {
    // Outside the fight stage the guild's troops are dropped on reading, so the getter changes
    // state and cannot be const.
    if (!isNewWarStage(NEWWAR_STAGE_FIGHT))
        m_war.guildTroops.clear();
    return m_war.guildTroops;
}

// The pointer leads into the pool's vector and can dangle once the records change, so it should be
// used at once and not stored.
const SC_CARDINFO* LegionNewWar::getNewWarCardInfo(int32_t localId) const {
    const auto found = std::ranges::find(m_war.pool.cardRecords, localId, &SC_CARDINFO::cardId);
    return found == m_war.pool.cardRecords.end() ? nullptr : &*found;
}

const SC_HEROINFO_EX* LegionNewWar::getNewWarHeroInfo(int32_t localId) const {
    const auto found = std::ranges::find(m_war.pool.heroRecords, localId, &SC_HEROINFO_EX::heroId);
    return found == m_war.pool.heroRecords.end() ? nullptr : &*found;
}

int32_t LegionNewWar::getNewWarHeroByGroup(int32_t troopId) const {
    const MirroCardGroup* group = m_war.findGroup(troopId);
    // An unknown troop gives -1. The false asks for a hero id; cards are converted with true.
    return group ? getInstanceID32(group->hero.heroInsId, false) : -1;
}

std::vector<int32_t> LegionNewWar::getNewWarCardByGroup(int32_t troopId) const {
    std::vector<int32_t> ids;
    if (const MirroCardGroup* group = m_war.findGroup(troopId)) {
        for (const MirroBattleCard& card : group->cards) {
            // A card without a local id converts to -1 and is left out, so the result can be
            // shorter than the troop's card list.
            if (const int32_t id = getInstanceID32(card.cardInsId, true); id != -1)
                ids.push_back(id);
        }
    }
    return ids;
}

std::vector<int64_t> LegionNewWar::getNewWarArtifactByGroup(int32_t troopId) const {
    std::vector<int64_t> ids;
    if (const MirroCardGroup* group = m_war.findGroup(troopId)) {
        for (const KEY_I64_BY_I64& artifact : group->artifacts) {
            // Keys 0 and -1 both stand for an empty artifact place.
            if (artifact.key != 0 && artifact.key != -1)
                ids.push_back(artifact.key);
        }
    }
    return ids;
}

void LegionNewWar::getAllNewWarCard(std::vector<int32_t>& out, int32_t troopId) const {
    out = NewWarRules::offeredInstances(m_war, troopId, true);
}

void LegionNewWar::getAllNewWarHero(std::vector<int32_t>& out, int32_t troopId) const {
    out = NewWarRules::offeredInstances(m_war, troopId, false);
}

void LegionNewWar::getAllEditNewWarArtifact(std::vector<int64_t>& out, int32_t troopId) const {
    // Cleared before the check, so a caller that reuses its vector gets an empty list, not old
    // entries, when the war is off.
    out.clear();
    if (!isNewWarEnable())
        return;
    const HandlerCardsInfo& cards = *HandlerCardsInfo::getInstance();
    for (const auto& [id, group] : m_war.troopGroups) {
        // kEmptyTroopId works as a wildcard. With troops 1 and 2 stored, it collects the artifacts
        // of both, while 2 collects only those of troop 2.
        if (troopId != kEmptyTroopId && id != troopId)
            continue;
        for (const KEY_I64_BY_I64& artifact : group.artifacts) {
            // An artifact that the player's collection no longer knows is left out, so the editor
            // is not offered something it cannot look up.
            if (cards.getArtifactByInstId(artifact.key))
                out.push_back(artifact.key);
        }
    }
}

bool LegionNewWar::isDeadTroop(int32_t troopId) const {
    return NewWarRules::isDeadTroop(m_war, config(), troopId, now());
}

// The price depends only on whether it is a card or a hero; the id is ignored.
int64_t LegionNewWar::getReliveCost(int32_t /*localId*/, bool card) const {
    return card ? config().m_nReliveCardCostCash : config().m_nReliveHeroCostCash;
}

CarePrice LegionNewWar::getRecoverCost(int32_t /*localId*/, bool card) const {
    const int64_t cost = card ? config().m_nCureCardCostMoney : config().m_nCureHeroCostMoney;
    // The gold the player holds now is an input to the price, so a price worked out earlier may
    // not hold after gold is spent.
    return NewWarRules::recoverCost(cost, HandlerRole::getInstance()->getMoney(EShopMoney::Gold),
                                    config().m_nCashToMoney);
}

// The local check behind the edit, revive and cure requests. With report set, the player is told
// of the result through notify; without it the check is silent, which suits a view that only wants
// to know whether to enable a button.
E_GUILD_WAR_RESPONSE LegionNewWar::canOption(E_NEWWAR_OPT_TYPE opt, bool report, int32_t troopId, int32_t holdId,
                                             int32_t gatherId) {
    if (opt == NEWWAR_OPT_NONE)
        return R::Ok;
    const R code = NewWarRules::canOption(m_war, config(), asker(), opt, troopId, holdId, gatherId);
    // The hold id is passed on only for SupportExists; the other codes get 0.
    if (report)
        notify(code, code == R::SupportExists ? holdId : 0,
               formatText("C-#0-#1-#2-#3-", static_cast<int32_t>(opt), troopId, holdId, gatherId));
    return code;
}

void LegionNewWar::setPlayerCardGroup(const MirroCardGroup& group) {
    m_war.viewedGroup = group;
    raiseNewWar(WarEvent::LEGION_NEWWAR_CARDGROUP_VIEW);
}

void LegionNewWar::requestNewWarMilitary(int32_t kind, bool resync) {
    if (!isNewWarEnable() || !m_war.m_newWarSignedUp)
        return;
    // The two known lists are each held back by their own request log, and any other kind passes
    // freely. The log is consulted even when resync is set; resync only overrules its answer, so
    // that a handler can refetch right after a change.
    const bool passes = (kind == kListMine && logRequest(REQ_MY_TROOPS)) ||
                        (kind == kListGuild && logRequest(REQ_GUILD_TROOPS)) ||
                        (kind != kListMine && kind != kListGuild);
    if (!passes && !resync)
        return;
    MsgGuildWarToopReq request;
    request.troopListKind = static_cast<uint8_t>(kind);
    sendMessage(request);
}

void LegionNewWar::requestNewWarSetCardGroup(int32_t troopId, int32_t heroId, const std::vector<int32_t>& cards,
                                             const std::vector<int64_t>& artifacts) {
    // A troop id of 0 or below means that a new troop is being made, which is checked under a
    // different rule from editing one.
    const E_NEWWAR_OPT_TYPE opt = troopId > 0 ? NEWWAR_OPT_EDIT_TROOP : NEWWAR_OPT_ADD_TROOP;
    if (canOption(opt, true, troopId, 0, 0) != R::Ok)
        return;
    MsgGuildWarSetToopReq request;
    request.troopId = troopId;
    // The caller works with local ids, but the server knows the cards by their 64-bit instance
    // ids.
    for (const int32_t card : cards)
        request.cardIds.push_back(getInstanceID64(card, true));
    request.heroId = getInstanceID64(heroId, false);
    const HandlerCardsInfo& owned = *HandlerCardsInfo::getInstance();
    for (const int64_t artifact : artifacts) {
        // Each artifact is sent with its definition id, found in the player's collection; one that
        // is not found there is dropped without a message.
        if (const CardData* found = owned.getArtifactByInstId(artifact))
            request.artifacts.push_back({.key = artifact, .value = found->m_iDefID});
    }
    sendMessage(request);
}

void LegionNewWar::requestNewWarOptCardGroup(int32_t troopId, int32_t kind) {
    MsgGuildWarToopOptReq request;
    request.troopId = troopId;
    request.operation = kind;
    sendMessage(request);
}

void LegionNewWar::requestNewWarGetGroupCard(int32_t troopId, int64_t userId, bool toEdit) {
    // The troop list handler calls this for every slot, the empty ones included, so ids that name
    // no real troop have to be stopped here.
    if (troopId <= 0)
        return;
    // The request has no field for the purpose, so it is remembered here and matched by troop id
    // when the answer comes. Only one edit can be pending; a later one replaces it.
    if (toEdit)
        m_editTroop = troopId;
    MsgGuildWarCheckTroopReq request;
    // A user id of 0 means the player's own troop.
    request.playerId = userId != 0 ? userId : HandlerRole::getInstance()->getPlayerId();
    request.troopId = troopId;
    sendMessage(request);
}

void LegionNewWar::requestNewWarGetCards() {
    if (logRequest(REQ_WAR_CARDS))
        sendMessage(MsgGetGuildWarCardsReq{});
}

void LegionNewWar::requestNewWarReliveCard(int32_t localId, bool card) {
    // The local card or hero id travels in canOption's troopId parameter here, not a troop id.
    if (canOption(card ? NEWWAR_OPT_RELIVE_CARD : NEWWAR_OPT_RELIVE_HERO, true, localId, 0, 0) != R::Ok)
        return;
    MsgGuildWarCardsReliveReq request;
    request.isCard = card ? 1 : 0;
    request.instanceId = getInstanceID64(localId, card);
    sendMessage(request);
}

void LegionNewWar::requestNewWarRecoverCard(int32_t localId, bool card) {
    if (canOption(card ? NEWWAR_OPT_CURE_CARD : NEWWAR_OPT_CURE_HERO, true, localId, 0, 0) != R::Ok)
        return;
    MsgGuildWarCardsCureReq request;
    request.isCard = card ? 1 : 0;
    request.instanceId = getInstanceID64(localId, card);
    sendMessage(request);
}

void LegionNewWar::onMsgNewWarMilitaryRes(const MsgGuildWarToopRes& answer) {
    if (answer.troopListKind == kListMine) {
        m_war.myTroops = answer.troops;
        // Must follow the assignment, which has just replaced the whole list together with its
        // empty slots.
        fillEmptySlots();
        m_war.m_newWarRequestTimes[REQ_MY_TROOPS] = now();
        // The ids are copied out first, so the loop that sends requests does not walk myTroops,
        // which another handler may replace.
        std::vector<int32_t> troops;
        for (const GuildWar_Troop_Summary& troop : m_war.myTroops)
            troops.push_back(troop.troopId);
        for (const int32_t troopId : troops)
            requestNewWarGetGroupCard(troopId, 0);
    } else if (answer.troopListKind == kListGuild) {
        m_war.guildTroops = answer.troops;
        m_war.m_newWarRequestTimes[REQ_GUILD_TROOPS] = now();
    }
    raiseNewWar(WarEvent::LEGION_NEWWAR_MILITARY);
}

void LegionNewWar::onMsgNewWarSetCardGroupRes(const MsgGuildWarSetToopRes& answer) {
    if (notify(answer.result, 0, formatText("S-EditTroop-#0-", answer.troopId)))
        return;
    // Nothing is stored from this answer. The new list brings a detail request for each troop, and
    // that is how the edited group gets here.
    requestNewWarMilitary(kListMine, true);
}

void LegionNewWar::onMsgNewWarOptCardGroupRes(const MsgGuildWarToopOptRes& answer) {
    if (notify(answer.result, 0, formatText("S-OptTroop-#0-#1-", answer.troopId, answer.operation))) {
        // A refusal suggests that the local troop state is out of date, so the list is fetched
        // again.
        requestNewWarMilitary(kListMine, true);
        return;
    }
    if (answer.operation == kOptDelete) {
        // A deletion is carried out locally without a refetch. The group and the summary must both
        // go, or searches by instance would still find the troop's cards.
        m_war.troopGroups.erase(answer.troopId);
        if (const auto troop = std::ranges::find(m_war.myTroops, answer.troopId, &GuildWar_Troop_Summary::troopId);
            troop != m_war.myTroops.end()) {
            m_war.myTroops.erase(troop);
            // Puts an empty slot at the end to keep the number of slots the same: troops 3 and 5
            // with one empty slot become 5 and two empty slots when 3 is deleted.
            m_war.myTroops.push_back(emptySlot());
        }
        raiseNewWar(WarEvent::LEGION_NEWWAR_CARDGROUP_UPDATE);
        notice("LEGION_NEWWAR_RES_SUCC_DELETE_TROOP");
        return;
    }
    // Any operation other than a deletion or a recall from a hold gets the gather notice.
    notice(answer.operation == kOptRecallFromHold ? "LEGION_NEWWAR_RES_SUCC_REJECT_TROOP_FROM_HOLD"
                                                  : "LEGION_NEWWAR_RES_SUCC_REJECT_TROOP_FROM_GATHER");
    requestNewWarMilitary(kListMine, true);
}

void LegionNewWar::onMsgNewWarGetGroupCardRes(const MsgGuildWarCheckTroopRes& answer) {
    // Worked out before the result is checked, because a refusal must also end the pending edit.
    // The test against 0 keeps an answer for troop 0 from matching when no edit is pending.
    const bool toEdit = m_editTroop != 0 && m_editTroop == answer.troopId;
    if (notify(answer.result, 0, formatText("S-EditDetail-#0-#1-", answer.playerId, answer.troopId))) {
        // Without this, a later plain answer for the same troop would open the editor unasked.
        if (toEdit)
            m_editTroop = 0;
        return;
    }
    // Adds the troop's entry if it is new and overwrites it otherwise.
    MirroCardGroup& group = m_war.troopGroups[answer.troopId];
    group = answer.group;
    // The plain name: views mark it up as they show it, so that a cut never splits a tag.
    if (group.playerId <= 0)
        group.name = fitText(MonsterNameConfig::getInstance()->getMonsterName(group.name.str()), kMaxNameBytes);
    else
        group.name = fitText(group.name.str(), kMaxNameBytes);
    if (toEdit) {
        // Cleared before the event, so that a listener which starts another edit does not have its
        // request wiped out afterwards.
        m_editTroop = 0;
        raiseNewWar(WarEvent::LEGION_NEWWAR_CARDGROUP_EDIT, {.targetId = answer.troopId});
    } else {
        raiseNewWar(WarEvent::LEGION_NEWWAR_CARDGROUP_UPDATE, {.targetId = answer.troopId});
    }
}

void LegionNewWar::onMsgNewWarGetCardsRes(const MsgGetGuildWarCardsRes& answer) {
    m_war.m_newWarRequestTimes[REQ_WAR_CARDS] = now();
    // The copies arrive in parts that the pool puts together; the event waits for the last one, so
    // views do not draw an incomplete set.
    m_war.pool.addPart(answer);
    if (answer.isLastPart != 0)
        raiseNewWar(WarEvent::LEGION_NEWWAR_CARDS_INFO);
}

void LegionNewWar::onMsgNewWarReliveCardRes(const MsgGuildWarCardsReliveRes& answer) {
    const bool card = answer.isCard != 0;
    if (notify(answer.result, 0, formatText("S-Relive-#0-#1-", card ? "card" : "hero", answer.instanceId)))
        return;
    const int32_t id = getInstanceID32(answer.instanceId, card);
    reliveNewWar(id, card, NewWarPool::kTableHp);
    // Sent through the card handler and not as a war event, so views that listen there for revived
    // cards and heroes also follow the war copies.
    HandlerCardsInfo::getInstance()->dispatchEvent(card ? HandlerCardsInfoEvent::CARD_REBORN_UPDATE
                                                        : HandlerCardsInfoEvent::HERO_REBORN_UPDATE,
                                                   HandlerCardsInfoEvent{.targetId = id, .isCard = card});
}

void LegionNewWar::onMsgNewWarRecoverCardRes(const MsgGuildWarCardsCureRes& answer) {
    const bool card = answer.isCard != 0;
    if (notify(answer.result, 0, formatText("S-Cure-#0-#1-", card ? "card" : "hero", answer.instanceId)))
        return;
    const int32_t id = getInstanceID32(answer.instanceId, card);
    recoverNewWar(id, card, NewWarPool::kTableHp);
    HandlerCardsInfo::getInstance()->dispatchEvent(card ? HandlerCardsInfoEvent::CARD_RECOVER_UPDATE
                                                        : HandlerCardsInfoEvent::HERO_RECOVER_UPDATE,
                                                   HandlerCardsInfoEvent{.targetId = id, .isCard = card});
}

// A revive heals by the configured percentage for its kind, while a cure uses the whole
// percentage; the last argument tells the pool which of the two it is.
void LegionNewWar::reliveNewWar(int32_t localId, bool card, int32_t hp) {
    m_war.pool.heal(localId, card, hp, getReliveHpPercent(card ? InstanceKind::Card : InstanceKind::Hero), true);
}

void LegionNewWar::recoverNewWar(int32_t localId, bool card, int32_t hp) {
    m_war.pool.heal(localId, card, hp, InstanceProvider::kWholePercent, false);
}

void LegionNewWar::onMsgNewWarUpdateCardRes(const MsgGuildWarCardsUpdate& answer) {
    // The event is raised only when the pool reports that the update was applied.
    if (m_war.pool.apply(answer))
        raiseNewWar(WarEvent::LEGION_NEWWAR_CARDGROUP_UPDATE);
}

// Source 6

std::vector<int> LegionNewWar::listInstances(InstanceKind kind, int64_t owner) const {
    // For this source the owner is a troop id, narrowed to 32 bits, and not a player id.
    return NewWarRules::offeredInstances(m_war, static_cast<int32_t>(owner), kind == InstanceKind::Card);
}

// Gives an empty result when the pool has no copy with this id. Cards supply skills and heroes
// supply level and awakening; the fields that a kind does not fill keep their defaults.
std::optional<InstanceState> LegionNewWar::getState(InstanceKind kind, int insId) const {
    InstanceState state;
    // Equipment belongs to the pool as a whole, so every card and hero gets the same set.
    state.equipment = m_war.pool.equipment;
    if (kind == InstanceKind::Card) {
        const MirroBattleCard* copy = m_war.pool.findCard(insId);
        if (!copy)
            return std::nullopt;
        state.gemDefIds = copy->gems;
        state.skillIds.assign(copy->skills.skillIds.begin(), copy->skills.skillIds.end());
        state.hp = copy->hp;
        state.deathTime = copy->deathTime;
        return state;
    }
    const MirroBattleHero* copy = m_war.pool.findHero(insId);
    if (!copy)
        return std::nullopt;
    state.gemDefIds = copy->gems;
    state.awakenLevel = copy->awaken;
    state.level = copy->level;
    state.hp = copy->hp;
    state.deathTime = copy->deathTime;
    return state;
}

int LegionNewWar::getReliveTime(InstanceKind kind) const {
    return kind == InstanceKind::Card ? config().m_nReliveCardTime : config().m_nReliveHeroTime;
}

int LegionNewWar::getReliveHpPercent(InstanceKind kind) const {
    return kind == InstanceKind::Card ? config().m_nReliveCardHpPercent : config().m_nReliveHeroHpPercent;
}

std::optional<CarePrice> LegionNewWar::getRelivePrice(InstanceKind kind, int insId) const {
    // The guild war has no revive count-down: a revive is priced at the configured price whatever the copy's state.
    return CarePrice{.gold = 0, .cash = getReliveCost(insId, kind == InstanceKind::Card)};
}

std::optional<CarePrice> LegionNewWar::getRecoverPrice(InstanceKind kind, int insId) const {
    return getRecoverCost(insId, kind == InstanceKind::Card);
}

} // namespace qf
