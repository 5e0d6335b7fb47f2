#include "base/Digest.h"
#include "net/IMsgMgr.h"
#include "protocol/messages/BettingTournament.h"
#include "protocol/messages/BoardGame.h"
#include "protocol/messages/BoardGameRewards.h"
#include "protocol/messages/Campaign.h"
#include "protocol/messages/Combat.h"
#include "protocol/messages/Crusade.h"
#include "protocol/messages/DigRooms.h"
#include "protocol/messages/FactionWar.h"
#include "protocol/messages/FactionWarRewards.h"
#include "protocol/messages/Friends.h"
#include "protocol/messages/Guild.h"
#include "protocol/messages/GuildWarHolds.h"
#include "protocol/messages/LiveArena.h"
#include "protocol/messages/PeakArena.h"
#include "protocol/messages/Session.h"
#include "protocol/messages/SkyGate.h"
#include "protocol/messages/Tournament.h"
#include "protocol/messages/Tower.h"
#include "sandbox/server/PowerRule.h"
#include "sandbox/server/Rivals.h"
#include "sandbox/server/Sandbox.h"
#include "sandbox/server/SandboxPlayers.h"
#include "sandbox/server/answers/Champion.h"
#include "sandbox/server/answers/Combat.h"
#include "sandbox/server/answers/DigRooms.h"
#include "sandbox/server/answers/Login.h"
#include "sandbox/server/answers/Power.h"
#include "sandbox/server/answers/Pvp.h"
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
    ladderOf(sandbox).rank = 5; // among the ladder's first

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
    const auto ladderRow = [](OnePlayer& test, uint8_t rankType) {
        MsgRequestTounamentRanking ladder;
        ladder.rankType = rankType;
        const auto answer = test.ask<MsgTounamentRankingEx>(ladder);
        return ownRow(
            answer.entries, test.player().profile.playerId, [](const auto& row) { return row.playerId; },
            [](const auto& row) { return Face{row.heroDefId, row.name.str(), row.level}; });
    };
    const Case cases[] = {
        {"the ladder's own standing", [&](OnePlayer& test) { return ladderRow(test, 1); }},
        {"the ladder's ranking", [&](OnePlayer& test) { return ladderRow(test, 0); }},
        {"the faction war's ranking",
         [](OnePlayer& test) {
             const auto answer = test.ask<MsgBattleRankListR>(MsgBattleRankList{});
             return ownRow(
                 answer.ranks, test.player().profile.playerId, [](const auto& row) { return row.playerId; },
                 [](const auto& row) { return Face{row.heroId, row.name.str(), row.level}; });
         }},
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

// Wherever a module names the player's power, it is that of the deck they play, which the profile holds; the
// crusade's best is that of the strongest deck.
TEST_F(OnePlayer, EveryModuleNamesThePowerOfThePlayersDeck) {
    const int32_t power = playerPower(sandbox, player());
    ASSERT_GT(power, 0);
    EXPECT_EQ(player().propertyOf(PlayerProperty::Power), power);
    const int32_t best = bestDeckPower(sandbox, player());
    EXPECT_GE(best, power);
    EXPECT_EQ(ask<MsgGetCursadeStateResult>(MsgGetCursadeStateReq{}).maxPower, best);

    player().state<SandboxTower>().score = 300;
    MsgTowerRankListReq tower;
    tower.rankType = 1;
    const auto ranking = ask<MsgTowerRankListRes>(tower).entries;
    const auto own = std::ranges::find(ranking, player().profile.playerId, &TowerUserRankInfo::playerId);
    ASSERT_NE(own, ranking.end());
    EXPECT_EQ(own->power, power);

    MsgRequestTounamentRanking ladder;
    ladder.rankType = 1; // the player's own standing
    const auto standing = ask<MsgTounamentRankingEx>(ladder).entries;
    ASSERT_EQ(standing.size(), 1U);
    EXPECT_EQ(standing.front().power, power);

    send(MsgGetGuildMemberListReq{});
    MsgGetGuildMemberDetailReq member;
    member.memberId = player().profile.playerId;
    EXPECT_EQ(ask<MsgGetGuildMemberDetailResult>(member).power, power);

    tournamentOf(sandbox).stage = 1;
    tournamentOf(sandbox).signedUp = true;
    const auto signedUp = ask<MsgWQXRegisterList>(MsgWQXGetRegisterListReq{}).players;
    ASSERT_FALSE(signedUp.empty());
    EXPECT_EQ(signedUp.front().power, power);
}

/// What a list shows of someone else.
struct Shown {
    std::string where;
    std::string name;
    int32_t face = 0;
    int32_t level = 0;
    std::optional<int32_t> power; ///< Where the row names one.
};

std::string textOf(const std::string& name) {
    return name;
}

std::string textOf(const auto& name) {
    return name.str();
}

// A rival is one person wherever they are listed or fought: the roster's face, of their own gender, at their level
// and power.
TEST_F(OnePlayer, ARivalWearsOneFaceAtOneLevelInEveryModule) {
    constexpr int32_t kIdsAType = 100;
    std::vector<Shown> shown;
    const auto collect = [&](const char* where, const auto& rows, auto faceOf) {
        for (const auto& row : rows) {
            if (textOf(row.name) == player().profile.name)
                continue;
            std::optional<int32_t> power;
            if constexpr (requires { row.power; })
                power = static_cast<int32_t>(row.power);
            shown.push_back({where, textOf(row.name), faceOf(row), static_cast<int32_t>(row.level), power});
        }
    };
    const auto heroId = [](const auto& row) { return row.heroId; };
    MsgRequestTounamentRanking ladder;
    collect("the ladder", ask<MsgTounamentRankingEx>(ladder).entries, [](const auto& row) { return row.heroDefId; });
    player().state<SandboxTower>().score = 300;
    MsgTowerRankListReq tower;
    tower.rankType = 1;
    collect("the tower", ask<MsgTowerRankListRes>(tower).entries, heroId);
    collect("the sky gate", ask<MsgZetaTauriRankInfoRes>(MsgZetaTauriRankInfoReq{}).rows,
            [](const auto& row) { return row.heroDefId / kIdsAType; });
    tournamentOf(sandbox).stage = 1;
    collect("the tournament", ask<MsgWQXRegisterList>(MsgWQXGetRegisterListReq{}).players, heroId);
    collect("the peak arena", ask<MsgPeakArenaRankListRes>(MsgPeakArenaRankListReq{}).entries, heroId);
    collect("the board game's ranking", ask<MsgRichmanRankListRes>(MsgRichmanRankListReq{}).ranks, heroId);
    for (Shown& row : shown) {
        if (row.where == "the board game's ranking")
            row.power.reset(); // Its rows name a floor where others name a power.
    }
    // The board's players as its rows and tokens show them, and as its battles name them.
    ASSERT_EQ(ask<MsgRichmanEnterMapRes>(MsgRichmanEnterMapReq{}).result, E_Richman_RES::Ok);
    const auto board = ask<MsgRichmanMapInfoRes>(MsgRichmanMapInfoReq{}).users;
    ASSERT_FALSE(board.empty());
    collect("the board game's board", board, [](const auto& row) { return row.headHeroId; });
    // Whoever a row is, the box that their head opens shows that person: the tower's, and the guild dungeon's
    // damage ranking of the guild's members.
    const auto opensTheirBox = [&](const char* where, int64_t playerId, const std::string& name,
                                   std::optional<int32_t> power) {
        if (playerId == player().profile.playerId)
            return;
        MsgGetPlayerDetailReqeust detail;
        detail.playerId = playerId;
        const PlayerCombatDataEx4 box = ask<MsgGetPlayerDetailResult>(detail).formation;
        EXPECT_EQ(box.name.str(), name) << where << ": the box of another";
        if (power)
            EXPECT_EQ(box.power, *power) << where << ": " << name;
        shown.push_back({where, box.name.str(), box.heroDefId / kIdsAType, box.level, box.power});
    };
    for (const auto& row : ask<MsgTowerRankListRes>(tower).entries)
        opensTheirBox("the tower's player box", row.playerId, row.name.str(), row.power);
    for (const auto& row : ask<MsgGetGuildMemberListResult>(MsgGetGuildMemberListReq{}).members)
        opensTheirBox("a member's player box", row.memberId, row.name, std::nullopt);
    collect("the guild", ask<MsgGetGuildMemberListResult>(MsgGetGuildMemberListReq{}).members, heroId);
    const auto crusade = ask<MsgGetCursadeEnemyResult>(MsgGetCursadeEnemyReq{});
    shown.push_back({"the crusade", crusade.name, crusade.hero.heroTypeId, crusade.hero.level});
    std::vector<int32_t> adversaryDeck;
    for (const CursadeCard& card : crusade.cards)
        adversaryDeck.push_back(card.cardDefId);
    EXPECT_EQ(adversaryDeck, rivalNamed(crusade.name).deck()) << "the crusade's adversary fields their own deck";
    collect("the ladder's opponents", ask<MsgChallengUserInfo>(MsgRequestTounamentInfos{}).opponents,
            [](const auto& row) { return row.heroDefId; });
    collect("the ladder's log", ask<MsgTounamentVidieos>(MsgRequestTounamentVidieo{}).logs,
            [](const auto& row) { return row.heroDefId; });
    collect("the friends", ask<MsgQueryFriendlistResult>(MsgQueryFriendListReq{}).friends,
            [](const auto& row) { return row.heroId / kIdsAType; });
    const auto signedUp = ask<MsgWQXRegisterList>(MsgWQXGetRegisterListReq{}).players;
    ASSERT_FALSE(signedUp.empty());
    MsgWQXGetCombatData lineUp;
    lineUp.playerId = signedUp.front().playerId;
    const PlayerCombatDataEx4 fielded = ask<MsgWQXCombatData>(lineUp).combatData;
    shown.push_back(
        {"the tournament's line-up", fielded.name.str(), fielded.heroDefId / kIdsAType, fielded.level, fielded.power});
    ASSERT_GT(shown.size(), 40U);

    for (const Shown& row : shown) {
        SCOPED_TRACE(row.where + ": " + row.name);
        const auto rival = std::ranges::find(rivals(), row.name, &Rival::name);
        ASSERT_NE(rival, rivals().end()) << "not of the roster";
        EXPECT_EQ(row.face, rival->face);
        EXPECT_EQ(row.level, rival->level);
        if (row.power)
            EXPECT_EQ(*row.power, rival->power());
    }
    constexpr std::array kWomensFaces{2, 4, 7}; // Ysolde, Sister Maren and Fenna
    for (const Rival& rival : rivals()) {
        SCOPED_TRACE(rival.name);
        EXPECT_EQ(std::ranges::count(kWomensFaces, rival.face) == 1, rival.gender == GENDER::Female);
        EXPECT_EQ(std::ranges::count(rivals(), rival.name, &Rival::name), 1) << "one name, one person";
    }
}

// The tournament shows the player's own line-up under the player's own id, signed up or not: their name and their
// deck's hero, never a rival's.
TEST_F(OnePlayer, TheTournamentShowsThePlayersOwnLineUpAsTheirs) {
    constexpr int32_t kIdsAType = 100;
    MsgWQXGetCombatData own;
    own.playerId = player().profile.playerId;
    for (const bool signedUp : {false, true}) {
        SCOPED_TRACE(signedUp ? "signed up" : "not signed up");
        SandboxTournament& tournament = tournamentOf(sandbox);
        tournament.signedUp = signedUp;
        const CARDGROUP_INFO& deck = player().decks.at(player().profile.currentDeckId);
        tournament.groups.front() = {.heroId = deck.heroIds.front(), .cardIds = deck.cardIds};
        const auto answer = ask<MsgWQXCombatData>(own);
        EXPECT_EQ(answer.playerId, own.playerId);
        EXPECT_EQ(answer.combatData.name.str(), player().profile.name);
        EXPECT_EQ(answer.combatData.level, player().profile.level);
        EXPECT_EQ(answer.combatData.power, playerPower(sandbox, player()));
        const SandboxPlayer::Hero* leader = player().findHero(deck.heroIds.front());
        ASSERT_NE(leader, nullptr);
        EXPECT_EQ(answer.combatData.heroDefId / kIdsAType, leader->record.heroDefId / kIdsAType);
        ASSERT_EQ(answer.combatData.cards.size(), deck.cardIds.size());
        EXPECT_EQ(answer.combatData.cards[0].cardDefId, player().findCard(deck.cardIds.front())->cardDefId);
    }
}

// A rival's deck is their own, not one pool that every rival fields: stronger rivals field stronger cards.
TEST_F(OnePlayer, EachRivalFieldsADeckOfTheirOwnAtTheirStrength) {
    constexpr int32_t kIdsACardType = 100;
    const auto cardLevel = [&](const Rival& rival) { return rival.deck().front() % kIdsACardType; };
    const Rival& strongest = rivals().front();
    const Rival& weakest = *std::ranges::min_element(rivals(), {}, &Rival::level);
    EXPECT_GT(cardLevel(strongest), cardLevel(weakest));
    EXPECT_GT(strongest.power(), weakest.power());
    EXPECT_NE(rivals()[0].deck(), rivals()[1].deck());
    // Their cards are of the stars that their levels reach.
    const PowerRule& rule = powerRuleOf(sandbox);
    EXPECT_GT(rule.cardStar(strongest.deck().front()), rule.cardStar(weakest.deck().front()));
    for (const Rival& rival : rivals()) {
        std::vector<int32_t> deck = rival.deck();
        std::ranges::sort(deck);
        EXPECT_EQ(std::ranges::adjacent_find(deck), deck.end()) << rival.name << ": a card twice";
    }
}

// No foe of the campaign wears the face of the hero who leads the player's deck, whom the battle shows facing it.
TEST_F(OnePlayer, NoCampaignFoeWearsThePlayersOwnFace) {
    constexpr int32_t kIdsAType = 100;
    constexpr int32_t kMaps = 2;
    constexpr int32_t kAreas = 7;
    constexpr int32_t kKeyAMap = 1000;
    constexpr int32_t kKeyAnArea = 10;
    const LineUp own = playedSideOf(sandbox, player());
    for (int32_t map = 1; map <= kMaps; ++map) {
        for (int32_t area = 1; area <= kAreas; ++area) {
            SCOPED_TRACE(testing::Message() << map << "-" << area);
            MsgMapMonsterInfoReq request;
            request.levelKey = map * kKeyAMap + area * kKeyAnArea + 1;
            for (const auto& foe : ask<MsgMapMonsterInfoRes>(request).enemies) {
                EXPECT_GT(foe.heroDefId, 0);
                EXPECT_NE(foe.heroDefId / kIdsAType, own.heroDefId / kIdsAType);
            }
        }
    }
}

// The real-time arena's opening shows the sides that its battle fields: the player's deck hero, whole, and the
// monster it matches the player against, in the face that it wears wherever else it is fought.
TEST_F(OnePlayer, TheArenasOpeningShowsTheSidesOfItsBattle) {
    constexpr int32_t kIdsAType = 100;
    const MsgPVPPreFightInfo opening = ask<MsgPVPPreFightInfo>(MsgPVPFightReq{});
    const LineUp own = playedSideOf(sandbox, player());
    EXPECT_EQ(opening.side1.heroId, own.heroDefId) << "the hero that leads the player's deck";
    EXPECT_EQ(opening.side1.heroHp, figuresOf(sandbox).wholeHpOf(own));
    EXPECT_EQ(opening.side2.name, monster(1).key);
    EXPECT_EQ(opening.side2.heroId / kIdsAType, monster(1).face);
}

// The battle's end and the player's last move or surrender may cross on the way: what comes after the end is passed
// over, as the player could not know that the battle was over.
TEST_F(OnePlayer, AMoveOrSurrenderThatCrossesTheBattlesEndIsPassedOver) {
    ask<MsgPVPPreFightInfo>(MsgPVPFightReq{});
    EXPECT_EQ(ask<MsgPVPSurrenderRes>(MsgPVPSurrenderReq{}).result, E_PVP_RES::Ok);
    std::optional<MsgCombatSequenceAll> played;
    Probe listener;
    listener.subscribe([&played](const MsgCombatSequenceAll& script) { played = script; });
    send(MsgPVPContinueCombatReq{});
    send(MsgPVPSurrenderReq{});
    EXPECT_FALSE(played.has_value()) << "nothing is played of a battle that has ended";
}

// The faction war's front tells the zones as their maps do.
TEST_F(OnePlayer, FiguresThatTwoAnswersShowAgree) {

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
