#pragma once

#include "game/legion/model/LegionRecords.h"
#include "game/legionwar/model/HandlerLegionEvent.h"
#include "game/legionwar/model/LegionNewWar.h"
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

/// One request that goes out only while no earlier one waits for its answer. It is free again once the answer comes,
/// when the send fails, and on reset. A reconnect brings the answer after all, and one that it does not bring
/// restarts the game.
class RequestThrottle {
public:
    /// False while busy; else busy from now on.
    bool begin();
    void end() { m_busy = false; }
    bool isBusy() const { return m_busy; }

private:
    bool m_busy = false;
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
    int32_t pendingApplications = 0;
    int64_t applicationCooldown = 0; ///< Seconds, as the last application's answer said.
    std::string lastSearchKey;
    std::vector<_ST_LEGION_INFO> searchList;
    std::vector<_ST_LEGION_APPLY_INFO> applyList;
    std::vector<_ST_MEMBER_INFO> memberList;
    RefreshShop store;
    bool quitting = false; ///< The next loss of the guild is the player's own leaving.
};

/// The player's guild and the only voice that speaks of guilds to the server. The guild wars add a part of their own.
class HandlerLegion final : public LegionNewWar {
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
    /// The guild dungeon's booty assignments left, as the last guild detail said. A restart keeps it for the player
    /// it was told to; another player who signs in reads 0.
    int32_t bootyAssignmentsLeft() const;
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
    bool isWarManager() const override { return isManager(); }
    int32_t getWarGuildActivity() const override { return m_core.activity; }
    bool isGuildMember(int64_t playerId) const override { return getMemberInfo(playerId) != nullptr; }
    int32_t getWarGuildBanner() const override { return m_core.bannerId; }
    void openGuildStore() override;
    int32_t getMatchSearchKeyLv(std::string_view name) const;
    /// Asks the guild screen to show its store.
    void onTabToLegionStore();
    bool isSearching() const;
    /// What the lobby's invitations need to know of the player's place in his guild.
    HandlerGameMenu::GuildStanding getGuildStanding() const;

private:
    HandlerLegion();

    void onRoleInfoUpdate();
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
    int32_t m_bootyAssignmentsLeft = 0;
    int64_t m_bootyOwner = 0; ///< The player whom the guild detail told it.
    RequestThrottle m_searching;
    RequestThrottle m_applying;
    RequestThrottle m_cancelling;
    RequestThrottle m_recruiting;
    /// The application waiting for its answer was sent from the chat, which tells the player of the answer.
    bool m_isChatApplication = false;
};

} // namespace qf
