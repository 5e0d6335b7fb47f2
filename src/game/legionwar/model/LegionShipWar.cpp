/*
 * Sends the requests of the transport-and-rob war, files the server's answers in m_ship and raises
 * events so that screens read the new state. Rosters pass through buildTeam, which gives members
 * small local ids from getInstanceIdByUuid; lineUpOf turns those ids back into the server's uuids
 * when a team is sent out. Two TeamSource objects present the transport and battle teams to the
 * deck screens and read the same vectors that buildTeam fills. Ships, fights, details, target and
 * rob result belong to one player: handlers call takeShipsForThePlayer before storing them, and
 * getters check ownsShips before showing them.
 */
#include "game/legionwar/model/LegionShipWar.h"

#include "base/Translate.h"
#include "game/cards/model/CardData.h"
#include "game/cards/model/HandlerCardsInfo.h"
#include "game/common/model/HandlerCommon.h"
#include "game/equip/model/HandlerEquip.h"
#include "game/hero/model/HeroConfig.h"
#include "game/hero/model/HeroData.h"
#include "gui/core/UiSystem.h"
#include "net/HandlerHeartbeat.h"

#include <algorithm>

namespace qf {
namespace {

using WarEvent = HandlerLegionEvent;
// The level buildTeam falls back to when a transport hero's own level has no definition.
constexpr int kFirstLevel = 1;

// Because entries is taken as auto&, a const vector yields a const pointer and a mutable one a
// writable pointer, so both findHero and findCard overloads share this. The pointer leads into the
// vector and dies when buildTeam refills it.
template <class Entry>
auto* findById(auto& entries, int32_t id) {
    const auto found = std::ranges::find(entries, id, &Entry::id);
    return found == entries.end() ? nullptr : &*found;
}

// The key is a member pointer, so one search serves cardId and heroId alike. The first match wins,
// and an unknown id gives null.
template <class Record>
const Record* findRecord(const std::vector<Record>& records, int32_t id, int32_t Record::* key) {
    const auto found = std::ranges::find(records, id, key);
    return found == records.end() ? nullptr : &*found;
}

// The server's flag list runs parallel to the roster by index but may be shorter. With three
// heroes and two flags, the hero at index 2 gets 0 instead of a read past the end.
int32_t flagAt(const std::vector<int32_t>& flags, size_t index) {
    return index < flags.size() ? flags[index] : 0;
}

} // namespace

const ST_LEGION_HERO* ShipWarTeam::findHero(int32_t id) const {
    return findById<ST_LEGION_HERO>(heroes, id);
}
const ST_LEGION_CARD* ShipWarTeam::findCard(int32_t id) const {
    return findById<ST_LEGION_CARD>(cards, id);
}
// The writable overloads exist for relive, which changes hit points in place.
ST_LEGION_HERO* ShipWarTeam::findHero(int32_t id) {
    return findById<ST_LEGION_HERO>(heroes, id);
}
ST_LEGION_CARD* ShipWarTeam::findCard(int32_t id) {
    return findById<ST_LEGION_CARD>(cards, id);
}

namespace ShipWarRules {

// Highest ship id first: 3, 9, 5 becomes 9, 5, 3.
void sortShips(std::vector<ST_SHIP_INFO_tag>& ships) {
    std::ranges::sort(ships, std::greater{}, &ST_SHIP_INFO_tag::shipId);
}

// Puts the player's own guild on top and the others below it in the server's order. With titles
// {10, 20} and ranks A, own, B, C, A takes 10, own is skipped at index 1, and B and C lie beyond
// the titles, so both repeat A's 10.
std::vector<ST_WORLD_RANK> worldRanks(const MsgGetWorldGuildRankListResult& answer) {
    std::vector<ST_WORLD_RANK> list;
    // Without ranks the own row is left out too, so the list is either empty or starts with the
    // own guild.
    if (answer.ranks.empty())
        return list;
    const auto entry = [](const MsgGetWorldGuildRankListResult::RankItem& item, int32_t title, bool isMine) {
        return ST_WORLD_RANK{.name = item.name,
                             .flagId = item.flagId,
                             .rank = item.rank,
                             .treasure = item.treasure,
                             .team = item.shipCount,
                             .robbed = item.robbedTimes,
                             .cash = item.cash,
                             .honor = item.honor,
                             .credit = item.credit,
                             .rewardTitle = title,
                             .isMine = isMine};
    };
    // Must be pushed before the loop: the title fallback reads list.back(), which needs at least
    // one row. If there are no titles at all, the rows below inherit the own guild's title.
    list.push_back(entry(answer.self, answer.selfRewardTitle, true));
    // Entry i takes title i, the skipped own entry's index included; one beyond the titles takes the title of the
    // entry shown before it.
    for (size_t i = 0; i < answer.ranks.size(); ++i) {
        // The own guild already stands on top; without this it would be listed twice when it is
        // among the ranked ones.
        if (answer.ranks[i].guildId == answer.self.guildId)
            continue;
        const int32_t title = i < answer.rewardTitles.size() ? answer.rewardTitles[i] : list.back().rewardTitle;
        list.push_back(entry(answer.ranks[i], title, false));
    }
    return list;
}

// Same layout as worldRanks, own row first and nothing at all for an empty ranking, but rows are
// matched by player id and carry no reward title.
std::vector<ST_CONTRIBUTE_RANK> contributeRanks(const MsgGetWorldPersonRankListResult& answer) {
    std::vector<ST_CONTRIBUTE_RANK> list;
    if (answer.ranks.empty())
        return list;
    const auto entry = [](const MsgGetWorldPersonRankListResult::RankItem& item, bool isMine) {
        return ST_CONTRIBUTE_RANK{.name = item.name,
                                  .heroId = item.heroId,
                                  .rank = item.rank,
                                  .treasure = item.treasure,
                                  .transport = item.transports,
                                  .cash = item.cash,
                                  .honor = item.honor,
                                  .credit = item.credit,
                                  .isMine = isMine};
    };
    list.push_back(entry(answer.self, true));
    for (const auto& item : answer.ranks) {
        if (item.playerId != answer.self.playerId)
            list.push_back(entry(item, false));
    }
    return list;
}

} // namespace ShipWarRules

/// One team as the deck screens read it. Fallen members of the battle team rise by themselves after the war's
/// waiting time; the war has no paid revival.
class LegionShipWar::TeamSource final : public InstanceProvider {
public:
    // Keeps references into the owning LegionShipWar, so the war object must outlive the source
    // and its team must stay at the same address.
    TeamSource(LegionShipWar& war, ShipWarTeam& team, bool isBattle) : m_war(war), m_team(team), m_isBattle(isBattle) {}

