/*
 * Wires the game's handlers, windows and screens together at one point, so that each can ask for
 * work done elsewhere through a hook. One function fills the hook slots with lambdas or function
 * pointers and returns; the work happens later, when a hook's owner calls it. Calls from handlers
 * mostly open or fill a window, while calls from windows read a handler, start a request or switch
 * screens. The lambdas hold almost no state and look up the current handler, box or screen on each
 * call. Where a target may be absent, several of them test the pointer and do nothing or return a
 * neutral value.
 */
#include "app/lists/Lists.h"
#include "game/activity/model/HandlerActivity.h"
#include "game/activity/model/HandlerCapsule.h"
#include "game/activity/model/HandlerFinancial.h"
#include "game/activity/view/ActivityRewardReveal.h"
#include "game/activity/view/PanelFinancial.h"
#include "game/activity/view/ScreenCardPiece.h"
#include "game/activity/view/ScreenShopOverView.h"
#include "game/cards/view/ButtonReward.h"
#include "game/cards/view/CardGrowth.h"
#include "game/cards/view/MsgBoxCardReward.h"
#include "game/cards/view/MsgBoxCardView.h"
#include "game/cards/view/MsgBoxHeroView.h"
#include "game/cards/view/MsgBoxReward.h"
#include "game/champion/view/ChampionViews.h"
#include "game/combat/model/HandlerCombat.h"
#include "game/combat/view/BattleATL.h"
#include "game/combat/view/CombatHooks.h"
#include "game/common/model/HandlerTrade.h"
#include "game/common/model/StringUtilEx.h"
#include "game/common/view/ChatShare.h"
#include "game/common/view/DataSourceLabel.h"
#include "game/common/view/MsgBoxCommon.h"
#include "game/common/view/MsgBoxFunctionUnlock.h"
#include "game/common/view/MsgBoxHelp.h"
#include "game/common/view/MsgboxMgr.h"
#include "game/common/view/PictureActivityFlag.h"
#include "game/common/view/Tutorials.h"
#include "game/deck/view/PanelDeckEditor.h"
#include "game/deck/view/ScreenCommonDeckEditor.h"
#include "game/dungeon/model/HandlerDungeon.h"
#include "game/dungeon/view/CrusadeMgr.h"
#include "game/equip/model/HandlerEquipMateria.h"
#include "game/equip/view/ScreenEquipMateriaFlop.h"
#include "game/gem/view/MsgBoxGemInfo.h"
#include "game/gods/view/GodsViews.h"
#include "game/legion/model/HandlerLegion.h"
#include "game/legion/view/PanelLegionMgr.h"
#include "game/legionwar/view/MsgBoxLegionNewWarHoldDetail.h"
#include "game/legionwar/view/NewWarViews.h"
#include "game/legionwar/view/PanelLegionNewWar.h"
#include "game/loading/view/BoxPrompts.h"
#include "game/lobby/model/HandlerMisc.h"
#include "game/lobby/view/ScreenLobby.h"
#include "game/lobby/view/ScreenLobbyMenu.h"
#include "game/login/model/HandlerLogin.h"
#include "game/login/model/HandlerPlatformLogin.h"
#include "game/login/view/MsgBoxAccountChooseing.h"
#include "game/login/view/MsgBoxServerListChooser.h"
#include "game/map/model/HandlerMap.h"
#include "game/map/view/ExtraAwardNotices.h"
#include "game/map/view/MsgBoxFightLogWnd.h"
#include "game/map/view/MsgBoxMapRecommend.h"
#include "game/map/view/PanelCardFrom.h"
#include "game/map/view/PanelWorld.h"
#include "game/map/view/ScreenMap.h"
#include "game/maze/model/HandlerMaze.h"
#include "game/maze/view/MsgBoxMazeEntry.h"
#include "game/mining/view/MiningViews.h"
#include "game/monopoly/view/MonoPolyViews.h"
#include "game/monopoly/view/MsgBoxMonoPolyBlockShop.h"
#include "game/monopoly/view/MsgBoxMonoPolyShop.h"
#include "game/monopoly/view/MsgBoxMonoPolyTemple.h"
#include "game/monopoly/view/PanelMonoPolyBoss.h"
#include "game/pvp/view/ArenaViews.h"
#include "game/pvp/view/PvpViews.h"
#include "game/pvp/view/SuperPvpViews.h"
#include "game/quests/model/HandlerAchievement.h"
#include "game/quests/model/HandlerAssistant.h"
#include "game/quests/view/DailyTaskGoTo.h"
#include "game/quests/view/MsgBoxAchievement.h"
#include "game/quests/view/MsgBoxGetAchievement.h"
#include "game/quests/view/MsgBoxGetRandomEvent.h"
#include "game/quests/view/PanelEarnCoin.h"
#include "game/role/model/HandlerRole.h"
#include "game/role/view/PanelGemUpgrade.h"
#include "game/role/view/PlayerSources.h"
#include "game/shop/model/HandlerLootPiece.h"
#include "game/shop/model/HandlerMall.h"
#include "game/shop/view/PanelMall.h"
#include "game/shop/view/PanelShopBuyResult2.h"
#include "game/shop/view/ScreenBuyCardNHero.h"
#include "game/social/model/HandlerChat.h"
#include "game/social/model/HandlerSocial.h"
#include "game/social/view/MsgBoxChat.h"
#include "game/tower/view/MsgBoxMagicBookExchange.h"
#include "game/tower/view/SkyGateViews.h"
#include "game/tower/view/TowerViews.h"
#include "game/tutorial/view/TutorialMgr.h"
#include "game/upgrade/model/HandlerCardEvolve.h"
#include "game/upgrade/view/PanelCardUpgrade.h"
#include "game/upgrade/view/PanelInheritSkill.h"
#include "game/upgrade/view/ScreenHeroUpgrade.h"
#include "game/upgrade/view/ScreenUpgradeMenu.h"
#include "game/war/view/WarViews.h"
#include "net/HandlerHeartbeat.h"

