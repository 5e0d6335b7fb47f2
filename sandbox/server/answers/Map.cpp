/*
 * Runs the campaign of a sandbox player: it describes the maps, starts and settles the area
 * fights, and answers explores, star chests and pack purchases. Progress lives in the player's
 * CampaignState, and the map messages are worked out from it each time they are sent. A fight
 * builds its foe from the content tables and leaves endFight as its callback, which tells the
 * result, grants the rewards, records the star and reports the change. Stars drive the rest: they
 * open the next area or map, allow exploring and make chests due.
 */
#include "sandbox/server/answers/Map.h"

#include "base/StringBuilder.h"
#include "gamedef/GameDefs.pb.h"
#include "protocol/messages/Campaign.h"
#include "protocol/messages/Combat.h"
#include "protocol/messages/Packs.h"
#include "sandbox/server/ContentTables.h"
#include "sandbox/server/Rivals.h"
#include "sandbox/server/SandboxPlayers.h"
#include "sandbox/server/answers/Answers.h"
#include "sandbox/server/answers/Combat.h"
#include "sandbox/server/answers/Login.h"
#include "sandbox/server/answers/Quests.h"

namespace qf {
namespace {

using enum ERewardItemType;

constexpr int32_t kEnergyCost = 5;
constexpr int32_t kMaxStars = kLevelsPerArea;
/// What an explore finds of the card that the area names.
constexpr int32_t kPiecesPerExplore = 5;

// The numbers of this enum and the two below go out in AREAINFO as they stand, so they cannot be
// renumbered on this side alone.
enum AreaKind : uint8_t { kOrdinary = 1, kHidden = 2, kBoss = 3 };
enum Condition : int32_t { kKeepHeroLife = 3, kWithinRounds = 5, kFewLosses = 6 };
enum Drop : uint8_t { kNoDrop = 0, kDropsGold = 1, kDropsExp = 2, kDropsScroll = 3 };

// One fight of the campaign: a star level of an area on a map. Rewards and the foe's strength
// follow from these three numbers.
struct Level {
    int32_t map = 0;
    int32_t area = 0;
    int32_t star = 0;

