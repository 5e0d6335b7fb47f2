/*
 * Keeps the player's switches and last-seen report marks in the device's Cache. Keys go through
 * keyOf, which fills in the current player's id, and a stored value is flushed at once. The
 * setters for music, effects and auto-combat also pass the new value to the module that acts on
 * it, while the charge warning is left wholly to HandlerTrade.
 */
#include "game/lobby/model/PlayerSettings.h"

#include "base/StringBuilder.h"
#include "game/combat/model/HandlerCombat.h"
#include "game/common/model/SoundMgr.h"
#include "game/role/model/HandlerRole.h"
#include "platform/settings/Cache.h"

namespace qf {
namespace {

// For player 42, "PVEGODS_DEF_HINT_STATE#0" becomes "PVEGODS_DEF_HINT_STATE42".
// "PVEBUFF_CHARGE_WARN_STATE" has no #0, so all players on the device share it. The id is read at
// each call, so a per-player key is only right once the player's id is known.
std::string keyOf(std::string_view pattern) {
    return formatText(pattern, HandlerRole::getInstance()->getPlayerId());
}

bool readSwitch(std::string_view key) {
    return Cache::getBool(keyOf(key), true);
}

void storeSwitch(std::string_view key, bool on) {
    Cache::setBool(keyOf(key), on);
    Cache::flush();
}

void storeText(std::string_view key, std::string_view text) {
    Cache::setString(keyOf(key), text);
    Cache::flush();
}

} // namespace

void PlayerSettings::setMusic(bool on) {
    storeSwitch(SOUND_STATE, on);
    SoundMgr::getInstance()->enableBgm(on);
}

void PlayerSettings::setSoundEffects(bool on) {
    storeSwitch(SOUND_EFFECT_STATE, on);
    SoundMgr::getInstance()->enableEffect(on);
}

bool PlayerSettings::getAutoCombat() {
    return readSwitch(AUTO_COMBAT_STATE);
}

// The stored switch serves later reads, and AutoChosen carries the same choice into the combat
// handler.
void PlayerSettings::setAutoCombat(bool on) {
    storeSwitch(AUTO_COMBAT_STATE, on);
    HandlerCombat::getInstance()->setCombatState(HandlerCombat::AutoChosen, on);
}

bool PlayerSettings::getChargeWarn() {
    return HandlerTrade::getChargeWarn();
}

void PlayerSettings::setChargeWarn(bool on) {
    HandlerTrade::setChargeWarn(on);
}

bool PlayerSettings::getPveBuffChargeWarn() {
    return readSwitch(PVEBUFF_CHARGE_WARN_STATE);
}

void PlayerSettings::setPveBuffChargeWarn(bool on) {
    storeSwitch(PVEBUFF_CHARGE_WARN_STATE, on);
}

bool PlayerSettings::getPveGodsSetJumpWin() {
    return readSwitch(PVEGODS_SETWIND_JUMP_STATE);
}

void PlayerSettings::setPveGodsSetJumpWin(bool on) {
    storeSwitch(PVEGODS_SETWIND_JUMP_STATE, on);
}

bool PlayerSettings::getPveGodsSetDefHint() {
    return readSwitch(PVEGODS_DEF_HINT_STATE);
}

void PlayerSettings::setPveGodsSetDefHint(bool on) {
    storeSwitch(PVEGODS_DEF_HINT_STATE, on);
}

// Since an unstored switch reads as true, a player counts as new to the pool until false is
// stored.
bool PlayerSettings::getEquipMateriaPoolFistState() {
    return readSwitch(EQUIP_MATER_POOL_STATE);
}

void PlayerSettings::setEquipMateriaPoolFistState(bool isFirst) {
    storeSwitch(EQUIP_MATER_POOL_STATE, isFirst);
}

std::string PlayerSettings::getLegionNewWarReportState() {
    return Cache::getString(keyOf(LEGION_NEWWAR_REPORT_STATE));
}

// A warId of 12 and a time of 3400 are stored as "12_3400", replacing the former mark. The getter
// returns that joined text unparsed, so a caller has to compare it in the same form.
void PlayerSettings::setLegionNewWarReportState(int32_t warId, int64_t time) {
    storeText(LEGION_NEWWAR_REPORT_STATE, formatText("#0_#1", warId, time));
}

std::string PlayerSettings::getDigBombReportState() {
    return Cache::getString(keyOf(DIG_BOMB_REPORT_STATE));
}

void PlayerSettings::setDigBombReportState(int64_t first, int64_t second) {
    storeText(DIG_BOMB_REPORT_STATE, formatText("#0_#1", first, second));
}

} // namespace qf
