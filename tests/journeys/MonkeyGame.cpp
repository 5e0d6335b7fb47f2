#include "tests/journeys/MonkeyGame.h"

#include "base/TimeUtil.h"
#include "game/war/model/WarRecords.h"
#include "protocol/messages/Invitation.h"
#include "sandbox/server/PlayerLevels.h"
#include "sandbox/server/Sandbox.h"
#include "sandbox/server/Session.h"
#include "sandbox/server/answers/Fund.h"
#include "sandbox/server/answers/LegionShipWar.h"
#include "sandbox/server/answers/LegionWar.h"
#include "sandbox/server/answers/Login.h"
#include "sandbox/server/answers/Quests.h"
#include "sandbox/server/answers/SuperPvp.h"
#include "sandbox/server/answers/Tower.h"
#include "sandbox/server/answers/War.h"

#include <array>
#include <cstdlib>
#include <random>
#include <sstream>
#include <utility>

namespace qf::monkey {
namespace {

/// A deep game whose words name no player: one seed in so many plays the newcomer, and one the player without a guild
/// in the edition of many languages, so that a run of seeds shows what only they see (the terms, the choice of a
/// gender and the tutorial; the guild's portal and its founding; the choice of language).
constexpr uint32_t kSeedsPerKind = 10;
constexpr uint32_t kNewcomersSeed = 0;
constexpr uint32_t kGuildlessSeed = 1;

} // namespace

Game chosenGame() {
    Game run;
    if (const char* chosen = std::getenv("QUILLFEN_MONKEY")) {
        std::istringstream words(chosen);
        words >> run.seed >> run.steps;
        bool isPlayerNamed = false;
        for (std::string word; words >> word;) {
            run.isCalm = run.isCalm || word == "calm";
            run.startsInHub = run.startsInHub || word == "hub";
            run.startsDeep = run.startsDeep || word == "deep";
            isPlayerNamed = isPlayerNamed || word == "veteran" || word == "regular" || word == "newcomer";
            if (word == "regular")
                run.player = SandboxPlayer::Kind::Regular;
            if (word == "newcomer")
                run.player = SandboxPlayer::Kind::Newcomer;
            run.isMultiLanguage = run.isMultiLanguage || word == "multilanguage";
        }
        if (run.startsDeep && !isPlayerNamed && run.seed % kSeedsPerKind == kNewcomersSeed) {
            // The tutorial leads a newcomer from where it stands, and a way in would cut across it.
            run.player = SandboxPlayer::Kind::Newcomer;
            run.startsDeep = false;
        } else if (run.startsDeep && !isPlayerNamed && run.seed % kSeedsPerKind == kGuildlessSeed) {
            run.player = SandboxPlayer::Kind::Regular;
            run.isMultiLanguage = true;
        }
    }
    if (const char* named = std::getenv("QUILLFEN_MONKEY_WAYS"))
        run.waysNamed = named;
    return run;
}

uint32_t roundSeed(uint32_t seed, uint32_t round) {
    std::seed_seq mixed{seed, round};
    uint32_t result = 0;
    mixed.generate(&result, &result + 1);
    return result;
}

LegionWarWorld::Stage guildWarStageOf(uint32_t seed) {
    constexpr std::array kGuildWarStages{LegionWarWorld::Stage::SignUp, LegionWarWorld::Stage::Fight,
                                         LegionWarWorld::Stage::Reward};
    return kGuildWarStages[seed % kGuildWarStages.size()];
}

void placeWorld(Sandbox& sandbox, uint32_t seed) {
    legionWarOf(sandbox).firstStage = guildWarStageOf(seed);
    // The guild's convoys: on their way for the seeds of one half, and for the other not yet joined.
    constexpr uint32_t kConvoyStates = 2;
    shipWarOf(sandbox).joined = seed / kConvoyStates % kConvoyStates == 0;
    // The cross promotion's switch: on for the seeds of one half, so that the lobby offers it.
    constexpr uint32_t kCrossPromotionSeeds = 4;
    if (seed / kCrossPromotionSeeds % 2 == 1)
        sandbox.state<LoginState>().serverList["Update"]["isEnablePelmora"] = "1";
    constexpr uint32_t kFactionWarStates = 2;
    if (seed % kFactionWarStates == 1) {
        WarState& war = warOf(sandbox);
        war.camp = BATTLE_CAMP_UNION;
        war.zone = BATTLE_ZONE_EAST;
    }
}

void placeRareEvents(Sandbox& sandbox, uint32_t seed) {
    standBeforeTheNextLevel(playerOf(sandbox));
    standBeforeAnAchievement(playerOf(sandbox), AchievementSeries::Explorer);
    bringToTheLastInstalment(sandbox);
    defendThePeakArena(sandbox);
    constexpr uint32_t kTowerAwardSeeds = 3;
    if (seed / kTowerAwardSeeds % 2 == 1) {
        // The battle phase has ended an hour ago: its awards are there to claim.
        SandboxTower& tower = towerOf(sandbox);
        tower.startsIn = -(tower.battleLasts + SandboxTower::kHour);
    }
    // Told once, at the first login: a later launch finds the lobby as it left it.
    constexpr uint32_t kLoudEventSeeds = 6;
    if (seed / kLoudEventSeeds % 2 == 1) {
        whenPlayerEnters(sandbox, [&sandbox, isTold = false](Session& session) mutable {
            if (std::exchange(isTold, true))
                return;
            constexpr int64_t kEventSeconds = 2 * 60 * 60;
            constexpr uint8_t kCheaperDraws = 80;
            MsgRandomEventInfo event;
            event.endTime = static_cast<int32_t>(TimeUtil::getNowTimeStamp() + kEventSeconds);
            event.eventType = SandboxRandomEvent::CardDraws;
            event.value = 1;
            event.discount = kCheaperDraws;
            SandboxRandomEvent& running = randomEventOf(sandbox);
            running.announce(session, event);
            // Asked for again, it runs on quietly.
            running.event.silent = true;
        });
    } else {
        // The server asks the player to share a card won, as it does after a rare win.
        whenPlayerEnters(sandbox, [isTold = false](Session& session) mutable {
            if (std::exchange(isTold, true))
                return;
            constexpr int32_t kShareId = 1;
            constexpr int32_t kSharedCard = 1200;
            MsgShareNotify share;
            share.shareId = kShareId;
            share.shareKind = MsgShareNotify::Kind::Card;
            share.subjectId = kSharedCard;
            session.send(share);
        });
    }
}

bool offersAnUpdate(uint32_t seed) {
    constexpr uint32_t kUpdateSeeds = 4;
    return seed % kUpdateSeeds == 1;
}

void offerAnUpdate(Sandbox& sandbox) {
    Json::Value& update = sandbox.state<LoginState>().serverList["Update"];
    update["isUpdate"] = "1";
    update["version_prompt"] = "999.0.0";
    update["content"] = "A new version is out.";
}

void withdrawTheUpdate(Sandbox& sandbox) {
    sandbox.state<LoginState>().serverList["Update"]["isUpdate"] = "0";
}

} // namespace qf::monkey
