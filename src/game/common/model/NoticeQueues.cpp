/*
 * Sorts incoming notices into one queue per place of display, each notice marked with the player
 * signed in when it came. Taking a notice removes it, and those of another player are passed over
 * by has and erased by pop.
 */
#include "game/common/model/NoticeQueues.h"

#include "base/StringBuilder.h"
#include "game/common/model/StringConfig.h"
#include "game/common/model/StringUtilEx.h"
#include "protocol/messages/Chat.h"

#include <algorithm>

namespace qf {

void NoticeQueues::queueNotice(const MsgMarqueeNotify& message) {
    const NOTICE_INFO_tag notice{.repeatCount = message.repeatCount,
                                 .text = message.text,
                                 .params = message.params,
                                 .channel = Channel{message.kind},
                                 .textMode = TextMode{static_cast<int32_t>(message.textMode)}};
    const int64_t owner = currentPlayer();
    const auto addTo = [this, &notice, owner](Queue& queue) {
        // Other players' notices go first, so they do not count towards the limit. An eleventh
        // notice then pushes out the oldest.
        forgetOtherPlayers(queue);
        queue.push_back({.owner = owner, .notice = notice});
        if (queue.size() > kMaxNotices)
            queue.pop_front();
    };
    // SystemAndNormal puts a copy in both queues, so taking one leaves the other. A channel
    // outside the enum matches no case, and the notice is dropped.
    switch (notice.channel) {
    case Channel::SystemAndNormal:
        addTo(m_system);
        addTo(m_normal);
        break;
    case Channel::Normal: addTo(m_normal); break;
    case Channel::System: addTo(m_system); break;
    case Channel::WarBattle: addTo(m_warBattle); break;
    case Channel::LegionNewWar: addTo(m_legionNewWar); break;
    }
}

void NoticeQueues::clearNotice() {
    for (Queue* queue : {&m_system, &m_normal, &m_warBattle, &m_legionNewWar})
        queue->clear();
}

bool NoticeQueues::has(const Queue& queue) const {
    const int64_t present = currentPlayer();
    return std::ranges::any_of(queue, [present](const Held& held) { return !isAnotherPlayers(held.owner, present); });
}

void NoticeQueues::forgetOtherPlayers(Queue& queue) const {
    const int64_t present = currentPlayer();
    // With player 7 present, a notice of player 5 is erased, while one with owner 0 stays. With
    // nobody present, all stay.
    std::erase_if(queue, [present](const Held& held) { return isAnotherPlayers(held.owner, present); });
}

NoticeQueues::Notice NoticeQueues::pop(Queue& queue) {
    forgetOtherPlayers(queue);
    if (queue.empty())
        return std::nullopt;
    NOTICE_INFO_tag oldest = std::move(queue.front().notice);
    queue.pop_front();
    return oldest;
}

std::string NoticeQueues::textOf(const NOTICE_INFO_tag& notice) {
    if (notice.textMode == TextMode::Literal)
        return StringUtilEx::formatSystemFont(notice.text, true);
    if (notice.textMode != TextMode::Key)
        return {};
    const std::string pattern = StringConfig::getInstance()->getStringByKey(notice.text);
    // An empty pattern, or one equal to the key, counts as a missing entry, so a raw key is not
    // shown to the player.
    if (pattern.empty() || pattern == notice.text)
        return {};
    StringBuilder text(pattern);
    // Parameters are added in the order received, which decides the placeholder that each one
    // fills.
    for (const std::string& param : notice.params)
        text.add(StringUtilEx::parseStringParamFromServer(param, {.link = true, .escape = true}));
    return text.build();
}

} // namespace qf
