#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace qf {

class IMsg;
struct MsgGodRuinschallengeReq;

/// The requests for the fights and replays that other modes start: a part of HandlerCombat. Each answers
/// false while a battle runs.
class CombatRequests {
public:
    bool requestAreaFight(int32_t mapId, int32_t areaId, std::string splashText);
    bool requestCustomCombat(int32_t combatId);
    bool requestFightLog(int32_t key, int32_t index);
    bool requestVideoFightLog(int64_t logId, int64_t time);
    /// The maze's monster, or the rival that it has matched.
    bool requestMazeFight(bool withRival);
    bool requestFriendFight(int64_t friendId);
    /// A fight of the sky gate's log, by its key and its place in the list.
    bool requestSkygateFightLog(int32_t key, int32_t index);
    /// An area of the race dungeon.
    bool requestDungeonAreaFight(int32_t race, int32_t area);
    /// The magic book's boss of that type at that difficulty, with a hero and its cards and artifacts.
    bool requestMagicBookFight(int32_t bossType, int32_t difficulty, int64_t heroId, const std::vector<int64_t>& cards,
                               const std::vector<int64_t>& artifacts);
    /// The crusade's current adversary, fought with these of the crusade's copies.
    bool requestCrusadeFigth(int32_t heroInsId, const std::vector<int32_t>& cardInsIds,
                             const std::vector<int64_t>& artifactInsIds);
    /// One round of a peak-arena fight of the log.
    bool requestSuperPvpVideoFightLog(int64_t videoId, int64_t playerId);
    /// A God Ruins slot fight, as its handler has prepared it.
    bool requestPvpGodsChallengeInfo(const MsgGodRuinschallengeReq& request);
    /// One slot fight of a God Ruins record.
    bool requestGodsPvpVideoFightLog(int64_t videoId, int64_t fightTime);

protected:
    ~CombatRequests() = default;

private:
    /// Sends the request, and plays the script that answers it.
    virtual bool requestFight(const IMsg& request, std::string splashText) = 0;
};

} // namespace qf