    const SC_CARDINFO* findCard(int insId) const override {
        return findRecord(m_team.cardRecords, insId, &SC_CARDINFO::cardId);
    }
    // The record type is named outright because heroId is a member of the base SC_HEROINFO;
    // deduction would otherwise find two different types for Record.
    const SC_HEROINFO_EX* findHero(int insId) const override {
        return findRecord<SC_HEROINFO_EX>(m_team.heroRecords, insId, &SC_HEROINFO::heroId);
    }
    // The owner is ignored, since a source stands for exactly one team. Any kind other than Card
    // is answered with heroes.
    std::vector<int> listInstances(InstanceKind kind, int64_t /*owner*/) const override {
        std::vector<int> ids;
        if (kind == InstanceKind::Card)
            m_war.getAllCommonCard(ids, m_isBattle ? kBattleSource : kShipSource);
        else
            m_war.getAllCommonHero(ids, m_isBattle ? kBattleSource : kShipSource);
        return ids;
    }
    // Built afresh from the team's entry on each call, so hit points changed by relive show up at
    // the next read. An id outside the team gives nullopt rather than an empty state.
    std::optional<InstanceState> getState(InstanceKind kind, int insId) const override {
        InstanceState state;
        if (kind == InstanceKind::Card) {
            const ST_LEGION_CARD* entry = m_team.findCard(insId);
            if (!entry)
                return std::nullopt;
            state.gemDefIds = entry->card.gemDefIds;
            state.skillIds.assign(entry->card.skillDefIds.begin(), entry->card.skillDefIds.end());
            state.hp = entry->card.hp;
            if (m_isBattle) // A transport team never falls: only its hit points count.
                state.deathTime = entry->card.deathTime;
            return state;
        }
        const ST_LEGION_HERO* entry = m_team.findHero(insId);
        if (!entry)
            return std::nullopt;
        state.gemDefIds = entry->hero.gemDefIds;
        state.awakenLevel = entry->hero.awakenLevel; // The shown level stays the player's.
        state.hp = entry->hero.hp;
        if (m_isBattle)
            state.deathTime = entry->hero.deathTime;
        return state;
    }
    // Cards and heroes have separate waiting times in the global settings; the transport team
    // answers 0 because it has no revival.
    int getReliveTime(InstanceKind kind) const override {
        if (!m_isBattle)
            return 0;
        return HandlerCommon::getInstance()->getGlobalInt(
            kind == InstanceKind::Card ? GlobalCfg::GuildBattleCardReborn : GlobalCfg::GuildBattleHeroReborn);
    }
    // The narrowing is harmless for ids handed out by getInstanceIdByUuid, which are 32-bit to
    // begin with.
    void onRelived(InstanceKind kind, int64_t insId) override {
        if (m_isBattle)
            m_war.relive(static_cast<int32_t>(insId), kind == InstanceKind::Card);
    }

private:
    LegionShipWar& m_war;
    ShipWarTeam& m_team;
    bool m_isBattle;
};

// The sources bind to teams inside m_ship, which works because m_ship is declared before them and
// is therefore constructed first. Keep that member order.
LegionShipWar::LegionShipWar()
    : m_shipSource(std::make_unique<TeamSource>(*this, m_ship.shipTeam, false)),
      m_battleSource(std::make_unique<TeamSource>(*this, m_ship.battleTeam, true)) {
    m_ship.war.own.isOwn = true;
}

// Defined here because TeamSource is only declared in the header, and unique_ptr needs the
// complete type to delete it.
LegionShipWar::~LegionShipWar() = default;

void LegionShipWar::raiseShipWar(const HandlerLegionEvent::Name& name, HandlerLegionEvent event) {
    dispatchEvent(name, std::move(event));
}

// Connects the answer handlers, then offers the two teams under their source ids. The unique_ptr
// members go on owning the sources; unsubscribeShipWar takes the offers back.
void LegionShipWar::subscribeShipWar() {
    subscribe(&LegionShipWar::onMsgQueryBattleMainResult);
    subscribe(&LegionShipWar::onMsgNotifyGuildBattleEnd);
    subscribe(&LegionShipWar::onMsgNotifyMyShipChanged);
    subscribe(&LegionShipWar::onMsgJoinGuildBattleResult);
    subscribe(&LegionShipWar::onMsgQueryMyBattleCardGroupResult);
    subscribe(&LegionShipWar::onMsgStartShipingTreasureResult);
    subscribe(&LegionShipWar::onMsgGetBattleGuildDetailResult);
    subscribe(&LegionShipWar::onMsgAttackBattleGuildResult);
    subscribe(&LegionShipWar::onMSgLegionShipListResult);
    subscribe(&LegionShipWar::onMSgLegionShipBattleResult);
    subscribe(&LegionShipWar::onMSgLegionShipDetailResult);
    subscribe(&LegionShipWar::onMsgGuildCombatResult);
    subscribe(&LegionShipWar::onMsgGetWorldGuildRankListResult);
    subscribe(&LegionShipWar::onMsgGetWorldPersonRankListResult);
    InstanceSources::supply(kShipSource, *m_shipSource);
    InstanceSources::supply(kBattleSource, *m_battleSource);
}

// Cancelling the timer matters as much as withdrawing the sources: a pending repeat would
// otherwise still send the main request afterwards.
void LegionShipWar::unsubscribeShipWar() {
    InstanceSources::withdraw(kShipSource);
    InstanceSources::withdraw(kBattleSource);
    UiSystem::getInstance()->unscheduleUpdate(this, &LegionShipWar::onAskMainInfoAgain);
}

// Whatever is not moved into the fresh state goes back to its default: both teams, the war's
// window and guilds, the rankings and the local ids. A field added to ShipWarState is thus cleared
// here unless it is carried over by hand.
void LegionShipWar::resetShipWar() {
    // The ships, their fights and details, the target and the rob fight, all named by the server's ids, stay for the
    // same player's return. The last attack team goes with the rest: its ids come from the id map, which is handed
    // out anew, and would pick the wrong cards.
    ShipWarState fresh;
    fresh.ships = std::move(m_ship.ships);
    fresh.shipBattles = std::move(m_ship.shipBattles);
    fresh.shipDetails = std::move(m_ship.shipDetails);
    fresh.target = std::move(m_ship.target);
    fresh.combatResult = std::move(m_ship.combatResult);
    // The owner must travel with the data it describes; ownsShips compares it with the present
    // player to decide whether the kept data may be shown.
    fresh.shipsOwner = m_ship.shipsOwner;
    // The war part starts over, so the mark set by the constructor has to be set again.
    fresh.war.own.isOwn = true;
    // Assigning into m_ship, rather than replacing the object, keeps the addresses of shipTeam and
    // battleTeam that the two sources refer to.
    m_ship = std::move(fresh);
    UiSystem::getInstance()->unscheduleUpdate(this, &LegionShipWar::onAskMainInfoAgain);
}

// Requests

bool LegionShipWar::queryWarMainInfo() {
    return sendMessage(MsgQueryBattleMainReq{});
}

bool LegionShipWar::enterWar() {
    return sendMessage(MsgJoinGuildBattleReq{});
}

// Translates local team ids into what the server knows. Ids missing from the team are dropped
// without an error: for cards 3, 8, 5 with 8 unknown, the uuids of 3 and 5 go out in that order,
// and an unknown hero leaves heroUuid at its default.
GuildBattleLineUp LegionShipWar::lineUpOf(const ShipWarTeam& team, int32_t heroId, const std::vector<int64_t>& cardIds,
                                          const std::vector<int64_t>& artifactIds) const {
    GuildBattleLineUp lineUp;
    if (const ST_LEGION_HERO* hero = team.findHero(heroId))
        lineUp.heroUuid = hero->hero.uuid;
    for (const int64_t id : cardIds) {
        if (const ST_LEGION_CARD* card = team.findCard(static_cast<int32_t>(id)))
            lineUp.cardUuids.push_back(card->card.uuid);
    }
    // Artifacts are not part of the team, so they are looked up among the player's own cards and
    // sent as a pair of instance id and definition id.
    for (const int64_t id : artifactIds) {
        if (const CardData* artifact = HandlerCardsInfo::getInstance()->getArtifactByInstId(id))
            lineUp.artifacts.push_back({.key = id, .value = artifact->m_iDefID});
    }
    return lineUp;
}

bool LegionShipWar::startShipping(int32_t heroId, const std::vector<int64_t>& cardIds,
                                  const std::vector<int64_t>& artifactIds) {
    MsgStartShipingTreasureReq request;
    // The request derives from the line-up; the cast assigns that base part and leaves the
    // request's other members alone.
    static_cast<GuildBattleLineUp&>(request) = lineUpOf(m_ship.shipTeam, heroId, cardIds, artifactIds);
    return sendMessage(request);
}

bool LegionShipWar::queryMyBatterCardGroup() {
    return sendMessage(MsgQueryMyBattleCardGroupReq{});
}

bool LegionShipWar::queryTargetLegionDetail(int64_t guildId) {
    MsgGetBattleGuildDetailReq request;
    request.guildId = guildId;
    return sendMessage(request);
}

bool LegionShipWar::attackLegion(int64_t guildId, int32_t heroId, const std::vector<int64_t>& cardIds,
                                 const std::vector<int64_t>& artifactIds) {
    // Stored before sending and with the caller's ids, so it is kept whatever sendMessage returns
    // and includes ids that lineUpOf drops.
    m_ship.lastAttack = {.hero = heroId, .cards = cardIds, .artifacts = artifactIds};
    MsgAttackBattleGuildReq request;
    static_cast<GuildBattleLineUp&>(request) = lineUpOf(m_ship.battleTeam, heroId, cardIds, artifactIds);
    request.targetGuildId = guildId;
    return sendMessage(request);
}

bool LegionShipWar::queryLegionShipList() {
    return sendMessage(MsgGetMyShipListReq{});
}

bool LegionShipWar::queryLegionShipBattle(int32_t shipId) {
    MsgGetShipBattleRecordListReq request;
    request.shipId = shipId;
    sendMessage(request);
    return true;
}

bool LegionShipWar::queryLegionShipDetail(int32_t shipId) {
    MsgGetBattleShipDetailReq request;
    request.shipId = shipId;
    sendMessage(request);
    return true;
}

bool LegionShipWar::queryWarRankWorld() {
    return sendMessage(MsgGetWorldGuildRankListReq{});
}

bool LegionShipWar::queryWarRankContribute() {
    return sendMessage(MsgGetWorldPersonRankListReq{});
}

// Queries

bool LegionShipWar::isLegionWarStart() const {
    return m_ship.war.isRunning(HandlerHeartbeat::getInstance()->getServerTime());
}

// Compared with the present player on each call. After a switch from player A to B, A's data is
// hidden but still kept, and it shows again if A returns before an answer for B is stored.
bool LegionShipWar::ownsShips() const {
    return m_ship.shipsOwner == HandlerCommon::getInstance()->hooks.getPlayerId();
}

// Call this before storing an answer, not after: for a new player it would wipe what was just
// written. For the same player it changes nothing, so fights and details of several ships build up
// side by side.
void LegionShipWar::takeShipsForThePlayer() {
    if (ownsShips())
        return;
    m_ship.ships.clear();
    m_ship.shipBattles.clear();
    m_ship.shipDetails.clear();
    m_ship.target = {};
    m_ship.combatResult = {};
    m_ship.shipsOwner = HandlerCommon::getInstance()->hooks.getPlayerId();
}

// Another player's ships read as an empty list; the static object gives the returned reference
// something lasting to point to.
const std::vector<ST_SHIP_INFO_tag>& LegionShipWar::getShipList() const {
    static const std::vector<ST_SHIP_INFO_tag> kNone;
    return ownsShips() ? m_ship.ships : kNone;
}

const ST_TARGET_LEGION_DETAIL& LegionShipWar::getTargetLegionDetail() const {
    static const ST_TARGET_LEGION_DETAIL kNone;
    return ownsShips() ? m_ship.target : kNone;
}

const ShipWarCombatResult& LegionShipWar::getCombatResult() const {
    static const ShipWarCombatResult kNone;
    return ownsShips() ? m_ship.combatResult : kNone;
}

// Null means no answer is kept for this ship or the data is another player's. A ship whose answer
// held no fights gives a pointer to an empty vector instead.
const std::vector<GuildBattleRecord>* LegionShipWar::getShipBattle(int32_t shipId) const {
    if (!ownsShips())
        return nullptr;
    const auto found = m_ship.shipBattles.find(shipId);
    return found == m_ship.shipBattles.end() ? nullptr : &found->second;
}

const GuildBattleShip* LegionShipWar::getShipDetail(int32_t shipId) const {
    if (!ownsShips())
        return nullptr;
    const auto found = m_ship.shipDetails.find(shipId);
    return found == m_ship.shipDetails.end() ? nullptr : &found->second;
}

// Gives the hero as the server sent it, hit points and uuid included; getShipHeroInfoByInsId gives
// the record buildTeam made from it for the deck screens. The card and battle-team getters follow
// the same split.
const GuildBattleHero* LegionShipWar::getShipHeroByInsid(int32_t id) const {
    const ST_LEGION_HERO* entry = m_ship.shipTeam.findHero(id);
    return entry ? &entry->hero : nullptr;
}
const GuildBattleCard* LegionShipWar::getShipCardByInsid(int32_t id) const {
    const ST_LEGION_CARD* entry = m_ship.shipTeam.findCard(id);
    return entry ? &entry->card : nullptr;
}
const GuildBattleHero* LegionShipWar::getBattleHeroByInsid(int32_t id) const {
    const ST_LEGION_HERO* entry = m_ship.battleTeam.findHero(id);
    return entry ? &entry->hero : nullptr;
}
const GuildBattleCard* LegionShipWar::getBattleCardByInsid(int32_t id) const {
    const ST_LEGION_CARD* entry = m_ship.battleTeam.findCard(id);
    return entry ? &entry->card : nullptr;
}
const SC_HEROINFO_EX* LegionShipWar::getShipHeroInfoByInsId(int32_t id) const {
    return m_shipSource->findHero(id);
}
const SC_CARDINFO_EX* LegionShipWar::getShipCardInfoByInsId(int32_t id) const {
    return m_shipSource->findCard(id);
}
const SC_HEROINFO_EX* LegionShipWar::getBattleHeroInfoByInsId(int32_t id) const {
    return m_battleSource->findHero(id);
}
const SC_CARDINFO_EX* LegionShipWar::getBattleCardInfoByInsId(int32_t id) const {
    return m_battleSource->findCard(id);
}

// The output is cleared first, so earlier contents are lost even when the source is neither of the
// two teams.
void LegionShipWar::getAllCommonCard(std::vector<int>& out, GameDefine::INSTANCE_SRC source) const {
    out.clear();
    const ShipWarTeam* team = source == kShipSource     ? &m_ship.shipTeam
                              : source == kBattleSource ? &m_ship.battleTeam
                                                        : nullptr;
    if (team) {
        for (const ST_LEGION_CARD& card : team->cards)
            out.push_back(card.id);
    }
}

void LegionShipWar::getAllCommonHero(std::vector<int>& out, GameDefine::INSTANCE_SRC source) const {
    out.clear();
    const ShipWarTeam* team = source == kShipSource     ? &m_ship.shipTeam
                              : source == kBattleSource ? &m_ship.battleTeam
                                                        : nullptr;
    if (team) {
        for (const ST_LEGION_HERO& hero : team->heroes)
            out.push_back(hero.id);
    }
}

// Reached from TeamSource::onRelived for the battle team. An id no longer in the team is ignored,
// which covers a roster replaced in the meantime.
void LegionShipWar::relive(int32_t id, bool isCard) {
    if (isCard) {
        if (ST_LEGION_CARD* entry = m_ship.battleTeam.findCard(id)) {
            // The full hit points are taken from a view initialised through kBattleSource, as the
            // roster entry stores current ones. Writing them to the entry is enough for the next
            // getState to report them.
            CardData view;
            view.initWithCardInsId(id, true, kBattleSource, GameDefine::DECK_USAGE::Card);
            entry->card.hp = view.m_iMaxHp;
        }
        return;
    }
    if (ST_LEGION_HERO* entry = m_ship.battleTeam.findHero(id)) {
        HeroData view;
        view.initWithHeroInstId(id, entry->hero.level, true, kBattleSource);
        entry->hero.hp = view.m_nMaxHp;
    }
}

// The id map is shared by both teams and by heroes and cards, so an instance keeps one id wherever
// it appears and across rebuilt rosters. Uuids 900, 700, 900 give 1, 2, 1.
int32_t LegionShipWar::getInstanceIdByUuid(int64_t instanceId) {
    // The size is read before the insertion, so the first id is 1. For a known uuid try_emplace
    // leaves the old entry alone and the computed number is discarded. Numbers stay unique because
    // entries are not erased singly; resetShipWar drops the whole map.
    const auto [at, isNew] = m_ship.localIds.try_emplace(instanceId, static_cast<int32_t>(m_ship.localIds.size() + 1));
    return at->second;
}

// Searches the kept details by shipUid, so it finds something only after a detail answer for one
// of that player's ships has been stored.
void LegionShipWar::findEquipAttrAndSkill(int64_t playerId, std::map<int, int>& attrs, std::vector<int>& skills) const {
    if (!ownsShips())
        return;
    for (const auto& [shipId, ship] : m_ship.shipDetails) {
        if (ship.shipUid != playerId)
            continue;
        EquipBonus bonus = HandlerEquip::findEquipAttrAndSkill(ship.equipAttrs, ship.equipSkills);
        // Replaces the caller's maps and lists rather than adding to them.
        attrs = std::move(bonus.attrs);
        skills = std::move(bonus.skills);
        return;
    }
}

// Answers

void LegionShipWar::askMainInfoLater() {
    UiSystem& ui = *UiSystem::getInstance();
    // Drops a repeat that is still pending, so several "ask again" answers in a row leave one
    // timer running instead of one per answer.
    ui.unscheduleUpdate(this, &LegionShipWar::onAskMainInfoAgain);
    ui.scheduleUpdate(kAskAgainSeconds, this, &LegionShipWar::onAskMainInfoAgain, 1);
}

void LegionShipWar::onAskMainInfoAgain() {
    queryWarMainInfo();
}

// Ok replaces the stored war, AskAgain starts the timer, and any other result leaves the earlier
// data standing. The event goes out in all these cases with the code, so listeners must check it
// before taking the data as new.
void LegionShipWar::onMsgQueryBattleMainResult(const MsgQueryBattleMainResult& answer) {
    using Result = MsgQueryBattleMainResult::Result;
    if (answer.result == Result::Ok) {
        LegionTransportWar& war = m_ship.war;
        // The list is rebuilt from scratch, or guilds would pile up with each answer. The player's
        // own row lives in war.own and is filled by onMsgNotifyMyShipChanged, not here.
        war.guilds.clear();
        for (const auto& guild : answer.guilds)
            war.guilds.push_back({.guildId = guild.guildId,
                                  .name = guild.name,
                                  .convoys = guild.shipCount,
                                  .hasHorse = guild.highlight});
        war.treasureRank = answer.treasureRank;
        war.treasure = answer.treasureCount;
        war.transports = answer.shipCount;
        war.startTime = answer.warStartTime;
        war.endTime = answer.warEndTime;
        war.joined = answer.joined;
    } else if (answer.result == Result::AskAgain) {
        askMainInfoLater();
    }
    raiseShipWar(WarEvent::WAR_INFO_UPDATE, {.result = static_cast<int32_t>(answer.result)});
}

void LegionShipWar::onMsgNotifyGuildBattleEnd(const MsgNotifyGuildBattleEnd& notice) {
    // Only the start time is replaced; the end time stays as the last main answer gave it.
    m_ship.war.startTime = notice.warStartTime;
    raiseShipWar(WarEvent::WAR_CLOSED);
}

void LegionShipWar::onMsgNotifyMyShipChanged(const MsgNotifyMyShipChanged& notice) {
    // Named when first shown: the texts are not read yet when the handler is made.
    m_ship.war.own.name = tr("LEGION_WAR_MY_TEAM");
    m_ship.war.own.convoys = notice.shipCount;
    raiseShipWar(WarEvent::SELF_TEAMS_UPDATE);
}

// Rebuilds a team from a roster in parallel lists: entry i holds the server's data, record i the
// form the deck screens read, both under one id. Fill them together, or a member would be found in
// one list and missing from the other.
void LegionShipWar::buildTeam(ShipWarTeam& team, const GuildBattleRoster& roster, bool fallsBackToFirstLevel) {
    const HeroConfig& heroes = *HeroConfig::getInstance();
    team.heroes.clear();
    team.heroRecords.clear();
    for (size_t i = 0; i < roster.heroes.size(); ++i) {
        const GuildBattleHero& hero = roster.heroes[i];
        const int32_t id = getInstanceIdByUuid(hero.uuid);
        team.heroes.push_back({.id = id, .hero = hero});
        SC_HEROINFO_EX record;
        record.heroId = id;
        const auto* def = heroes.getHeroDef(hero.heroType, hero.level);
        // The join answer asks for this fallback and the battle roster does not, so a battle hero
        // whose level has no definition ends up with definition id 0.
        if (!def && fallsBackToFirstLevel)
            def = heroes.getHeroDef(hero.heroType, kFirstLevel);
        record.heroDefId = def ? def->id : 0;
        // Bounded by both lengths: surplus levels are left out, and slots without a level keep the
        // record's default.
        for (size_t slot = 0; slot < record.talentIds.size() && slot < hero.innateSkillLevels.size(); ++slot)
            record.talentIds[slot] = hero.innateSkillLevels[slot];
        // The record's first skill slot receives the skill level here, just as the talent slots
        // above receive levels.
        record.skillIds[0] = hero.skillLevel;
        record.flags = flagAt(roster.heroFlags, i);
        record.awakenLevel = hero.awakenLevel;
        team.heroRecords.push_back(record);
    }
    // Cards come with their definition id from the server, so unlike heroes they need no config
    // lookup and no fallback.
    team.cards.clear();
    team.cardRecords.clear();
    for (size_t i = 0; i < roster.cards.size(); ++i) {
        const GuildBattleCard& card = roster.cards[i];
        const int32_t id = getInstanceIdByUuid(card.uuid);
        team.cards.push_back({.id = id, .card = card});
        SC_CARDINFO_EX record;
        record.cardId = id;
        record.cardDefId = card.cardDefId;
        record.evolveSkillId = card.extraSkillId;
        record.flags = flagAt(roster.cardFlags, i);
        team.cardRecords.push_back(record);
    }
}

// A refused join keeps the transport team from an earlier answer; the event reports the code
// either way.
void LegionShipWar::onMsgJoinGuildBattleResult(const MsgJoinGuildBattleResult& answer) {
    if (answer.result == MsgJoinGuildBattleResult::Result::Ok)
        buildTeam(m_ship.shipTeam, answer, true);
    raiseShipWar(WarEvent::ENTER_WAR_RESULT, {.result = static_cast<int32_t>(answer.result)});
}

// There is no result code to check, so the roster replaces the battle team as it comes: an empty
// one empties the team, and hit points restored locally by relive give way to the server's.
void LegionShipWar::onMsgQueryMyBattleCardGroupResult(const MsgQueryMyBattleCardGroupResult& answer) {
    buildTeam(m_ship.battleTeam, answer, false);
    raiseShipWar(WarEvent::BATTLE_CARD_INFO);
}

void LegionShipWar::onMsgStartShipingTreasureResult(const MsgStartShipingTreasureResult& answer) {
    const auto code = static_cast<int32_t>(answer.result);
    // Listeners hear the outcome first; the general change notice follows only on success.
    raiseShipWar(WarEvent::TRANSPORT_TREASURE_RESULT, {.result = code});
    if (answer.result == MsgStartShipingTreasureResult::Result::Ok)
        raiseShipWar(WarEvent::LEGION_CHANGED);
}

void LegionShipWar::onMsgGetBattleGuildDetailResult(const MsgGetBattleGuildDetailResult& answer) {
    if (answer.result == PlainResult::Ok) {
        // Has to precede the assignment, because for a new player it resets the target. On failure
        // neither runs and the earlier target stays, which is why the event carries the guild id
        // asked about.
        takeShipsForThePlayer();
        m_ship.target = {.guildId = answer.guildId,
                         .name = answer.name,
                         .rank = answer.rank,
                         .treasure = answer.treasure,
                         .teamCount = answer.shipCount,
                         .robbedTimes = answer.robbedTimes};
    }
    raiseShipWar(WarEvent::TARGET_LEGION_DETAIL,
                 {.result = static_cast<int32_t>(answer.result), .targetId = answer.guildId});
}

// Stores nothing: the code and the roll travel in the event alone. The rob's outcome arrives
// separately in onMsgGuildCombatResult.
void LegionShipWar::onMsgAttackBattleGuildResult(const MsgAttackBattleGuildResult& answer) {
    raiseShipWar(WarEvent::ATTACK_LEGION_RESULT,
                 {.result = static_cast<int32_t>(answer.result), .value = answer.rollValue});
}

void LegionShipWar::onMSgLegionShipListResult(const MsgGetMyShipListResult& answer) {
    takeShipsForThePlayer();
    m_ship.ships = answer.ships;
    // Sorted before the event is raised, so listeners already read the final order.
    ShipWarRules::sortShips(m_ship.ships);
    raiseShipWar(WarEvent::LEGION_SHIP_LIST_INFO);
}

void LegionShipWar::onMSgLegionShipBattleResult(const MsgGetShipBattleRecordListResult& answer) {
    takeShipsForThePlayer();
    // Replaces this ship's fights and leaves those of the player's other ships in place; the
    // event's value tells listeners which ship to read again.
    m_ship.shipBattles[answer.shipId] = answer.records;
    raiseShipWar(WarEvent::LEGION_SHIP_BATTLE, {.value = answer.shipId});
}

void LegionShipWar::onMSgLegionShipDetailResult(const MsgGetBattleShipDetailResult& answer) {
    takeShipsForThePlayer();
    m_ship.shipDetails[answer.ship.shipId] = answer.ship;
    raiseShipWar(WarEvent::LEGION_SHIP_DETAIL, {.value = answer.ship.shipId});
}

// Overwrites the previous rob's result as a whole and raises no event; readers fetch it through
// getCombatResult.
void LegionShipWar::onMsgGuildCombatResult(const MsgGuildCombatResult& answer) {
    takeShipsForThePlayer();
    m_ship.combatResult = {.won = answer.won,
                           .treasureByKill = answer.treasureByKill,
                           .treasureByLoot = answer.treasureByLoot,
                           .killedHeroes = answer.heroes,
                           .killedCards = answer.cards};
}

// The ranking is replaced whole, so an empty answer clears it. It is not tied to shipsOwner and
// lasts until the next answer or resetShipWar.
void LegionShipWar::onMsgGetWorldGuildRankListResult(const MsgGetWorldGuildRankListResult& answer) {
    m_ship.worldRanks = ShipWarRules::worldRanks(answer);
    raiseShipWar(WarEvent::WAR_RANK_WORLD_LIST);
}

void LegionShipWar::onMsgGetWorldPersonRankListResult(const MsgGetWorldPersonRankListResult& answer) {
    m_ship.contributeRanks = ShipWarRules::contributeRanks(answer);
    raiseShipWar(WarEvent::WAR_RANK_CONTRIBUTE_LIST);
}

} // namespace qf
