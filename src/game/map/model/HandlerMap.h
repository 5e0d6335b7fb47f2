#pragma once

#include "base/events/Subscriptions.h"
#include "game/map/model/MapRecords.h"
#include "net/IMsgHandler.h"

#include <deque>
#include <optional>

namespace qf {

struct HandlerCommonEvent;
struct MsgMapShopBuyResult;
struct MsgMapShopInfo;

struct HandlerMapEvent : Event<HandlerMapEvent> {
    QF_EVENT(ADD_NEW_MAP);
    QF_EVENT(MAP_UPDATE);
    QF_EVENT(MAP_AREA_UPDATE);
    /// See getFightResult. Other modes use it too, and the ids are then kNotCampaign.
    QF_EVENT(MAP_AREA_FIGHT_RETURN);
    QF_EVENT(MAP_CLEAR);
    QF_EVENT(MAP_FIGHT_LOG_INFO);
    QF_EVENT(MAP_SEARCH_UPDATE);
    QF_EVENT(MAP_SEARCH_REFUSED);
    QF_EVENT(MAP_DATA_INIT);
    QF_EVENT(MAP_AREA_MONSTER_INFO);
    QF_EVENT(MAP_STAR_AWARD_UPDATE);
    QF_EVENT(MAP_RECOMMEND_UPDATE);

    static constexpr int32_t kNotCampaign = -1;

    int32_t mapId = 0;
    int32_t areaId = 0;
    FightLogListBody fightLogs;
};

/// The player's campaign as the server has reported it, and its requests. A pointer to an area holds until the next
/// message about its map. The texts are in MapTexts.h.
class HandlerMap final : public IMsgHandler {
public:
    QF_RTTI(HandlerMap, IMsgHandler);

    static constexpr int32_t kFirstMap = 1;

    static HandlerMap* getInstance();

    bool initialize() override;
    void terminate() override;
    bool reset() override;

    // These four are refused while a fight's result is awaited.
    void requestEnterMapArea(int32_t mapId, int32_t areaId) const;
    /// Without the energy it offers to buy some, and returns false.
    bool requestExploreMapArea(int32_t mapId, int32_t areaId) const;
    /// The rich text opens the battle.
    void requestStartMapAreaFight(int32_t mapId, int32_t areaId, std::string conditionText);
    void requestBuyMapSearchTimes(int32_t mapId, int32_t areaId, int32_t level) const;

    void requestFightLogInfo(int32_t levelKey) const;
    void requestMapStarAward(int32_t mapId, int32_t awardId) const;
    void requestMapShopBuy(int32_t mapId) const;
    /// Asks once a session.
    void requestMapShopInfo();
    void requestMapAreaMonsterInfo(int32_t mapId, int32_t areaId, int32_t level) const;

    const MAP_tag* getMapById(int32_t mapId) const { return findRow(m_maps, &MAP_tag::id, mapId); }
    static const MAP_AREA_tag* getMapArea(const MAP_tag* map, int32_t areaId);
    const MAP_AREA_tag* getMapArea(int32_t mapId, int32_t areaId) const {
        return getMapArea(getMapById(mapId), areaId);
    }
    /// The server lists a map's areas once the player has reached it.
    bool hasAreas(int32_t mapId) const { return getMapArea(mapId, 1); }

    int32_t getNumUnlockedMaps() const;
    int32_t getUnLockMaxMapId() const;
    /// The code of the furthest open area, with its progress as the stage.
    int32_t getLastUnLockArea() const;
    int32_t getMaxUnlockAreaIdForTutorial(int32_t mapId) const;
    /// Whether the area has at least that many stars.
    bool isPassMapArea(int32_t mapId, int32_t areaId, int32_t level) const;
    bool isLevelUnlocked(int32_t mapId, int32_t areaId, int32_t level) const;

    /// As the server has told it or, until then, as far as the index of levels knows it.
    std::optional<AreaEnemy> getMapAreaMonsterCardGroup(int32_t mapId, int32_t areaId, int32_t level) const;

    /// Of the last fight; it outlasts a reset.
    const MAP_AREA_FIGHT_RESULT_tag& getFightResult() const { return m_fightResult; }
    /// The pass results and the arena's points stay.
    void clearAreaFightResult();

    // For the world map, once it has shown what was new.
    void updateMapStatus(int32_t mapId, int32_t state);
    void updateAreaStatus(int32_t mapId, int32_t areaId, int32_t flags);

    /// Whether all the maps have arrived.
    bool isDataReady() const { return m_dataReady; }

    /// Set after a defeat: the world map then points at the guide, until the player opens it.
    bool m_guideHint = false;

private:
    enum class RequestState { Idle, FightRequested };

    HandlerMap() = default;

    MAP_tag* findMap(int32_t mapId) { return const_cast<MAP_tag*>(getMapById(mapId)); }
    MAP_AREA_tag* findArea(int32_t mapId, int32_t areaId) {
        return const_cast<MAP_AREA_tag*>(getMapArea(mapId, areaId));
    }
    void fillHooks();
    bool checkIdle() const;
    bool setBoughtCount(int32_t mapId, int32_t count);

    void onMsgMapInfo(const MsgMapInfo& message);
    void onMsgMapAreaInfo(const MsgMapAreaInfo& message);
    void onMsgAreaFightResult(const MsgAreaFightRs& message);
    void onMsgFightlogInfos(const MsgFightlogInfos& message);
    void onMsgMapBonusUpdate();
    void onMsgSearchMapAreaRes(const MsgSearchMapAreaRes& answer);
    void onMsgMapStarAwardRes(const MsgMapStarAwardRes& answer);
    void onMsgMapAreaMonsterInfoRes(const MsgMapMonsterInfoRes& answer);
    void onMsgMapShopBuyRes(const MsgMapShopBuyResult& answer);
    void onMsgMapShopInfoRes(const MsgMapShopInfo& answer);
    void onBuySearchUpdate(const HandlerCommonEvent& purchase);
    void onCombatEnd();

    std::deque<MAP_tag> m_maps;
    MAP_AREA_FIGHT_RESULT_tag m_fightResult;
    RequestState m_requestState = RequestState::Idle;
    bool m_dataReady = false;
    bool m_shopInfoRequested = false;
    Subscriptions m_subscriptions{*this};
};

} // namespace qf
