#pragma once

#include "game/legion/model/LegionRecords.h"
#include "game/lobby/model/HandlerGameMenu.h"
#include "game/shop/model/RefreshShops.h"
#include "net/IMsgHandler.h"

#include <optional>
#include <string>
#include <vector>

namespace qf {

struct MsgApplyForGuildChiefResult;
struct MsgApplyForJoinGuildResult;
struct MsgApproveGuildAppResult;
struct MsgAssignGuildChiefResult;
struct MsgBuyGuildFlagsResult;
struct MsgCancleGuillAppResult;
struct MsgCreateGuildResult;
struct MsgFireGuildMemberResult;
struct MsgGetGuildAppListResult;
struct MsgGetGuildDetailResult;
struct MsgGetGuildMemberDetailResult;
struct MsgGetGuildMemberListResult;
struct MsgGuildShopBuyResult;
struct MsgGuildShopUpdate;
struct MsgLeaveGuildResult;
struct MsgNotifyNewGuildApp;
struct MsgPrompoteGuildMemberResult;
struct MsgPublishGuildOfferResult;
struct MsgSearchGuildsResult;
struct MsgUpdateGuildResult;

struct HandlerLegionEvent : Event<HandlerLegionEvent> {
    QF_EVENT(LEGION_INFO_SYNC);
    QF_EVENT(LEGION_CHANGED);
    QF_EVENT(DUTY_CHANGED);
    static constexpr Name CREATE_LEGION_RESULT{"LEGION_CREATE_RESULT"};
    QF_EVENT(SEARCH_LEGION_RESULT);
    static constexpr Name SENT_LEGION_APPLICATION{"SEND_LEGION_APPLICATION_RESULT"};
    QF_EVENT(LEGION_APPLICATION_LIST);
    QF_EVENT(APPROVE_APPLICATION_RESULT);
    QF_EVENT(LEGION_MEMBER_LIST);
    QF_EVENT(MEMBER_DETAIL_INFO);
    QF_EVENT(PROMPT_MEMBER_RESULT);
    QF_EVENT(FIRE_MEMBER_RESULT);
    QF_EVENT(QUIT_LEGION_RESULT);
    QF_EVENT(LEGION_DETAIL_INFO);
    QF_EVENT(EDIT_LEGION_RESULT);
    QF_EVENT(BOUGHT_FLAG_RESULT);
    QF_EVENT(DEMISE_CHIEF_RESULT);
    QF_EVENT(APPLY_FOR_CHIEF_RESULT);
    QF_EVENT(CANCEL_LEGION_APPLICATION);
    QF_EVENT(ANNOUCE_RECRUITMENT_RESULT);
    QF_EVENT(NEW_LEGION_APPLICATION);
    QF_EVENT(LEGION_STORE_UPDATE);
    QF_EVENT(LEGION_NEWWAR_TAB_STORE);

    // Of the transport war, which the guild screen shows.
    QF_EVENT(WAR_INFO_UPDATE);
    QF_EVENT(WAR_CLOSED);
    QF_EVENT(ENTER_WAR_RESULT);
    QF_EVENT(TRANSPORT_TREASURE_RESULT);
    QF_EVENT(BATTLE_CARD_INFO);
    QF_EVENT(ATTACK_LEGION_RESULT);
    QF_EVENT(TARGET_LEGION_DETAIL);
    QF_EVENT(SELF_TEAMS_UPDATE);

    int32_t result = 0;   ///< The server's code for the answered request.
    int32_t value = 1;    ///< The banner of BOUGHT_FLAG_RESULT.
    int64_t targetId = 0; ///< The member or applicant concerned.
    bool flag = false;    ///< LEGION_CHANGED: the player left of his own accord.
};

/// One request that goes out only while no earlier one waits for its answer. It is free again once the answer comes,
/// when the send fails, after a reconnection, and when the answer is later than its time limit, by which the
/// connection has been made again and the request sent again.
class RequestThrottle {
public:
    explicit RequestThrottle(double limitSeconds) : m_limitSeconds(limitSeconds) {}

    /// False while busy; else busy from `now`.
    bool begin(double now);
    void end() { m_since.reset(); }
    bool isBusy(double now) const { return m_since && now - *m_since < m_limitSeconds; }

private:
    double m_limitSeconds;
    std::optional<double> m_since;
};

/// What the handler knows of the player's guild and of the guilds around it; `reset` forgets all of it.
struct LegionCore {
    int64_t guildId = 0;   ///< 0 or less: no guild.
    std::string guildName; ///< Escaped for rich text.
    int32_t duty = 0;
    int32_t guildCredit = 0;
    std::string notice; ///< Escaped for rich text.
    int32_t joinLevel = 0;
    int32_t activity = 0;
    int32_t bannerId = 1;
    std::vector<int32_t> ownedBanners;
    bool chiefVoteRunning = false;
    int64_t chiefVoteEnd = 0;
    int32_t bootyAssignmentsLeft = 0; ///< The guild dungeon's.
    int32_t pendingApplications = 0;
    int64_t applicationCooldown = 0; ///< Seconds, as the last application's answer said.
    std::string lastSearchKey;
    std::vector<_ST_LEGION_INFO> searchList;
    std::vector<_ST_LEGION_APPLY_INFO> applyList;
    std::vector<_ST_MEMBER_INFO> memberList;
    RefreshShop store;
    bool quitting = false; ///< The next loss of the guild is the player's own leaving.
};

/// The player's guild and the only voice that speaks of guilds to the server. The guild war adds a part of its own,
/// and keeps the transport war's state that the guild screen shows.
class HandlerLegion final : public IMsgHandler {
public:
    QF_RTTI(HandlerLegion, IMsgHandler);

