/*
 * Reports the milestones of two scripted battles and keeps the set of step numbers marked as sent.
 * The battle methods pick a candidate step for each of the two battles, and logScripted decides
 * from the battle's type, map, area and stage which one applies, if any. The set lives in memory
 * and is stored in the settings cache as a count followed by that many numbers, so loading and
 * saving must agree on that layout.
 */
#include "game/common/model/PlatformLogUtil.h"

#include "base/StreamReader.h"
#include "base/StreamWriter.h"
#include "platform/settings/Cache.h"

namespace qf {
namespace {

/// The scripted battles are the first stage of the first map's first two areas, fought as one of these types.
constexpr int32_t kScriptedTypes[] = {0, 7};
constexpr int32_t kScriptedMap = 1, kScriptedStage = 1;
constexpr int32_t kFirstBattleArea = 1, kSecondBattleArea = 2;
constexpr int32_t kSecondBattleEarlyRound = 4;
constexpr int32_t kSecondBattleLateRound = 6;

} // namespace

PlatformLogUtil* PlatformLogUtil::getInstance() {
    static PlatformLogUtil instance;
    return &instance;
}

bool PlatformLogUtil::initialize() {
    // Loading only inserts, so without this a second call would keep ids that are no longer
    // stored.
    m_sent.clear();
    loadPlatformLogIds();
    return true;
}

void PlatformLogUtil::loadPlatformLogIds() {
    const Bytes stored = Cache::getData(LOG_ID_KEY).value_or(Bytes());
    StreamReader reader(stored);
    int32_t count = 0;
    reader.read(count);
    // The stored count is an upper bound: a failed read ends the loop early, and a count of zero
    // or less reads nothing.
    for (int32_t id = 0; count > 0 && reader.read(id); --count)
        m_sent.insert(LOGIN_LOG_ID{id});
}

void PlatformLogUtil::savePlatformLogIds() const {
    StreamWriter writer;
    writer.write(static_cast<int32_t>(m_sent.size()));
    for (const LOGIN_LOG_ID id : m_sent)
        writer.write(static_cast<int32_t>(id));
    Cache::setData(LOG_ID_KEY, writer.getBytes());
    Cache::flush();
}

PlatformLogUtil::Step PlatformLogUtil::logBattleCardUp(const Battle& battle, int32_t placement) {
    switch (placement) {
    case 1: return logScripted(battle, LOGIN_LOG_ID::FirstBattleCard1, LOGIN_LOG_ID::SecondBattleCard1);
    case 2: return logScripted(battle, LOGIN_LOG_ID::FirstBattleCard2, LOGIN_LOG_ID::SecondBattleCard2);
    // The empty second step means that a third card placed in the second battle reports nothing.
    case 3: return logScripted(battle, LOGIN_LOG_ID::FirstBattleCard3, {});
    default: return {};
    }
}

PlatformLogUtil::Step PlatformLogUtil::logBattleFight(const Battle& battle, int32_t round) {
    Step inSecond;
    if (round == kSecondBattleEarlyRound)
        inSecond = LOGIN_LOG_ID::SecondBattleRound4;
    else if (round == kSecondBattleLateRound)
        inSecond = LOGIN_LOG_ID::SecondBattleRound6;
    return logScripted(battle, LOGIN_LOG_ID::FirstBattleFight, inSecond);
}

PlatformLogUtil::Step PlatformLogUtil::logCombatResultShow(const Battle& battle) {
    return logScripted(battle, LOGIN_LOG_ID::FirstBattleResultShown, LOGIN_LOG_ID::SecondBattleResultShown);
}

PlatformLogUtil::Step PlatformLogUtil::logCombatResultClose(const Battle& battle) {
    return logScripted(battle, LOGIN_LOG_ID::FirstBattleResultClosed, LOGIN_LOG_ID::SecondBattleResultClosed);
}

PlatformLogUtil::Step PlatformLogUtil::logScripted(const Battle& battle, Step inFirst, Step inSecond) {
    const bool isScriptedType = battle.type == kScriptedTypes[0] || battle.type == kScriptedTypes[1];
    if (!isScriptedType || battle.map != kScriptedMap || battle.stage != kScriptedStage)
        return {};
    // With type 7, map 1 and stage 1, round 4 gives SecondBattleRound4 in area 2 but
    // FirstBattleFight in area 1. Round 5 gives nothing in area 2, since its candidate is empty.
    const Step step = battle.area == kFirstBattleArea ? inFirst : battle.area == kSecondBattleArea ? inSecond : Step();
    if (step)
        platformLog(*step, true);
    return step;
}

} // namespace qf
