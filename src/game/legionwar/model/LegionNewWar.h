#pragma once

#include "base/ClockSpan.h"
#include "base/events/Hook.h"
#include "game/legionwar/model/HandlerLegionEvent.h"
#include "game/legionwar/model/LegionShipWar.h"
#include "game/legionwar/model/NewWarRankings.h"
#include "game/legionwar/model/NewWarRecords.h"
#include "game/legionwar/model/NewWarState.h"
#include "net/IMsgHandler.h"

#include <string>
#include <vector>

namespace qf {

class LegionConfig;

/// The stronghold war, as the guild handler holds it: the schedule counted down on the server's clock, the map and
/// its owners, the troops and the war copies of the player's cards (instance source 6), the calls for
/// reinforcements, and every request with its throttle. Each answer raises its HandlerLegionEvent on the handler.
/// The guild handler derives from it and tells it the guild id and the player's duty. The transport war lies beneath.
class LegionNewWar : public LegionShipWar, private InstanceProvider {
public:
    static constexpr GameDefine::INSTANCE_SRC kSource = NewWarPool::kSource;
    static constexpr int64_t kMainInterval = 30;
    static constexpr int64_t kRequestInterval = 2;
    static constexpr float kCountDownSeconds = 0.88F;
    /// How often the server's clock is looked at for the sign-up's start.
    static constexpr float kStartWatchSeconds = 1;
    /// Names and guild names on the wire hold this many bytes.
    static constexpr size_t kMaxNameBytes = 32;
    /// What an order to a troop asks, and which list of troops is asked for.
    static constexpr int32_t kOptDelete = 0;
    static constexpr int32_t kOptRecallFromHold = 1;
    static constexpr int32_t kListMine = 0;
    static constexpr int32_t kListGuild = 1;

    struct Hooks {
        /// The guild's screen is on the stack: only then does the countdown refresh the map.
        Hook<bool()> isGuildScreenShown{"LegionNewWar.isGuildScreenShown", [] { return false; }};
        /// The stronghold that the detail box shows, 0 while it is closed.
        Hook<int32_t()> getShownHold{"LegionNewWar.getShownHold", [] { return 0; }};
        /// The player accepted to join the call that is already at a stronghold.
        Hook<void()> joinOfferedGather{"LegionNewWar.joinOfferedGather", [] {}};
        /// A view of another troop's deck was refused: its box closes.
        Hook<void()> troopViewRefused{"LegionNewWar.troopViewRefused", [] {}};
    } newWarHooks;

    /// The guild handler, as the war's views reach it.
    static LegionNewWar* getNewWar() { return s_instance; }

    // The schedule and the map
    const NewWarState& war() const { return m_war; }
    E_NEWWAR_STAGE getNewWarStage() const;
    bool isNewWarStage(E_NEWWAR_STAGE stage) const { return getNewWarStage() == stage; }
    bool isNewWarEnable() const;
    bool isPersonalJoin() const;
    const HoldPointCfg* getNewWarHoldPoint(int32_t holdId) const { return m_war.findHold(holdId); }
    /// By the server's coordinates.
    const HoldPointCfg* getNewWarHoldPoint(int32_t x, int32_t y) const;
    bool isNearHold(int32_t holdA, int32_t holdB) const;
    bool isShipHold(int64_t guildId, int32_t holdId) const;
    std::vector<int32_t> getGuildHold(int64_t guildId, bool ownedOnly) const;
    void setHoldState(int32_t holdId, int32_t bits, bool on);
    /// Stamps the kind and answers true when its interval has passed since the last stamp.
    bool logRequest(E_REQ_TYPE kind);
    /// Shows the code's text; false, and nothing shown, for success.
    bool notify(E_GUILD_WAR_RESPONSE code, int64_t value, std::string_view tag);

    void requestNewWarSignUp();
    void requestNewWarCancel();
    void requestNewWarSummary();
    /// `resync` passes the throttle: after a refusal the shown state must follow the server's.
    void requestNewWarMain(bool resync = false);
    void requestNewWar();

