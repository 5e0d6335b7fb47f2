#pragma once

#include "game/common/model/InstanceSources.h"
#include "game/legionwar/model/HandlerLegionEvent.h"
#include "game/legionwar/model/ShipWarState.h"
#include "net/IMsgHandler.h"

#include <string>
#include <vector>

namespace qf {

/// The transport-and-rob war, as the guild handler holds it: the war's window and the guilds in it, the player's
/// transport team (instance source 3) and battle team (source 4), his ships with their fights and details, the
/// target guild, the last rob's result and the war's two rankings. It only asks and keeps what the server says; each
/// answer raises its HandlerLegionEvent on the handler. The server runs the war and its fights.
class LegionShipWar : public IMsgHandler {
public:
    static constexpr GameDefine::INSTANCE_SRC kShipSource = GameDefine::INSTANCE_SRC_LEGION_SHIP;
    static constexpr GameDefine::INSTANCE_SRC kBattleSource = GameDefine::INSTANCE_SRC_LEGION_BATTLE;
    /// A main information answered "ask again" is asked again after this, as often as the server says so.
    static constexpr float kAskAgainSeconds = 1;

    // Requests; each answers whether it went out.
    bool queryWarMainInfo();
    bool enterWar();
    /// The transport team's hero and cards by their ids in the team, the artifacts by the player's own ids.
    bool startShipping(int32_t heroId, const std::vector<int64_t>& cardIds, const std::vector<int64_t>& artifactIds);
    bool queryMyBatterCardGroup();
    bool queryTargetLegionDetail(int64_t guildId);
    /// Kept as the last attack team, unknown ids and all.
    bool attackLegion(int64_t guildId, int32_t heroId, const std::vector<int64_t>& cardIds,
                      const std::vector<int64_t>& artifactIds);
    bool queryLegionShipList();
    bool queryLegionShipBattle(int32_t shipId);
    bool queryLegionShipDetail(int32_t shipId);
    bool queryWarRankWorld();
    bool queryWarRankContribute();

    // What the server said
    const LegionTransportWar& getTransportWar() const { return m_ship.war; }
    /// Window start up to, not including, window end.
    bool isLegionWarStart() const;
    const std::vector<ST_SHIP_INFO_tag>& getShipList() const;
    /// Null until an answer came for that ship.
    const std::vector<GuildBattleRecord>* getShipBattle(int32_t shipId) const;
    const GuildBattleShip* getShipDetail(int32_t shipId) const;
    const ST_TARGET_LEGION_DETAIL& getTargetLegionDetail() const;
    const ShipWarAttackTeam& getLastAttackTeam() const { return m_ship.lastAttack; }
    const ShipWarCombatResult& getCombatResult() const;
    const std::vector<ST_WORLD_RANK>& getWorldRankList() const { return m_ship.worldRanks; }
    const std::vector<ST_CONTRIBUTE_RANK>& getContributeRankList() const { return m_ship.contributeRanks; }

    const GuildBattleHero* getShipHeroByInsid(int32_t id) const;
    const GuildBattleCard* getShipCardByInsid(int32_t id) const;
    const GuildBattleHero* getBattleHeroByInsid(int32_t id) const;
    const GuildBattleCard* getBattleCardByInsid(int32_t id) const;
    const SC_HEROINFO_EX* getShipHeroInfoByInsId(int32_t id) const;
    const SC_CARDINFO_EX* getShipCardInfoByInsId(int32_t id) const;
    const SC_HEROINFO_EX* getBattleHeroInfoByInsId(int32_t id) const;
    const SC_CARDINFO_EX* getBattleCardInfoByInsId(int32_t id) const;
    /// Of the two teams' sources, in list order; empty for any other source.
    void getAllCommonCard(std::vector<int>& out, GameDefine::INSTANCE_SRC source) const;
    void getAllCommonHero(std::vector<int>& out, GameDefine::INSTANCE_SRC source) const;
    /// A battle-team card or hero back to its full hit points; its death time stays.
    void relive(int32_t id, bool isCard);
    /// The deck screens' id of an instance; one seen for the first time gets the next.
    int32_t getInstanceIdByUuid(int64_t instanceId);
    /// From the ship details, of the first ship of that player; both left as they are when there is none.
    void findEquipAttrAndSkill(int64_t playerId, std::map<int, int>& attrs, std::vector<int>& skills) const;

    /// For sample screens: the war as a test would have the server say it.
    LegionTransportWar& editTransportWar() { return m_ship.war; }

protected:
    LegionShipWar();
    ~LegionShipWar() override;

    void subscribeShipWar();
    void unsubscribeShipWar();
    void resetShipWar();

private:
    /// Whether the ships, target and rob fight that are kept are the present player's.
    bool ownsShips() const;
    /// Before an answer about them is stored: those of another player go.
    void takeShipsForThePlayer();
    class TeamSource;

    void raiseShipWar(const HandlerLegionEvent::Name& name, HandlerLegionEvent event = {});
    void buildTeam(ShipWarTeam& team, const GuildBattleRoster& roster, bool fallsBackToFirstLevel);
    GuildBattleLineUp lineUpOf(const ShipWarTeam& team, int32_t heroId, const std::vector<int64_t>& cardIds,
                               const std::vector<int64_t>& artifactIds) const;
    void askMainInfoLater();
    void onAskMainInfoAgain();

    void onMsgQueryBattleMainResult(const MsgQueryBattleMainResult& answer);
    void onMsgNotifyGuildBattleEnd(const MsgNotifyGuildBattleEnd& notice);
    void onMsgNotifyMyShipChanged(const MsgNotifyMyShipChanged& notice);
    void onMsgJoinGuildBattleResult(const MsgJoinGuildBattleResult& answer);
    void onMsgQueryMyBattleCardGroupResult(const MsgQueryMyBattleCardGroupResult& answer);
    void onMsgStartShipingTreasureResult(const MsgStartShipingTreasureResult& answer);
    void onMsgGetBattleGuildDetailResult(const MsgGetBattleGuildDetailResult& answer);
    void onMsgAttackBattleGuildResult(const MsgAttackBattleGuildResult& answer);
    void onMSgLegionShipListResult(const MsgGetMyShipListResult& answer);
    void onMSgLegionShipBattleResult(const MsgGetShipBattleRecordListResult& answer);
    void onMSgLegionShipDetailResult(const MsgGetBattleShipDetailResult& answer);
    void onMsgGuildCombatResult(const MsgGuildCombatResult& answer);
    void onMsgGetWorldGuildRankListResult(const MsgGetWorldGuildRankListResult& answer);
    void onMsgGetWorldPersonRankListResult(const MsgGetWorldPersonRankListResult& answer);

    ShipWarState m_ship;
    std::unique_ptr<TeamSource> m_shipSource;
    std::unique_ptr<TeamSource> m_battleSource;
};

} // namespace qf
