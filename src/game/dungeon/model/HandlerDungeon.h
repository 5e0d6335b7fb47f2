#pragma once

#include "game/dungeon/model/DungeonConfig.h"
#include "net/IMsgHandler.h"

#include <string>
#include <utility>
#include <vector>

namespace qf {

struct IMsgMgrEvent;
struct MsgRaceAreaInfoResult;
struct MsgRaceFightResult;
struct MsgRaceMaterialResult;
struct MsgRaceSummaryResult;

struct HandlerDungeonEvent : Event<HandlerDungeonEvent> {
    QF_EVENT(DUNGEON_SUMMARY_UPDATE);
    QF_EVENT(DUNGEON_MATERIAL_UPDATE);
    QF_EVENT(DUNGEON_AREA_UPDATE);
    QF_EVENT(DUNGEON_AREA_FIGHT_RESULT);
    QF_EVENT(DUNGEON_CLEAR);
};

/// The race dungeon as the server tells it: for each race the highest area won and the weekdays on which it is
/// open, for each area its cost, its enemy and its conditions with their drops; the player's materials; and what
/// the last won fight met.
class HandlerDungeon final : public IMsgHandler {
public:
    QF_RTTI(HandlerDungeon, IMsgHandler);

    /// What getDungeonAreaState answers.
    enum AreaState { Closed = 0, Locked = 1, Ready = 2, Passed = 3 };
    /// What getRaceAreaNextTime answers for a race that never opens, or that the model lacks.
    static constexpr int64_t kNeverOpens = -1;
    static constexpr int kNumRaces = 4;
    /// The weekdays of a week, Monday the lowest bit.
    static constexpr int kWeekMask = 0x7f;

    struct DUNGEON_RACE_tag {
        int id = 0;
        int passedArea = 0; ///< 0 or -1: none.
        int openDays = 0;
        std::vector<DungeonConfig::DUNGEON_AREA_tag> areas;
    };

    static HandlerDungeon* getInstance();

    bool initialize() override;
    void terminate() override;
    /// Forgets the account's races, materials and last fight.
    bool reset() override;

    /// False, sending nothing, once it has been asked since the last reset.
    bool requestDungeonInfo();
    void requestDungeonMaterial();
    void requestDungeonAreaInfo(int race, int area);
    /// Remembers the fight, whose result the result box reads, and starts it.
    void requestDungeonAreaFight(int race, int area);

    DUNGEON_RACE_tag* getDungeonRaceById(int race);
    const DUNGEON_RACE_tag* getDungeonRaceById(int race) const;
    const DungeonConfig::DUNGEON_AREA_tag* getDungeonArea(int race, int area) const;
    int getMaterialCount(int materialId) const;
    const std::vector<std::pair<int, int>>& getMaterials() const { return m_vecMaterials; }

    /// Seconds until the race opens: 0 while it is open, kNeverOpens for a race without open days.
    int64_t getRaceAreaNextTime(int race) const;
    /// The same at that moment of the server's zone.
    static int64_t getNextOpenTime(int openDays, int weekday, int secondOfDay);
    AreaState getDungeonAreaState(int race, int area) const;
    static AreaState getAreaState(bool isOpen, int passedArea, int area);
    /// A text for each result, from the area's conditions in their order.
    void formatConditionDesc(int race, int area, const std::vector<int>& results, std::vector<std::string>& out) const;

    // The last fight, which the result box reads.
    int m_iFightRace = 0;
    int m_iFightArea = -1;
    std::vector<int> m_vecFightResults; ///< By condition: 1 met, 0 not.
    /// The server has answered the last fight, whether or not the answer recorded anything or could be read.
    bool m_bFightAnswered = false;

private:
    HandlerDungeon() = default;

    void seedRaces();
    DungeonConfig::DUNGEON_AREA_tag* findArea(int race, int area);

    void onDungeonSummaryResult(const MsgRaceSummaryResult& summary);
    void onDungeonMaterialResult(const MsgRaceMaterialResult& materials);
    void onDungeonAreaInfoResult(const MsgRaceAreaInfoResult& info);
    void onDungeonAreaFightResult(const MsgRaceFightResult& result);
    /// A fight's answer that could not be read ends what waits for it, with nothing recorded.
    void onDispatchMessage(const IMsgMgrEvent& event);

    std::vector<DUNGEON_RACE_tag> m_vecRaces;
    std::vector<std::pair<int, int>> m_vecMaterials;
    bool m_bInfoRequested = false;
};

} // namespace qf
