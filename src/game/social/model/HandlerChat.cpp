/*
 * Keeps the chat's entries by channel, fed by server messages, by notices of the client and by the
 * lines cached on the device. Written lines go through addMsgOnChatChannel, which gives the id,
 * trims the channel and counts the entry as unread; guild offers are stored by their own handler.
 * Listeners get events with the channel and id and fetch the entry from here. Ids come from one
 * counter shared by the channels, and both trimming and saving rely on their rising order.
 */
#include "game/social/model/HandlerChat.h"

#include "base/Log.h"
#include "base/Saturating.h"
#include "game/common/model/FilterCharConfig.h"
#include "game/common/model/HandlerCommon.h"
#include "game/common/model/Prompts.h"
#include "game/common/model/StringConfig.h"
#include "game/common/model/StringUtilEx.h"
#include "game/role/model/HandlerRole.h"
#include "game/social/model/ChatCache.h"
#include "game/social/model/ChatMarkup.h"
#include "net/HandlerHeartbeat.h"
#include "platform/edition/Config.h"
#include "platform/settings/Cache.h"
#include "protocol/messages/Chat.h"
#include "protocol/messages/GuildMembership.h"
#include "protocol/messages/System.h"

#include <algorithm>
#include <array>

namespace qf {
namespace {

constexpr int32_t kWorld = static_cast<int32_t>(E_CHAT_CHANNEL::World);
constexpr int32_t kSystem = static_cast<int32_t>(E_CHAT_CHANNEL::System);
constexpr int32_t kPrivate = static_cast<int32_t>(E_CHAT_CHANNEL::Private);
constexpr int32_t kGuild = static_cast<int32_t>(E_CHAT_CHANNEL::Guild);

/// The texts of the server's UI notices that the chat repeats, by the notice's kind.
constexpr std::array<std::string_view, 10> kUiNoticeKeys{
    "HANDLER_CHAT_NOT_ENOUTH_COIN", "HANDLER_CHAT_NOT_ENOUTH_CASH", "HANDLER_CHAT_NOT_ENOUTH_TICKET",
    "HANDLER_CHAT_ITEM_EXPIRED",    "HANDLER_CHAT_NOT_ENOUTH_CASH", "HANDLER_CHAT_NOT_ENOUTH_CASH",
    "HANDLER_CHAT_REMOVED_EXCEED",  "HANDLER_CHAT_NOT_ENOUTH_CASH", "HANDLER_CHAT_NOT_ENOUTH_COIN",
    "HANDLER_CHAT_GM_SUCCESS"};

constexpr ResultText<MsgChatInfoFailRes::Reason> kSendFailures[] = {
    {MsgChatInfoFailRes::Reason::Offline, "E_CHAT_FAIL_RES_OFFLINE"},
    {MsgChatInfoFailRes::Reason::NoRights, "E_CHAT_FAIL_RES_NORIGHTS"},
    {MsgChatInfoFailRes::Reason::NotEnoughCash, "E_CHAT_FAIL_RES_NOCASH"},
};

/// The channel bits of a system chat message, in the order in which they are posted, and the channel of each.
struct SystemBit {
    // A bit's position, not its mask: it is tested as 1 << bit.
    int bit;
    int32_t channel;
};
constexpr int kGuildMarqueeBit = 4;
// Bit 0 stands last, so the system channel gets its line after the others. With channels = 17
// (bits 0 and 4) the guild line is posted first, then the system line.
constexpr std::array<SystemBit, 5> kSystemBits{
    {{1, kWorld}, {2, kPrivate}, {3, kGuild}, {kGuildMarqueeBit, kGuild}, {0, kSystem}}};
/// How the client shows a guild's system line as a marquee.
constexpr int32_t kGuildMarqueeKind = 4;
constexpr int32_t kGuildMarqueeRepeats = 1;

constexpr int64_t kSecondsPerHour = 60 * 60;
constexpr int64_t kSecondsPerDay = 24 * kSecondsPerHour;
constexpr int64_t kMaxVipHours = 23;

// Channel numbers also come from messages and from the cache, so they are checked here before they
// index m_unreadCounts.
bool isCounted(int32_t channel) {
    return channel >= 0 && channel < kChatChannelCount;
}

int64_t serverTime() {
    return HandlerHeartbeat::getInstance()->getServerTime();
}

std::string systemSender() {
    return tr("HANDLER_CHAT_SYSTEM");
}

std::string maskWords(std::string_view text) {
    std::string line(text);
    return FilterCharConfig::getInstance()->replaceWords(line);
}

// Without a stored value the filter stays as it was; otherwise its content is replaced. If a key
// is stored twice, emplace keeps the first.
bool readFilter(std::string_view key, size_t maxCount, std::map<int32_t, bool>& filter) {
    const std::optional<Bytes> bytes = Cache::getData(key);
    if (!bytes)
        return false;
    filter.clear();
    for (const auto& [value, on] : ChatCache::decodeSwitches(*bytes, maxCount))
        filter.emplace(value, on);
    return true;
}

} // namespace

HandlerChat* HandlerChat::getInstance() {
    static auto* instance = new HandlerChat;
    return instance;
}

// The cached lines are loaded through the same path as new ones, so they raise the unread counts
// too.
bool HandlerChat::initialize() {
    subscribe(&HandlerChat::onMsgChatInfo);
    subscribe(&HandlerChat::onMsgChatInfoRes);
    subscribe(&HandlerChat::onMsgUINotify);
    subscribe(&HandlerChat::onMsgVipNotify);
    subscribe(&HandlerChat::onMsgChatRepotr);
    subscribe(&HandlerChat::onSystemMsg);
    subscribe(&HandlerChat::onlegionMsg);
    open();
    return true;
}

void HandlerChat::terminate() {
    unsubscribeAll();
    forgetSession();
    m_unreadCounts.fill(0);
    m_lastSaveTime = 0;
    m_languageFilter.clear();
    m_informationFilter.clear();
}

// Nothing is saved here: the lines that come back are those of the last save, under new ids.
bool HandlerChat::reset() {
    // The unread counts, the filters and the time of the last save outlive a restart.
    forgetSession();
    open();
    return true;
}

// The id counter may start again only because the channels are emptied with it. Were old entries
// kept, a new id could meet one in use and emplace would drop the new entry.
void HandlerChat::forgetSession() {
    freeChatInfo();
    m_lastChatId = 0;
    m_vipNoticeType = 0;
    m_gagList.clear();
    m_paused = false;
    m_debugEnabled = false;
}

// Only sends: no entry is added to the channel here.
void HandlerChat::sendChatMsg(int32_t channel, const std::string& text, const std::string& targetName) const {
    MsgChatInfo line;
    line.channel = channel;
    line.senderName = HandlerRole::getInstance()->getName();
    line.targetName = targetName;
    line.text = text;
    line.language = static_cast<int32_t>(Config::getInstance()->getLanguage());
    sendMessage(line);
}

void HandlerChat::sendPeportMsg(const CommonChatInfo& entry) const {
    MsgReportChatInfo report;
    report.time = entry.time;
    report.senderId = entry.senderId;
    report.senderName = entry.senderName;
    report.text = entry.text;
    sendMessage(report);
}

// Null until the channel has had its first entry, and again after freeChatInfo.
const HandlerChat::Channel* HandlerChat::getChannelChatInfo(int32_t channel) const {
    const auto found = m_channels.find(channel);
    return found == m_channels.end() ? nullptr : &found->second;
}

// Ids are not repeated across channels, so the first match is the right one.
const ChatInfo* HandlerChat::getChatInfoById(int32_t id) const {
    for (const auto& [number, entries] : m_channels) {
        if (const auto found = entries.find(id); found != entries.end())
            return found->second.get();
    }
    return nullptr;
}

// Stores a written line and returns its id. The caller sends CHAT_INFO_UPDATE itself, which lets
// open() load in silence and onMsgChatInfo hold the event back while paused.
int32_t HandlerChat::addMsgOnChatChannel(const std::string& text, const std::string& senderName,
                                         const std::string& targetName, int64_t senderId, int32_t channel,
                                         ChatInfo::CONTENT_TYPE type, int64_t time) {
    auto entry = std::make_unique<CommonChatInfo>();
    entry->contentType = type;
    entry->channel = channel;
    entry->text = StringUtilEx::formatChat(text);
    entry->senderName = senderName;
    entry->targetName = targetName;
    entry->time = time;
    entry->senderId = senderId;
    entry->id = ++m_lastChatId;
    Channel& entries = m_channels[channel];
    // The move hands over the pointer while the entry stays in place, so the id passed beside it
    // remains valid.
    entries.emplace(entry->id, std::move(entry));
    removeMsgOnChat(entries, kMaxChannelEntries);
    if (isCounted(channel)) {
        // The count stops at kMaxUnread. Channels outside the counted range keep their entries but
        // have no count and send no event.
        m_unreadCounts[static_cast<size_t>(channel)] =
            std::min(m_unreadCounts[static_cast<size_t>(channel)] + 1, kMaxUnread);
        dispatchEvent(HandlerChatEvent::CHAT_NEW_UPDATE, {.channel = channel});
    }
    return m_lastChatId;
}

// The map is ordered by id and ids rise, so the first entry is the oldest. With keep = 2 and ids
// 5, 8 and 9, entry 5 goes.
void HandlerChat::removeMsgOnChat(Channel& channel, size_t keep) {
    while (channel.size() > keep)
        channel.erase(channel.begin());
}

void HandlerChat::postSystemLine(const std::string& text, int32_t channel) {
    const int32_t id = addMsgOnChatChannel(text, systemSender(), {}, 0, channel, ChatInfo::System, serverTime());
    dispatchEvent(HandlerChatEvent::CHAT_INFO_UPDATE, {.channel = channel, .chatId = id});
}

void HandlerChat::addSystemMsg(const std::string& text) {
    postSystemLine(text, kSystem);
    postSystemLine(text, kWorld);
}

void HandlerChat::addDebugMsg(const std::string& text) {
    if (m_debugEnabled)
        postSystemLine(text, kPrivate);
}

void HandlerChat::addGagPlayer(int64_t playerId) {
    // A player who is already gagged keeps the first time: gagging again does not extend it.
    m_gagList.try_emplace(playerId, serverTime());
}

void HandlerChat::delGagPlayer(int64_t playerId) {
    m_gagList.erase(playerId);
}

// Also clears a gag that has run out, so the list shrinks as players are looked up. At exactly
// kGagSeconds the gag still holds.
bool HandlerChat::isGagPlayer(int64_t playerId) {
    const auto found = m_gagList.find(playerId);
    if (found == m_gagList.end())
        return false;
    if (saturatingSub(serverTime(), found->second) <= kGagSeconds)
        return true;
    m_gagList.erase(found);
    return false;
}

bool HandlerChat::isCheck(LANGUAGES language) const {
    const auto found = m_languageFilter.find(static_cast<int32_t>(language));
    // A language without a stored switch counts as on, so an empty filter lets all of them
    // through.
    return found == m_languageFilter.end() || found->second;
}

bool HandlerChat::isCheck(E_INFORMAT kind) const {
    const auto found = m_informationFilter.find(kind);
    return found == m_informationFilter.end() || found->second;
}

int32_t HandlerChat::getNewMsgNum(int32_t channel) const {
    return isCounted(channel) ? m_unreadCounts[static_cast<size_t>(channel)] : 0;
}

// Returns false and sends no event when there was nothing to clear.
bool HandlerChat::cleanNewMsgNum(int32_t channel) {
    if (!isCounted(channel) || m_unreadCounts[static_cast<size_t>(channel)] == 0)
        return false;
    m_unreadCounts[static_cast<size_t>(channel)] = 0;
    dispatchEvent(HandlerChatEvent::CHAT_CLEAN_UPDATE, {.channel = channel});
    return true;
}

// Stores the newest lines of the world channel. The other channels are not kept.
bool HandlerChat::save() const {
    const Channel* world = getChannelChatInfo(kWorld);
    if (!world)
        return false;
    std::vector<ChatCache::Line> lines;
    // Walks from the newest entry back. Guild offers fail the cast and are skipped without using
    // up the limit.
    for (auto entry = world->rbegin(); entry != world->rend() && lines.size() < kCachedLines; ++entry) {
        if (const auto* line = dynamic_cast<const CommonChatInfo*>(entry->second.get()))
            lines.push_back({line->channel, line->contentType, line->senderName, line->targetName, line->text,
                             line->time, line->senderId});
    }
    // Back to oldest first, since open() gives out ids in stored order and the newest line must
    // get the highest.
    std::ranges::reverse(lines);
    Cache::setData(kChatCacheKey, ChatCache::encodeLines(lines));
    Cache::flush();
    return true;
}

// Adds the cached lines to the channels without clearing them first; forgetSession does that on a
// restart. The result is true only if the cache held a full kCachedLines, though a shorter one is
// loaded as well.
bool HandlerChat::open() {
    const std::optional<Bytes> bytes = Cache::getData(kChatCacheKey);
    if (!bytes || bytes->size() < ChatCache::kMinimumBytes)
        return false;
    const std::vector<ChatCache::Line> lines = ChatCache::decodeLines(*bytes, kCachedLines);
    for (const ChatCache::Line& line : lines) {
        // Whatever is not a system line is taken as a player's, so an unknown stored number cannot
        // become an entry type.
        const auto type = line.contentType == ChatInfo::System ? ChatInfo::System : ChatInfo::Player;
        addMsgOnChatChannel(line.text, line.senderName, line.targetName, line.senderId, line.channel, type, line.time);
    }
    return lines.size() == kCachedLines;
}

// initialize() does not call this. Until it runs, the filters hold no switches from the cache.
bool HandlerChat::openSetting() {
    openLanguageCache();
    openInformationCache();
    return true;
}

void HandlerChat::openLanguageCache() {
    const std::optional<Bytes> bytes = Cache::getData(kLanguageCacheKey);
    if (bytes && bytes->size() >= ChatCache::kMinimumBytes)
        readFilter(kLanguageCacheKey, kMaxLanguageSwitches, m_languageFilter);
}

void HandlerChat::openInformationCache() {
    // One switch is five bytes, less than kMinimumBytes, so the length check of the language
    // filter would reject it here.
    readFilter(kInformationCacheKey, 1, m_informationFilter);
}

void HandlerChat::freeChatInfo() {
    m_channels.clear();
}

void HandlerChat::onMsgChatInfo(const MsgChatInfo& message) {
    // Dropped before it is stored, so a hidden line is neither counted as unread nor shown once
    // the gag or the filter is lifted.
    if (isGagPlayer(message.senderId) || !isCheck(static_cast<LANGUAGES>(message.language)))
        return;
    // Another player's client wrote the text: only what the chat itself writes survives as markup.
    const int32_t id =
        addMsgOnChatChannel(ChatMarkup::sanitize(message.text, maskWords), message.senderName, message.targetName,
                            message.senderId, message.channel, ChatInfo::Player, serverTime());
    // A pause holds back this event alone. The line is still stored and counted.
    if (!m_paused)
        dispatchEvent(HandlerChatEvent::CHAT_INFO_UPDATE, {.channel = message.channel, .chatId = id});
    // A line on any channel can trigger the save, at most once per interval. The time is noted
    // even if there was no world channel to save.
    if (const int64_t now = serverTime(); saturatingSub(now, m_lastSaveTime) > kSaveIntervalSeconds) {
        save();
        m_lastSaveTime = now;
    }
}

void HandlerChat::onMsgChatInfoRes(const MsgChatInfoFailRes& message) {
    // A reason that is not in the table gives an empty key and posts nothing.
    const std::string_view key = findResultKey(kSendFailures, message.reason);
    if (!key.empty())
        postSystemLine(tr(key), message.channel);
}

void HandlerChat::onMsgChatRepotr(const MsgReportChatInfoRes& message) {
    notice("CHAT_CHAT_REPORT_#0_#1", message.reportCount, HandlerRole::getInstance()->getChatReportMax());
}

void HandlerChat::onMsgVipNotify(const MsgVipNotify& message) {
    using enum MsgVipNotify::Kind;
    switch (message.kind) {
    case Gained: addSystemMsg(trMarkup("HANDLER_CHAT_VIP_GET", message.playerName)); break;
    case Expired:
        confirm(tr("HANDLER_CHAT_VIP_EXPIRED"), {this, &HandlerChat::onVipEnd},
                {.yesText = tr("HANDLER_CHAT_RECHARGE_VIP")});
        // The status ends at once and does not depend on the answer to the box.
        HandlerRole::getInstance()->setVip(false);
        break;
    case Bought: {
        // Both divisions round down. 86399 seconds are 23 hours and use the hours text; 86400 are
        // 24 hours, past kMaxVipHours, and read as 1 day; 172799 still read as 1 day.
        const int64_t hours = message.boughtSeconds / kSecondsPerHour;
        alert(hours <= kMaxVipHours
                  ? tr("COMMON_GAIN_VIP_HOURS_#0", hours)
                  : tr("HANDLER_CHAT_VIP_PURCHASE_SUCCESS_#0", message.boughtSeconds / kSecondsPerDay));
        break;
    }
    }
    // Kept for each notice, including a kind that the switch does not handle.
    m_vipNoticeType = static_cast<int32_t>(message.kind);
}

void HandlerChat::onVipEnd() {
    hooks.openPremiumStore();
}

void HandlerChat::onMsgUINotify(const MsgUINotify& message) {
    // The kind indexes the table directly, so a number outside 0 to 9 is ignored. Kind 3, for
    // example, posts the text of HANDLER_CHAT_ITEM_EXPIRED.
    if (message.noticeType >= 0 && static_cast<size_t>(message.noticeType) < kUiNoticeKeys.size())
        addSystemMsg(tr(kUiNoticeKeys[static_cast<size_t>(message.noticeType)]));
}

void HandlerChat::onSystemMsg(const MsgSysChat& message) {
    // Guild texts are recognised by their key, wherever "LEGION_" stands in it.
    if (!hooks.isGuildFeatureOn() && message.textKey.find("LEGION_") != std::string::npos)
        return;
    // The message carries a key, not a text: the client's own string is looked up and the
    // parameters are added in the order sent.
    StringBuilder text(StringConfig::getInstance()->getStringByKey(message.textKey));
    for (const std::string& parameter : message.params)
        text.add(StringUtilEx::parseStringParamFromServer(parameter, {.link = true, .escape = false}));
    const std::string line = text.build();
    for (const auto [bit, channel] : kSystemBits) {
        if ((message.channels & (1 << bit)) != 0)
            postSystemLine(line, channel);
    }
    // The loop above has already posted this bit's line to the guild channel. The marquee gets the
    // key and the raw parameters instead of the finished line.
    if ((message.channels & (1 << kGuildMarqueeBit)) != 0) {
        MsgMarqueeNotify marquee;
        marquee.kind = kGuildMarqueeKind;
        marquee.repeatCount = kGuildMarqueeRepeats;
        marquee.text = message.textKey;
        marquee.params = message.params;
        HandlerCommon::getInstance()->addMsgMarqueeNotify(marquee);
        hooks.refreshGuildWar();
    }
}

// Bypasses addMsgOnChatChannel, so an offer raises no unread count and sends no CHAT_NEW_UPDATE.
// It does take a place among the world channel's kMaxChannelEntries and can push out an old line.
void HandlerChat::onlegionMsg(const MsgGuildOffer& message) {
    if (!hooks.isGuildFeatureOn() || !isCheck(GuildOffers))
        return;
    auto offer = std::make_unique<legionChatInfo>();
    offer->contentType = ChatInfo::GuildOffer;
    offer->channel = kWorld;
    offer->text = message.text;
    offer->id = ++m_lastChatId;
    offer->guildId = message.guildId;
    offer->value2 = message.unused;
    offer->flagId = message.flagId;
    offer->guildName = message.guildName;
    offer->minLevel = message.minLevel;
    offer->memberCount = message.memberCount;
    offer->memberLimit = message.memberLimit;
    offer->power = message.power;
    // Copied now because the pointer is empty after the move below, and the event still needs the
    // id.
    const int32_t id = offer->id;
    Channel& world = m_channels[kWorld];
    world.emplace(id, std::move(offer));
    removeMsgOnChat(world, kMaxChannelEntries);
    dispatchEvent(HandlerChatEvent::CHAT_INFO_UPDATE, {.channel = kWorld, .chatId = id});
}

} // namespace qf