    // The troops
    const GuildWar_Troop_Summary* getMyCardGroup(int32_t troopId) const { return m_war.findMyTroop(troopId); }
    const std::vector<GuildWar_Troop_Summary>& getMyTroops() const { return m_war.myTroops; }
    const MirroCardGroup* getMyMirroCardGroup(int32_t troopId) const { return m_war.findGroup(troopId); }
    const GuildWar_Troop_Summary* getMyCardGroupByInstId(int64_t instanceId, bool card) const;
    /// Empty outside the fight.
    const std::vector<GuildWar_Troop_Summary>& getNewWarLegionMilitary();
    int32_t getInstanceID32(int64_t instanceId, bool card) const { return m_war.pool.toLocal(instanceId, card); }
    int64_t getInstanceID64(int32_t localId, bool card) const { return m_war.pool.toInstance(localId, card); }
    const SC_CARDINFO* getNewWarCardInfo(int32_t localId) const;
    const SC_HEROINFO_EX* getNewWarHeroInfo(int32_t localId) const;
    const MirroBattleCard* getNewWarCardInfoByInsId(int32_t localId) const { return m_war.pool.findCard(localId); }
    const MirroBattleHero* getNewWarHeroInfoByInsId(int32_t localId) const { return m_war.pool.findHero(localId); }
    int32_t getNewWarHeroByGroup(int32_t troopId) const;
    std::vector<int32_t> getNewWarCardByGroup(int32_t troopId) const;
    std::vector<int64_t> getNewWarArtifactByGroup(int32_t troopId) const;
    void getAllNewWarCard(std::vector<int32_t>& out, int32_t troopId) const;
    void getAllNewWarHero(std::vector<int32_t>& out, int32_t troopId) const;
    void getAllEditNewWarArtifact(std::vector<int64_t>& out, int32_t troopId) const;
    bool isDeadTroop(int32_t troopId) const;
    int64_t getReliveCost(int32_t localId, bool card) const;
    CarePrice getRecoverCost(int32_t localId, bool card) const;
    /// 0 when the action may be asked for now; with `report`, the refusal is shown.
    E_GUILD_WAR_RESPONSE canOption(E_NEWWAR_OPT_TYPE opt, bool report, int32_t troopId, int32_t holdId,
                                   int32_t gatherId);
    const MirroCardGroup& getPlayerCardGroup() const { return m_war.viewedGroup; }
    void setPlayerCardGroup(const MirroCardGroup& group);
    /// The client's own change to a copy of the pool, as a button shows it rising or cured: its hit points, or with
    /// `NewWarPool::kTableHp` the revive share (full, for a cure) of its maximum. Nothing is sent.
    void reliveNewWar(int32_t localId, bool card, int32_t hp);
    void recoverNewWar(int32_t localId, bool card, int32_t hp);

    /// `resync` passes the throttle, for the answer to a troop's order: held back because the list was asked for a
    /// moment earlier, the row would go on showing the troop where it stood before the order, and offering orders
    /// that the server then refuses, until something else asked for the list.
    void requestNewWarMilitary(int32_t kind, bool resync = false);
    void requestNewWarSetCardGroup(int32_t troopId, int32_t heroId, const std::vector<int32_t>& cards,
                                   const std::vector<int64_t>& artifacts);
    void requestNewWarOptCardGroup(int32_t troopId, int32_t kind);
    /// `toEdit`: the answer opens the troop's editor, which no other answer does.
    void requestNewWarGetGroupCard(int32_t troopId, int64_t userId, bool toEdit = false);
    void requestNewWarGetCards();
    void requestNewWarReliveCard(int32_t localId, bool card);
    void requestNewWarRecoverCard(int32_t localId, bool card);

