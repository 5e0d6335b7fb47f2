/*
 * Keeps the achievements the server reports, grouped by series, and a count of the claimable ones.
 * The list arrives in parts that onMsgAchieveList gathers; later claims and completions adjust the
 * count, and each outcome goes out as ACHIEVELIST_UPDATE with the kind of change. The list and the
 * count are separate state, so both need care when either changes.
 */
#include "game/quests/model/HandlerAchievement.h"

#include "game/common/model/HandlerCommon.h"
#include "game/quests/model/AchieveConfig.h"

#include <algorithm>

namespace qf {

using Change = HandlerAchievementEvent::Change;

HandlerAchievement* HandlerAchievement::getInstance() {
    static auto* instance = new HandlerAchievement;
    return instance;
}

bool HandlerAchievement::initialize() {
    subscribe(&HandlerAchievement::onMsgAchieveList);
    subscribe(&HandlerAchievement::onMsgTakeAchieve);
    subscribe(&HandlerAchievement::onMsgAchieveCompleted);
    subscribe(&HandlerAchievement::onMsgAchieveStat);
    // A notice that a reward was already claimed means the local list is out of date, so it is
    // asked for again.
    HandlerCommon::getInstance()->getServerNotices().onAchievementAlreadyClaimed = [this] { requestAchieveList(); };
    return true;
}

void HandlerAchievement::terminate() {
    unsubscribeAll();
    // The hook captured this handler; an empty function takes its place, so a late notice can
    // still be called and does nothing.
    HandlerCommon::getInstance()->getServerNotices().onAchievementAlreadyClaimed = [] {};
    reset();
}

bool HandlerAchievement::reset() {
    m_series.clear();
    m_iClaimableCount = 0;
    return true;
}

void HandlerAchievement::requestAchieveList() {
    sendMessage(MsgQueryAchieveListReq{});
}

void HandlerAchievement::takeAchieve(int32_t achieveId) {
    MsgTakeAchieveRewardReq request;
    request.achieveId = achieveId;
    sendMessage(request);
}

void HandlerAchievement::onMsgAchieveList(const MsgQueryAchieveListResult& message) {
    // The first part clears the old list and is then read like the ones after it. With 3 claimable
    // items in it and 2 in the next part, the count ends at 5.
    if (message.marker == BatchMarker::First)
        reset();
    if (message.marker == BatchMarker::Last) {
        // The closing part only says that the list is whole; what it carries is not read.
        dispatchEvent(HandlerAchievementEvent::ACHIEVELIST_UPDATE, {.change = Change::ListDrawn});
        return;
    }
    const AchieveConfig& table = *AchieveConfig::getInstance();
    for (const AchieveItem& item : message.achievements) {
        // One the table does not know is not shown, yet the server holds it claimable, so it counts.
        if (item.state == kClaimable)
            ++m_iClaimableCount;
        const AchieveConfig::ACHIEVE_DATA_tag* achievement = table.getAchieveInfoById(item.achieveId);
        if (!achievement)
            continue;
        m_series[achievement->m_iSeries].push_back(item);
    }
}

void HandlerAchievement::onMsgTakeAchieve(const MsgTakeAchieveRewardResult& answer) {
    // An id of 0 marks a refusal: the list and the count stay, but listeners still hear that an
    // answer came.
    if (answer.achieveId == 0) {
        dispatchEvent(HandlerAchievementEvent::ACHIEVELIST_UPDATE, {.change = Change::Refused});
        return;
    }
    // The count never falls below 0, even if a claim is confirmed that was not counted.
    m_iClaimableCount = std::max(m_iClaimableCount - 1, 0);
    const AchieveConfig::ACHIEVE_DATA_tag* achievement =
        AchieveConfig::getInstance()->getAchieveInfoById(answer.achieveId);
    if (achievement) {
        const auto series = m_series.find(achievement->m_iSeries);
        if (series != m_series.end()) {
            std::vector<AchieveItem>& items = series->second;
            const auto taken = std::ranges::find(items, answer.achieveId, &AchieveItem::achieveId);
            if (taken != items.end())
                items.erase(taken);
            // A series whose last item is taken goes too, so getSeries holds no empty series.
            if (items.empty())
                m_series.erase(series);
        }
    }
    dispatchEvent(HandlerAchievementEvent::ACHIEVELIST_UPDATE,
                  {.change = Change::Taken, .achieveId = answer.achieveId});
}

void HandlerAchievement::onMsgAchieveCompleted(const MsgNotifyAchieveCompleted& message) {
    if (message.achieveId == 0)
        return;
    // Only the count rises here. The item itself does not enter the list until the server sends
    // the list again.
    ++m_iClaimableCount;
    hooks.announceCompleted(message.achieveId);
    dispatchEvent(HandlerAchievementEvent::ACHIEVELIST_UPDATE,
                  {.change = Change::Completed, .achieveId = message.achieveId});
}

void HandlerAchievement::onMsgAchieveStat(const MsgUpdateAchieveStat& /*message*/) {}

} // namespace qf
