/*
 * Keeps the daily quests that the server sends, and the state of the requests about them. A list
 * answer replaces everything held, leaves out the kinds not offered here and gives the visit kinds
 * a count of their own; a claim's answer later marks its quest as taken in place. Two flags hold
 * back a second list request or a second claim while one is awaited. Listeners learn of changes
 * through the dispatched events and read the quests back through the getters. The answers arrive
 * through the subscriptions that initialize makes.
 */
#include "game/quests/model/HandlerEarnCoin.h"

#include "game/login/model/FeatureSwitches.h"
#include "platform/edition/Config.h"

#include <algorithm>

namespace qf {

HandlerEarnCoin* HandlerEarnCoin::getInstance() {
    static auto* instance = new HandlerEarnCoin;
    return instance;
}

bool HandlerEarnCoin::initialize() {
    subscribe(&HandlerEarnCoin::onMsgQueryDailyQuestListResult);
    subscribe(&HandlerEarnCoin::onMsgTakeDailyQuestResult);
    subscribe(&HandlerEarnCoin::onMsgEarnCoinNotifyNewResult);
    return true;
}

void HandlerEarnCoin::terminate() {
    unsubscribeAll();
    reset();
}

bool HandlerEarnCoin::reset() {
    m_vecEarnCoin.clear();
    m_bListPending = false;
    m_bClaimPending = false;
    m_bNewQuest = false;
    return true;
}

bool HandlerEarnCoin::requestEarnCoinList() {
    if (m_bListPending)
        return false;
    m_bListPending = true;
    sendMessage(MsgQueryDailyQuestList{});
    return true;
}

bool HandlerEarnCoin::requestTakeDaily(int32_t questId) {
    if (m_bClaimPending)
        return false;
    m_bClaimPending = true;
    MsgTakeDailyQuestReq request;
    request.questId = questId;
    sendMessage(request);
    return true;
}

const HandlerEarnCoin::DailyQuestItem* HandlerEarnCoin::getEarnCoinById(int32_t questId) const {
    const auto found = std::ranges::find(m_vecEarnCoin, questId, &DailyQuestItem::questId);
    return found != m_vecEarnCoin.end() ? &*found : nullptr;
}

// With quests at 5/5 and 2/3, both untaken, and m_bNewQuest set, the result is 1 + 1 = 2.
int32_t HandlerEarnCoin::getCouldClaimCount() const {
    const auto count = std::ranges::count_if(m_vecEarnCoin, [](const DailyQuestItem& quest) {
        return !quest.taken && quest.kind != OfferWall && quest.kind != Achievements && quest.progress >= quest.target;
    });
    return static_cast<int32_t>(count) + (m_bNewQuest ? 1 : 0);
}

bool HandlerEarnCoin::isKindOffered(int32_t kind) {
    if (isVisitKind(kind))
        return Config::getInstance()->isCurrDevicePlatform(DEVICE_PLATFORM::Android) && isFeatureOn(Feature::Rate);
    if (kind == OfferWall)
        return isFeatureOn(Feature::Offer); // the offer walls' master switch
    return true;
}

void HandlerEarnCoin::onMsgQueryDailyQuestListResult(const MsgQueryDailyQuestListResult& message) {
    // The new list takes the place of the new-quest notice too, so getCouldClaimCount drops its
    // extra one.
    reset();
    for (const DailyQuestItem& quest : message.quests) {
        if (!isKindOffered(quest.kind))
            continue;
        DailyQuestItem& kept = m_vecEarnCoin.emplace_back(quest);
        if (isVisitKind(quest.kind)) {
            // 0 of 1 keeps a visit quest out of getCouldClaimCount, whatever numbers the server
            // sent.
            kept.progress = 0;
            kept.target = 1;
        }
    }
    dispatchEvent(HandlerEarnCoinEvent::EARNCOIN_LIST_INIT);
}

void HandlerEarnCoin::onMsgTakeDailyQuestResult(const MsgTakeDailyQuestResult& answer) {
    // Cleared before the lookup, so that an answer for a quest no longer listed still lets the
    // next claim through.
    m_bClaimPending = false;
    const auto found = std::ranges::find(m_vecEarnCoin, answer.questId, &DailyQuestItem::questId);
    if (found == m_vecEarnCoin.end())
        return;
    found->taken = true;
    dispatchEvent(HandlerEarnCoinEvent::EARNCOIN_LIST_UPDATE);
}

void HandlerEarnCoin::onMsgEarnCoinNotifyNewResult(const MsgNotifyNewDailyQuest& /*message*/) {
    m_bNewQuest = true;
    dispatchEvent(HandlerEarnCoinEvent::EARNCOIN_NOTIFY_NEW);
}

} // namespace qf