    // Strongholds and reinforcements
    const GuildWar_Reinforcements* getGatherById(int32_t gatherId) const { return m_war.findGather(gatherId); }
    const GuildWar_Reinforcements* getGatherByHold(int32_t holdId) const { return m_war.findGatherByHold(holdId); }
    const GuildWar_Reinforcements* getGatherByUserId(int64_t userId) const { return m_war.findGatherByUser(userId); }
    /// Empty outside the fight.
    const std::vector<GuildWar_Reinforcements>& getNewWarGather();
    int32_t getNewWarGatherDuration(int32_t gatherId) const;
    E_GUILD_WAR_RESPONSE canDispatchTroops(int32_t holdId, int64_t guildId) const;
    void requestNewWarHoldDetail(const std::vector<int32_t>& holdIds);
    void requestNewWarFight(int32_t troopId, int32_t holdId);
    void requestNewWarGatherList();
    void requestNewWarHoldTeam(int32_t holdId);
    /// A player's troop by its owner, a monster troop by its stronghold.
    void requestNewWarPlayerInfo(int32_t troopId, int64_t key, bool monster);
    void requestNewWarCallGather(int32_t holdId, int32_t durationIndex);
    void requestNewWarJoinGather(int32_t gatherId, int32_t troopId);
    void requestNewWarGatherRetreat(int32_t gatherId);
    void requestNewWarAddProtect(int32_t holdId);
    void requestNewWarAddDefGroupMax(int32_t holdId);
    void requestNewWarAbandHold(int32_t holdId);

    // Rankings, the warehouse, the points log and the reports
    const NewWarRankings& rankings() const { return m_rankings; }
    const NewWarRecords& records() const { return m_records; }
    /// The warehouse's claim state and the points log, which outlast a restart for the same player only.
    int32_t getWareHouseState() const;
    const std::vector<GuildWar_PointDetail>& getPointDetails() const;
    /// 1 when the type's rank reward may be claimed now.
    int32_t getGetHaveAward(E_GW_REWARDTYPE type) const { return m_rankings.getGetHaveAward(type, getNewWarStage()); }
    void requestGetRewardCfg(E_GW_REWARDTYPE type);
    void requestGWRankInfoReq(E_GW_REWARDTYPE type);
    void requestGetRewardReq(E_GW_REWARDTYPE type);
    /// Both reward tables, then both rankings.
    bool requestRangeInitList();
    void requestNewWarWareHouse();
    void requestNewWarGetWareHouseReward();
    /// Only while the war runs for a signed-up guild.
    void requestNewWarPointsDetail();
    void requestNewWarReport();

    /// The guild's store, in its tab of the guild's screen.
    virtual void openGuildStore() = 0;
    /// Of the player's guild, as its member list has it.
    virtual bool isGuildMember(int64_t playerId) const = 0;
    /// The banner of the player's guild.
    virtual int32_t getWarGuildBanner() const = 0;
    /// The activity of the player's guild, which its sign-up needs.
    virtual int32_t getWarGuildActivity() const = 0;

protected:
    LegionNewWar();
    ~LegionNewWar() override;

    void subscribeNewWar();
    void unsubscribeNewWar();
    void resetNewWar();
    /// The guild handler's copy of the player's guild.
    void setNewWarGuildId(int64_t guildId) { m_guildId = guildId; }
    virtual bool isWarManager() const = 0;

private:
    NewWarAsker asker() const;
    static int64_t now();
    static const LegionConfig& config();
    void raiseNewWar(const HandlerLegionEvent::Name& name, HandlerLegionEvent event = {});
    static GuildWar_Troop_Summary emptySlot();
    void fillEmptySlots();
    void scheduleCountDown();
    void onNewWarStart();
    void armNewWarStart(int64_t at);
    void disarmNewWarStart();
    void onWatchNewWarStart();
    void onCountDown();
    void countDownTroops(int64_t since, int64_t at, std::vector<int32_t>& holds, int32_t& refresh);
    void onJoinGatherConfirm();

