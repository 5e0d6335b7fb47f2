#pragma once

#include "base/events/Hook.h"
#include "base/events/Subscriptions.h"
#include "game/map/model/CampaignMaps.h"
#include "net/IMsgHandler.h"

#include <functional>

namespace qf {

struct ExtraAwards;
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

/// The player's campaign as the server has reported it, and its requests. The texts are in MapTexts.h.
class HandlerMap final : public IMsgHandler, public CampaignMaps {
public:
    QF_RTTI(HandlerMap, IMsgHandler);

    struct Hooks {
        /// Tells the player of what a fight or an explore won besides its result.
        Hook<void(const ExtraAwards&)> announceExtraAwards{"HandlerMap.announceExtraAwards"};
    } hooks;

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
    /// True when the purchase went out.
    bool requestBuyMapSearchTimes(int32_t mapId, int32_t areaId, int32_t level) const;

    void requestFightLogInfo(int32_t levelKey) const;
    void requestMapStarAward(int32_t mapId, int32_t awardId) const;
    bool requestMapShopBuy(int32_t mapId) const;
    /// Asks once a session.
    void requestMapShopInfo();
    void requestMapAreaMonsterInfo(int32_t mapId, int32_t areaId, int32_t level) const;

    /// Of the last fight; it outlasts a reset.
    const MAP_AREA_FIGHT_RESULT_tag& getFightResult() const { return m_fightResult; }
    /// The pass results and the arena's points stay.
    void clearAreaFightResult();

    /// Whether all the maps have arrived.
    bool isDataReady() const { return m_dataReady; }

    /// Set after a defeat: the world map then points at the guide, until the player opens it.
    bool m_guideHint = false;

private:
    enum class RequestState { Idle, FightRequested };

    HandlerMap() = default;

    void fillHooks();
    bool checkIdle() const;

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

    MAP_AREA_FIGHT_RESULT_tag m_fightResult;
    RequestState m_requestState = RequestState::Idle;
    bool m_dataReady = false;
    bool m_shopInfoRequested = false;
    Subscriptions m_subscriptions{*this};
};

} // namespace qf
