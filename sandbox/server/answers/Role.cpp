/*
 * Answers the requests that change the player's own record: name and profile, tutorials, card and
 * hero flags, hero skills, awakening and talents. Each handler looks up the current player when a
 * message comes, checks the request, changes the record and reports back. Changes to a hero's
 * skills or talents also push the whole hero. A talent takes two messages: the roll is paid for
 * and remembers its slot, and only the confirmation writes the talent into the hero. Entering the
 * game is hooked up here too.
 */
#include "protocol/messages/Cards.h"
#include "protocol/messages/Heroes.h"
#include "protocol/messages/Mall.h"
#include "protocol/messages/Offers.h"
#include "sandbox/server/SandboxPlayers.h"
#include "sandbox/server/answers/Answers.h"
#include "sandbox/server/answers/Login.h"
#include "sandbox/server/answers/Pieces.h"
#include "sandbox/server/answers/Quests.h"

#include <algorithm>
#include <utility>

namespace qf {
namespace {

constexpr int kRenameCash = 100;
// A hero skill's next level, as content/combat/configs/skills.py prices it: honour and pieces by the level.
constexpr int kSkillHonorALevel = 50;
constexpr int kSkillPiecesALevel = 100;
// A talent roll, as content/hero/configs/heroes.py prices it by the hero's star and how often the talent was rolled;
// cash stands in for honour at tables/configs/define.xml's CashToHonor.
constexpr int kTalentHonorAStar = 400;
// Upper bounds of the price steps; they must ascend, and the last is also the cap.
constexpr int32_t kRollCounts[] = {5, 10, 20};
// Ten honour cost one cash.
constexpr int kCashToHonor = 10;
/// In the sample tables a skill's or a talent's id is its type in hundreds, plus its level.
constexpr int kIdsPerType = 100;
// Has to stay below kIdsPerType, or raising an id by one would run into the next type.
constexpr int kMaxSkillLevel = 15;
constexpr int kTalentTypes = 12;
constexpr int kMaxAwakenLevel = 5;
/// For each level, as content/hero/configs/heroes.py has it.
constexpr int32_t kAwakenPieces = 20;

// ssize is signed, so the comparison does not turn a negative slot into a large one.
bool isSlotOf(const auto& slots, int32_t slot) {
    return slot >= 0 && slot < std::ssize(slots);
}

// The price follows the first step that is not below the rolls so far: 0 to 5 rolls count as 5, 7
// as 10, and 30 as 20. A hero of 3 stars with 7 rolls pays 400 * 3 * 10 = 12,000 honour.
int talentRollHonor(int32_t heroDefId, int32_t rolls) {
    const auto bucket = std::ranges::find_if(kRollCounts, [rolls](int32_t count) { return count >= rolls; });
    const int32_t count = bucket == std::end(kRollCounts) ? kRollCounts[std::size(kRollCounts) - 1] : *bucket;
    return kTalentHonorAStar * sampleStar(PieceStockKind::Hero, heroDefId) * count;
}

/// Today's rolls for cash, which the client counts against its daily limit.
void countCashRoll(Session& session, SandboxPlayer& player) {
    MsgNormalBuyCount counts;
    const auto type = E_NORMAL_BUY_TYPE::TalentSkill;
    // Raised before it is sent, so the client's count includes this roll.
    counts.counts.push_back({static_cast<int32_t>(type), ++player.buyCounts[type]});
    session.send(counts);
}

void answerProfile(MessageServer& server, SandboxPlayers& players) {
    server.on([&players](Session& session, const MsgChgUserName& request) {
        SandboxPlayer& player = players.current();
        // A reference, so that the increment below is kept in the player's properties.
        int64_t& renames = player.properties[PlayerProperty::RenameCount];
        MsgChgUserNameRes answer;
        answer.playerId = player.profile.playerId;
        answer.name = request.name;
        // The first rename is free, because the charge is not even tried while the count is zero.
        // The count rises only when the name changes.
        if (renames == 0 || player.charge(session, money_type::Cash, kRenameCash)) {
            player.profile.name = request.name;
            ++renames;
        } else {
            answer.result = PlainResult::Failed;
        }
        session.send(answer);
    });
    server.on([&players](Session& session, const MsgSelectUserSex& request) {
        MsgSelectUserSexRes answer;
        answer.gender = players.current().profile.gender = request.gender;
        session.send(answer);
    });
    server.on([&players](Session& session, const MsgGetChargeCash&) {
        MsgChargeCash answer;
        // Worked out from the present balance, two fifths of it rounded down: 1,000 gives 400.
        // Multiplying first matters, as 2 / 5 alone is zero in whole numbers.
        answer.purchasedCash = static_cast<int32_t>(players.current().balances[money_type::Cash] * 2 / 5);
        session.send(answer);
    });
    // Gets no reply; the stored version goes back to the client when the player next enters the
    // game.
    server.on([&players](Session&, const MsgServiceNotifyVersionUp& request) {
        players.current().acceptedTermsVersion = request.acceptedTermsVersion;
    });
}

void answerTutorials(MessageServer& server, SandboxPlayers& players) {
    server.on([&players](Session& session, const MsgGetCourseInfo&) {
        const auto& completed = players.current().completedTutorials;
        MsgCourseInfo answer;
        answer.courseIds.assign(completed.begin(), completed.end());
        session.send(answer);
    });
    server.on([&players](Session& session, const MsgAddCourse& request) {
        players.current().completedTutorials.insert(request.courseId);
        MsgAddCourseRes answer;
        answer.courseId = request.courseId;
        // Sent whether or not the tutorial was recorded before.
        session.send(answer);
    });
}

void answerCards(MessageServer& server, SandboxPlayers& players) {
    server.on([&players](Session& session, const MsgCardParamUpdate& request) {
        MsgCardParamUpdateRes answer;
        answer.cardId = request.cardId;
        // The request replaces the whole set of flags, and the answer repeats what was stored.
        if (SC_CARDINFO* card = players.current().findCard(request.cardId))
            answer.flags = card->flags = request.flags;
        else
            answer.result = PlainResult::Failed;
        session.send(answer);
    });
}

void answerHeroes(MessageServer& server, SandboxPlayers& players) {
    server.on([&players](Session& session, const MsgHeroParamUpdate& request) {
        MsgHeroParamUpdateRes answer;
        answer.heroId = request.heroId;
        if (auto* hero = players.current().findHero(request.heroId))
            answer.flags = hero->flags = request.flags;
        else
            answer.result = PlainResult::Failed;
        session.send(answer);
    });
    server.on([&players](Session& session, const MsgHeroSkillStrengthReq& request) {
        SandboxPlayer& player = players.current();
        auto* hero = player.findHero(request.heroId);
        if (hero && isSlotOf(hero->record.skillIds, request.skillSlot)) {
            int32_t& skillId = hero->record.skillIds[request.skillSlot];
            // The remainder of the id is the level: 1203 is type 12 at level 3.
            const int32_t level = skillId % kIdsPerType;
            // The pieces come last in the condition, so a skill at its maximum or a lack of honour
            // costs none. Going on from level 3 takes 150 honour and 300 pieces.
            if (level < kMaxSkillLevel && player.balances[money_type::Honor] >= kSkillHonorALevel * level &&
                takeSkillPieces(session, player, hero->record.heroDefId, kSkillPiecesALevel * level)) {
                // The balance was compared with the same sum above, so the result is not looked
                // at.
                player.charge(session, money_type::Honor, kSkillHonorALevel * level);
                // The level is part of the id, so adding one raises it within the same type.
                ++skillId;
                SandboxPlayer::pushHero(session, *hero);
                countDailyTask(session, player, DailyTask::Training);
            }
        }
        // Sent for every outcome; a raised skill reaches the client through pushHero.
        session.send(MsgHeroSkillStrengthRes());
    });
    server.on([&players](Session& session, const MsgHeroAwakeReq& request) {
        MsgHeroAwakeRes answer;
        answer.heroId = request.heroId;
        auto* hero = players.current().findHero(request.heroId);
        if (!hero)
            answer.result = MsgHeroAwakeRes::Result::NoSuchHero;
        else if (hero->awakenLevel >= kMaxAwakenLevel)
            answer.result = MsgHeroAwakeRes::Result::AtMaximum;
        else
            answer.awakenLevel = ++hero->awakenLevel;
        // The negative count takes pieces away, more for each level: reaching level 3 takes 20 * 3
        // = 60.
        if (answer.awakenLevel > 0)
            players.grant(session,
                          {ERewardItemType::HeroPiece, hero->record.heroDefId, -kAwakenPieces * answer.awakenLevel});
        session.send(answer);
    });
}

/// A new talent is of the next type, at the same level.
void answerTalents(MessageServer& server, SandboxPlayers& players) {
    // Bridges the two messages, as the confirmation takes its slot from here. It is kept in the
    // player's state, so a new roll overwrites the slot of the one before.
    struct Offer {
        int32_t slot = 0;
    };
    server.on([&players](Session& session, const MsgHeroEvolutReq& request) {
        SandboxPlayer& player = players.current();
        const bool paysCash = request.payment == MsgHeroEvolutReq::Payment::Cash;
        MsgHeroEvolutRes answer;
        answer.heroId = request.heroId;
        auto* hero = player.findHero(request.heroId);
        // The slot is checked before the lists are indexed; zero then stands for a missing hero or
        // a bad slot, and both give NoSuchHero.
        const int honor = hero && isSlotOf(hero->record.talentIds, request.talentSlot)
                              ? talentRollHonor(hero->record.heroDefId, hero->record.talentLevels[request.talentSlot])
                              : 0;
        if (honor == 0) {
            answer.result = MsgHeroEvolutRes::Result::NoSuchHero;
        } else if (!player.charge(session, paysCash ? money_type::Cash : money_type::Honor,
                                  paysCash ? std::max(1, honor / kCashToHonor) : honor)) {
            answer.result = MsgHeroEvolutRes::Result::NotEnoughMoney;
        } else {
            if (paysCash)
                countCashRoll(session, player);
            const auto [type, level] = std::div(hero->record.talentIds[request.talentSlot], kIdsPerType);
            // The type wraps from 12 to 1: 305 offers 405, and 1203 offers 103. A level of zero is
            // raised to 1.
            answer.talentId = (type % kTalentTypes + 1) * kIdsPerType + std::max(level, 1);
            player.state<Offer>().slot = request.talentSlot;
            // Counts each paid roll, confirmed or not, so later rolls in this slot can reach a
            // dearer step.
            ++hero->record.talentLevels[request.talentSlot];
            SandboxPlayer::pushHero(session, *hero);
        }
        session.send(answer);
    });
    server.on([&players](Session& session, const MsgHeroEvolutConfirm& request) {
        // A talent id of zero leaves the hero as it is.
        if (auto* hero = players.current().findHero(request.heroId); hero && request.talentId != 0) {
            hero->record.talentIds[players.current().state<Offer>().slot] = request.talentId;
            SandboxPlayer::pushHero(session, *hero);
        }
    });
}

} // namespace

void answerRole(Sandbox& sandbox) {
    SandboxPlayers& players = playersOf(sandbox);
    // The login state is held by reference, so the account id is read when a player enters, not at
    // registration.
    whenPlayerEnters(sandbox, [&players, &login = sandbox.state<LoginState>()](Session& session) {
        players.enterGame(session, login.accountId);
        MsgServiceNotifyVersionInfo terms;
        terms.termsVersion = players.current().acceptedTermsVersion;
        session.send(terms);
    });
    // The five functions share one signature, which lets them be called from a list.
    for (const auto teach : {answerProfile, answerTutorials, answerCards, answerHeroes, answerTalents})
        teach(sandbox.messages(), players);
}

} // namespace qf