#include <algorithm>
namespace qf {

// A hook filled here has no effect until its owner calls it, so this function must have run before
// any window or handler relies on one. Assigning a slot again replaces the callable it held, so a
// second assignment to the same slot further down would win over the first.
void connectViews() {
    Prompts::connect(BoxPrompts::getInstance());
    supplyPlayerSources();
    // A source has two halves: `read` turns a material id into the figure, its text and its tip,
    // and `follow` names the event after which the label updates itself. A source without `follow`
    // would show a count but get no signal from the dungeon handler when that count changes.
    DataSourceLabel::supply(DataSourceLabel::FIELD_DUNGEON_MATER,
                            {.read =
                                 [](int material) {
                                     const int count = HandlerDungeon::getInstance()->getMaterialCount(material);
                                     // The count and the tip come from different places, the
                                     // player's data and the config table. An id with no config
                                     // row still shows its count, with an empty tip, so the row
                                     // must be tested before it is read.
                                     const auto* row = DungeonConfig::getInstance()->getDungeonMaterial(material);
                                     return DataSourceLabel::Reading{.value = count,
                                                                     .text = StringUtilEx::formatInt64(count),
                                                                     .tip = row ? row->tip : ""};
                                 },
                             .follow =
                                 [](Subscriptions& changes) {
                                     changes.listen(*HandlerDungeon::getInstance(),
                                                    HandlerDungeonEvent::DUNGEON_MATERIAL_UPDATE,
                                                    &DataSourceLabel::updateUi);
                                 }});
    PanelCardPiece::hooks().openGemChipExchange = [] { MsgBoxMagicBookExchange::getInstance()->showModal(); };
    // Reads the same count as the dungeon material label above, so the number a player sees and
    // the number the evolve code works with cannot drift apart.
    HandlerCardEvolve::getInstance()->hooks.countMaterial = [](int material) {
        return HandlerDungeon::getInstance()->getMaterialCount(material);
    };

    HandlerCombat::Hooks& combat = HandlerCombat::getInstance()->hooks;
    // Each call builds a new playback for the handler that asks, and the unique_ptr makes the
    // receiver its owner.
    combat.makePlayback = [](HandlerCombat& handler) { return std::make_unique<BattleATL>(handler); };
    combat.leaveScreen = &BattleATL::leaveScreen;

    HandlerMisc::getInstance()->hooks.showFrameRate = [](bool show) { ScreenMgr::getInstance()->showFrameRate(show); };

    // Uses `findInstance`, which can give null, so the question can be put when there is no box:
    // the answer is then simply false. The common box serves many askers, hence the id; a box that
    // is open for somebody else does not count.
    HandlerLogin::getInstance()->hooks.isAsking = [](DispatcherId asker) {
        const MsgBoxCommon* box = MsgBoxCommon::findInstance();
        return box && box->isAskedBy(asker);
    };
    HandlerPlatformLogin::Hooks& login = HandlerPlatformLogin::getInstance()->hooks;
    login.chooseAccount = &MsgBoxAccountChooseing::ask;
    // The asker's id travels with the request so that withdrawing one question does not close a
    // box that another asker has put up since. With no box there is nothing to withdraw.
    login.withdrawQuestion = [](DispatcherId asker) {
        if (MsgBoxCommon* box = MsgBoxCommon::findInstance())
            box->closeIfAskedBy(asker);
    };
    // Tests `isInitialized` before touching the chooser and returns null otherwise, so callers
    // must check the pointer. It points at what the chooser itself hands out by reference, so
    // fetch it anew for each use instead of keeping it.
    login.findTestIdentities = []() -> TestIdentities* {
        return MsgBoxServerListChooser::isInitialized() ? &MsgBoxServerListChooser::getInstance()->getIdentities()
                                                        : nullptr;
    };

    HandlerMap::getInstance()->hooks.announceExtraAwards = &announceExtraAwards;
    // The marks are the fight's own: they hold until the player leaves its result, and a result that comes after
    // that has no notice left to mark.
    MsgBoxReward::hooks().followCampaignDoubling = [](MsgBoxReward& box, Subscriptions& events) {
        // The listener captures the box by reference, so the subscriptions passed in must end no
        // later than the box does.
        events.listen(*HandlerMap::getInstance(), HandlerMapEvent::MAP_AREA_FIGHT_RETURN, [&box] {
            // Traced through: a fight result arrives while combat data is there, and the three
            // marks are copied; the player leaves, and the second listener clears them; a result
            // that arrives with no combat data returns here, and the marks stay cleared.
            if (!HandlerCombat::getInstance()->getCombatData())
                return;
            // The marks sit in one array, indexed by constants that the result message itself
            // declares. Going through those names keeps gold, honor and cash tied to the right
            // entries if the message's order changes.
            const MAP_AREA_FIGHT_RESULT_tag& result = HandlerMap::getInstance()->getFightResult();
            box.doubled.gold = result.doubleMarks[result.DoubleCoins];
            box.doubled.honor = result.doubleMarks[result.DoubleHonor];
            box.doubled.cash = result.doubleMarks[result.DoubleCash];
        });
        // Combat moments of several kinds arrive through the same event, so only `Left` may clear
        // the marks. Clearing on any other moment could wipe them while the result is still on
        // view.
        const auto onMoment = [&box](const HandlerCombatEvent& event) {
            if (event.moment == CombatMoment::Left)
                box.clearDoubles();
        };
        events.listen(*HandlerCombat::getInstance(), HandlerCombatEvent::COMBAT_MOMENT, onMoment);
    };
    // The callback is copied into the listener, because the listener outlives this call and a
    // reference to the parameter would dangle by the time the map is cleared.
    MsgBoxFunctionUnlock::hooks().followCampaignClear = [](Subscriptions& box, std::function<void()> onClear) {
        box.listen(*HandlerMap::getInstance(), HandlerMapEvent::MAP_CLEAR, [onClear] { onClear(); });
    };
    // These modules fill their own hooks in functions of their own, which keeps their window types
    // out of this list. The new war connector is handed the legion handler as an argument, where
    // the others take none.
    connectSkyGateViews();
    connectTowerViews();
    connectWarViews();
    connectSuperPvpViews();
    connectChampionViews();
    connectArenaViews();
    connectPvpViews();
    connectDigBombViews();
    connectNewWarViews(*HandlerLegion::getInstance());
    connectGodsViews();
    connectMonoPolyLobbyViews();
    PanelWorld::hooks().openMaze = &MsgBoxMazeEntry::open;
    // The screen is pushed before the panel is looked up, so that a panel which comes with the
    // screen can be found. If the lookup still gives null, the screen stays open and no hero is
    // passed to it.
    MsgBoxHeroView::hooks().openUpgrade = [](int heroId) {
        ScreenMgr::getInstance()->pushScreen(ScreenId::HeroUpgrade);
        if (PanelHeroUpgrade* upgrade = PanelHeroUpgrade::getInstance())
            upgrade->setUpgradeHeroId(heroId);
    };
    // Unlike the hero hook above, this one pushes no screen: it only hands the gem id to the
    // upgrade screen's panel, and does nothing when the lookup gives null. Bringing the screen to
    // the front is not part of this hook.
    MsgBoxGemInfo::hooks().openUpgrade = [](int gemId) {
        if (auto* screen = ScreenMgr::getInstance()->getScreen<ScreenGemUpgrade>())
            screen->panel().setUpgradeGemId(gemId);
    };
    MsgBoxCardView::Hooks& cardView = MsgBoxCardView::hooks();
    // The page arrives as a plain `IWindow`, so its real type is found at run time. The pointer
    // form of `dynamic_cast` gives null on a mismatch where the reference form would throw, so a
    // page of another class is left untouched.
    cardView.showSources = [](IWindow& page, const CardData& card, bool isNavigable) {
        if (auto* sources = dynamic_cast<PanelCardFrom*>(&page))
            sources->setupUi(card, isNavigable);
    };
    cardView.showInheritance = [](IWindow& page, const CardData& card, bool skip) {
        if (auto* inheritance = dynamic_cast<PanelInheritSkill*>(&page))
            inheritance->setupUi(card, skip);
    };
    HandlerActivity::getInstance()->hooks.reveal = &revealActivityReward;
    HandlerActivity::getInstance()->hooks.holdBoxes = [] { return MsgboxMgr::getInstance()->holdClosed(); };
    // This is the same hooks object as in the two lines above, under a shorter name for the
    // monopoly slots that follow.
    HandlerActivity::Hooks& monoPoly = HandlerActivity::getInstance()->hooks;
    monoPoly.showMonoPolyCellShop = [](const std::vector<SecretShopSlot>& slots, const std::string& title) {
        // Shown before it is filled: a row priced in cash the player cannot pay opens the cash offer as it fills,
        // and that offer must stand over the shop rather than wait behind it until the shop is left.
        MsgBoxMonoPolyBlockShop::getInstance()->showModal();
        MsgBoxMonoPolyBlockShop::getInstance()->setupUi(slots, title, true);
    };
    monoPoly.markMonoPolyCellShopSold = [](int32_t slot) { MsgBoxMonoPolyBlockShop::getInstance()->setupSold(slot); };
    monoPoly.showMonoPolyMerchant = [](const std::vector<RICHMAN_SHOP_ITEM>& goods) {
        MsgBoxMonoPolyShop::getInstance()->showGoods(goods);
    };
    monoPoly.playMonoPolyTempleRoll = [](int32_t rolled, const std::vector<RewardItem>& rewards) {
        MsgBoxMonoPolyTemple::getInstance()->playRoll(rolled, rewards);
    };
    // There are two steps that can yield null, the screen and then its panel, and the conditional
    // folds them into one test. A boss message that arrives while the room is not there is
    // dropped. The panel receives the address of the caller's message, so that pointer is good
    // only while the caller keeps the message alive.
    monoPoly.refreshMonoPolyBossRoom = [](const MsgRichmanBossInfoRes& boss) {
        auto* room = ScreenMgr::getInstance()->getScreen<ScreenMonoPolyBoss>();
        if (PanelMonoPolyBoss* panel = room ? room->panel() : nullptr)
            panel->setupUi(&boss);
    };
    // The help box asks for its figures through functions, not stored numbers, so a help text
    // built later uses what the handlers hold at that moment. The two fund figures below work
    // alike and read the same top product.
    MsgBoxHelp::figures().getCapsuleCost = [] { return HandlerCapsule::getInstance()->getCashConsumeBaseCount(); };
    MsgBoxHelp::figures().getCapsuleCount = [] { return HandlerCapsule::getInstance()->getTreasureInitCount(); };
    ButtonReward::hooks().previewCardDraw = &previewFundDraw;
    MsgBoxHelp::figures().getFundFirstFigure = [] {
        return HandlerFinancial::getInstance()->getTopProduct().instalmentCount;
    };
    MsgBoxHelp::figures().getFundSecondFigure = [] {
        return HandlerFinancial::getInstance()->getTopProduct().extraFigure;
    };
    HandlerAssistant::Hooks& assistant = HandlerAssistant::getInstance()->hooks;
    assistant.goToTask = &goToDailyTask;
    DailyTaskPlaces& places = DailyTaskPlaces::hooks();
    // The jump happens only when the map screen can be found; otherwise the request is ignored and
    // no screen is pushed from here.
    places.showMap = [](int32_t mapId) {
        if (ScreenMap* map = ScreenMgr::getInstance()->getScreen<ScreenMap>())
            map->panel().switchToMap(mapId, 0);
    };
    places.getLastResetMazeMap = [] { return HandlerMaze::getInstance()->getLastMapIdReset(); };
    assistant.announceRandomEvent = [] { MsgBoxGetRandomEvent::getInstance()->setupUi(); };

    HandlerTrade::getInstance()->hooks.openMallUI = &PanelMall::open;
    PanelDeckEditor::Hooks& defence = PanelDeckEditor::hooks();
    // Saving takes two hooks. This one starts the save and returns what the handler says about the
    // request; the outcome comes later as an event, which `followDefenceSaves` passes on. An
    // editor that should react to the outcome has to follow before it saves.
    defence.saveDefence = [](int32_t heroId, const std::vector<int32_t>& cardIds) {
        return HandlerLootPiece::getInstance()->setMyDefendGroup(heroId, cardIds);
    };
    // The callback is copied into the listener because it runs long after this function has
    // returned. The event's result code is passed on as it is, so telling success from failure is
    // left to the editor.
    defence.followDefenceSaves = [](Subscriptions& editor, std::function<void(int32_t result)> onSaved) {
        editor.listen(*HandlerLootPiece::getInstance(), HandlerLootPieceEvent::SET_DEFEND_CARD_GROUP_RET,
                      [onSaved](const HandlerLootPieceEvent& event) { onSaved(event.result); });
    };
    // The card tab is chosen before the screen is pushed, the reverse of the hero upgrade hook.
    // The push stands outside the `if`, so the shop opens even when the lookup gives null, just
    // without a tab chosen here.
    PanelEarnCoinItem::hooks().openCardShop = [] {
        if (auto* shop = ScreenMgr::getInstance()->getScreen<ScreenBuyCardNHero>())
            shop->showPanel(ScreenBuyCardNHero::PANEL::PANEL_CARD, true);
        ScreenMgr::getInstance()->pushScreen(ScreenId::BuyCardNHero);
    };
    HandlerTrade::getInstance()->hooks.openAchievements = [] { MsgBoxAchievement::getInstance()->showModal(); };
    HandlerAchievement::getInstance()->hooks.announceCompleted = [](int32_t achieveId) {
        MsgBoxGetAchievement::getInstance()->setupUi(achieveId);
    };
    HandlerMall::getInstance()->hooks.showBuyResult = &PanelShopBuyResult2::showResult;
    // The box gets its content first and is shown second, unlike the monopoly cell shop, where
    // filling can raise another box and the order has to be reversed.
    HandlerMall::getInstance()->hooks.revealHeroPieces = [](int32_t heroDefId, int32_t count) {
        MsgBoxCardReward& box = *MsgBoxCardReward::getInstance();
        box.setupHeroPiece(heroDefId, count);
        box.showModal(MODAL_DIM_BACKGROUND, {});
    };
    HandlerRole::getInstance()->hooks.hasLobbyMenu = &ScreenLobbyMenu::hasMenuPanel;
    // Searches the whole screen stack, not just its top, so a guild screen covered by others still
    // counts. With a stack of `LegionMgr` then `Mall` the answer is true; with `HeroUpgrade` then
    // `Mall`, or an empty stack, it is false.
    HandlerLegion::getInstance()->newWarHooks.isGuildScreenShown = [] {
        const std::vector<ScreenId>& stack = ScreenMgr::getInstance()->getStack();
        return std::ranges::find(stack, ScreenId::LegionMgr) != stack.end();
    };
    MsgBoxLegionNewWarHoldDetail::hooks.locateHold = [](int32_t holdId) {
        ScreenMgr::getInstance()->getScreen<ScreenLegionMgr>()->panel().strongholdPage().selectHold(holdId, 0, false,
                                                                                                    true, true);
    };
    // A troop is locked only if it exists, has a positive id and is anywhere but home. So an
    // unknown troop, or an entry whose id is 0, is free to edit, and so is troop 3 while its
    // status is `Home`; once its status is anything else, troop 3 is locked.
    PanelCommonDeckEditor::hooks.isTroopLocked = [](int troopId) {
        const GuildWar_Troop_Summary* troop = HandlerLegion::getInstance()->getMyCardGroup(troopId);
        return troop && troop->troopId > 0 && troop->status != TroopState::Home;
    };
    // An empty optional means that the legion handler does not know this hero. Callers can thus
    // tell that case from any real level, which a plain 0 would blur.
    PanelCommonDeckEditor::hooks.getTroopHeroLevel = [](int heroId) -> std::optional<int> {
        const MirroBattleHero* hero = HandlerLegion::getInstance()->getNewWarHeroInfoByInsId(heroId);
        return hero ? std::optional(hero->level) : std::nullopt;
    };
    PanelShopOverView::hooks().openCrusadeStore = [] { CrusadeMgr::getInstance()->requestOpenStore(); };
    ChatShare& share = ChatShare::hooks();
    // The three share hooks keep one order: the chat is shown from the given position, then the
    // link is added to it. `extraSkills` is a bare pointer to the caller's array and is passed on
    // unchanged, so the array must live at least until the call returns.
    share.card = [](const Vector3& from, int32_t defId, const std::string& name, const std::string& colorStyle,
                    const std::array<int32_t, 2>* extraSkills, int32_t usage) {
        MsgBoxChat& chat = *MsgBoxChat::getInstance();
        chat.showByAction(from);
        chat.addCardLink(defId, name, colorStyle, extraSkills, usage);
    };
    share.hero = [](const Vector3& from, int32_t defId, const std::string& name) {
        MsgBoxChat& chat = *MsgBoxChat::getInstance();
        chat.showByAction(from);
        chat.addHeroLink(defId, name);
    };
    share.gem = [](const Vector3& from, int32_t defId, const std::string& name, const std::string& colorStyle) {
        MsgBoxChat& chat = *MsgBoxChat::getInstance();
        chat.showByAction(from);
        chat.addGemLink(defId, name, colorStyle);
    };
    HandlerChat::getInstance()->hooks.openPremiumStore = [] { ScreenMgr::getInstance()->pushScreen(ScreenId::Mall); };
    PanelLobby::hooks.addSystemMsg = [](const std::string& text) { HandlerChat::getInstance()->addSystemMsg(text); };
    // A rival met in the maze is asked quietly: the result box says nothing of it.
    combatHooks.isFriend = [](int64_t playerId) { return HandlerSocial::getInstance()->isFriend(playerId); };
    combatHooks.requestFriend = [](int64_t playerId) { HandlerSocial::getInstance()->applyForFriend(playerId, false); };
    // The map, area and stage are set before the box is shown, so that it opens for the stage that
    // was asked about.
    combatHooks.showCampaignVideos = [](int32_t map, int32_t area, int32_t stage) {
        MsgBoxFightLogWnd* box = MsgBoxFightLogWnd::getInstance();
        box->setAssistType(map, area, stage);
        box->showModal();
    };
    combatHooks.getLastOpenArea = [] { return HandlerMap::getInstance()->getLastUnLockArea(); };
    // The box appears only if it exists and `enterRecommend` accepts the map. The null test must
    // stay first, since the second condition calls through the pointer.
    combatHooks.showMapGuide = [](int32_t map) {
        auto* box = ScreenMap::findBox<MsgBoxMapRecommend>();
        if (box && box->enterRecommend(map))
            box->showModal();
    };

    CardGrowth::Hooks& growth = CardGrowth::hooks();
    // Levelling and skill upgrade open the same panel on different tabs. Only levelling passes a
    // deck usage on; the skill hook leaves that argument to the panel's default.
    growth.openLevelling = [](int64_t cardId, GameDefine::DECK_USAGE usage) {
        PanelCardUpgrade::open(PanelCardUpgrade::LevelUpTab, cardId, usage);
    };
    growth.openSkillUpgrade = [](int64_t cardId) { PanelCardUpgrade::open(PanelCardUpgrade::SkillTab, cardId); };
    growth.canEvolve = [](const CardData& card) {
        return HandlerCardEvolve::getInstance()->checkCardCanEvolve(card.isEvolved(), card.m_iStar, card.m_iLvl);
    };
    growth.canInherit = [](const CardData& card) {
        return HandlerCardEvolve::getInstance()->checkCardCanInherit(card);
    };
    // Both bounds are raised by one here: a stored low of 3 and high of 4 come back as 4 and 5.
    // Callers must use the pair as it is and not add the step again.
    growth.getEvolvingStars = [] {
        const HandlerCardEvolve& evolution = *HandlerCardEvolve::getInstance();
        return std::pair(evolution.m_evolveStarLow + 1, evolution.m_evolveStarHigh + 1);
    };

    // The hook below hands the assistant's percentage straight to the flop panel without
    // converting it, which works only while both sides mean the same number by full price. If
    // either constant changes alone, the build stops here.
    static_assert(PriceOptions::kFullPrice == HandlerAssistant::kFullPrice);
    PanelEquipMateriaFlop::hooks().getPricePercent = [] {
        return HandlerAssistant::getInstance()->getRandomEventDiscount(ERandomEventType::RANDOM_EVENT_MATERIAL_FLOP);
    };

    PanelUpgradeMenu::Hooks& smelts = PanelUpgradeMenu::hooks();
    smelts.requestSmelts = [] { HandlerEquipMateria::getInstance()->requestEquipmentMaterialSmeltInfoReq(); };
    // The return type has to be spelled out because the two returns have different types,
    // `nullopt` and `Smelt`, from which a lambda cannot deduce one. Only an entry in the
    // `Smelting` state is reported; finished ones are counted by the next hook.
    smelts.getRunningSmelt = []() -> std::optional<PanelUpgradeMenu::Smelt> {
        const auto* running =
            HandlerEquipMateria::getInstance()->getEquipMaterSmeltByState(E_MATERIALSMELT_STATE::Smelting);
        if (!running)
            return std::nullopt;
        return PanelUpgradeMenu::Smelt{.materiaDefId = running->materiaDefId, .finishTime = running->endTime};
    };
    smelts.getFinishedCount = [] { return HandlerEquipMateria::getInstance()->getEquipMaterSmeltFinishCount(); };
    // Sends the change event on the handler's behalf, so whoever listens to the handler hears of
    // it. It asks for no new data; `requestSmelts` does that.
    smelts.markSmeltsChanged = [] {
        HandlerEquipMateria::getInstance()->dispatchEvent(HandlerEquipMateriaEvent::EQUIPMATERIA_SMELT_CHANGE_STATE);
    };

    PictureActivityFlag::Shop& mallActivity = PictureActivityFlag::shop();
    mallActivity.isEnableActivity = &HandlerMall::isEnableActivity;
    mallActivity.getActivity = [] {
        using enum PictureActivityFlag::Activity;
        // The flag is a plain integer, so it is range-checked before the cast: a value one below
        // `FirstNew` or one above `SecondRateUp` becomes `None`. Everything between the two bounds
        // is taken as a valid activity, so a new enumerator must lie between them, or the bounds
        // must move, for it to be shown.
        const int32_t flag = HandlerMall::getActivityShowFlag();
        return flag >= static_cast<int32_t>(FirstNew) && flag <= static_cast<int32_t>(SecondRateUp)
                   ? static_cast<PictureActivityFlag::Activity>(flag)
                   : None;
    };
    TutorialMgr::connectStepWindows();
    // The name is passed on as a `string_view`, which owns no text, so the caller's string has to
    // last for the whole call.
    Tutorials::hooks().trigger = [](std::string_view name) { TutorialMgr::getInstance()->triggerTutorial(name); };
}

} // namespace qf
