#include "game/cards/model/CardData.h"
#include "game/cards/view/ButtonCards.h"
#include "game/cards/view/IButtonHero.h"
#include "game/combat/model/HandlerCombat.h"
#include "game/common/model/ModuleMgr.h"
#include "game/common/view/ScreenMgr.h"
#include "game/deck/view/PanelDeckEditor.h"
#include "game/deck/view/PanelDeckView.h"
#include "game/deck/view/ScreenDeck.h"
#include "game/gem/model/HandlerGem.h"
#include "game/role/model/HandlerRole.h"
#include "game/role/view/PanelGemBackpack.h"
#include "gui/animation/Sprite.h"
#include "gui/controls/RichLabel.h"
#include "gui/controls/TabBar.h"
#include "gui/core/UiSystem.h"
#include "protocol/messages/Artifacts.h"
#include "protocol/messages/Cards.h"
#include "protocol/messages/Combat.h"
#include "sandbox/server/SandboxPlayers.h"
#include "sandbox/server/answers/Combat.h"
#include "sandbox/server/answers/Map.h"
#include "tests/journeys/JourneyTest.h"

namespace qf {
namespace {

using testing::ElementsAre;
using testing::UnorderedElementsAre;

/// The sample cards that the veteran's first cards are made of, and what they cost.
constexpr int kDragon = 1;  // 712: 18, evolved
constexpr int kPhoenix = 2; // 2210: 15
constexpr int kLich = 3;    // 410: 12
constexpr int kGriffin = 4; // 511: 15, evolved
/// At level 8 a deck holds five cards and costs at most 55.
constexpr int kLevel = 8;
/// The items of the editor's list that show at first.
constexpr int kShownChoices = 14;

class DeckJourney : public JourneyTest {
protected:
    /// One deck of three cards, which cost 45.
    void prepare() {
        SandboxPlayer& player = playerOf(sandbox());
        player.setLevel(kLevel);
        std::erase_if(player.decks, [](const auto& deck) { return deck.first != 1; });
        player.decks[1].cardIds = {kDragon, kPhoenix, kLich};
        player.decks[1].artifactIds.clear();
        player.profile.currentDeckId = 1;
    }

    PanelDeck& deck() const { return ScreenMgr::getInstance()->getScreen<ScreenDeck>()->panel(); }
    PanelDeckEditor& editor() const { return deck().getEditor(); }

    void openEditor() {
        ASSERT_TRUE(open(ScreenId::Deck));
        edit();
    }

    void edit() {
        tap("m_PanelDeckView/m_BtnEdit");
        await("m_PanelDeckEditor");
    }

    void choose(std::string_view tab) {
        tap(tab);
        wait(0.1f);
    }

    /// Takes the card into the deck, or out of it, with the toggle that the editor's list shows for it.
    void check(int64_t cardId) {
        tap(choiceOf(cardId));
        wait(0.1f);
    }

    std::string choiceOf(int64_t cardId) {
        const std::string card = itemShowing("m_ScrollCards", "ButtonCardHead", cardId);
        if (card.empty()) {
            ADD_FAILURE() << "no card " << cardId << " in the list";
            return {};
        }
        return card + "/m_SelectAll";
    }

    /// The ids of the first items of the editor's list, and which of them it marks as in the deck.
    std::map<int64_t, bool> choices() {
        std::map<int64_t, bool> shown;
        for (int index = 0; index < kShownChoices; ++index) {
            const std::string path = "m_ScrollCards/ButtonCardHead[" + std::to_string(index) + "]";
            if (const auto* button = dynamic_cast<IButtonCard*>(driver().find(path)))
                shown[button->getCardData().m_llInsId] = button->isToggleChecked();
        }
        return shown;
    }

    /// Whether the list marks exactly what the deck holds.
    void expectMarksOf(const std::vector<int64_t>& deck) {
        for (const auto& [id, isMarked] : choices())
            EXPECT_EQ(isMarked, std::ranges::find(deck, id) != deck.end()) << "choice " << id;
    }

