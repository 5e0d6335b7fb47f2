/*
 * Decides from a table row and the player's level, campaign progress and VIP state whether a
 * function of the game is open. checkFunctionLock has explainLock build the reason and
 * writeFunctionLog remember the outcome, and isFirstUnlock and setFunctionOpen work on what was
 * remembered. Until the hooks supply a player and the campaign's progress, a check gives no reason
 * and records nothing.
 */
#include "game/common/model/FunctionLockConfig.h"

#include "base/StringUtil.h"
#include "base/Translate.h"
#include "base/XmlTable.h"
#include "game/common/model/StringConfig.h"

namespace qf {
namespace {

using Lock = FunctionLockConfig::FUNCTIONLOCK_CONFIG_tag;

// One value alone makes no range, and values after the second are not used.
bool hasRange(const Lock& lock) {
    return lock.LevRange.size() >= 2;
}

// A stage code up to 100 has map 0 and so names no stage.
bool requiresNothing(const Lock& lock) {
    constexpr int kHighestBlankStage = 100;
    return lock.LevRequire < 1 && lock.MapRequire <= kHighestBlankStage && lock.VipRequire < 1 && !hasRange(lock);
}

std::vector<Lock> announced(const std::map<E_FUNCTION_ID, Lock>& locks, auto opensNow) {
    std::vector<Lock> found;
    for (const auto& [id, lock] : locks) {
        if (lock.Alert > 0 && opensNow(lock))
            found.push_back(lock);
    }
    return found;
}

} // namespace

bool FunctionLockConfig::initialize() {
    const XmlTable table("configs/FunctionLock.xml");
    m_locks.clear();
    for (const XmlRow& row : table.rows("FunctionLock")) {
        Lock lock;
        // A row that fails to give these four ends the loading with false, and the rows before it
        // stay. The result of the next read is not tested, so its fields are optional.
        if (!row.readFields("Id", lock.Id, "LevRequire", lock.LevRequire, "MapRequire", lock.MapRequire, "VipRequire",
                            lock.VipRequire))
            return false;
        row.readFields("Icon", lock.Icon, "Alert", lock.Alert, "ArrowType", lock.ArrowType, "ArrowPosX", lock.ArrowPosX,
                       "ArrowPosY", lock.ArrowPosY);
        for (const std::string& level : StringUtil::splitString(row.field("LevRange").toString(), ","))
            lock.LevRange.push_back(StringUtil::str2int(level));
        // The first row of an id wins; a later duplicate is ignored.
        m_locks.try_emplace(lock.Id, lock);
    }
    return bool(table);
}

std::string FunctionLockConfig::checkFunctionLock(E_FUNCTION_ID id) {
    const Lock* lock = getFunctionCfgById(id);
    const std::optional<Player> player = hooks.getPlayer();
    // Leaving before writeFunctionLog matters: an empty reason recorded here would turn a Locked
    // state into NewlyOpen, although nothing has opened.
    if (!lock || !player || !hooks.hasCampaignProgress() || (player->level < 1 && !requiresNothing(*lock)))
        return {};
    std::string reason = explainLock(*lock, *player);
    writeFunctionLog(id, !reason.empty());
    return reason;
}

std::string FunctionLockConfig::explainLock(const Lock& lock, const Player& player) const {
    // A code below 1000 gives map 0, which neither opens the function nor adds a reason below.
    const auto stage = CampaignStage::fromCode(lock.MapRequire);
    // For a row with a range, reaching LevRequire is not enough to open it.
    const bool opensByLevel = lock.LevRequire > 0 && player.level >= lock.LevRequire && !hasRange(lock);
    if (opensByLevel || (stage.map > 0 && hooks.isStagePassed(stage)) || (lock.VipRequire > 0 && player.isVip))
        return {};

    std::vector<std::string> ways;
    if (hasRange(lock) && (player.level < lock.LevRange[0] || player.level > lock.LevRange[1]))
        ways.push_back(tr("UnlockLv.#0-#1", lock.LevRange[0], lock.LevRange[1]));
    else if (player.level < lock.LevRequire && lock.LevRequire > 0)
        ways.push_back(tr(lock.Id == E_FUNCTION_ID::Artifacts ? "FUNCTION_ARTIFACT_UNLOCK_LEVEL_#0" : "UnlockLv.#0",
                          lock.LevRequire));
    if (stage.map > 0)
        ways.push_back(tr("#0-#1 #2 xing kai qi", stage.map, stage.area, stage.stage));
    if (lock.VipRequire > 0)
        ways.push_back(tr("Vip hui yuan kai qi"));
    // With LevRequire 20 and MapRequire 2013, a player of level 5 without VIP gets two entries
    // with the separator between them. A single entry stands alone, and no entry at all means
    // open.
    return StringUtil::joinString(ways, ways.size() > 1 ? "\n" + tr("huo") + "\n" : "");
}

bool FunctionLockConfig::isFirstUnlock(E_FUNCTION_ID id) const {
    const State* state = findRow(m_states, id);
    return state && *state == State::NewlyOpen;
}

// An id that was never checked gets no state here. A Locked one becomes Open too, so the next
// check that finds it open does not count as a first unlock.
void FunctionLockConfig::setFunctionOpen(E_FUNCTION_ID id) {
    if (m_states.contains(id))
        m_states[id] = State::Open;
}

// A function found open at its first check is recorded as Open, so what was open from the start
// never counts as new. Only a step from Locked makes it NewlyOpen, and further open results leave
// that state alone.
void FunctionLockConfig::writeFunctionLog(E_FUNCTION_ID id, bool isLocked) {
    State& state = m_states.try_emplace(id, State::Open).first->second;
    if (isLocked)
        state = State::Locked;
    else if (state == State::Locked)
        state = State::NewlyOpen;
}

Lock FunctionLockConfig::findFunctionLockConfig(E_FUNCTION_ID id) const {
    const Lock* lock = getFunctionCfgById(id);
    return lock ? *lock : Lock{};
}

std::vector<Lock> FunctionLockConfig::getFunctionLockByLv(int level) const {
    // Rows without a level requirement hold 0, so a level of 0 must not match them.
    return announced(m_locks, [&](const Lock& lock) { return level > 0 && lock.LevRequire == level; });
}

std::vector<Lock> FunctionLockConfig::getFunctionLockByMap(int map, int area, int stage) const {
    const CampaignStage passed{map, area, stage};
    return announced(m_locks, [&](const Lock& lock) { return CampaignStage::fromCode(lock.MapRequire) == passed; });
}

std::string FunctionLockConfig::getFunctionNameById(E_FUNCTION_ID id) {
    return StringConfig::getInstance()->getStringByKey(formatText("FUNCTION_UNLOCK_#0", id));
}

std::string FunctionLockConfig::getFunctionDescById(E_FUNCTION_ID id) {
    return StringConfig::getInstance()->getStringByKey(formatText("FUNCTION_UNLOCK_DESC_#0", id));
}

} // namespace qf
