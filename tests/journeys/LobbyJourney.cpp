/*
 * Plays the lobby from the player's side: taps named widgets in a launched client and compares
 * what the screens show with the model, the stored settings and the messages that went out. The
 * sandbox player's state, the server's pushes, the web answers and the host's replies are set up
 * by the journeys themselves, so a journey often changes one of these and then lets the client
 * find out. Messages take time to arrive, which is why a wait or an await stands between a push
 * and the check that depends on it. What has to be known on the way in, such as a flag of the
 * server list, is set before launch(); what should differ from the client's view of the world is
 * changed after it.
 */
#include "base/Clock.h"
#include "base/StringBuilder.h"
#include "base/TimeUtil.h"
#include "game/common/model/FunctionId.h"
#include "game/common/model/FunctionLockConfig.h"
#include "game/common/model/HandlerCommon.h"
#include "game/common/model/IApplication.h"
#include "game/common/model/SoundMgr.h"
#include "game/common/model/StringUtilEx.h"
#include "game/common/view/NoticePasses.h"
#include "game/common/view/ScreenMgr.h"
#include "game/common/view/VykScreen.h"
#include "game/gem/model/GemFilters.h"
#include "game/lobby/model/HandlerGameMenu.h"
#include "game/lobby/model/HandlerMisc.h"
#include "game/lobby/model/HandlerPushService.h"
#include "game/lobby/model/PlayerSettings.h"
#include "game/lobby/view/MsgBoxChooseLanguage.h"
#include "game/lobby/view/ScreenLobby.h"
#include "game/role/model/HandlerRole.h"
#include "game/social/model/HandlerChat.h"
#include "gui/animation/Sprite.h"
#include "gui/core/ModalScreen.h"
#include "gui/core/UiSystem.h"
#include "net/local/AccountMessages.h"
#include "net/local/NotificationMessages.h"
#include "net/local/ServiceMessages.h"
#include "platform/edition/Config.h"
#include "platform/settings/Cache.h"
#include "platform/system/DeviceFacts.h"
#include "protocol/messages/Chat.h"
#include "protocol/messages/Invitation.h"
#include "sandbox/server/SandboxPlayers.h"
#include "sandbox/server/answers/Lobby.h"
#include "tests/journeys/LayoutChecks.h"
#include "tests/journeys/LoginJourney.h"

#include <algorithm>
#include <optional>

namespace qf {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

// Adds the lobby's shortcuts to the login fixture, which brings launch(), relaunch(), tap() and
// the await helpers. The two handlers are looked up at every call, so the fixture itself holds no
// pointer across a relaunch().
class LobbyJourney : public LoginJourney {
protected:
    static HandlerRole& player() { return *HandlerRole::getInstance(); }
    static HandlerGameMenu& mailbox() { return *HandlerGameMenu::getInstance(); }

