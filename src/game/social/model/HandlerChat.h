#pragma once

#include "base/events/Hook.h"
#include "game/social/model/ChatRecords.h"
#include "net/IMsgHandler.h"

#include <array>
#include <map>
#include <memory>

namespace qf {

struct MsgChatInfo;
struct MsgChatInfoFailRes;
struct MsgReportChatInfoRes;
struct MsgVipNotify;
struct MsgUINotify;
struct MsgSysChat;
struct MsgGuildOffer;
enum class LANGUAGES : int32_t;

struct HandlerChatEvent : Event<HandlerChatEvent> {
    /// A line or notice arrived: `chatId` names it.
    QF_EVENT(CHAT_INFO_UPDATE);
    /// A channel's unread count grew.
    QF_EVENT(CHAT_NEW_UPDATE);
    /// A channel's unread count went back to 0.
    QF_EVENT(CHAT_CLEAN_UPDATE);
    /// The guild answered an application sent from the chat: `result` is its code, `seconds` the cool-down left.
    QF_EVENT(GUILD_APPLICATION_ANSWERED);

    int32_t channel = 0;
    int32_t chatId = 0;
    int32_t result = 0;
    int64_t seconds = 0;
};

/// Every chat entry of the running game, by channel; the player's own lines and reports; the gags, the unread counts
/// and the filters by the sender's language and by kind of information. The last world lines outlive the run.
class HandlerChat final : public IMsgHandler {
public:
    QF_RTTI(HandlerChat, IMsgHandler);

    /// The kinds of information that the filter knows.
    enum E_INFORMAT : int32_t { GuildOffers = 0 };

    /// A channel's entries by id, the oldest first.
    using Channel = std::map<int32_t, std::unique_ptr<ChatInfo>>;

    static constexpr size_t kMaxChannelEntries = 100;
    static constexpr int32_t kMaxUnread = 99;
    static constexpr int64_t kGagSeconds = 2 * 60 * 60;
    static constexpr int64_t kSaveIntervalSeconds = 300;
    static constexpr size_t kCachedLines = 10;
    static constexpr size_t kMaxLanguageSwitches = 18;
    /// The notice type of an expired VIP, which the sky gate's sweeping treats apart.
    static constexpr int32_t kVipExpired = 2;

    struct Hooks {
        /// The guild fills in these two; its answer to an application comes as GUILD_APPLICATION_ANSWERED.
        Hook<bool()> isGuildFeatureOn{"HandlerChat.isGuildFeatureOn"};
        Hook<void(int64_t guildId)> applyToGuild{"HandlerChat.applyToGuild"};
        /// Whether that player is in the player's own guild. The guild fills it in too.
        Hook<bool(int64_t playerId)> isGuildMember{"HandlerChat.isGuildMember"};
        /// A system notice of the guild war: the guild fills it in, and refreshes its war.
        Hook<void()> refreshGuildWar{"HandlerChat.refreshGuildWar"};
        /// The yes of the box that tells of an expired VIP.
        Hook<void()> openPremiumStore{"HandlerChat.openPremiumStore"};
        /// The "@monopoly_debug" command: the board game's table fills it in.
        Hook<void(bool on)> setBoardGameDebug{"HandlerChat.setBoardGameDebug"};
    } hooks;

    static HandlerChat* getInstance();

    bool initialize() override;
    void terminate() override;
    bool reset() override;

    /// The server sends the line back to every receiver, the sender too; only then is it stored.
    void sendChatMsg(int32_t channel, const std::string& text, const std::string& targetName) const;
    void sendPeportMsg(const CommonChatInfo& entry) const;

    /// Null before the channel's first entry.
    const Channel* getChannelChatInfo(int32_t channel) const;
    const ChatInfo* getChatInfoById(int32_t id) const;
    /// Stores a line and counts it as unread; the caller raises CHAT_INFO_UPDATE. Returns the new id.
    int32_t addMsgOnChatChannel(const std::string& text, const std::string& senderName, const std::string& targetName,
                                int64_t senderId, int32_t channel, ChatInfo::CONTENT_TYPE type, int64_t time);
    /// Destroys the oldest entries until at most `keep` remain.
    static void removeMsgOnChat(Channel& channel, size_t keep);
    /// To the system channel and the world channel.
    void addSystemMsg(const std::string& text);
    /// To the whisper channel, once the client command has switched it on.
    void addDebugMsg(const std::string& text);
    void setDebugEnabled(bool enabled) { m_debugEnabled = enabled; }

    void addGagPlayer(int64_t playerId);
    void delGagPlayer(int64_t playerId);
    /// A gag lasts two hours; the first test after that lifts it.
    bool isGagPlayer(int64_t playerId);

    /// While paused, player lines are stored but raise no CHAT_INFO_UPDATE.
    void setPause(bool paused) { m_paused = paused; }
    bool isPause() const { return m_paused; }

    /// Whether lines in that language are shown: true unless the filter says otherwise.
    bool isCheck(LANGUAGES language) const;
    bool isCheck(E_INFORMAT kind) const;

    int32_t getNewMsgNum(int32_t channel) const;
    /// False, and no event, if the count was 0 already.
    bool cleanNewMsgNum(int32_t channel);

    int32_t getVipNoticeType() const { return m_vipNoticeType; }

    /// Writes the last world lines; false without a world channel.
    bool save() const;
    /// Reads them back as new entries; true if it read all that can be stored.
    bool open();
    /// Reads both filters, which the settings box has written.
    bool openSetting();
    void openLanguageCache();
    void openInformationCache();

    static constexpr char kChatCacheKey[] = "chatCache";
    static constexpr char kLanguageCacheKey[] = "LanguageCache";
    static constexpr char kInformationCacheKey[] = "InformationCache";

private:
    HandlerChat() = default;

    void onMsgChatInfo(const MsgChatInfo& message);
    void onMsgChatInfoRes(const MsgChatInfoFailRes& message);
    void onMsgChatRepotr(const MsgReportChatInfoRes& message);
    void onMsgVipNotify(const MsgVipNotify& message);
    void onMsgUINotify(const MsgUINotify& message);
    void onSystemMsg(const MsgSysChat& message);
    void onlegionMsg(const MsgGuildOffer& message);
    void onVipEnd();
    /// Adds a system line and tells of it.
    void postSystemLine(const std::string& text, int32_t channel);
    void freeChatInfo();
    void forgetSession();

    std::map<int32_t, Channel> m_channels;
    std::map<int64_t, int64_t> m_gagList;
    int32_t m_vipNoticeType = 0;
    bool m_paused = false;
    int64_t m_lastSaveTime = 0;
    int32_t m_lastChatId = 0;
    std::map<int32_t, bool> m_languageFilter;
    std::map<int32_t, bool> m_informationFilter;
    std::array<int32_t, kChatChannelCount> m_unreadCounts{};
    bool m_debugEnabled = false;
};

} // namespace qf
