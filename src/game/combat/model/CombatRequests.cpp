/*
 * Fills in the server message for each kind of fight or replay and hands it to the virtual
 * requestFight, which does the rest. No state is kept here: a method builds its message on the
 * stack and returns what requestFight answers. HandlerCombat implements that by refusing while a
 * battle runs, then sending, dropping the old battle and starting a playback. False therefore
 * means that nothing was begun.
 */
#include "game/combat/model/CombatRequests.h"

#include "protocol/messages/Campaign.h"
#include "protocol/messages/Combat.h"
#include "protocol/messages/Crusade.h"
#include "protocol/messages/Friends.h"
#include "protocol/messages/GodRuins.h"
#include "protocol/messages/MagicBook.h"
#include "protocol/messages/Maze.h"
#include "protocol/messages/PeakArena.h"
#include "protocol/messages/RaceDungeon.h"
#include "protocol/messages/SkyGate.h"
#include "protocol/messages/Tournament.h"

#include <utility>

namespace qf {

bool CombatRequests::requestAreaFight(int32_t mapId, int32_t areaId, std::string splashText) {
    MsgMapAreaStartFight request;
    request.mapId = mapId;
    request.areaId = areaId;
    // The area fight is the one request here that brings a splash text; the others pass empty
    // braces, which make an empty string.
    return requestFight(request, std::move(splashText));
}

bool CombatRequests::requestCustomCombat(int32_t combatId) {
    MsgRequestCustomCombat request;
    request.combatId = combatId;
    return requestFight(request, {});
}

bool CombatRequests::requestFightLog(int32_t key, int32_t index) {
    MsgReqFightLog request;
    request.key = key;
    request.index = index;
    return requestFight(request, {});
}

bool CombatRequests::requestVideoFightLog(int64_t logId, int64_t time) {
    MsgSeeVidieo request;
    request.logId = logId;
    request.time = time;
    return requestFight(request, {});
}

bool CombatRequests::requestMazeFight(bool withRival) {
    MsgMazeFightReq request;
    // One message serves both adversaries, and only its target tells them apart.
    request.target = withRival ? MsgMazeFightReq::Target::Rival : MsgMazeFightReq::Target::Monster;
    return requestFight(request, {});
}

bool CombatRequests::requestFriendFight(int64_t friendId) {
    MsgFightWithFriendReq request;
    request.playerId = friendId;
    return requestFight(request, {});
}

// Takes the same pair of numbers as requestFightLog but sends another message, so neither can
// stand in for the other.
bool CombatRequests::requestSkygateFightLog(int32_t key, int32_t index) {
    MsgReqZetaTauriFightLog request;
    request.key = key;
    request.index = index;
    return requestFight(request, {});
}

bool CombatRequests::requestDungeonAreaFight(int32_t race, int32_t area) {
    MsgRaceFightReq request;
    request.raceId = race;
    request.areaId = area;
    return requestFight(request, {});
}

bool CombatRequests::requestMagicBookFight(int32_t bossType, int32_t difficulty, int64_t heroId,
                                           const std::vector<int64_t>& cards, const std::vector<int64_t>& artifacts) {
    MsgProphesyFightReq request;
    request.bossId = bossType;
    request.starLevel = difficulty;
    // Hero and card ids go into the message as 32-bit numbers and are narrowed one by one, while
    // the artifact ids keep their 64 bits and are copied as a list.
    request.heroInstanceId = static_cast<int32_t>(heroId);
    for (const int64_t card : cards)
        request.cardInstanceIds.push_back(static_cast<int32_t>(card));
    request.artifactInstanceIds = artifacts;
    return requestFight(request, {});
}

bool CombatRequests::requestCrusadeFigth(int32_t heroInsId, const std::vector<int32_t>& cardInsIds,
                                         const std::vector<int64_t>& artifactInsIds) {
    MsgStartCursadeCombatReq request;
    request.heroInstanceId = heroInsId;
    request.cardInstanceIds = cardInsIds;
    request.artifactInstanceIds = artifactInsIds;
    return requestFight(request, {});
}

bool CombatRequests::requestSuperPvpVideoFightLog(int64_t videoId, int64_t playerId) {
    MsgPeakArenaSeeVideoReq request;
    request.videoId = videoId;
    request.logId = playerId;
    return requestFight(request, {});
}

// The header only declares this message type. Passing it on as an IMsg needs the full definition,
// which the includes above supply.
bool CombatRequests::requestPvpGodsChallengeInfo(const MsgGodRuinschallengeReq& request) {
    return requestFight(request, {});
}

bool CombatRequests::requestGodsPvpVideoFightLog(int64_t videoId, int64_t fightTime) {
    MsgGodRuinsGetVideo request;
    request.videoId = videoId;
    request.fightTime = fightTime;
    return requestFight(request, {});
}

} // namespace qf