    // Allows half a second after the tap for whatever the entry opens. The callers look for the
    // result themselves, because the same tap may lead to the entry's own box or, where the entry
    // is locked, to MsgBoxCommon.
    void openFromMenu(std::string_view entry) {
        tap("m_BtnMenu");
        awaitScreen(ScreenId::LobbyMenu);
        tap(entry);
        wait(0.5f);
    }
    // Returns as soon as the notice is pushed, before the client has dealt with it, so a caller
    // has to poll for the effect. The text goes out as a literal, and the journeys then search for
    // the same wording in the chat or on the strip.
    void pushMarquee(NoticeQueues::Channel channel, std::string text, int32_t repeats) {
        MsgMarqueeNotify marquee;
        marquee.kind = static_cast<int32_t>(channel);
        marquee.repeatCount = repeats;
        marquee.text = std::move(text);
        marquee.textMode = MsgMarqueeNotify::TextMode::Literal;
        server().push(marquee);
    }
    // Joins the system channel's lines into one string for substring checks. A channel that does
    // not exist yet gives an empty string, the same as one without lines. The newline after each
    // message keeps a search from matching across the end of one and the start of the next.
    static std::string systemChat() {
        std::string lines;
        if (const HandlerChat::Channel* channel =
                HandlerChat::getInstance()->getChannelChatInfo(static_cast<int32_t>(E_CHAT_CHANNEL::System)))
            for (const auto& [id, line] : *channel)
                lines += line->text + "\n";
        return lines;
    }
    // The two numbers come back in different places: offerShare(11, 3) makes the box say "place
    // 3", while the later MsgShareCheckReq carries 11. Keeping them different lets a journey tell
    // which of the two it sees.
    void offerShare(int32_t shareId, int32_t place) {
        MsgShareNotify share;
        share.shareId = shareId;
        share.shareKind = MsgShareNotify::Kind::Tournament;
        share.subjectId = place;
        server().push(share);
    }
};

// Name, energy and coins are compared with what HandlerRole holds, so the journey checks that the
// lobby shows the model, whatever amounts the sandbox hands out. With energy 50 of 120, for
// instance, the label has to read "50/120". The level is the one fixed number here.
TEST_F(LobbyJourney, ShowsThePlayer) {
    ASSERT_TRUE(launch());
    EXPECT_EQ(ScreenMgr::getInstance()->getCurScreenId(), ScreenId::Lobby);
    expect("m_PanelHead/m_LblName", player().getName());
    expect("m_PanelHead/m_LblLevel", "30");
    expect("m_LblEnergy", formatText("#0/#1", player().getEnergy(), player().getMaxEnergy()));
    expect("m_LblCoin", StringUtilEx::formatInt64(player().getGold()));
    wait(2);
    shot("lobby");
}

/// Whether one visible label below the window shows exactly the text: a title, a button or a tab, not a sentence.
bool namesExactly(const IWindow& window, std::string_view name) {
    // A hidden window ends the search for its whole branch: a fitting label inside a hidden panel
    // does not count as shown.
    if (!window.isVisible())
        return false;
    // The whole text has to be equal. For the name "Shop" a label "Shop" counts, but "The Shop has
    // opened" does not.
    if (window.getShownText() == name)
        return true;
    // Goes down depth first and stops at the first match. A window without children gives false
    // here, which ends the recursion.
    return std::ranges::any_of(window.getChildren(),
                               [name](const IWindow* child) { return namesExactly(*child, name); });
}

/// A place is called by one name: on the lobby's way in, in the box that tells it has opened, and on its own title;
/// and so is each part of it that opens apart.
TEST_F(LobbyJourney, EachPlaceHasOneNameWhereverItIsNamed) {
    // The way is a button of the lobby or, with isInMenu, of the lobby's menu. Where function is
    // left empty, as for m_BtnPiece and m_BtnAchievement, the comparison with the name in the
    // opening box is skipped.
    struct Place {
        std::string_view way;
        bool isInMenu = false;
        std::optional<E_FUNCTION_ID> function;
    };
    using enum E_FUNCTION_ID;
    const Place places[] = {{.way = "m_BtnUpgrade", .function = GrowthHub},
                            {.way = "m_BtnShop", .function = DrawShop},
                            {.way = "m_BtnPiece"},
                            {.way = "m_BtnActivity", .function = ActivityHub},
                            {.way = "m_BtnAchievement", .isInMenu = true}};
    // A part is two taps away from the lobby: the place's button first, then the way inside that
    // place. Where isNamedOnItsWay is false, as for the card upgrade, the name is looked for on
    // the part's own screen but not before the second tap.
    struct Part {
        std::string_view place;
        std::string_view way;
        E_FUNCTION_ID function;
        ScreenId screen;
        bool isNamedOnItsWay = true;
    };
    const Part parts[] = {{"m_BtnUpgrade", "m_BtnCard/m_BtnCard", CardUpgrade, ScreenId::CardUpgrade, false},
                          {"m_BtnShop", "m_Btn1/m_Button", CardTemple, ScreenId::BuyCardNHero},
                          {"m_BtnShop", "m_Btn2/m_Button", HeroRecruit, ScreenId::HeroBuyResult},
                          {"m_BtnShop", "m_Btn3/m_Button", GemDraw, ScreenId::GemDrawSelect},
                          {"m_BtnShop", "m_Btn4/m_Button", SkillDraw, ScreenId::SkillDrawSelect}};
    ASSERT_TRUE(launch());
    // Reads the label before tapping, because the tap leaves the screen that the label stands on.
    // For m_BtnShop that label is m_BtnShop/m_LblName.
    const auto enter = [&](const Place& place) {
        if (place.isInMenu) {
            tap("m_BtnMenu");
            awaitScreen(ScreenId::LobbyMenu);
        }
        const std::string name = driver().text(formatText("#0/m_LblName", place.way));
        tap(place.way);
        wait(1);
        return name;
    };
    // The achievements open in a box, not in a screen, so the current screen would still be the
    // one beneath it; the box is therefore looked for first. The result is asked for anew at each
    // check, as the taps in between change what is in front.
    const auto shown = [&]() -> const IWindow& {
        if (const IWindow* box = driver().find("MsgBoxAchievement"))
            return *box;
        return *ScreenMgr::getInstance()->getScreenById(ScreenMgr::getInstance()->getCurScreenId());
    };
    for (const Place& place : places) {
        SCOPED_TRACE(place.way);
        const std::string name = enter(place);
        ASSERT_FALSE(name.empty());
        if (place.function)
            EXPECT_EQ(FunctionLockConfig::getFunctionNameById(*place.function), name) << "in the box that opens it";
        EXPECT_TRUE(namesExactly(shown(), name)) << "on its title";
        // Since shown() prefers an open MsgBoxAchievement, one left standing would be searched in
        // place of the screens that are checked later.
        dismissBoxes();
        ASSERT_TRUE(goToLobby());
    }
    for (const Part& part : parts) {
        const std::string name = FunctionLockConfig::getFunctionNameById(part.function);
        SCOPED_TRACE(name);
        // Naming just the way leaves the other members at their defaults: a button of the lobby
        // itself, without a function. The returned label is not needed, as the expected name comes
        // from the part's function.
        enter({.way = part.place});
        if (part.isNamedOnItsWay)
            EXPECT_TRUE(namesExactly(shown(), name)) << "on its way in";
        tap(part.way);
        ASSERT_TRUE(awaitScreen(part.screen));
        wait(1);
        EXPECT_TRUE(namesExactly(shown(), name)) << "on its title";
        ASSERT_TRUE(goToLobby());
    }

    // The fund is a page of the events, where it opens under its own tab.
    const std::string events = driver().text("m_BtnActivity/m_LblName");
    // Keeps the label of the lobby's fund button. Both this name and that of the events have to be
    // found on the one screen that opens: the first as the tab, the second as the title.
    const std::string fund = enter({.way = "m_BtnFinancial"});
    EXPECT_TRUE(namesExactly(shown(), events));
    EXPECT_TRUE(namesExactly(shown(), fund));
    shot("fund");
}

// The badge has to fall from 6 to 4, by one deleted mail and one claimed reward. The gold is noted
// before the claim, so the final check is a difference of 5000 and does not depend on what the
// player starts with.
TEST_F(LobbyJourney, ReadsMailAndClaimsAReward) {
    ASSERT_TRUE(launch());
    const int64_t gold = player().getGold();
    expect("m_BtnMail/m_LblCount", "6");

    tap("m_BtnMail");
    tap("PanelMailItem[1]");
    wait(0.1f);
    expect("PanelMailDetail/m_LblText",
           "Morwen challenged you while you were away, and your deck held the line. You keep rank 14.");
    tap("PanelMailDetail/m_BtnDelete");
    awaitGone("PanelMailDetail");
    // Checked in the model and not just on the screen: the closing detail panel alone would not
    // prove that the mail is gone from the handler's list.
    EXPECT_EQ(mailbox().getMails().size(), 3);

    tap("m_TabReward");
    tap("PanelRewardItem[0]");
    wait(0.1f);
    expect("PanelRewardDetail/m_LblTitle", "Arena prize: rank 14");
    tap("m_BtnClaim");
    await("m_LblClaimed");
    // What the mail gave is told.
    ASSERT_TRUE(await("MsgBoxReward"));
    expect("MsgBoxReward", "5,000");
    dismissNotices();
    ASSERT_TRUE(goToLobby());
    expect("m_LblCoin", StringUtilEx::formatInt64(gold + 5000));
    expect("m_BtnMail/m_LblCount", "4");
}

TEST_F(LobbyJourney, ARefusedClaimStaysOpenAndAnInvitationNamesItsGuild) {
    ASSERT_TRUE(launch());
    // Emptied after the launch, so the client still lists a reward that the server no longer has.
    // Claiming it is then refused. Emptied before, there would be no item to tap.
    playerOf(sandbox()).state<Mailbox>().rewards.clear();
    tap("m_BtnMail");
    tap("m_TabReward");
    tap("PanelRewardItem[0]");
    await("m_BtnClaim");
    tap("m_BtnClaim");
    wait(0.2f);
    // The claim button has to survive the refusal, so the player can see that nothing was claimed.
    EXPECT_TRUE(isShown("m_BtnClaim"));

    tap("m_TabMail");
    tap("PanelMailItem[0]");
    wait(0.1f);
    expect("m_LblMembers", "Members: 23/30");
    tap("m_BtnAccept");
    wait(0.2f);
    // The answer names the guild by its id. Reading with at(0) throws when no request arrived, so
    // a lost tap ends the journey here instead of reading past the end.
    EXPECT_EQ(server().received<MsgAcceptMailInviteReq>().at(0).guildId, 7001);
}

TEST_F(LobbyJourney, AMailedPackOfMoreItemsThanItsStripHoldsShowsTheNextCutAtTheSide) {
    ASSERT_TRUE(launch());
    // The seven things that the sample's fullest pack holds.
    constexpr int32_t kFullestPack = 6;
    // Replaces the whole list, so this reward is PanelRewardItem[0]. The 6 is the second field of
    // the gift box entry, not the number of items: the seven items appear as ButtonReward[0] to
    // ButtonReward[6].
    playerOf(sandbox()).state<Mailbox>().rewards = {{9,
                                                     TimeUtil::getNowTimeStamp(),
                                                     false,
                                                     {ERewardItemType::GiftBox, kFullestPack, 1},
                                                     "MAIL_SEASON_TITLE",
                                                     "MAIL_SEASON_TEXT",
                                                     {"14"}}};
    // The mailbox was changed behind the client's back; this notice makes the client fetch it
    // again.
    server().push(MsgGCNotifyHasNewMail());
    wait(0.2f);
    tap("m_BtnMail");
    tap("m_TabReward");
    tap("PanelRewardItem[0]");
    // Waiting for the last of the seven buttons makes sure that the strip is filled before its
    // layout is measured.
    ASSERT_TRUE(await("PanelRewardDetail/m_ListItems/ButtonReward[6]"));
    wait(0.5f);
    shot("pack");
    // The fifth stands across the strip's right side, part of it in sight.
    const IWindow& strip = *driver().find("PanelRewardDetail/m_ListItems");
    const IWindow& fifth = *driver().find("PanelRewardDetail/m_ListItems/ButtonReward[4]");
    // Positions are taken relative to the visible part of the strip, and the button's width counts
    // with its scale. With a strip 400 wide and a button at 360, 100 wide at scale 0.8, the left
    // edge lies inside (360 < 400) and the right one outside (440 > 400): the button is cut, which
    // tells the player that there is more.
    const float left = fifth.getPosition().x - strip.getScrollPosition().x;
    EXPECT_LT(left, strip.getWidth());
    EXPECT_GT(left + fifth.getWidth() * fifth.getScale().x, strip.getWidth());
}

// The title and the first parameter look like markup, and the first parameter also contains "#1",
// the placeholder of the second. Both have to come out as typed: the text begins with "<image
// id='x'/>#1" and ends with "rank 3". Had the "#1" been filled in as well, the 3 would stand in
// two places.
TEST_F(LobbyJourney, NewMailIsFetchedAndItsParametersAreOnlyText) {
    ASSERT_TRUE(launch());
    Mailbox& box = playerOf(sandbox()).state<Mailbox>();
    // Without invitations the letter set below is the first item of the list, which the tap on
    // PanelMailItem[0] relies on.
    box.invitations.clear();
    box.letters = {{{9, false, 0, "<b>", {"<image id='x'/>#1", "3"}}, "MAIL_ARENA_TEXT"}};
    server().push(MsgGCNotifyHasNewMail());
    wait(0.2f);
    expect("m_BtnMail/m_LblCount", "4");

    tap("m_BtnMail");
    tap("PanelMailItem[0]");
    wait(0.1f);
    expect("PanelMailDetail/m_LblTitle", "<b>");
    expect("PanelMailDetail/m_LblText",
           "<image id='x'/>#1 challenged you while you were away, and your deck held the line. You keep rank 3.");
}

TEST_F(LobbyJourney, ChangedSettingsSurviveARestart) {
    ASSERT_TRUE(launch());
    {
        // The spy lives in a block of its own, so it is gone before relaunch() and what it
        // received has to be read inside the block.
        const HostSpy host;
        tap("m_BtnSetting");
        tap("m_BtnMusic");
        tap("m_BtnChargeWarn");
        tap("m_BtnPush");
        // The push settings are a list of switches behind m_BtnPush; the second of them is turned
        // off here, and the host has to be told at once, not at the next start.
        tap("m_BtnSwitch[1]");
        wait(0.1f);
        const MsgLocPushSetting setting = host.received<MsgLocPushSetting>().at(0);
        EXPECT_EQ(setting.kind, 10002);
        EXPECT_FALSE(setting.isEnabled);
    }
    ASSERT_TRUE(relaunch());
    // The handlers are asked before the settings screen is opened, so the values must have been
    // loaded by the start itself and not by the screen.
    EXPECT_FALSE(SoundMgr::getInstance()->isBgmEnabled());
    EXPECT_FALSE(PlayerSettings::getChargeWarn());
    EXPECT_FALSE(HandlerPushService::isNotificationEnabled(NotificationKind::SecretShop));
    tap("m_BtnSetting");
    awaitScreen(ScreenId::GameMenu);
    expect("m_BtnMusic", "Off");
    // The effects were not touched. Their "On" beside the music's "Off" shows that the one switch
    // was stored, and not the same value for both.
    expect("m_BtnEffects", "On");
    tap("m_BtnReturn");
    awaitScreen(ScreenId::Lobby);
}

TEST_F(LobbyJourney, TheAccountsViewMoreTellsWhyToLinkIt) {
    ASSERT_TRUE(launch());
    tap("m_BtnSetting");
    ASSERT_TRUE(awaitScreen(ScreenId::GameMenu));
    shot("settings");
    tap("m_BtnViewMore");
    ASSERT_TRUE(await("MsgBoxAccountBindingInfo"));
    shot("binding info");
    // The back key has to close just the box; the settings beneath, with their button for linking,
    // stay open.
    back();
    ASSERT_TRUE(awaitGone("MsgBoxAccountBindingInfo"));
    EXPECT_TRUE(isShown("m_BtnBind")) << "the settings stay";
}

TEST_F(LobbyJourney, AnotherAccountHasItsOwnMailAndFilters) {
    ASSERT_TRUE(launch());
    // The third call replaces what the first stored under 1, and the entry keeps its place: 1_4_2
    // becomes 1_3_1, then 2_5_0 follows after the bar. The player's id is part of the cache key,
    // which is what keeps the filters of two accounts apart.
    GemFilters::set(1, 4, 2);
    GemFilters::set(2, 5, 0);
    GemFilters::set(1, 3, 1);
    EXPECT_EQ(Cache::getString(formatText("GEM_FILTER_STATE_#0", player().getPlayerId())), "1_3_1|2_5_0");
    // Gives the first account a face that the second must not show after the switch.
    mailbox().setHeadFace(10000);
    wait(0.1f);
    EXPECT_EQ(mailbox().getCurrentHeadFace(), 10000);

    DeviceFacts::getInstance()->setAccounts("ann@example.com");
    // From here the journey plays the host. The client asks for the sign-out and the sign-in
    // through local messages, so the two answers have to be given by hand and in this order: first
    // the action's result, then the login's.
    const HostSpy host;
    tap("m_BtnSetting");
    answer("m_BtnSwitchAccount");
    HostSpy::say(MsgLocActionRes());
    wait(0.2f);
    answer("m_BtnAccount");
    DeviceFacts::getInstance()->clearAccounts();
    MsgLocPlatformLoginResponse signedIn;
    signedIn.result = MsgLocPlatformLoginResponse::RESULT::SignedIn;
    signedIn.account = signedIn.token = "ann@example.com";
    HostSpy::say(signedIn);
    awaitScreen(ScreenId::Loading);
    ASSERT_TRUE(awaitGame());
    // Level 15 in place of the first player's 30 shows that another player has come in, so the
    // checks that follow are about a real switch and not about the old account loaded again.
    expect("m_PanelHead/m_LblLevel", "15");
    expect("m_BtnMail/m_LblCount", "2");
    EXPECT_NE(mailbox().getCurrentHeadFace(), 10000);
    // Both are filled in by get(), whose false says that this account has stored no filter under
    // 1.
    int star = 0;
    int order = 0;
    EXPECT_FALSE(GemFilters::get(1, star, order));
}

TEST_F(LobbyJourney, ALockedEntryExplainsItselfAndOneThatIsSwitchedOffIsGone) {
    // The flag belongs to the server list, which is read on the way in, so it has to be set before
    // the launch.
    state().serverList["Update"]["isGamePushShowFlag"] = "0";
    ASSERT_TRUE(launch());
    // The hooks are replaced after the launch: a level 1 player with campaign progress from here
    // on, while the start still ran with the real ones. The entry then shows its lock and explains
    // itself in MsgBoxCommon, without opening its own box.
    auto& locks = FunctionLockConfig::getInstance()->hooks;
    locks.hasCampaignProgress = [] { return true; };
    locks.getPlayer = [] { return FunctionLockConfig::Player{.level = 1}; };
    openFromMenu("m_BtnInviteCode");
    EXPECT_TRUE(isShown("m_BtnInviteCode/m_PicLock"));
    EXPECT_TRUE(isShown("MsgBoxCommon"));
    EXPECT_FALSE(isShown("MsgBoxEntertainYards"));
    EXPECT_FALSE(isShown("m_BtnGamePush"));
}

TEST_F(LobbyJourney, AFriendsCodeIsEnteredOnce) {
    ASSERT_TRUE(launch());
    // The menu follows the invite data that comes while it is open.
    tap("m_BtnMenu");
    ASSERT_TRUE(awaitScreen(ScreenId::LobbyMenu));
    ASSERT_TRUE(isShown("m_BtnInviteCode"));
    // The order matters: 1 takes the button away, 0 brings it back, and the tap after the loop
    // needs it there. The menu stays open throughout, so the button has to follow the data without
    // the screen being built again.
    for (const int32_t entered : {1, 0}) {
        MsgInviteInfoResult info;
        info.codeEntered = entered;
        server().push(info);
        ASSERT_TRUE(entered == 1 ? awaitGone("m_BtnInviteCode") : await("m_BtnInviteCode")) << entered;
    }
    tap("m_BtnInviteCode");
    wait(0.5f);
    tap("m_EditCode");
    // This is the code that the sandbox's mailbox declares as a friend's, so the exchange succeeds
    // and both the box and the menu's entry go.
    driver().type(Mailbox::kFriendsCode);
    tap("m_BtnExchange");
    awaitGone("MsgBoxEntertainYards");
    awaitGone("m_BtnInviteCode");
}

// Two offers arrive together, but one box is open at a time: the second, with place 1, has to wait
// until the first has been dealt with.
TEST_F(LobbyJourney, SharesTakeTurnsAndAreReportedOncePublished) {
    ASSERT_TRUE(launch());
    const HostSpy host;
    offerShare(11, 3);
    offerShare(12, 1);
    await("MsgBoxShare");
    expect("MsgBoxShare/m_LblMessage", "I took place 3 in the Quillfen tournament!");
    tap("m_BtnLine");
    wait(0.1f);
    EXPECT_THAT(host.received<MsgLocPlatformShareRequest>().at(0).texts[1], HasSubstr("QF7K2M"));
    await("m_PicLoading");

    MsgLocPlatformShareResponse response;
    // The platform cannot tell yet whether the share was published, so the client holds its report
    // back for a while. None may have gone out 2.5 seconds after the spinner went, and one second
    // later it has, with the id of the first offer.
    response.result = MsgLocPlatformShareResponse::Result::NotKnownYet;
    HostSpy::say(response);
    awaitGone("m_PicLoading");
    wait(2.5f);
    EXPECT_TRUE(server().received<MsgShareCheckReq>().empty());
    wait(1);
    expect("MsgBoxShare/m_LblMessage", "I took place 1 in the Quillfen tournament!");
    EXPECT_EQ(server().received<MsgShareCheckReq>().at(0).shareId, 11);
}

TEST_F(LobbyJourney, AnInstalledGameIsNotPromoted) {
    ASSERT_TRUE(launch());
    const HostSpy host;
    // A list lost on the way is asked for again.
    const ToleratedError curl{"curl "}, loader{"HttpLoader loading failed"};
    // Just the first request fails, so a name in the box proves that a second one was made. The
    // two tolerated errors above have to be in scope while the failure is logged.
    web().once("/app-install/client-api.php", WebResponse{.status = WebResponse::kUnavailable});
    openFromMenu("m_BtnGamePush");
    expect("MsgBoxGamePush/m_LblName", "Lanterns of the Deep");
    tap("m_BtnDownload");
    wait(0.1f);
    EXPECT_EQ(host.received<MsgLocUpdateRequest>().at(0).link, "https://quillfen.example/lanterns");

    // Answers for the very package that the client asked about, so the reply fits the offer on
    // show. Known to be installed, that game is taken out and the box falls back to its text for
    // an empty list.
    MsgLocCheckPackageInstalledResponse installed;
    installed.package = host.received<MsgLocCheckPackageInstalledRequest>().at(0).package;
    installed.isInstalled = true;
    HostSpy::say(installed);
    wait(0.1f);
    expect("MsgBoxGamePush/m_LblDesc", "There is nothing new to recommend just now.");
}

TEST_F(LobbyJourney, TheHostGetsTheScheduleTheAnnouncementAndOnlyOpenOffers) {
    ASSERT_TRUE(launch());
    wait(0.5f);
    // Placed after the first launch and before the restart, the spy records what the host gets on
    // one way in. Sooner, the first launch's messages would be counted as well.
    const HostSpy host;
    // The first entry is switched off and two are switched on. One announcement is expected, with
    // "b": the first that is to be shown, not the first in the list and not the last.
    web().replace("/appconf/1000000001/bulletin_config",
                  WebResponse{R"([{"isShow": 0, "url": "a"}, {"isShow": 1, "url": "b"}, {"isShow": 1, "url": "c"}])"});
    // An announcement list lost on the way is asked for again.
    const ToleratedError curl{"curl "}, loader{"HttpLoader loading failed"};
    web().once("/appconf/1000000001/bulletin_config", WebResponse{.status = WebResponse::kUnavailable});
    IApplication::getInstance()->restartGame({});
    ASSERT_TRUE(awaitGame());
    wait(0.5f);
    // The count is asserted before the element is read, as indexing an empty list is undefined.
    ASSERT_EQ(host.received<MsgLocNoticeView>().size(), 1);
    EXPECT_EQ(host.received<MsgLocNoticeView>()[0].url, "b");

    const MsgLocPushService schedule = host.received<MsgLocPushService>().at(0);
    EXPECT_THAT(schedule.energyRules, ElementsAre(120, 1, 600));
    EXPECT_THAT(schedule.shopTimes, ElementsAre(32400, 54000, 75600));
    EXPECT_EQ(schedule.shopRuleMinutes, 5);

    // The first call reaches the host; after the offers are switched off the second returns false.
    // The total of one MsgLocShowView shows that the refused call sent nothing.
    EXPECT_TRUE(HandlerMisc::openTapjoy());
    HandlerMisc::enableOffer(false, HandlerMisc::Offer::All);
    EXPECT_FALSE(HandlerMisc::openTapjoy());
    EXPECT_EQ(host.received<MsgLocShowView>().size(), 1);
}

TEST_F(LobbyJourney, ANewLanguageIsStoredAndEndsTheGame) {
    // The language takes effect through a new start, so two things are checked: the choice is in
    // the cache, and the client has asked to end.
    ASSERT_TRUE(launch());
    MsgBoxChooseLanguage::getInstance()->showModal();
    tap("ButtonLanguage[1]");
    answer("m_BtnYes");
    EXPECT_EQ(Cache::getInt(Config::LAST_CHOOSED_LANGUAGE), static_cast<int>(LANGUAGES::French));
    EXPECT_TRUE(hasAskedToEnd());
}

// A function that has just opened is pointed at where the player goes to it: the ring stands round the middle of the
// lobby's entry, and of each of the arena's ways, and the hand points there.
TEST_F(LobbyJourney, TheRingOfANewFunctionStandsRoundTheMiddleOfItsWay) {
    // The screen on which the button stands comes first, because a way is opened by its screen
    // before the button can be looked up.
    struct Way {
        ScreenId screen;
        std::string_view button;
        E_FUNCTION_ID function;
    };
    const std::vector<Way> ways{{ScreenId::Lobby, "m_Scene/m_BtnPvp", E_FUNCTION_ID::PvpHub},
                                {ScreenId::Lobby, "m_Scene/m_BtnUpgrade", E_FUNCTION_ID::GrowthHub},
                                {ScreenId::PvpMain, "m_BtnRank", E_FUNCTION_ID::Ladder},
                                {ScreenId::PvpMain, "m_BtnRob", E_FUNCTION_ID::Rob},
                                {ScreenId::PvpMain, "m_BtnSuperPvp", E_FUNCTION_ID::PeakArena}};
    // The ring is a sprite in the pointer, which lies on the way's window.
    const auto ringOf = [](IWindow& button) -> IWindow* {
        // Looks exactly two levels down: the button's children are taken for pointers, and the
        // first Sprite among a pointer's parts is the ring. The hand and other parts that are no
        // sprites are passed over. A null result means that nothing points at the button, and the
        // caller asserts on it.
        for (IWindow* pointer : button.getChildren()) {
            for (IWindow* part : pointer->getChildren())
                if (dynamic_cast<Sprite*>(part))
                    return part;
        }
        return nullptr;
    };
    ASSERT_TRUE(launch());
    FunctionLockConfig& locks = *FunctionLockConfig::getInstance();
    // Both entries are written for each way, true first and false last, and the ring is expected
    // after that pair. This happens for all ways before a screen is opened, so the arena's buttons
    // are prepared as well.
    for (const Way& way : ways) {
        locks.writeFunctionLog(way.function, true);
        locks.writeFunctionLog(way.function, false);
    }
    // The lobby lays out its entries anew when the player comes back to it.
    ASSERT_TRUE(open(ScreenId::Deck));
    for (const Way& way : ways) {
        SCOPED_TRACE(way.button);
        ASSERT_TRUE(open(way.screen));
        ASSERT_TRUE(await(way.button));
        // Looked up after the await in each round, since opening a screen may lay out its buttons
        // anew.
        IWindow* button = driver().find(way.button);
        IWindow* ring = ringOf(*button);
        ASSERT_TRUE(ring) << "nothing points at the new function";
        constexpr float kTolerance = 1;
        const Vector3 middle = Driver::centreOf(*button);
        const Vector3 centre = Driver::centreOf(*ring);
        // One unit of play for rounding: a ring at 200.8 round a middle at 200 passes, one at
        // 201.5 does not.
        EXPECT_NEAR(centre.x, middle.x, kTolerance);
        EXPECT_NEAR(centre.y, middle.y, kTolerance);
    }
    if (HasFailure())
        shot("new functions");
}

// The server's notices on the lobby: a system one becomes a line of the chat's system messages, a normal one passes
// across the marquee as many times as it asks, ten seconds apart, and the next waits for the last pass to end.
TEST_F(LobbyJourney, TheServersNoticesGoIntoTheChatAndAcrossTheMarquee) {
    // The three pushes cover the three channels: one notice for both the chat and the strip, one
    // for the strip alone, one for the chat alone. The strip cannot be asked afterwards what it
    // showed, so its passes are noted while the journey waits.
    ASSERT_TRUE(launch());
    const PanelLobby& lobby = ScreenMgr::getInstance()->getScreen<ScreenLobby>()->panel();
    const auto* stripShown = lobby.find<IWindow>("m_PanelNotice");
    const auto* labelShown = lobby.find<IWindow>("m_PanelNotice/m_LblNotice");
    ASSERT_TRUE(stripShown && labelShown) << "the lobby has no marquee";
    const IWindow& strip = *stripShown;
    const IWindow& label = *labelShown;
    // The launch's own notices, such as the open gift's, come first: the strip's passes are recorded as they come.
    struct Pass {
        // An end of 0 marks a pass that is still running; record() fills it in when the strip has
        // gone.
        std::string text;
        double start = 0;
        double end = 0;
    };
    std::vector<Pass> passes;
    // Called at every poll, it notes changes and ignores everything between them. Strip shown and
    // no pass running: a new pass starts. Strip hidden and a pass running: that pass ends. In the
    // other two cases nothing has changed. A notice that passes twice therefore gives two entries
    // with the same text.
    const auto record = [&] {
        const bool shown = strip.isVisible();
        const bool running = !passes.empty() && passes.back().end == 0;
        if (shown && !running) {
            passes.push_back({.text = label.getShownText(), .start = Clock::monotonicSeconds()});
            if (passes.back().text.find("The arena opens") != std::string::npos)
                shot("marquee");
        } else if (!shown && running)
            passes.back().end = Clock::monotonicSeconds();
    };
    // Returns copies, so a result does not follow passes that are recorded later; the wait below
    // asks again at each poll.
    const auto passesOf = [&passes](std::string_view text) {
        std::vector<Pass> found;
        std::ranges::copy_if(passes, std::back_inserter(found),
                             [text](const Pass& pass) { return pass.text.find(text) != std::string::npos; });
        return found;
    };
    pushMarquee(NoticeQueues::Channel::SystemAndNormal, "The arena opens at noon.", 2);
    pushMarquee(NoticeQueues::Channel::Normal, "Double gold all weekend.", 1);
    pushMarquee(NoticeQueues::Channel::System, "Maintenance tonight.", 1);
    ASSERT_TRUE(driver().awaitThat(
        "the second notice's pass",
        [&] {
            // Recording has to come first, as the condition reads what it notes. The pass of the
            // "Double gold" notice is the last one expected, so its end means that the passes
            // before it are complete too.
            record();
            return !passesOf("Double gold").empty() && passesOf("Double gold").back().end != 0;
        },
        300));
    EXPECT_THAT(systemChat(), HasSubstr("The arena opens at noon."));
    EXPECT_THAT(systemChat(), HasSubstr("Maintenance tonight."));
    EXPECT_THAT(systemChat(), testing::Not(HasSubstr("Double gold")));
    EXPECT_TRUE(passesOf("Maintenance").empty()) << "a system notice only goes into the chat";

    const std::vector<Pass> arena = passesOf("The arena opens at noon.");
    ASSERT_EQ(arena.size(), 2U);
    // Start and end are the moments at which a poll noticed the change, so the measured gap may
    // come out a little short. With a pause of ten seconds, an end seen at 20.05 and a start at
    // 30.0 give 9.95, which still passes.
    EXPECT_GE(arena[1].start - arena[0].end, NoticePasses::kPause - 0.1) << "the pause between two passes";
    const std::vector<Pass> gold = passesOf("Double gold all weekend.");
    ASSERT_EQ(gold.size(), 1U);
    EXPECT_GE(gold[0].start, arena[1].end) << "the next notice waits for the last pass";
}

// What is still queued as the lobby leaves ends there, the war's notices among them; what comes later is shown where
// it belongs.
TEST_F(LobbyJourney, LeavingTheLobbyEndsTheNoticesQueuedSoFar) {
    ASSERT_TRUE(launch());
    HandlerCommon& common = *HandlerCommon::getInstance();
    // Two normal notices are pushed because one may already be passing across the strip. The
    // second waits behind it, so the queue still holds something when the journey checks it before
    // leaving.
    pushMarquee(NoticeQueues::Channel::Normal, "First of three.", 1);
    pushMarquee(NoticeQueues::Channel::Normal, "Second of three.", 1);
    pushMarquee(NoticeQueues::Channel::WarBattle, "The union holds the pass.", 1);
    pushMarquee(NoticeQueues::Channel::LegionNewWar, "The siege begins.", 1);
    // The pushes arrive one after another, so the queues are polled until the war's notice is
    // there. Without this, the checks after leaving could pass because nothing had arrived yet.
    ASSERT_TRUE(driver().awaitThat("the war's notices", [&common] { return common.hasWarBattleNotice(); }));
    ASSERT_TRUE(common.hasNormalNotice());
    ASSERT_TRUE(open(ScreenId::Deck));
    EXPECT_FALSE(common.hasNormalNotice());
    EXPECT_FALSE(common.hasWarBattleNotice());
    EXPECT_FALSE(common.hasLegionNewWarNotice());
    // The same channel that was just emptied has to fill again: leaving clears what was queued up
    // to then, but does not shut the channel.
    pushMarquee(NoticeQueues::Channel::WarBattle, "The empire strikes back.", 1);
    EXPECT_TRUE(driver().awaitThat("a notice after leaving", [&common] { return common.hasWarBattleNotice(); }));
}

} // namespace
} // namespace qf
