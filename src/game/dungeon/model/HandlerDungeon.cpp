/*
 * Keeps the client's model of the race dungeon: requests go out to the server, each answer is
 * written into the model, and an event then tells listeners to read it again. The race list is
 * seeded from DungeonConfig by the first info request, and later answers only update races and
 * areas already in it. A fight is started through HandlerCombat, but its race and area are
 * remembered here, because the answer is applied to those remembered ids. Whether an area can be
 * fought is worked out on demand from the open-day mask, the server's clock and the highest area
 * won.
 */
#include "game/dungeon/model/HandlerDungeon.h"

#include "base/Log.h"
#include "base/TimeUtil.h"
#include "game/combat/model/HandlerCombat.h"
#include "game/map/model/MapTexts.h"
#include "net/HandlerHeartbeat.h"
#include "net/IMsgMgr.h"
#include "protocol/messages/RaceDungeon.h"

#include <algorithm>
#include <ranges>

namespace qf {
namespace {

constexpr int kDaysPerWeek = 7;
constexpr int kSunday = 0;
constexpr int kSundayBit = 6;

/// Monday is bit 0 and Sunday bit 6; a weekday counts from Sunday, 0.
int dayBit(int weekday) {
    return weekday == kSunday ? kSundayBit : weekday - 1;
}

bool isOpenOn(int openDays, int weekday) {
    // The modulo lets callers pass a weekday beyond the week's end: Saturday 6 plus 1 is 7, which
    // wraps to Sunday 0 and so tests bit 6.
    return (openDays & (1 << dayBit(weekday % kDaysPerWeek))) != 0;
}

} // namespace

HandlerDungeon* HandlerDungeon::getInstance() {
    static auto* instance = new HandlerDungeon;
    return instance;
}

bool HandlerDungeon::initialize() {
    subscribe(&HandlerDungeon::onDungeonSummaryResult);
    subscribe(&HandlerDungeon::onDungeonMaterialResult);
    subscribe(&HandlerDungeon::onDungeonAreaInfoResult);
    subscribe(&HandlerDungeon::onDungeonAreaFightResult);
    IMsgMgr::getInstance()->registerEvent(IMsgMgrEvent::DISPATCH_MESSAGE, this, &HandlerDungeon::onDispatchMessage);
    return true;
}

void HandlerDungeon::terminate() {
    unsubscribeAll();
    IMsgMgr::getInstance()->unregisterEvent(this);
    reset();
}

bool HandlerDungeon::reset() {
    m_vecRaces.clear();
    m_vecMaterials.clear();
    m_vecFightResults.clear();
    m_bFightAnswered = false;
    m_iFightRace = 0;
    m_iFightArea = -1;
    m_bInfoRequested = false;
    // Sent last, so that listeners who read the model on this event find it already empty.
    dispatchEvent(HandlerDungeonEvent::DUNGEON_CLEAR);
    return true;
}

// Requests

bool HandlerDungeon::requestDungeonInfo() {
    if (m_bInfoRequested)
        return false;
    m_bInfoRequested = true;
    // Seeding comes before the request because the summary answer only fills in races already
    // listed; with an empty list its progress would be lost.
    if (m_vecRaces.empty())
        seedRaces();
    logDebug("HandlerDungeon::requestDungeonInfo %d", static_cast<int>(m_vecRaces.size()));
    sendMessage(MsgRaceSummaryReq());
    return true;
}

// An id without a configuration row is skipped, so the list may hold fewer than kNumRaces. Each
// race gets its own copy of the configured areas, which area answers later overwrite without
// touching the configuration.
void HandlerDungeon::seedRaces() {
    for (int race = 0; race < kNumRaces; ++race) {
        if (const auto* row = DungeonConfig::getInstance()->getDungeonRaceById(race))
            m_vecRaces.push_back({.id = row->id, .passedArea = 0, .openDays = row->time, .areas = row->areas});
    }
}

void HandlerDungeon::requestDungeonMaterial() {
    sendMessage(MsgRaceMaterialReq());
}

void HandlerDungeon::requestDungeonAreaInfo(int race, int area) {
    MsgRaceAreaInfoReq request;
    request.raceId = race;
    request.areaId = area;
    sendMessage(request);
}

void HandlerDungeon::requestDungeonAreaFight(int race, int area) {
    m_iFightRace = race;
    m_iFightArea = area;
    // The former fight's outcome is cleared before the new request, so the result box cannot take
    // it for this fight's.
    m_vecFightResults.clear();
    m_bFightAnswered = false;
    HandlerCombat::getInstance()->requestDungeonAreaFight(race, area);
}

// The model

HandlerDungeon::DUNGEON_RACE_tag* HandlerDungeon::getDungeonRaceById(int race) {
    // The pointer leads into m_vecRaces, so it must not be kept across a reset or a new seeding.
    const auto found = std::ranges::find(m_vecRaces, race, &DUNGEON_RACE_tag::id);
    return found == m_vecRaces.end() ? nullptr : &*found;
}

const HandlerDungeon::DUNGEON_RACE_tag* HandlerDungeon::getDungeonRaceById(int race) const {
    // The other overload only searches, so casting const away changes nothing here.
    return const_cast<HandlerDungeon*>(this)->getDungeonRaceById(race);
}

DungeonConfig::DUNGEON_AREA_tag* HandlerDungeon::findArea(int race, int area) {
    DUNGEON_RACE_tag* owner = getDungeonRaceById(race);
    if (!owner)
        return nullptr;
    const auto found = std::ranges::find(owner->areas, area, &DungeonConfig::DUNGEON_AREA_tag::id);
    return found == owner->areas.end() ? nullptr : &*found;
}

const DungeonConfig::DUNGEON_AREA_tag* HandlerDungeon::getDungeonArea(int race, int area) const {
    return const_cast<HandlerDungeon*>(this)->findArea(race, area);
}

int HandlerDungeon::getMaterialCount(int materialId) const {
    const auto found = std::ranges::find(m_vecMaterials, materialId, &std::pair<int, int>::first);
    return found == m_vecMaterials.end() ? 0 : found->second;
}

// With openDays 5 (Monday and Wednesday), on Tuesday (weekday 2) at 20:00, secondOfDay is 72000.
// Tuesday's bit is clear and the next day's is set, so the answer is 86400 - 72000 = 14400
// seconds, the time to midnight.
int64_t HandlerDungeon::getNextOpenTime(int openDays, int weekday, int secondOfDay) {
    if (openDays <= 0)
        return kNeverOpens;
    if (isOpenOn(openDays, weekday))
        return 0;
    // Today has already been tested, so the six following days complete the week.
    for (int days = 1; days < kDaysPerWeek; ++days) {
        if (isOpenOn(openDays, weekday + days))
            return int64_t{days} * kSecondsPerDay - secondOfDay;
    }
    // Only a race without any days is closed for good: a mask that is set but names no weekday keeps it open.
    return 0;
}

int64_t HandlerDungeon::getRaceAreaNextTime(int race) const {
    const DUNGEON_RACE_tag* owner = getDungeonRaceById(race);
    if (!owner || owner->openDays <= 0)
        return kNeverOpens;
    const HandlerHeartbeat& clock = *HandlerHeartbeat::getInstance();
    // The weekday and time come from the server's clock and zone, so the device's own settings do
    // not decide what is open.
    const ZoneTime now = TimeUtil::getServerTimeOfZone(clock.getServerTime(), clock.getServerTimeOfZoneInSecs());
    return getNextOpenTime(owner->openDays, now.weekday,
                           now.hour * kSecondsPerHour + now.minute * kSecondsPerMinute + now.second);
}

HandlerDungeon::AreaState HandlerDungeon::getAreaState(bool isOpen, int passedArea, int area) {
    if (!isOpen)
        return Closed;
    // Areas count from 1. A passedArea of 0 makes area 1 ready by the second test, but -1 would
    // give 0 there, hence the first. With passedArea 3, area 4 is Ready, area 2 Passed and area 5
    // Locked.
    if ((area == 1 && passedArea == -1) || area == passedArea + 1)
        return Ready;
    return passedArea >= area ? Passed : Locked;
}

HandlerDungeon::AreaState HandlerDungeon::getDungeonAreaState(int race, int area) const {
    const DUNGEON_RACE_tag* owner = getDungeonRaceById(race);
    if (!owner || !DungeonConfig::getInstance()->getDungeonRaceById(race))
        return Closed;
    // Only 0 means open; a positive wait and kNeverOpens both come out as Closed.
    return getAreaState(getRaceAreaNextTime(race) == 0, owner->passedArea, area);
}

void HandlerDungeon::formatConditionDesc(int race, int area, const std::vector<int>& results,
                                         std::vector<std::string>& out) const {
    out.clear();
    const DungeonConfig::DUNGEON_AREA_tag* found = getDungeonArea(race, area);
    if (!found)
        return;
    // Only the number of results matters, not their values, and the shorter list ends the loop.
    // Each condition is formatted alone to give one text apiece.
    for (size_t index = 0; index < results.size() && index < found->conditions.size(); ++index)
        out.push_back(formatPassConditionDesc(PassConditions(&found->conditions[index], 1)));
}

// Answers

void HandlerDungeon::onDungeonSummaryResult(const MsgRaceSummaryResult& summary) {
    for (const MsgRaceSummaryResult::Race& record : summary.races) {
        if (DUNGEON_RACE_tag* race = getDungeonRaceById(record.raceId)) {
            race->passedArea = record.passedArea;
            race->openDays = record.openDays;
        }
    }
    logDebug("HandlerDungeon::requestDungeonInfo %d", static_cast<int>(m_vecRaces.size()));
    dispatchEvent(HandlerDungeonEvent::DUNGEON_SUMMARY_UPDATE);
}

void HandlerDungeon::onDungeonMaterialResult(const MsgRaceMaterialResult& materials) {
    // The answer replaces the whole list, so a material it omits counts as 0 afterwards.
    m_vecMaterials.clear();
    for (const MsgRaceMaterialResult::Material& material : materials.materials)
        m_vecMaterials.emplace_back(material.materialId, material.count);
    dispatchEvent(HandlerDungeonEvent::DUNGEON_MATERIAL_UPDATE);
}

void HandlerDungeon::onDungeonAreaInfoResult(const MsgRaceAreaInfoResult& info) {
    DungeonConfig::DUNGEON_AREA_tag* area = findArea(info.raceId, info.areaId);
    if (!area)
        return;
    area->costEnergy = info.energyCost;
    area->enemy = info.enemyHeroId;
    area->enemyCards.assign(info.enemyCards.begin(), info.enemyCards.end());
    area->enemyCardExtraSkills.assign(info.enemyCardEvolveSkills.begin(), info.enemyCardEvolveSkills.end());
    area->enemyCardGems.assign(info.enemyCardGems.begin(), info.enemyCardGems.end());
    area->enemyHeroGems.assign(info.enemyHeroGems.begin(), info.enemyHeroGems.end());
    area->enemyArtifacts.clear();
    for (const int32_t artifact : info.enemyArtifacts) {
        if (artifact > 0)
            area->enemyArtifacts.push_back(artifact);
    }
    // Both lists are emptied and refilled together, so a condition and its drop share an index and
    // a repeated answer does not double them.
    area->conditions.clear();
    area->dropIds.clear();
    for (const MsgRaceAreaInfoResult::Condition& condition : info.conditions) {
        area->conditions.push_back({.type = static_cast<AREA_PASS_CONDITION_TYPE>(condition.conditionType),
                                    .values = {condition.param1, condition.param2}});
        area->dropIds.push_back(condition.dropId);
    }
    dispatchEvent(HandlerDungeonEvent::DUNGEON_AREA_UPDATE);
}

void HandlerDungeon::onDungeonAreaFightResult(const MsgRaceFightResult& result) {
    // Every answer ends the result box's wait, even one with nothing to record: nothing else would.
    m_bFightAnswered = true;
    if (result.won == 0) {
        dispatchEvent(HandlerDungeonEvent::DUNGEON_AREA_FIGHT_RESULT);
        return;
    }
    m_vecFightResults.assign(result.conditionResults.begin(), result.conditionResults.end());
    if (DUNGEON_RACE_tag* race = getDungeonRaceById(m_iFightRace)) {
        // Winning a lower area again must not take progress back: with passedArea 5, a win in area
        // 3 leaves 5.
        race->passedArea = std::max(race->passedArea, m_iFightArea);
        // The win itself does not alter the counts held here; fresh ones arrive through
        // onDungeonMaterialResult.
        requestDungeonMaterial();
        dispatchEvent(HandlerDungeonEvent::DUNGEON_SUMMARY_UPDATE);
    }
    dispatchEvent(HandlerDungeonEvent::DUNGEON_AREA_FIGHT_RESULT);
}

void HandlerDungeon::onDispatchMessage(const IMsgMgrEvent& event) {
    // Answers that were read reach onDungeonAreaFightResult instead. Here the results stay empty,
    // as requestDungeonAreaFight left them.
    if (!event.rejected || event.msgId != MsgRaceFightResult::ID)
        return;
    m_bFightAnswered = true;
    dispatchEvent(HandlerDungeonEvent::DUNGEON_AREA_FIGHT_RESULT);
}

} // namespace qf
