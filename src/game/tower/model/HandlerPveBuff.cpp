/*
 * Joins each buff slot that the server reports with its config table rows and the figure it adds,
 * and keeps the result as a model for one player. A list answer rebuilds the model and stamps it
 * with the present player's id; activation and level-up answers then change the matching slot in
 * place, so they alter nothing until a list has come for that player. Readers pass through
 * getTvPevBuff, which compares the id at each call. Events go out after the model has changed, so
 * listeners find the new state.
 */
#include "game/tower/model/HandlerPveBuff.h"

#include "base/Saturating.h"
#include "base/Translate.h"
#include "game/common/model/HandlerCommon.h"
#include "game/common/model/Prompts.h"
#include "game/login/model/FeatureSwitches.h"
#include "game/role/model/HandlerRole.h"
#include "net/HandlerHeartbeat.h"

#include <algorithm>

namespace qf {
namespace {

using BuffEvent = HandlerPveBuffEvent;
using LevelUpResult = MsgLevelupBuffSlotResult::Result;

/// The add value of a buff that strengthens the whole side is in percent.
constexpr float kPercent = 100.0F;
// The level whose table row stands for a slot that is not running.
constexpr int32_t kFirstLevel = 1;

// Matched against a slot's buffType in getBuffAddValue; a type outside these three adds 0.
enum AddValueKind : int32_t { Percent = 1, DeckPower = 2, CardsHp = 3 };

const PveBuffConfig& config() {
    return *PveBuffConfig::getInstance();
}

int64_t now() {
    return HandlerHeartbeat::getInstance()->getServerTime();
}

int64_t presentPlayer() {
    return HandlerCommon::getInstance()->hooks.getPlayerId();
}

} // namespace

// The static overload reads only the start from the slot it is handed, so level and value stay
// unset here. Without a type the result is 0, which isRunning takes as run out.
int64_t HandlerPveBuff::Pve_Buff_Info_Tag::getLeftTime(int64_t time) const {
    return type ? HandlerPveBuff::getLeftTime({.buffType = buffType, .startTime = activeTime}, *type, time) : 0;
}

// The cast drops the fraction before comparing: rates of 0.5 and 0.505 both give 50, which matches
// a maxValue of 50.
bool HandlerPveBuff::Pve_Buff_Info_Tag::isAtMaximum() const {
    return type && static_cast<int32_t>(rate * kPercent) == type->maxValue;
}

HandlerPveBuff* HandlerPveBuff::getInstance() {
    static auto* instance = new HandlerPveBuff;
    return instance;
}

bool HandlerPveBuff::initialize() {
    subscribe(&HandlerPveBuff::onMsgQueryBuffListResult);
    subscribe(&HandlerPveBuff::onMsgActivateBuffSlotResult);
    subscribe(&HandlerPveBuff::onMsgLevelupBuffSlotResult);
    return true;
}

void HandlerPveBuff::terminate() {
    unsubscribeAll();
}

bool HandlerPveBuff::reset() {
    return true;
}

// The empty list is static because a reference to it is returned and must outlive the call.
const std::vector<HandlerPveBuff::Pve_Buff_Info_Tag>& HandlerPveBuff::getTvPevBuff() const {
    static const std::vector<Pve_Buff_Info_Tag> kNone;
    return m_buffsOwner == presentPlayer() ? m_buffs : kNone;
}

// For writers: null tells that the slots belong to another player, which an empty list could not
// tell apart from a player without slots.
std::vector<HandlerPveBuff::Pve_Buff_Info_Tag>* HandlerPveBuff::ownModel() {
    return m_buffsOwner == presentPlayer() ? &m_buffs : nullptr;
}

bool HandlerPveBuff::isEnabled() {
    return isFeatureOn(Feature::PveBuff);
}

void HandlerPveBuff::requestBuffList() {
    sendMessage(MsgQueryBuffListReq());
}

void HandlerPveBuff::requestActivateBuff(int32_t buffType) {
    MsgActivateBuffSlotReq request;
    request.buffType = buffType;
    sendMessage(request);
}

void HandlerPveBuff::requestLevelupBuff(int32_t buffType) {
    MsgLevelupBuffSlotReq request;
    request.buffType = buffType;
    sendMessage(request);
}

// A start of 1000 with a duration of 600 leaves 400 at time 1200 and 0 at time 1600, when the buff
// no longer counts as running.
int64_t HandlerPveBuff::getLeftTime(const BuffSlot& slot, const PveBuffConfig::PveBuffTypeInfo_tag& type,
                                    int64_t time) {
    // In 64 bits: a late activation with a long duration would wrap in 32.
    return saturatingSub(int64_t{slot.startTime} + int64_t{type.duration}, time);
}

bool HandlerPveBuff::getPveBuffIsExist() const {
    const int64_t time = now();
    return std::ranges::any_of(getTvPevBuff(), [time](const Pve_Buff_Info_Tag& buff) { return buff.isRunning(time); });
}

// The pointer leads into the model's vector, so it must not be kept past the next list answer,
// which clears and refills it.
const HandlerPveBuff::Pve_Buff_Info_Tag* HandlerPveBuff::getBuffInfoByType(int32_t buffType) const {
    const std::vector<Pve_Buff_Info_Tag>& model = getTvPevBuff();
    const auto found = std::ranges::find(model, buffType, &Pve_Buff_Info_Tag::buffType);
    return found == model.end() ? nullptr : &*found;
}

// A value of 0.25 gives 25 for Percent, and 500 for DeckPower with a group power of 2000. The
// power and the cards' HP are read at the time of the call, so a stored addValue does not follow
// later changes to them.
int32_t HandlerPveBuff::getBuffAddValue(const BuffSlot& slot) {
    const HandlerRole& role = *HandlerRole::getInstance();
    switch (slot.buffType) {
    // The server's factor may be any: a figure past what an int holds stays at its end.
    case Percent: return truncateToInt32(kPercent * slot.value);
    case DeckPower: return truncateToInt32(static_cast<float>(role.getCurrGroupPower()) * slot.value);
    case CardsHp: return truncateToInt32(static_cast<float>(role.getCardsHp()) * slot.value);
    default: return 0;
    }
}

// Updates a slot that the last list held and never adds one. Unlike the list answer, it does not
// look at the time left: the level's own row and the full add value are taken at once.
void HandlerPveBuff::setBuffInfo(const BuffSlot& slot) {
    std::vector<Pve_Buff_Info_Tag>* model = ownModel();
    if (!model)
        return;
    for (Pve_Buff_Info_Tag& buff : *model) {
        if (buff.buffType != slot.buffType)
            continue;
        buff.level = slot.level;
        buff.rate = slot.value;
        buff.activeTime = slot.startTime;
        buff.addValue = getBuffAddValue(slot);
        buff.type = config().getPveBuffTypeInfo(slot.buffType);
        buff.levelInfo = config().getPveBuffLevUpInfo(slot.buffType, slot.level);
    }
}

void HandlerPveBuff::onMsgQueryBuffListResult(const MsgQueryBuffListResult& list) {
    m_buffs.clear();
    m_buffsOwner = presentPlayer();
    const int64_t time = now();
    for (const BuffSlot& slot : list.slots) {
        const auto* type = config().getPveBuffTypeInfo(slot.buffType);
        // Leaving out types that the table lacks is what keeps the model's type pointer from being
        // null.
        if (!type)
            continue;
        // A slot that has run out keeps the level the server gave, but takes the first level's row
        // and adds 0.
        const bool isRunning = getLeftTime(slot, *type, time) > 0;
        m_buffs.push_back(
            {.buffType = slot.buffType,
             .level = slot.level,
             .rate = slot.value,
             .activeTime = slot.startTime,
             .type = type,
             .levelInfo = config().getPveBuffLevUpInfo(slot.buffType, isRunning ? slot.level : kFirstLevel),
             .addValue = isRunning ? getBuffAddValue(slot) : 0});
    }
    dispatchEvent(BuffEvent::PVE_BUFF_LIST);
}

// A refused activation ends here without a notice or an event.
void HandlerPveBuff::onMsgActivateBuffSlotResult(const MsgActivateBuffSlotResult& answer) {
    if (answer.result != PlainResult::Ok)
        return;
    setBuffInfo(answer.slot);
    dispatchEvent(BuffEvent::PVE_BUFF_ACTIVATE);
}

void HandlerPveBuff::onMsgLevelupBuffSlotResult(const MsgLevelupBuffSlotResult& answer) {
    // This flag is checked before the result code, so a failed request shows the notice whatever
    // its result says.
    if (!answer.succeeded) {
        notice("PVE_BUFF_LEVUP_FAIL");
        return;
    }
    if (answer.result == LevelUpResult::Ok) {
        setBuffInfo(answer.slot);
        dispatchEvent(BuffEvent::PVE_BUFF_LEVUP);
        return;
    }
    // The lookup serves only to name the buff in the message; for an unknown type, or a result
    // other than HighestLevel, nothing is shown.
    const auto* type = config().getPveBuffTypeInfo(answer.slot.buffType);
    if (answer.result == LevelUpResult::HighestLevel && type) {
        ask({.message = trMarkup("PVE_BUFF_LEVUP_MAX", type->gameName),
             .buttons = MsgBoxEvent::Yes,
             .closeMask = MsgBoxEvent::Yes | MsgBoxEvent::No | MsgBoxEvent::Ok | MsgBoxEvent::Close});
    }
}

} // namespace qf