    /// Chooses a filter menu's options, by their tab bar and index, and takes them.
    void filter(std::string_view menu, std::initializer_list<std::pair<std::string_view, int>> options) {
        tap("m_PanelDeckEditor/m_BtnFilter");
        await(menu);
        wait(0.5f);
        for (const auto& [bar, index] : options)
            tap(std::string(menu) + "/" + std::string(bar) + "/TabButton[" + std::to_string(index) + "]");
        tap(std::string(menu) + "/m_BtnOK");
        awaitGone(menu);
        wait(0.1f);
    }

    std::string textOf(std::string_view path) {
        const auto* label = dynamic_cast<RichLabel*>(driver().find(path));
        return label ? label->getText() : std::string();
    }

    template <class Request>
    size_t numSent() {
        wait(0.1f);
        return sandbox().messages().received<Request>().size();
    }

    void expectBox(std::string_view text) {
        await("MsgBoxCommon");
        expect("MsgBoxCommon", text);
    }

    void dismiss() {
        tap("MsgBoxCommon/m_BtnOk");
        awaitGone("MsgBoxCommon");
    }
};

TEST_F(DeckJourney, ADeckOverItsCostIsRefusedAndOnceMendedItIsSavedAndFights) {
    prepare();
    playerOf(sandbox()).state<CampaignState>() = {};
    forceOutcome(sandbox(), true);
    ASSERT_TRUE(launch());
    openEditor();
    EXPECT_EQ(textOf("m_PanelDeckEditor/m_PanelCost/m_LblCost"), "45/55");
    check(kGriffin);
    EXPECT_THAT(textOf("m_PanelDeckEditor/m_PanelCost/m_LblCost"), testing::HasSubstr("cs_Redtxt\">60</font>"));
    shot("over");

    tap("m_BtnSave");
    expectBox("more command than your 55");
    dismiss();
    // Leaving and saving meets the same refusal, and keeps the editor with its changes.
    tap("m_TitleBar/m_BtnReturn");
    expectBox("Save the changes");
    tap("MsgBoxCommon/m_BtnYes");
    expectBox("more command than your 55");
    dismiss();
    EXPECT_TRUE(editor().isVisible());
    EXPECT_THAT(editor().getDeck().getCards(), ElementsAre(kDragon, kPhoenix, kLich, kGriffin));
    EXPECT_EQ(numSent<MsgSerOptCardGroupRequest>(), 0U);

    check(kPhoenix);
    EXPECT_EQ(textOf("m_PanelDeckEditor/m_PanelCost/m_LblCost"), "45/55");
    tap("m_BtnSave");
    await("m_PanelDeckView");
    const auto& saved = sandbox().messages().received<MsgSerOptCardGroupRequest>();
    ASSERT_EQ(saved.size(), 1U);
    EXPECT_EQ(saved[0].group.groupId, 1);
    EXPECT_EQ(saved[0].group.cardSlots, 5);
    EXPECT_THAT(saved[0].group.cardIds, ElementsAre(kDragon, kLich, kGriffin));
    EXPECT_THAT(saved[0].group.heroIds, ElementsAre(1));
    EXPECT_EQ(textOf("m_PanelDeckView/m_PanelCost/m_LblCost"), "45/55");
    shot("saved");

    // The server fights with the current deck, which the campaign's request does not name.
    ASSERT_TRUE(goToLobby());
    ASSERT_TRUE(ModuleMgr::getInstance()->openFunctionById(E_FUNCTION_ID::Campaign, "1000"));
    ASSERT_TRUE(awaitScreen(ScreenId::Map));
    wait(2);
    tap("MapPage[0]/point_1");
    tap("m_BtnFight");
    if (isShown("MsgBoxCommon"))
        tap("MsgBoxCommon/m_BtnYes");
    HandlerCombat& combat = *HandlerCombat::getInstance();
    combat.setView(nullptr);
    driver().awaitThat("a battle", [&] { return combat.getCombatData() != nullptr; });
    std::vector<int> fighters;
    const CombatPlayer& own = combat.getCombatData()->getPlayer(CombatSide::Own);
    for (const int32_t cardId : own.getCardIds(CardContainer::All))
        fighters.push_back(own.getCardById(cardId)->defId);
    EXPECT_THAT(fighters, UnorderedElementsAre(712, 410, 511));
    driver().awaitThat("the battle's end", [&] { return !combat.isCombatRunning(); });
}

TEST_F(DeckJourney, EachRefusedRequestLeavesTheScreenUsable) {
    prepare();
    playerOf(sandbox()).decks[2] = {.groupId = 2, .cardIds = {kGriffin}, .heroIds = {1}};
    ASSERT_TRUE(launch());
    openEditor();
    check(kPhoenix);
    // The answer to a save that another editor sent is not this editor's.
    MsgSerOptCardGroup elsewhere;
    elsewhere.result = PlainResult::Failed;
    sandbox().messages().push(elsewhere);
    wait(0.2f);
    EXPECT_FALSE(isShown("MsgBoxCommon"));
    sandbox().messages().once([](Session& session, const MsgSerOptCardGroupRequest& request) {
        MsgSerOptCardGroup refusal;
        refusal.result = PlainResult::Failed;
        refusal.group = request.group;
        session.send(refusal);
    });
    tap("m_BtnSave");
    expectBox("could not be saved (error 1)");
    dismiss();
    EXPECT_TRUE(editor().isVisible());
    EXPECT_TRUE(editor().getDeck().hasState(DeckDraft::Unsaved));
    tap("m_BtnSave");
    await("m_PanelDeckView");
    EXPECT_THAT(playerOf(sandbox()).decks[1].cardIds, ElementsAre(kDragon, kLich));

    // The server keeps the first deck current: the screen follows it the next time.
    choose("m_Tab2");
    sandbox().messages().once([](Session& session, const MsgSelCardGroup&) {
        MsgSelCardGroup kept;
        kept.groupId = 1;
        session.send(kept);
    });
    tap("m_TitleBar/m_BtnReturn");
    ASSERT_TRUE(awaitScreen(ScreenId::Lobby));
    EXPECT_EQ(numSent<MsgSelCardGroup>(), 1U);
    EXPECT_EQ(HandlerRole::getInstance()->getCurrGroupId(), 1);
    ASSERT_TRUE(open(ScreenId::Deck));
    EXPECT_EQ(deck().getSelectedGroup(), 1);
    choose("m_Tab2");
    expect("m_PanelDeckView/m_PanelCost/m_LblCost", "15/55");
    tap("m_TitleBar/m_BtnReturn");
    ASSERT_TRUE(awaitScreen(ScreenId::Lobby));
    EXPECT_EQ(numSent<MsgSelCardGroup>(), 2U);
    EXPECT_EQ(HandlerRole::getInstance()->getCurrGroupId(), 2);

    // Leaving on the current deck asks for nothing.
    ASSERT_TRUE(open(ScreenId::Deck));
    tap("m_TitleBar/m_BtnReturn");
    ASSERT_TRUE(awaitScreen(ScreenId::Lobby));
    EXPECT_EQ(numSent<MsgSelCardGroup>(), 2U);
}

TEST_F(DeckJourney, TheCardAndHeroViewsLeadToTheirPagesWithNoBoxOverThem) {
    ASSERT_TRUE(launch()); // At the veteran's level, where every way is open.
    constexpr std::string_view kCard = "m_PanelDeckView/m_PanelSlot0/m_BtnCard";
    constexpr std::string_view kHero = "m_PanelDeckView/m_BtnHero";
    // The gem backpack starts over with its filter from a card, and keeps it from a hero.
    const struct {
        std::string_view head;
        std::string_view button;
        bool resetsGemFilter = false;
    } ways[] = {
        {kCard, "MsgBoxCardView/m_BtnStrengthen"},   {kCard, "MsgBoxCardView/m_BtnEquipGem", true},
        {kCard, "MsgBoxCardView/m_BtnSkillUpgrade"}, {kHero, "MsgBoxHeroView/m_Button1"},
        {kHero, "MsgBoxHeroView/m_BtnEquipGem"},
    };
    for (const auto& [head, button, resetsGemFilter] : ways) {
        SCOPED_TRACE(button);
        ASSERT_TRUE(open(ScreenId::Deck));
        tap(head);
        ASSERT_TRUE(await(button));
        wait(0.5f);
        tap(button);
        ASSERT_TRUE(driver().awaitThat("the page",
                                       [] { return ScreenMgr::getInstance()->getCurScreenId() != ScreenId::Deck; }));
        wait(1);
        EXPECT_FALSE(UiSystem::getInstance()->isModalWindowShowing()) << "a box stands over the page";
        if (button.ends_with("m_BtnEquipGem")) {
            ASSERT_EQ(ScreenMgr::getInstance()->getCurScreenId(), ScreenId::GemBackpack);
            const auto* backpack = ScreenMgr::getInstance()->getScreen<ScreenGemBackpack>();
            EXPECT_EQ(backpack->getArguments().getBool(HandlerGemEvent::GEM_BACKPACK_RESET_FLITER), resetsGemFilter);
        }
        ASSERT_TRUE(goToLobby());
    }
}

TEST_F(DeckJourney, TabsAndPlacesShowWhatLevelsOpenThem) {
    prepare();
    ASSERT_TRUE(launch());
    ASSERT_TRUE(open(ScreenId::Deck));
    expect("m_Tab1", "Deck 1");
    expect("m_Tab2", "Deck 2 (Lv 10)");
    EXPECT_FALSE(driver().find("m_Tab2")->isEnabled());
    EXPECT_FALSE(isShown("m_PanelSlot4/m_PicLock"));
    EXPECT_TRUE(isShown("m_PanelSlot5/m_PicLock"));
    expect("m_PanelSlot5/m_LblLevel", "Lv. 9");
    EXPECT_FALSE(isShown("m_PanelSlot3/m_BtnCard"));
    EXPECT_TRUE(isShown("m_PanelSlot5/m_BtnEditDeck")) << "a locked place's \"+\" is there too";
    shot("view");

    // A place that opens while the player is elsewhere shines the next time a deck is shown, and only then.
    SandboxPlayer& player = playerOf(sandbox());
    player.setLevel(kLevel + 1);
    ASSERT_TRUE(goToLobby());
    MsgPlayerInfo info = player.profile;
    sandbox().messages().push(info);
    wait(0.1f);
    ASSERT_TRUE(open(ScreenId::Deck));
    const auto isShining = [&] {
        const auto* effect = dynamic_cast<Sprite*>(driver().find("m_PanelSlot5/m_Sprite"));
        return effect && effect->isPlaying();
    };
    EXPECT_TRUE(isShining());
    EXPECT_FALSE(isShown("m_PanelSlot5/m_PicLock"));
    wait(2);
    EXPECT_FALSE(isShining());
    ASSERT_TRUE(goToLobby());
    ASSERT_TRUE(open(ScreenId::Deck));
    EXPECT_FALSE(isShining());

    // Artifacts open at a later level.
    const IWindow* toArtifacts = driver().find("m_BtnView");
    EXPECT_FALSE(toArtifacts->isEnabled());
    EXPECT_THAT(toArtifacts->getTip(), testing::Not(testing::IsEmpty()));
}

// Every place's "+" opens the editor: an empty open place's, and a locked one's too.
TEST_F(DeckJourney, EachPlacesPlusOpensTheEditor) {
    prepare();
    ASSERT_TRUE(launch());
    ASSERT_TRUE(open(ScreenId::Deck));
    for (const char* place : {"m_PanelSlot3", "m_PanelSlot5"}) {
        SCOPED_TRACE(place);
        ASSERT_TRUE(tap(std::string("m_PanelDeckView/") + place + "/m_BtnEditDeck"));
        EXPECT_TRUE(await("m_PanelDeckEditor"));
        tap("m_TitleBar/m_BtnReturn"); // Unchanged, the editor gives way to the view.
        ASSERT_TRUE(awaitGone("m_PanelDeckEditor"));
    }
}

TEST_F(DeckJourney, ACardBeyondTheOpenSlotsIsRefusedWithoutAWordAndItsCheckUndone) {
    prepare();
    ASSERT_TRUE(launch());
    openEditor();
    // Two more fill the five slots of level 8; a sixth does not go in, and nothing is said of it.
    std::vector<int64_t> others;
    for (const auto& [id, isMarked] : choices())
        if (!isMarked)
            others.push_back(id);
    ASSERT_GE(others.size(), 3U);
    check(others[0]);
    check(others[1]);
    ASSERT_EQ(editor().getDeck().getCards().size(), 5U);
    check(others[2]);
    wait(1);
    shot("full");
    EXPECT_FALSE(isShown("MsgBoxReward"));
    EXPECT_FALSE(isShown("MsgBoxCommon"));
    EXPECT_EQ(editor().getDeck().getCards().size(), 5U);
    expectMarksOf(editor().getDeck().getCards());
}

TEST_F(DeckJourney, LeavingTheEditorAsksOnlyAfterAChange) {
    prepare();
    ASSERT_TRUE(launch());
    openEditor();
    tap("m_TitleBar/m_BtnReturn");
    await("m_PanelDeckView");
    EXPECT_FALSE(isShown("MsgBoxCommon"));

    // Unchanged, the editor is left by the back key as any screen is, and shown again on the way back in.
    edit();
    back();
    ASSERT_TRUE(awaitScreen(ScreenId::Lobby));
    EXPECT_FALSE(isShown("MsgBoxCommon"));
    ASSERT_TRUE(open(ScreenId::Deck));
    EXPECT_TRUE(await("m_PanelDeckEditor"));
    tap("m_TitleBar/m_BtnReturn");
    await("m_PanelDeckView");

    edit();
    tap("m_BtnUnLoadAll");
    // Unloading shows the totals of the empty deck at once.
    EXPECT_EQ(textOf("m_PanelDeckEditor/m_PanelCost/m_LblCost"), "0/55");
    EXPECT_EQ(textOf("m_PanelDeckEditor/m_PanelAtk/m_LblAtk"), "0");
    tap("m_TitleBar/m_BtnReturn");
    tap("MsgBoxCommon/m_BtnClose");
    awaitGone("MsgBoxCommon");
    EXPECT_TRUE(editor().isVisible());

    // Discarding forgets the changes.
    tap("m_TitleBar/m_BtnReturn");
    tap("MsgBoxCommon/m_BtnNo");
    await("m_PanelDeckView");
    EXPECT_EQ(textOf("m_PanelDeckView/m_PanelCost/m_LblCost"), "45/55");
    edit();
    EXPECT_THAT(editor().getDeck().getCards(), ElementsAre(kDragon, kPhoenix, kLich));

    // A card's own box takes it out of the deck; that of a card outside it offers no such thing.
    tap("m_PanelHead0/m_BtnHead");
    await("MsgBoxCardView");
    wait(0.5f);
    tap("MsgBoxCardView/m_BtnUnload");
    awaitGone("MsgBoxCardView");
    wait(0.1f);
    EXPECT_THAT(editor().getDeck().getCards(), ElementsAre(kPhoenix, kLich));
    EXPECT_EQ(textOf("m_PanelDeckEditor/m_PanelCost/m_LblCost"), "27/55");
    const std::string griffin = choiceOf(kGriffin);
    tap(griffin.substr(0, griffin.rfind('/')));
    await("MsgBoxCardView");
    wait(0.5f);
    EXPECT_FALSE(isShown("MsgBoxCardView/m_BtnUnload"));
    back();
    awaitGone("MsgBoxCardView");

    // The back key leaves the editor as its return button does: the changes are not dropped unasked.
    back();
    EXPECT_TRUE(await("MsgBoxCommon")) << "the editor asks before it is left";
    shot("asked_on_back");
    EXPECT_TRUE(editor().isVisible());
    tap("MsgBoxCommon/m_BtnClose");
    awaitGone("MsgBoxCommon");
    EXPECT_THAT(editor().getDeck().getCards(), ElementsAre(kPhoenix, kLich));
    EXPECT_EQ(numSent<MsgSerOptCardGroupRequest>(), 0U);
}

TEST_F(DeckJourney, ArtifactsOfOneKindStopAtTheirMaximumAndFiltersKeepTheMarks) {
    // The veteran's first deck holds a siege hammer, and one more comes in.
    constexpr int64_t kHammer = 1;
    constexpr int64_t kOrb = 2;
    constexpr int64_t kCrystal = 3;
    constexpr int64_t kSecondHammer = 50;
    constexpr int32_t kHammerOfLevel3 = 20103;
    ASSERT_TRUE(launch());
    MsgRefreshArtifact arrived;
    arrived.artifact = {.artifactId = kSecondHammer, .artifactDefId = kHammerOfLevel3};
    sandbox().messages().push(arrived);
    wait(0.1f);
    ASSERT_TRUE(open(ScreenId::Deck));
    tap("m_PanelDeckView/m_BtnView");
    edit();
    ASSERT_EQ(editor().getMode(), GameDefine::DECK_MODE_TYPE::EditArtifacts);
    // Switching to the cards and back changes nothing of the deck; leaving it unchanged shows the artifacts again.
    tap("m_PanelDeckEditor/m_BtnEdit");
    tap("m_PanelDeckEditor/m_BtnEdit");
    EXPECT_EQ(editor().getEditorState(), 0U);
    tap("m_TitleBar/m_BtnReturn");
    await("m_PanelDeckView");
    EXPECT_FALSE(isShown("MsgBoxCommon"));
    EXPECT_EQ(deck().getView().getMode(), GameDefine::DECK_MODE_TYPE::ViewArtifacts);
    edit();

    check(kSecondHammer);
    expectBox("no more than 1 of Siege Hammer");
    shot("refused");
    dismiss();
    EXPECT_THAT(editor().getDeck().getArtifacts(), ElementsAre(kHammer));
    EXPECT_EQ(editor().getEditorState(), 0U);
    expectMarksOf({kHammer});
    check(kOrb);
    EXPECT_THAT(editor().getDeck().getArtifacts(), ElementsAre(kHammer, kOrb));

    // Only energy artifacts, and the one in the deck still marked.
    filter("MsgBoxArtifactFilterMenu", {{"m_TabBarType", 1}});
    shot("energy");
    EXPECT_THAT(choices(), UnorderedElementsAre(std::pair{kOrb, true}, std::pair{kCrystal, false}));

    // The cards are narrowed apart: only five stars, the deck's marked among them.
    tap("m_PanelDeckEditor/m_BtnEdit");
    wait(0.1f);
    filter("MsgBoxFilterMenu", {{"m_TabBarStars", 4}});
    const auto cards = choices();
    ASSERT_FALSE(cards.empty());
    for (const auto& [id, isMarked] : cards) {
        CardData card;
        ASSERT_TRUE(card.initWithCardInsId(id));
        EXPECT_EQ(card.m_iStar, 5) << "card " << id;
    }
    expectMarksOf(editor().getDeck().getCards());
    EXPECT_TRUE(std::ranges::any_of(cards, [](const auto& choice) { return choice.second; }));

    // The heroes have a filter of their own, and the deck's hero keeps its mark.
    choose("m_TabHeroes");
    filter("MsgBoxFilterMenu", {{"m_TabBarStars", 4}});
    int heroes = 0;
    for (int index = 0; index < kShownChoices; ++index) {
        const auto* button =
            dynamic_cast<IButtonHero*>(driver().find("m_ScrollHeros/ButtonHeroHead[" + std::to_string(index) + "]"));
        if (!button)
            continue;
        ++heroes;
        EXPECT_EQ(button->getHeroData().m_nStar, 5);
        EXPECT_EQ(button->isToggleChecked(), button->getHeroData().m_nInstId == editor().getDeck().getHero());
    }
    EXPECT_GT(heroes, 0);
    choose("m_TabCards");
    EXPECT_EQ(choices(), cards);

    // The artifact filter lasts while the editor lives.
    tap("m_PanelDeckEditor/m_BtnEdit");
    wait(0.1f);
    EXPECT_THAT(choices(), UnorderedElementsAre(std::pair{kOrb, true}, std::pair{kCrystal, false}));
    EXPECT_EQ(numSent<MsgSerOptCardGroupRequest>(), 0U);
}

} // namespace
} // namespace qf
