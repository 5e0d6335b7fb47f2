#include "base/Digest.h"
#include "net/IMsgMgr.h"
#include "protocol/messages/Crusade.h"
#include "protocol/messages/DigRooms.h"
#include "protocol/messages/FactionWar.h"
#include "protocol/messages/Guild.h"
#include "protocol/messages/GuildWarHolds.h"
#include "protocol/messages/Session.h"
#include "protocol/messages/SkyGate.h"
#include "protocol/messages/Tower.h"
#include "sandbox/server/Sandbox.h"
#include "sandbox/server/SandboxPlayers.h"
#include "sandbox/server/answers/DigRooms.h"
#include "sandbox/server/answers/Login.h"
#include "sandbox/server/answers/Tower.h"
#include "sandbox/server/combat/Figures.h"
#include "tests/sandbox/SignedInClient.h"
#include "tests/support/Probe.h"
#include "tests/support/TempFolder.h"

#include <gtest/gtest.h>

#include <functional>
#include <optional>

namespace qf {
namespace {

/// A client signed in as the sandbox's veteran, which asks the modules what they show of the player.
class OnePlayer : public SignedInClient {
public:
    OnePlayer() { signIn(); }
};

/// What a row shows of a player.
struct Face {
    int32_t portrait = 0;
    std::string name;
    int32_t level = 0;
    bool operator==(const Face&) const = default;
};

std::ostream& operator<<(std::ostream& out, const Face& face) {
    return out << face.name << " at level " << face.level << " with the face " << face.portrait;
}

template <class Row>
Face ownRow(const std::vector<Row>& rows, int64_t playerId, auto idOf, auto faceOf) {
    const auto own = std::ranges::find_if(rows, [&](const Row& row) { return idOf(row) == playerId; });
    return own == rows.end() ? Face{} : faceOf(*own);
}

Face faceOfRanked(const WQXUserBetScoreInfo& row) {
    return {row.heroId, row.name.str(), row.level};
}

// Whatever the module, the player's own row is the player as they are now: the lobby's face, their name and level.
TEST_F(OnePlayer, EveryModulesRowOfThePlayerShowsThePlayerAsTheyAre) {
    player().state<SandboxTower>().score = 300;
    digRoomsOf(sandbox).score = 3000;
    const auto rankedId = [](const WQXUserBetScoreInfo& row) { return row.playerId; };
    MsgTowerRankListReq tower;
    tower.rankType = 1;
    MsgGWRankInfoReq guildWar;
    guildWar.rankType = 3; // among the guild's own
    MsgBombRoomEnterReq digRoom;
    struct Case {
        const char* name;
        std::function<Face(OnePlayer&)> shown;
    };
    const Case cases[] = {
        {"the guild's members",
         [](OnePlayer& test) {
             const auto answer = test.ask<MsgGetGuildMemberListResult>(MsgGetGuildMemberListReq{});
             return ownRow(
                 answer.members, test.player().profile.playerId, [](const auto& row) { return row.memberId; },
                 [](const auto& row) { return Face{row.heroId, row.name, row.level}; });
         }},
        {"the tower's ranking",
         [&](OnePlayer& test) {
             const auto answer = test.ask<MsgTowerRankListRes>(tower);
             return ownRow(
                 answer.entries, test.player().profile.playerId, [](const auto& row) { return row.playerId; },
                 [](const auto& row) { return Face{row.heroId, row.name.str(), row.level}; });
         }},
        {"the dig rooms' ranking",
         [&](OnePlayer& test) {
             const auto answer = test.ask<MsgBombRankInfoRes>(MsgBombRankInfoReq{});
             return ownRow(answer.rows, test.player().profile.playerId, rankedId, faceOfRanked);
         }},
        {"the guild war's ranking",
         [&](OnePlayer& test) {
             const auto answer = test.ask<MsgGWRankInfoRes>(guildWar);
             return ownRow(answer.rows, test.player().profile.playerId, rankedId, faceOfRanked);
         }},
        {"the sky gate's ranking",
         [](OnePlayer& test) {
             const auto answer = test.ask<MsgZetaTauriRankInfoRes>(MsgZetaTauriRankInfoReq{});
             const auto& own = answer.rows.at(static_cast<size_t>(answer.ownRank - 1));
             return Face{own.heroDefId, own.name.str(), own.level};
         }},
        {"the dig room's seat",
         [&](OnePlayer& test) {
             test.send(digRoom);
             const auto answer = test.ask<MsgBombRoomInfoRes>(MsgBombRoomInfoReq{});
             test.send(MsgBombRoomExitReq{});
             const auto seat =
                 std::ranges::find(answer.members, test.player().profile.playerId, &BOMB_USER_IFNO::playerId);
             return seat == answer.members.end() ? Face{}
                                                 : Face{seat->heroId, seat->name.str(), test.player().profile.level};
         }},
    };
    // As furnished, with the guide of her gender; then with a face of her choosing and another name.
    for (const bool hasChosen : {false, true}) {
        if (hasChosen) {
            player().profile.faceId = 3;
            player().profile.name = "Maribel the Bold";
        }
        const Face expected{hasChosen ? 3 : SandboxPlayer::kGuideGirl, player().profile.name, player().profile.level};
        for (const Case& row : cases) {
            SCOPED_TRACE(row.name);
            EXPECT_EQ(row.shown(*this), expected);
        }
    }
}

// A hero's hit points grow with its owner's level and count its awakening: the crusade's copy begins whole.
TEST_F(OnePlayer, TheCrusadesCopyOfAHeroBeginsWhole) {
    // The veteran's first hero, Sir Aldric awakened twice and with his gems, as his own box shows him at level 30.
    constexpr int32_t kAldricHp = 5'450;
    ASSERT_EQ(player().heroes.front().record.heroDefId, 501);
    const auto crusade = ask<MsgGetCursadeCardGoupResult>(MsgGetCursadeCardGoupReq{});
    ASSERT_FALSE(crusade.heroes.empty());
    EXPECT_EQ(crusade.heroes.front().heroInstanceId, player().heroes.front().record.heroId);
    EXPECT_EQ(crusade.heroes.front().hp, kAldricHp);
}

// A battle's opening shows a hero hurt as hurt, out of the whole that it has outside the battle.
TEST(OnePlayerBattles, AHeroEntersTheBattleWithTheHitPointsItHasLeft) {
    const Figures figures(QF_CONTENT_DIR);
    const LineUp hurt{.level = 30, .heroDefId = 501, .heroAwakening = 2, .heroHp = 1'740};
    const Json::Value side = figures.describe(hurt, {});
    EXPECT_EQ(side["hp"].asInt(), 1'740);
    EXPECT_EQ(side["hpmax"].asInt(), 4'950);
    EXPECT_EQ(side["ha"].asInt(), 2);
}

// The crusade's rules tell the player's own power, and the faction war's front tells the zones as their maps do.
TEST_F(OnePlayer, FiguresThatTwoAnswersShowAgree) {
    player().properties[PlayerProperty::Power] = 23'456;
    EXPECT_EQ(ask<MsgGetCursadeStateResult>(MsgGetCursadeStateReq{}).maxPower, 23'456);

    const auto front = ask<MsgBattleZoneStateRes>(MsgBattleZoneStateReq{});
    for (size_t zone = 0; zone < front.empireZones.size(); ++zone) {
        SCOPED_TRACE(zone);
        MsgBattleZoneInfoReq request;
        request.zone = static_cast<int32_t>(zone);
        const auto map = ask<MsgBattleZoneInfoRes>(request);
        EXPECT_EQ(map.empirePlayers, front.empireZones[zone].players);
        EXPECT_EQ(map.unionPlayers, front.unionZones.at(zone).players);
        EXPECT_EQ(map.empireScore, front.empireZones[zone].score);
        EXPECT_EQ(map.unionScore, front.unionZones.at(zone).score);
    }
}

} // namespace
} // namespace qf