    static HandlerLegion* getInstance();

    bool initialize() override;
    void terminate() override;
    bool reset() override;

    // Requests; each answers whether it went out.
    bool createLegion(const std::string& name, const std::string& notice, int32_t bannerId, int32_t joinLevel);
    /// Not while an earlier search waits for its answer, like the next three of theirs.
    bool searchLegion(const std::string& key);
    bool sendLegionApplication(int64_t guildId);
    bool cancelLegionApplication(int64_t guildId);
    bool announceMemberRecruitment(const std::string& text);
    bool queryLegionApplicationList();
    bool approveLegionApplication(int64_t playerId, bool approve);
    /// One rejection for each pending application; the list changes with their answers.
    void rejectAllApp();
    bool queryLegionMemberList();
    bool queryLegionMemberDetail(int64_t playerId);
    bool prompoteLegionMember(int64_t playerId, bool promote);
    bool fireLegionMember(int64_t playerId);
    bool quitLegion();
    bool queryLegionDetail();
    bool editLegionInfo(const std::string& notice, int32_t bannerId, int32_t joinLevel);
    bool buyLegionFlag(int32_t bannerId);
    bool demiseChief(int64_t playerId);
    bool applyForChief();
    bool queryLegionStore();
    bool buyLegionStoreItem(int32_t index);

    const LegionCore& core() const { return m_core; }
    int64_t getGuildId() const { return m_core.guildId; }
    bool hasGuild() const { return m_core.guildId > 0; }
    int32_t getDuty() const { return m_core.duty; }
    const std::vector<_ST_LEGION_INFO>& getSearchList() const { return m_core.searchList; }
    const std::vector<_ST_LEGION_APPLY_INFO>& getApplyList() const { return m_core.applyList; }
    const std::vector<_ST_MEMBER_INFO>& getMemberList() const { return m_core.memberList; }
    const std::vector<SECRET_SHOP_SLOT_EX_tag>& getStoreItemList() const { return m_core.store.cells; }
    const RefreshShop& getStore() const { return m_core.store; }
    const _ST_MEMBER_INFO* getMemberInfo(int64_t playerId) const;
    size_t getNumMember() const { return m_core.memberList.size(); }
    bool hasLegionFlag(int32_t bannerId) const;
    /// The player's own record says vice chief or chief; false without it.
    bool isManager() const;
    int32_t getMatchSearchKeyLv(std::string_view name) const;
    /// Asks the guild screen to show its store.
    void onTabToLegionStore();
    bool isSearching() const;
    /// What the lobby's invitations need to know of the player's place in his guild.
    HandlerGameMenu::GuildStanding getGuildStanding() const;

    /// The transport war as the guild screen shows it.
    const LegionTransportWar& getTransportWar() const { return m_transportWar; }
    LegionTransportWar& editTransportWar() { return m_transportWar; }
    bool isLegionWarStart() const;

private:
    HandlerLegion();

    void onRoleInfoUpdate();
    void onReconnected();
    bool sendThrottled(RequestThrottle& throttle, const IMsg& request);
    void raise(const HandlerLegionEvent::Name& name, HandlerLegionEvent event = {});

    void onMsgCreateGuildResult(const MsgCreateGuildResult& answer);
    void onMsgSearchGuildsResult(const MsgSearchGuildsResult& answer);
    void onMsgApplyForJoinGuildResult(const MsgApplyForJoinGuildResult& answer);
    void onMsgGetGuildAppListResult(const MsgGetGuildAppListResult& answer);
    void onMsgApproveGuildAppResult(const MsgApproveGuildAppResult& answer);
    void onMsgGetGuildMemberListResult(const MsgGetGuildMemberListResult& answer);
    void onMsgGetGuildMemberDetailResult(const MsgGetGuildMemberDetailResult& answer);
    void onMsgPrompoteGuildMemberResult(const MsgPrompoteGuildMemberResult& answer);
    void onMsgFireGuildMemberResult(const MsgFireGuildMemberResult& answer);
    void onMsgLeaveGuildResult(const MsgLeaveGuildResult& answer);
    void onMsgGetGuildDetailResult(const MsgGetGuildDetailResult& answer);
    void onMsgUpdateGuildResult(const MsgUpdateGuildResult& answer);
    void onMsgBuyGuildFlagsResult(const MsgBuyGuildFlagsResult& answer);
    void onMsgAssignGuildChiefResult(const MsgAssignGuildChiefResult& answer);
    void onMsgApplyForGuildChiefResult(const MsgApplyForGuildChiefResult& answer);
    void onMsgCancleGuillAppResult(const MsgCancleGuillAppResult& answer);
    void onMsgNotifyNewGuildApp(const MsgNotifyNewGuildApp& answer);
    void onMsgPublishGuildOfferResult(const MsgPublishGuildOfferResult& answer);
    void onMsgGuildShopUpdate(const MsgGuildShopUpdate& answer);
    void onMsgGuildShopBuyResult(const MsgGuildShopBuyResult& answer);

    LegionCore m_core;
    LegionTransportWar m_transportWar;
    RequestThrottle m_searching;
    RequestThrottle m_applying;
    RequestThrottle m_cancelling;
    RequestThrottle m_recruiting;
    /// The application waiting for its answer was sent from the chat, which tells the player of the answer.
    bool m_isChatApplication = false;
};

} // namespace qf
