/*
 * Pins down the rules behind the player's data: energy recovery times, level unlocks, lists
 * received in parts, card locks, universal pieces and the role handler's own messages. The first
 * tests use small model objects alone, with tables served from memory where they are needed. The
 * later ones run HandlerRole in a fixture: deliverMessage plays the server, and the recorded
 * events and sent message ids show what the handler did. The handler's profile and hooks outlast a
 * single call, so those tests set or clear the parts they rely on.
 */
#include "game/role/model/EnergyRecovery.h"
#include "game/role/model/HandlerRole.h"
#include "game/role/model/RoleCollection.h"
#include "game/role/model/RoleConfig.h"
#include "game/role/model/UniversalPieces.h"
#include "protocol/messages/Invitation.h"
#include "protocol/messages/Player.h"
#include "protocol/messages/Session.h"
#include "tests/support/Deliver.h"
#include "tests/support/HandlerFixture.h"
#include "tests/support/LogGuard.h"
#include "tests/support/Matchers.h"
#include "tests/support/MemoryFiles.h"

namespace qf {
namespace {

using testing::AllOf;
using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

// A step falls on each multiple of the interval: 780 is 180 seconds into a 300-second step, so 120
// remain, and 900 lies exactly on one. Rules left at their defaults answer 0.
TEST(EnergyRecovery, CountsWholeStepsFromTheNextOne) {
    constexpr EnergyRecovery kOne{.limit = 100, .amount = 1, .interval = 300};
    constexpr EnergyRecovery kFour{.limit = 100, .amount = 4, .interval = 300};
    EXPECT_EQ(kOne.getSecondsToNextStep(780), 120);
    EXPECT_EQ(kOne.getSecondsToNextStep(900), 0);
    EXPECT_EQ(EnergyRecovery{}.getSecondsToNextStep(780), 0);

    // Ten points are missing, so the first comes in 120 seconds and nine more follow at 300 each:
    // 120 + 2700 = 2820.
    EXPECT_EQ(kOne.getSecondsToFull(90, 120), 2820);
    EXPECT_EQ(kOne.getSecondsToFull(99, 120), 120);
    // No seconds left to the next step means that one has just fallen, so a whole interval is
    // counted.
    EXPECT_EQ(kOne.getSecondsToFull(99, 0), 300);
    // Nine points at four a step take three steps, rounded up: 120 + 2 * 300 = 720.
    EXPECT_EQ(kFour.getSecondsToFull(91, 120), 720);
    EXPECT_EQ(kOne.getSecondsToFull(100, 120), std::nullopt);
    EXPECT_EQ(EnergyRecovery{.limit = 100}.getSecondsToFull(5, 120), std::nullopt);
}

// Only the level and the deck count vary; each row gives five card slots, so the lowest level in a
// table unlocks them.
std::string levelRow(int level, int decks) {
    return "<LvParam><lv>" + std::to_string(level) + "</lv><exp>1</exp><hp>2</hp><cost>3</cost><maxGroup>" +
           std::to_string(decks) +
           "</maxGroup><energ>4</energ><maxCardSlot>5</maxCardSlot><maxRuneSlot>1</maxRuneSlot></LvParam>";
}

TEST(RoleConfig, FindsUnlocksAcrossGapsAndRefusesAShortRow) {
    MemoryFiles files{{"configs/FriendLvlCountDef.xml", "<r/>"}};
    // The rows are out of order and level 3 comes twice. The first one stands: had the second,
    // with nine decks, counted, two decks would unlock at level 3 and not 5.
    files.add("configs/PlayerParam.xml",
              "<r>" + levelRow(5, 2) + levelRow(3, 1) + levelRow(8, 3) + levelRow(3, 9) + "</r>");
    RoleConfig config;
    ASSERT_TRUE(config.initialize());
    EXPECT_EQ(config.getLevelOfUnlockCardGroup(2), 5);
    EXPECT_EQ(config.getLevelOfUnlockCardGroup(4), RoleConfig::kNoLevel);
    EXPECT_EQ(config.getLevelOfUnlockCardSlot(5), 3);
    EXPECT_EQ(config.getLevelConfig(4), nullptr);

    files.add("configs/PlayerParam.xml", "<r><LvParam><lv>1</lv></LvParam></r>");
    EXPECT_FALSE(RoleConfig().initialize());
}

TEST(RoleConfig, AMissingOrDamagedTableSaysSoInItsOwnWords) {
    const NoFiles nothingElse;
    MemoryFiles files{{"configs/FriendLvlCountDef.xml", "<r/>"}};
    EXPECT_FALSE(RoleConfig().initialize()) << "a missing file is no error of its own: start-up names the table";
    // An unclosed root fails in parsing; after that a well-formed table lets loading get as far as
    // the second file, which is then removed.
    files.add("configs/PlayerParam.xml", "<r>");
    EXPECT_FALSE(RoleConfig().initialize());
    files.add("configs/PlayerParam.xml", "<r/>");
    files.remove("configs/FriendLvlCountDef.xml");
    EXPECT_FALSE(RoleConfig().initialize());
    EXPECT_THAT(LogGuard::lines(), AllOf(Contains(HasSubstr("read file PlayerParam.xml failed")),
                                         Contains(HasSubstr("parse PlayerParam.xml failed.")),
                                         Contains(HasSubstr("read file FriendLvlCountDef.xml failed"))));
}

TEST(OwnedList, CollectsPartsAndReplacesTheListOnTheNextOne) {
    RoleCollection::Cards cards;
    const auto ids = [&] { return cards.select([](const SC_CARDINFO&) { return true; }); };
    EXPECT_FALSE(cards.receive({{.cardId = 1}}, BatchMarker::First));
    EXPECT_FALSE(cards.receive({{.cardId = 2}}, BatchMarker::Middle));
    EXPECT_TRUE(cards.receive({{.cardId = 3}}, BatchMarker::Last));
    cards.remove(2);
    // A card not yet held is added and comes first in the selection, while a known one, such as
    // card 1, is updated in its place.
    cards.refresh({.cardId = 4});
    cards.refresh({.cardId = 1, .exp = 7});
    EXPECT_THAT(ids(), ElementsAre(4, 3, 1));
    EXPECT_EQ(cards.find(1)->exp, 7);

    // The Last marker above closed the list, so this batch starts a new one and cards 4, 3 and 1
    // are dropped.
    cards.receive({{.cardId = 9}}, BatchMarker::Last);
    EXPECT_THAT(ids(), ElementsAre(9));
}

TEST(OwnedList, RefusedLocksFallBackToWhatTheServerLastAgreedTo) {
    RoleCollection::Cards cards;
    cards.receive({{.cardId = 1, .flags = 21}}, BatchMarker::Last);
    // The lock is the lowest bit of the flags: 21 is locked and 20 is not. Asking for the state
    // the card already has returns no new flags.
    EXPECT_EQ(cards.setLock(1, true), std::nullopt);
    EXPECT_EQ(cards.setLock(1, false), 20);
    EXPECT_EQ(cards.setLock(1, true), 21);
    // Both requests are refused, so the card returns to 21, the last confirmed value. Undoing each
    // request to the value before it would end at 20.
    cards.settleLock(1, 20, PlainResult::Failed);
    cards.settleLock(1, 21, PlainResult::Failed);
    EXPECT_EQ(cards.find(1)->flags, 21);

    cards.setLock(1, false);
    cards.setLock(1, true);
    // This time 20 is confirmed before 21 is refused, so the fallback is 20.
    cards.settleLock(1, 20, PlainResult::Ok);
    cards.settleLock(1, 21, PlainResult::Failed);
    EXPECT_EQ(cards.find(1)->flags, 20);
}

TEST(UniversalPieces, AStockAskedForEarlyTakesLaterCounts) {
    static constexpr UNIVE_PIECES::Definition kPiece{.id = 7, .star = 5, .cardTypeId = 30};
    UniversalPieces pieces;
    pieces.supplyPieceDefinitions({[](int) { return std::nullopt; }, [](int, int) { return kPiece; }});
    // Asking creates the stock for piece 7 with a count of 0; the later change finds it by id, so
    // only piece 8 adds a second entry.
    EXPECT_EQ(pieces.getUnivPieceByTypeAndStar(30, 5).count, 0);
    pieces.changeUniversalPiece({{8, 1}, {7, 12}});
    EXPECT_EQ(pieces.getUnivPieceByTypeAndStar(30, 5).count, 12);
    EXPECT_EQ(pieces.getUniversalPiece().size(), 2);
}

TEST(UniversalPieces, AStockOfNoKnownKindIsAddedOnceHoweverOftenItIsAskedFor) {
    UniversalPieces pieces;
    pieces.supplyPieceDefinitions({[](int) { return std::nullopt; }, [](int, int) { return std::nullopt; }});
    for (int asked = 0; asked < 3; ++asked)
        EXPECT_EQ(pieces.getUnivPieceByTypeAndStar(30, 4).id, 0);
    // Type 31 is unknown too, so it shares the stock of id 0 with type 30.
    pieces.getUnivPieceByTypeAndStar(31, 5);
    EXPECT_EQ(pieces.getUniversalPiece().size(), 1) << "one stock a piece id";
}

class RoleReset : public HandlerFixture<HandlerRole> {};

// A restart as another account resets the model before that account's messages come. What they surely bring again
// (the ore and the energy base time in the player info, the invitation on entering) stays, as does the used trial; the
// crusade score comes only with a change, so a kept one would be the last account's.
TEST_F(RoleReset, KeepsWhatTheNextAccountsOwnMessagesReplace) {
    MsgPlayerInfo info;
    info.name = "Maribel";
    info.gold = 482'600;
    info.ore = 58;
    info.energyBaseTime = 12'345;
    deliverMessage(info);
    for (const auto& [kind, value] :
         {std::pair{PlayerProperty::CrusadeScore, 760}, {PlayerProperty::VipTrialUsed, 1}}) {
        MsgPlayerProp change;
        change.kind = kind;
        change.value = value;
        deliverMessage(change);
    }
    MsgInviteInfoResult invitation;
    invitation.codeEntered = 1;
    invitation.inviteCode = "MARIBEL";
    handler.hooks.hasLobbyMenu = [] { return true; };
    deliverMessage(invitation);
    handler.hooks.hasLobbyMenu = nullptr;

    handler.reset();
    const RoleProfile::Profile& profile = handler.getProfile();
    EXPECT_EQ(handler.getBalance(money_type::Ore), 58);
    EXPECT_EQ(profile.energyBaseTime, 12'345);
    EXPECT_TRUE(profile.isVipTrialUsed);
    EXPECT_EQ(profile.inviteCode, "MARIBEL");
    EXPECT_EQ(handler.getBalance(money_type::CrusadeScore), 0);
    EXPECT_EQ(handler.getGold(), 0);
    EXPECT_EQ(handler.getName(), "");
    EXPECT_FALSE(profile.isInviteVerified);

    // This message leaves the ore at its default, and the kept 58 gives way to 0.
    MsgPlayerInfo next;
    next.energyBaseTime = 999;
    deliverMessage(next);
    EXPECT_EQ(handler.getBalance(money_type::Ore), 0);
    EXPECT_EQ(profile.energyBaseTime, 999);
}

class RoleInvitation : public HandlerFixture<HandlerRole> {
protected:
    RoleInvitation() { recordEvents({HandlerRoleEvent::INVITE_INFO_UPDATE}); }
    // The hook set in the test refers to a local variable of its body, so it must not stay behind
    // in the handler.
    ~RoleInvitation() override { handler.hooks.hasLobbyMenu = nullptr; }
};

// The invitation code is kept for the lobby menu: with no menu panel the answer is dropped whole.
TEST_F(RoleInvitation, IsTakenOnlyWhileTheLobbyMenuHasItsPanel) {
    MsgInviteInfoResult invitation;
    invitation.codeEntered = 1;
    invitation.inviteCode = "MARIBEL";
    invitation.androidText = "Join me";
    bool hasMenu = false;
    handler.hooks.hasLobbyMenu = [&hasMenu] { return hasMenu; };
    // A reset keeps the invitation code, so the fields are emptied by hand for the first checks to
    // tell anything.
    handler.editProfile().inviteCode = "";
    handler.editProfile().inviteAndroidText = "";
    handler.editProfile().isInviteVerified = false;

    deliverMessage(invitation);
    const RoleProfile::Profile& profile = handler.getProfile();
    EXPECT_EQ(profile.inviteCode, "");
    EXPECT_EQ(profile.inviteAndroidText, "");
    EXPECT_FALSE(profile.isInviteVerified);
    EXPECT_THAT(events, IsEmpty());

    hasMenu = true;
    deliverMessage(invitation);
    EXPECT_EQ(profile.inviteCode, "MARIBEL");
    EXPECT_EQ(profile.inviteAndroidText, "Join me");
    EXPECT_TRUE(profile.isInviteVerified);
    EXPECT_THAT(events, ElementsAre(HandlerRoleEvent::INVITE_INFO_UPDATE.text));
}

class RoleRequests : public HandlerFixture<HandlerRole> {};

TEST_F(RoleRequests, TheTermsStayAsTheyWereUntilTheServerAnswers) {
    handler.editProfile().acceptedTermsVersion = 3;
    handler.editProfile().newestTermsVersion = 4;
    handler.requestTermsOfServiceUpdate();
    EXPECT_THAT(sent, ElementsAre(MsgServiceNotifyVersionUp::ID));
    EXPECT_EQ(handler.getProfile().acceptedTermsVersion, 3);

    MsgServiceNotifyVersionInfo answer;
    answer.termsVersion = 4;
    deliverMessage(answer);
    EXPECT_EQ(handler.getProfile().acceptedTermsVersion, 4);
}

} // namespace
} // namespace qf