    void onMsgNewWarApplyRes(const MsgGuildWarApplyRes& answer);
    void onMsgNewWarCancelRes(const MsgGuildWarCancelApplyRes& answer);
    void onMsgNewWarSummaryRes(const MsgGuildWarSummaryRes& answer);
    void onMsgNewWarHoldRes(const MsgGuildWarMainInfoNewRes& answer);
    void onMsgNewWarMilitaryRes(const MsgGuildWarToopRes& answer);
    void onMsgNewWarSetCardGroupRes(const MsgGuildWarSetToopRes& answer);
    void onMsgNewWarOptCardGroupRes(const MsgGuildWarToopOptRes& answer);
    void onMsgNewWarGetGroupCardRes(const MsgGuildWarCheckTroopRes& answer);
    void onMsgNewWarGetCardsRes(const MsgGetGuildWarCardsRes& answer);
    void onMsgNewWarReliveCardRes(const MsgGuildWarCardsReliveRes& answer);
    void onMsgNewWarRecoverCardRes(const MsgGuildWarCardsCureRes& answer);
    void onMsgNewWarUpdateCardRes(const MsgGuildWarCardsUpdate& answer);
    void onMsgNewWarHoldDetailRes(const MsgGuildWarHoldDetailsRes& answer);
    void onMsgNewWarFightRes(const MsgGuildWarFightRes& answer);
    void onMsgNewWarGatherListRes(const MsgGuildWarReinListRes& answer);
    void onMsgNewWarCallGatherRes(const MsgGuildWarReinforcementsRes& answer);
    void onMsgNewWarJoinGatherRes(const MsgGuildWarJoinReinforcementsRes& answer);
    void onMsgNewWarGatherRetreatRes(const MsgGuildWarRetreatReinRes& answer);
    void onMsgNewWarAbandHoldRes(const MsgGuildWarGuildRetreatRes& answer);
    void onMsgNewWarAddProtectRes(const MsgGuildWarAddProtectTimeRes& answer);
    void onMsgNewWarAddDefGroupMaxRes(const MsgGuildWarHoldUpLevRes& answer);
    void onMsgNewWarHoldTeamRes(const MsgGuildWarHoldTroopsRes& answer);
    void onMsgNewWarPlayerInfoRes1(const MsgGuildWarTroopDetailRes& answer);
    void onMsgNewWarMonsterDetailRes(const MsgGuildWarMonsterDetailRes& answer);
    void showViewedGroup(const MirroCardGroup& group, bool monster);
    void onMsgLegionRewardCfg(const MsgGWRankRewardCfgRes& answer);
    void onMsgGWGetRewardRes(const MsgGWGetRewardRes& answer);
    void onMsgGWRankInfoRes(const MsgGWRankInfoRes& answer);
    void onMsgNewWarWareHouseRes(const MsgGuildWarCheckStorageRes& answer);
    void onMsgNewWarGetWareHouseRewardRes(const MsgGuildWarGetStorageRes& answer);
    void onMsgNewWarPointsDetailRes(const MsgGuildWarPointsDetailRes& answer);
    void onMsgNewWarReportRes(const MsgGuildWarReportRes& answer);

    // Source 6 of the deck screens and views.
    const SC_CARDINFO* findCard(int insId) const override { return getNewWarCardInfo(insId); }
    const SC_HEROINFO_EX* findHero(int insId) const override { return getNewWarHeroInfo(insId); }
    std::vector<int> listInstances(InstanceKind kind, int64_t owner) const override;
    std::optional<InstanceState> getState(InstanceKind kind, int insId) const override;
    int getReliveTime(InstanceKind kind) const override;
    int getReliveHpPercent(InstanceKind kind) const override;
    std::optional<CarePrice> getRelivePrice(InstanceKind kind, int insId) const override;
    std::optional<CarePrice> getRecoverPrice(InstanceKind kind, int insId) const override;
    void onRelived(InstanceKind kind, int64_t insId) override {
        reliveNewWar(static_cast<int32_t>(insId), kind == InstanceKind::Card, NewWarPool::kTableHp);
    }
    void onRecovered(InstanceKind kind, int64_t insId) override {
        recoverNewWar(static_cast<int32_t>(insId), kind == InstanceKind::Card, NewWarPool::kTableHp);
    }
    void requestRelive(InstanceKind kind, int insId) override {
        requestNewWarReliveCard(insId, kind == InstanceKind::Card);
    }
    void requestRecover(InstanceKind kind, int insId) override {
        requestNewWarRecoverCard(insId, kind == InstanceKind::Card);
    }

    static inline LegionNewWar* s_instance = nullptr;
    NewWarState m_war;
    ClockMoment m_newWarStart;
    NewWarRankings m_rankings;
    NewWarRecords m_records;
    int64_t m_recordsOwner = 0; ///< The player whose claim state and points log the records hold.
    int64_t m_guildId = 0;
    int32_t m_editTroop = 0; ///< The troop whose deck was fetched to be edited; 0 for none.
    int32_t m_offeredGather = 0;
};

} // namespace qf