    // A key is map * 1000 + area * 10 + star: 2073 is map 2, area 7, star 3.
    static Level fromKey(int32_t key) { return {key / 1000, key % 1000 / 10, key % 10}; }
    // Map 1, area 3 at star 2 gives 100 * (4 + 3 + 4) = 1100 gold and 10 * (1 + 3 + 2) = 60
    // experience.
    int32_t getGold() const { return 100 * (map * 4 + area + star * 2); }
    int32_t getExp() const { return 10 * (map + area + star); }
    /// A key of another place names no map, area or level of the campaign.
    bool isInCampaign() const {
        // Star 0 fails as well, so a key such as 1010, which names only an area, is not a level.
        return map >= 1 && map <= CampaignState::kNumMaps && area >= 1 && area <= CampaignState::kHiddenArea &&
               star >= 1 && star <= kMaxStars;
    }
};

CampaignState& campaignOf(Sandbox& sandbox) {
    return playerOf(sandbox).state<CampaignState>();
}

/// The area's foe: the hero that the map's table names for it, and the monster who wears that face, by whose name the
/// battle calls it.
LineUp enemyOf(Sandbox& sandbox, const Level& level) {
    constexpr int32_t kHeroDefsAType = 100;
    // Levels rise by ten a map and by one for each area and star: map 2, area 3 at star 2 has 10 +
    // 3 + 2 - 1 = 14.
    LineUp enemy{.level = (level.map - 1) * 10 + level.area + level.star - 1};
    const auto index = ContentTables(sandbox).readProto<GameDef::MapLoadIndexTable>("MapLoadingIndex.proto");
    for (const auto& row : index.item()) {
        // The loop runs on after a match, so a later row for the same level replaces an earlier
        // one. Without a match the hero and the cards stay as LineUp starts them.
        if (row.mapid() == level.map && row.areaid() == level.area && row.star() == level.star) {
            enemy.heroDefId = row.heroid();
            enemy.cardDefIds.assign(row.cards().begin(), row.cards().end());
        }
    }
    // The division drops the last two digits of the definition and leaves its type: 301 becomes 3.
    enemy.name = std::string(monsterWithFace(enemy.heroDefId / kHeroDefsAType).key);
    return enemy;
}

/// The third star of a hidden area brings the card that the client's tables promise.
int32_t prizeCardOf(const Level& level) {
    constexpr int32_t kPrizes[CampaignState::kNumMaps] = {3000, 2200};
    // 0 stands for no prize, and endFight tests for it. The map is used as an index only after the
    // area and star have matched, and must then be one of the campaign's.
    return level.area == CampaignState::kHiddenArea && level.star == kMaxStars ? kPrizes[level.map - 1] : 0;
}

// The card sources of the sample content name the same areas.
int32_t pieceCardOf(int32_t areaId) {
    // Goes by area alone, so area 4 yields card 400 on every map. The area must lie between 1 and
    // kHiddenArea.
    constexpr int32_t kCards[CampaignState::kHiddenArea] = {100, 1400, 1100, 400, 500, 2400, 3000};
    return kCards[areaId - 1];
}

// Works out the whole entry from the campaign's present state. A caller that has just changed the
// stars must call it again to show them.
AREAINFO describeArea(CampaignState& campaign, int32_t mapId, int32_t areaId) {
    const CampaignState::Area& area = campaign.area(mapId, areaId);
    AREAINFO info;
    // 0 means closed and 1 open without a star, so an area with two stars reports 3.
    info.progress = campaign.isOpen(mapId, areaId) ? static_cast<uint8_t>(area.stars + 1) : 0;
    info.type = areaId == CampaignState::kHiddenArea ? kHidden : areaId == CampaignState::kBossArea ? kBoss : kOrdinary;
    info.energyCost = kEnergyCost;
    info.nameKey = formatText("z_map_#0_#1", mapId, areaId);
    // Conditions are indexed by star - 1. Index 0 stays empty: the first star asks for nothing but
    // the win.
    info.conditions[1] = {{{kKeepHeroLife, {50}}}};
    info.conditions[2] = {{{kWithinRounds, {24}}, {kFewLosses, {4}}}};
    for (int32_t star = 1; star <= kMaxStars; ++star) {
        const Level level{mapId, areaId, star};
        info.extraRewards[star - 1] = {.coins = level.getGold(), .card = prizeCardOf(level)};
        // Scrolls are announced from the second star on, in step with endFight, which gives star -
        // 1 of them.
        info.dropExplains[star - 1] = {kDropsGold, kDropsExp, star > 1 ? kDropsScroll : kNoDrop};
    }
    info.exploreUsed = area.exploreUsed;
    info.exploreLimit = CampaignState::kExploresPerDay;
    info.exploreParam = pieceCardOf(areaId);
    info.resetsBought = area.resetsBought;
    return info;
}

void pushMaps(Session& session, CampaignState& campaign) {
    for (int32_t mapId = 1; mapId <= CampaignState::kNumMaps; ++mapId) {
        MsgMapInfo map;
        map.mapId = mapId;
        map.stars = campaign.countStars(mapId);
        // The hidden area has the highest number, which therefore also serves as the count of
        // areas.
        map.maxStars = CampaignState::kHiddenArea * kMaxStars;
        map.starAwardMask = campaign.maps[mapId].claimedChests;
        // A closed map is still sent, with its stars and chests, but the test on its first area
        // leaves its list of areas empty.
        for (int32_t areaId = 1; campaign.isOpen(mapId, 1) && areaId <= CampaignState::kHiddenArea; ++areaId)
            map.areas.push_back(describeArea(campaign, mapId, areaId));
        session.send(map);
    }
}

/// The toy battle keeps no score, so a win meets every condition.
void endFight(Sandbox& sandbox, Session& session, const Level& level, bool isWon) {
    CampaignState& campaign = campaignOf(sandbox);
    const AREAINFO area = describeArea(campaign, level.map, level.area);
    MsgAreaFightRs result;
    result.win = isWon;
    result.doubleMarks = campaign.doubleMarks;
    // At the first star there are no conditions, so the list stays empty even for a win.
    for (const AREAINFO::Condition& condition : area.conditions[level.star - 1])
        result.passResults.push_back({condition.type, isWon});
    if (isWon) {
        result.clearFlag = 1;
        result.coins = level.getGold();
        result.exp = level.getExp();
        // None at the first star, two at the third.
        result.scrolls = level.star - 1;
    }
    session.send(result);
    if (!isWon)
        return;
    // Takes the amounts from the message just sent, so what the client shows and what the player
    // gets cannot differ. After a loss this point is not reached.
    playersOf(sandbox).grant(session,
                             {{Gold, 0, result.coins}, {Experience, 0, result.exp}, {Scroll, 0, result.scrolls}});
    // A level at the highest star can be fought again, and each win brings the prize again.
    if (const int32_t prize = prizeCardOf(level))
        giveExtraAwards(sandbox, session, {{Card, prize, 1}});
    // Must come before the reports below, which read the stars: describeArea then shows the new
    // progress, and pushMaps any area that the star has opened.
    campaign.area(level.map, level.area).stars = level.star;
    // The list decides which messages tell of the win and in which order; an empty one sends none.
    for (const CampaignState::Report report : campaign.winReports) {
        if (report == CampaignState::Report::Maps) {
            pushMaps(session, campaign);
            continue;
        }
        MsgMapAreaInfo told;
        told.mapId = level.map;
        told.areaId = level.area;
        told.area = describeArea(campaign, level.map, level.area);
        session.send(told);
    }
}

// Used for real fights and for replays, so both meet the same foe. It sets no onEnd; a caller that
// wants the outcome adds its own.
Fight fightAt(Sandbox& sandbox, const Level& level) {
    return {.params = {0, level.map, level.area, level.star}, .enemy = enemyOf(sandbox, level)};
}

void fight(Sandbox& sandbox, Session& session, const MapAreaBody& request) {
    CampaignState& campaign = campaignOf(sandbox);
    // isOpen is asked first, so a closed area costs no energy. The energy is paid at the start and
    // a loss does not bring it back.
    if (!campaign.isOpen(request.mapId, request.areaId) ||
        !playerOf(sandbox).charge(session, money_type::Energy, kEnergyCost))
        return session.send(MsgCombatError{});
    // The fight is for the next star: an area without stars starts at 1, and one with all of them
    // repeats the highest.
    const Level level{request.mapId, request.areaId,
                      std::min(campaign.area(request.mapId, request.areaId).stars + 1, kMaxStars)};
    Fight fight = fightAt(sandbox, level);
    // The level is captured by value because the request is gone when the fight ends. The campaign
    // is looked up again at that time.
    fight.onEnd = [&sandbox, level](Session& session, bool isWon) { endFight(sandbox, session, level, isWon); };
    startFight(sandbox, session, std::move(fight));
}

void explore(Sandbox& sandbox, Session& session, const MapAreaBody& request) {
    using Result = MsgSearchMapAreaRes::Result;
    CampaignState::Area& area = campaignOf(sandbox).area(request.mapId, request.areaId);
    MsgSearchMapAreaRes answer;
    answer.mapId = request.mapId;
    answer.areaId = request.areaId;
    // Stars come from a won fight or from the player's starting progress, so a place outside the
    // campaign has none and stops here too. That keeps the area within the table of pieceCardOf
    // below. As in the other requests, the charge comes last because it takes the energy.
    if (area.stars == 0)
        answer.result = Result::AreaLocked;
    else if (area.exploreUsed >= CampaignState::kExploresPerDay)
        answer.result = Result::NoExploresLeft;
    else if (!playerOf(sandbox).charge(session, money_type::Energy, kEnergyCost))
        answer.result = Result::NotEnoughEnergy;
    // Counts the explore only if it was granted, and sends the new total: with two used before, 3
    // is stored and sent. A refusal sends -1 in its place.
    answer.exploreUsed = answer.result == Result::Ok ? ++area.exploreUsed : -1;
    session.send(answer);
    if (answer.result != Result::Ok)
        return;
    // The yield follows the stars already won, so an area with two stars pays as its second level
    // does.
    const Level level{request.mapId, request.areaId, area.stars};
    giveExtraAwards(sandbox, session,
                    {{Gold, 0, level.getGold()},
                     {Experience, 0, level.getExp()},
                     {CardPiece, pieceCardOf(request.areaId), kPiecesPerExplore}});
    // Only an explore that went through counts towards the daily task and the achievement.
    countDailyTask(session, playerOf(sandbox), DailyTask::Campaign);
    countAchievement(session, playerOf(sandbox), AchievementSeries::Explorer);
}

void openChest(Sandbox& sandbox, Session& session, const MsgMapStarAwardReq& request) {
    using Result = MsgMapStarAwardRes::Result;
    const ContentTables tables(sandbox);
    CampaignState& campaign = campaignOf(sandbox);
    int32_t& claimed = campaign.maps[request.mapId].claimedChests;
    MsgMapStarAwardRes answer;
    answer.mapId = request.mapId;
    answer.awardId = request.awardId;
    // Stands unless a row of the table matches both the map and the award.
    answer.result = Result::NoSuchAward;
    int32_t giftId = 0;
    tables.forEachRow("mapAward.xml", [&](const XmlRow& row) {
        if (row.field("mapId").toInt() != request.mapId || row.field("awardId").toInt() != request.awardId)
            return;
        // Each chest has one bit in the mask: award 3 is 1 << 2 = 4. The shift comes after the
        // match, so it uses only ids that the table names.
        const int32_t chest = 1 << (request.awardId - 1);
        const bool isDue = !(claimed & chest) && campaign.countStars(request.mapId) >= row.field("reqstars").toInt();
        answer.result = isDue ? Result::Ok : Result::ConditionNotMet;
        // The bit is set while the rows are still being read, so the table must have a single row
        // for a map and award. A second one would find the chest claimed and turn Ok into
        // ConditionNotMet.
        claimed |= isDue ? chest : 0;
        giftId = row.field("giftId").toInt();
    });
    session.send(answer);
    if (answer.result == Result::Ok)
        giveExtraAwards(sandbox, session, tables.readGift(giftId));
}

// The result stays at Other if no row of the table is for this map. The goods are gathered
// whatever the outcome, but given only on Ok.
void buyPack(Sandbox& sandbox, Session& session, int32_t mapId) {
    using Result = MsgMapShopBuyResult::Result;
    int32_t& bought = campaignOf(sandbox).maps[mapId].packsBought;
    MsgMapShopBuyResult answer;
    answer.result = Result::Other;
    std::vector<RewardItem> goods;
    ContentTables(sandbox).forEachRow("MapRecommend.xml", [&](const XmlRow& guide) {
        if (guide.field("mapid").toInt() != mapId)
            return;
        // The limit is tested before the charge, so a pack that is sold out costs nothing.
        if (bought >= guide.field("buymax").toInt())
            answer.result = Result::NoPurchasesLeft;
        else
            answer.result = playerOf(sandbox).charge(session, money_type::Cash, guide.field("moneynum").toInt())
                                ? Result::Ok
                                : Result::NoMoney;
        for (const XmlRow& item : guide.section("items").rows()) {
            RewardItem& good = goods.emplace_back(RewardItem{Card});
            item.readFields("itemtype", good.kind, "defid", good.id, "itemnum", good.count);
        }
    });
    // The count goes up only on Ok, and the client is told the total that now holds in either
    // case.
    answer.map = {mapId, answer.result == Result::Ok ? ++bought : bought};
    session.send(answer);
    if (answer.result == Result::Ok)
        giveExtraAwards(sandbox, session, goods);
}

MsgMapMonsterInfoRes describeEnemies(Sandbox& sandbox, int32_t levelKey) {
    MsgMapMonsterInfoRes answer;
    answer.levelKey = levelKey;
    // The star in the key is ignored, as the answer covers all levels of the area: 1021 and 1023
    // both list the foes of map 1, area 2.
    Level level = Level::fromKey(levelKey);
    for (level.star = 1; level.star <= kMaxStars; ++level.star) {
        const LineUp lineUp = enemyOf(sandbox, level);
        MsgMapMonsterInfoRes::Enemy& enemy = answer.enemies[level.star - 1];
        enemy.heroDefId = lineUp.heroDefId;
        // A row of the table may name no more cards than the message has places; with fewer, the
        // rest keep their starting value.
        std::ranges::copy(lineUp.cardDefIds, enemy.cardDefIds.begin());
        enemy.extraSkillIds.fill(kNoDefinition);
    }
    return answer;
}

MsgFightlogInfos listFightLogs(int32_t levelKey) {
    MsgFightlogInfos answer;
    answer.key = levelKey;
    // The same rivals appear for each level, with the key repeated in each log. A name added here
    // must be one that rivalNamed knows and must fit the 32 of FixedText.
    for (const char* name : {"Aldric", "Mirelle", "Thorn & Co", "Kestrel", "Old Brannoc"}) {
        const Rival& rival = rivalNamed(name);
        answer.logs.push_back(
            {.key = levelKey, .name = FixedText<32>(name), .level = rival.level, .heroId = rival.heroDefId()});
    }
    return answer;
}

// Runs when a player is created and gives the progress that fits their kind. A kind that is
// neither Regular nor Veteran begins without stars.
void startCampaign(SandboxPlayer& player) {
    auto& campaign = player.state<CampaignState>();
    if (player.kind == SandboxPlayer::Kind::Regular)
        campaign.setStars(1, {2, 1, 1});
    if (player.kind != SandboxPlayer::Kind::Veteran)
        return;
    // These must reach the boss area of map 1, or isOpen would call map 2 closed in spite of the
    // stars set next.
    campaign.setStars(1, {3, 3, 2, 2, 1, 1});
    campaign.setStars(2, {2, 1});
    // Bit 0, so the chest of award 1 on map 1 counts as already opened.
    campaign.maps[1].claimedChests = 1;
}

} // namespace

bool CampaignState::isOpen(int32_t mapId, int32_t areaId) {
    // Places outside the campaign are turned away before area() is asked for them or their
    // neighbours.
    if (mapId < 1 || mapId > kNumMaps || areaId < 1 || areaId > kHiddenArea)
        return false;
    // An area opens with the first star of the one before it, and a map with the first star of the
    // previous map's boss. Area 1 of map 1 is open from the start. The hidden area is not needed
    // to go on to the next map.
    return areaId > 1 ? area(mapId, areaId - 1).stars > 0 : mapId == 1 || area(mapId - 1, kBossArea).stars > 0;
}

int32_t CampaignState::countStars(int32_t mapId) {
    int32_t stars = 0;
    // Areas without an entry add nothing. The veteran's first map comes to 3 + 3 + 2 + 2 + 1 + 1 =
    // 12.
    for (const auto& [id, area] : maps[mapId].areas)
        stars += area.stars;
    return stars;
}

// The first number belongs to area 1. Areas beyond the end of the list keep the stars they have.
void CampaignState::setStars(int32_t mapId, std::initializer_list<int32_t> stars) {
    int32_t areaId = 0;
    for (const int32_t count : stars)
        area(mapId, ++areaId).stars = count;
}

void giveExtraAwards(Sandbox& sandbox, Session& session, const std::vector<RewardItem>& rewards) {
    MsgMapExtraAwards awards;
    // Amounts of the same kind are added up, so two gold rewards show as one sum, while cards,
    // heroes and pieces are listed one by one.
    for (const RewardItem& reward : rewards) {
        switch (reward.kind) {
        case Gold: awards.coins += reward.count; break;
        case Experience: awards.exp += reward.count; break;
        case Cash: awards.cash += reward.count; break;
        case Honor: awards.honor += reward.count; break;
        case Scroll: awards.coupons += reward.count; break;
        case Energy: awards.energy += reward.count; break;
        case MagicBookScore: awards.reward24 += reward.count; break;
        case Card: awards.cards.push_back({reward.id, reward.count}); break;
        case Hero: awards.heroes.push_back({reward.id, reward.count}); break;
        case CardPiece: awards.cardPieces.push_back({reward.id, reward.count}); break;
        case HeroPiece: awards.heroPieces.push_back({reward.id, reward.count}); break;
        // A kind without a field in the message, such as a gem, is not shown here, yet grant below
        // still receives it.
        default: break;
        }
    }
    // The notice leaves before the grant, and so before anything that grant itself sends.
    session.send(awards);
    playersOf(sandbox).grant(session, rewards);
}

void answerMap(Sandbox& sandbox) {
    playersOf(sandbox).onCreate(startCampaign);
    // The purchase names its area by a level key, whose star plays no part. A reset gives back all
    // of the day's explores and is counted.
    playersOf(sandbox).onPurchase(E_NORMAL_BUY_TYPE::MapSearchReset, [](Session&, SandboxPlayer& player, int32_t key) {
        const Level level = Level::fromKey(key);
        CampaignState::Area& area = player.state<CampaignState>().area(level.map, level.area);
        area.exploreUsed = 0;
        ++area.resetsBought;
    });
    whenPlayerEnters(sandbox, [&sandbox](Session& session) {
        pushMaps(session, campaignOf(sandbox));
        session.send(MsgMapBonusUpdate{});
    });

    MessageServer& server = sandbox.messages();
    // Accepted without an answer or any change of state.
    server.on([](Session&, const MsgJoinMapArea&) {});
    server.on([&sandbox](Session& session, const MsgMapAreaStartFight& request) { fight(sandbox, session, request); });
    server.on([&sandbox](Session& session, const MsgSearchMapArea& request) { explore(sandbox, session, request); });
    server.on(
        [&sandbox](Session& session, const MsgMapStarAwardReq& request) { openChest(sandbox, session, request); });
    server.on(
        [&sandbox](Session& session, const MsgMapShopBuyReq& request) { buyPack(sandbox, session, request.mapId); });
    server.on([&sandbox](Session& session, const MsgMapShopInfoReq&) {
        MsgMapShopInfo answer;
        // Lists the maps that have an entry. pushMaps makes one for each campaign map at login, so
        // maps without a purchase are told as well.
        for (const auto& [id, map] : campaignOf(sandbox).maps)
            answer.maps.push_back({id, map.packsBought});
        session.send(answer);
    });
    server.on([&sandbox](Session& session, const MsgMapMonsterInfoReq& request) {
        session.send(describeEnemies(sandbox, request.levelKey));
    });
    server.on(
        [](Session& session, const MsgReqFightLogInfo& request) { session.send(listFightLogs(request.levelKey)); });
    server.on([&sandbox](Session& session, const MsgReqFightLog& request) {
        const Level level = Level::fromKey(request.key);
        // Asks whether the level exists, not whether it is open, so an area that the player has
        // yet to reach can be watched too.
        if (!level.isInCampaign())
            return session.send(MsgCombatError{});
        // A replay costs no energy and has no onEnd, so it leaves stars and rewards as they are.
        showReplay(sandbox, session, fightAt(sandbox, level));
    });
}

} // namespace qf
