/*
 * Launches the game and checks how lists of cards, heroes, artifacts and gems are sorted, filtered
 * and shown, and how skill items display their state. The first tests call the menus' sort and
 * filter functions directly on plain id lists, with the card facts coming from the player's own
 * records or from a provider registered for one source. The menu tests then follow a choice from
 * setup to the answer given on OK. The last tests attach small layouts to a covering screen and
 * read the widgets back after short waits.
 */
#include "base/IFileUtil.h"
#include "game/cards/view/CardFastList.h"
#include "game/cards/view/MsgBoxArtifactFilterMenu.h"
#include "game/cards/view/MsgBoxFilterMenu.h"
#include "game/cards/view/SkillItem.h"
#include "game/common/view/ScreenMgr.h"
#include "game/gem/model/HandlerGem.h"
#include "game/gem/view/ButtonGem.h"
#include "game/gem/view/GemFastList.h"
#include "game/gods/model/HandlerPvpGods.h"
#include "game/role/model/HandlerRole.h"
#include "gui/controls/ProgressBarH.h"
#include "protocol/messages/GodRuins.h"
#include "tests/journeys/CardButtons.h"
#include "tests/journeys/JourneyTest.h"
#include "tests/support/Deliver.h"
#include "tests/support/LogGuard.h"

namespace qf {
namespace {

using enum GameDefine::CARD_ORDER;
using testing::ElementsAre;
using Ids = std::vector<int>;

class CardListsJourney : public JourneyTest {
protected:
    // A fatal failure here keeps the test body from running, so no test works on a game that did
    // not launch.
    void SetUp() override { ASSERT_TRUE(launch()); }
};

// Of the sandbox's veteran. The last is nobody's.
//   id      1   2   3   4  32  33
//   type    7  22   4   5   5   7
//   stars   5   5   4   4   4   5
//   level  12  10  10  11   0   0
//   cost   18  15  12  15  13  16      1 is locked
const Ids kCards{999, 3, 33, 1, 32, 2, 4};

// Ties among equal levels or costs put the five-star card first: 2 before 3 at level 10, 33 before
// 32 at level 0, and 2 before 4 at cost 15. Equal stars keep one order in both directions, 4, 32,
// 3 and 1, 2, 33. The unknown 999 goes last even when ascending, while order 12 leaves the list as
// it came.
TEST_F(CardListsJourney, OrdersAndTheirTieBreaks) {
    const std::pair<GameDefine::CARD_ORDER, Ids> cases[] = {
        {StarDescending, {1, 2, 33, 4, 32, 3, 999}}, {StarAscending, {4, 32, 3, 1, 2, 33, 999}},
        {TimeDescending, {33, 32, 4, 3, 2, 1, 999}}, {LevelDescending, {1, 4, 2, 3, 33, 32, 999}},
        {CostDescending, {1, 33, 2, 4, 32, 3, 999}}, {AttackAscending, {32, 33, 3, 4, 2, 1, 999}},
        {GameDefine::CARD_ORDER{12}, kCards},
    };
    for (const auto& [order, expected] : cases) {
        // The sort works in place, so each case needs its own copy of the ids.
        Ids ids = kCards;
        MsgBoxFilterMenu::cardSort(ids, order);
        EXPECT_EQ(ids, expected) << static_cast<int>(order);
    }

    struct Crusade : InstanceProvider {
        const SC_CARDINFO* findCard(int id) const override {
            return HandlerRole::getInstance()->getCardInfoByInsId(id);
        }
        // Only card 2 has a state here, with one hit point; the others answer nullopt and must
        // still rank above it.
        std::optional<InstanceState> getState(InstanceKind, int id) const override {
            return id == 2 ? std::optional(InstanceState{.hp = 1}) : std::nullopt;
        }
    } crusade;
    InstanceSources::supply(GameDefine::INSTANCE_SRC_CRUSADE, crusade);
    Ids wounded{2, 32, 3};
    MsgBoxFilterMenu::cardSort(wounded, HpDescending, GameDefine::INSTANCE_SRC_CRUSADE);
    // A wrong order does not end the test here, so the withdrawal below still runs before the
    // local provider goes out of scope.
    EXPECT_THAT(wounded, ElementsAre(3, 32, 2));
    InstanceSources::withdraw(GameDefine::INSTANCE_SRC_CRUSADE);

    // A record whose definition the tables lack still has its time, but neither a star nor hit points.
    struct Loot : InstanceProvider {
        // The largest possible time makes this record the newest, so sorting by time descending
        // must put it at place 0.
        SC_CARDINFO unknown{.cardId = 50, .cardDefId = 987654, .obtainTime = std::numeric_limits<int32_t>::max()};
        const SC_CARDINFO* findCard(int id) const override {
            return id == unknown.cardId ? &unknown : HandlerRole::getInstance()->getCardInfoByInsId(id);
        }
    } loot;
    InstanceSources::supply(GameDefine::INSTANCE_SRC_LOOT_PIECE, loot);
    // Place 6 is the last of the seven. With hit points ascending, a card counted as having zero
    // would come first, so last place shows that a card without a definition is ranked apart from
    // the numbers.
    for (const auto& [order, place] : {std::pair{TimeDescending, 0}, {StarDescending, 6}, {HpAscending, 6}}) {
        Ids ids{3, 33, 1, 32, 50, 2, 4};
        MsgBoxFilterMenu::cardSort(ids, order, GameDefine::INSTANCE_SRC_LOOT_PIECE);
        EXPECT_EQ(std::ranges::find(ids, 50) - ids.begin(), place) << static_cast<int>(order);
    }
    InstanceSources::withdraw(GameDefine::INSTANCE_SRC_LOOT_PIECE);

    Ids heroes{999, 1, 2};
    // Sorting heroes by cost changes nothing, not even the place of the unknown 999; sorting by
    // hit points does move it to the end.
    MsgBoxFilterMenu::heroSort(heroes, CostDescending);
    EXPECT_THAT(heroes, ElementsAre(999, 1, 2));
    MsgBoxFilterMenu::heroSort(heroes, HpAscending);
    EXPECT_EQ(heroes.back(), 999);

    std::vector<int64_t> artifacts{999, 1, 2, 3}; // Levels 4, 2 and 1
    MsgBoxArtifactFilterMenu::cardSort(artifacts, LevelAscending);
    EXPECT_THAT(artifacts, ElementsAre(3, 2, 1, 999));
    EXPECT_THAT(MsgBoxArtifactFilterMenu::cardFilter(artifacts, {.race = 1}, true), ElementsAre(2));
}

TEST_F(CardListsJourney, TheRuinsSortTheOwnCardsAndHeroesByTheirWholeHitPoints) {
    // A fight in the ruins leaves the strongest card and the first hero with next to nothing.
    HandlerPvpGods& gods = *HandlerPvpGods::getInstance();
    gods.setIsInChallage(true);
    MsgGodRuinschallengeRes fight;
    fight.slotIndex = 1;
    fight.slotResult = 1;
    fight.cardHps = {{2, 1}};
    fight.heroId = 1;
    fight.heroHp = 1;
    deliverMessage(fight);
    // Proves that the fight's result has arrived. Without it the comparison below could pass
    // simply because card 2 was never hurt.
    ASSERT_EQ(gods.getCradHp(2), 1);

    const Ids heroes = HandlerRole::getInstance()->getAllCommonHero();
    ASSERT_GT(heroes.size(), 2u);
    // A function pointer carries no default arguments, so both sorts are called with their source
    // spelled out.
    const std::pair<void (*)(Ids&, GameDefine::CARD_ORDER, GameDefine::INSTANCE_SRC), Ids> lists[] = {
        {&MsgBoxFilterMenu::cardSort, {3, 33, 1, 32, 2, 4}},
        {&MsgBoxFilterMenu::heroSort, heroes},
    };
    for (const auto& [sort, ids] : lists) {
        for (const auto order : {HpDescending, HpAscending}) {
            Ids own = ids;
            // The same ids in the same starting order go through both sorts, so a difference can
            // come only from the source. Were the ruins' one hit point used, card 2 would move to
            // the front when ascending.
            Ids inTheRuins = ids;
            sort(own, order, GameDefine::INSTANCE_SRC_ROLE);
            sort(inTheRuins, order, HandlerPvpGods::kSource);
            EXPECT_EQ(inTheRuins, own) << static_cast<int>(order);
        }
    }
}

TEST_F(CardListsJourney, Filters) {
    // Type 5 gets the bonus, which is why the kTowerBonus case below keeps cards 32 and 4.
    CardConfig::getInstance()->setCardAddition({{5, 100}});
    // The star choice counts from zero: 3 keeps the four-star cards and 4 the five-star ones.
    // Results keep the order of kCards, and 999 is dropped even by the empty choice.
    const std::tuple<CardListRules::TS_SORTPARAM_tag, bool, Ids> cases[] = {
        {{}, false, {3, 33, 1, 32, 2, 4}},
        {{}, true, {33, 32}},
        {{.star = 3}, false, {3, 32, 4}},
        {{.star = 4, .race = 0}, false, {2}},
        {{.race = 2, .lock = LockFilter::Unlocked}, false, {33}},
        {{.lock = LockFilter::Locked}, false, {1}},
        {{.race = CardListRules::kTowerBonus}, false, {32, 4}},
    };
    for (const auto& [choice, onlyFresh, expected] : cases)
        EXPECT_EQ(MsgBoxFilterMenu::cardFilter(kCards, choice, onlyFresh), expected);
}

TEST_F(CardListsJourney, TheMenuAnswersOnlyOk) {
    MsgBoxFilterMenu& menu = *MsgBoxFilterMenu::getInstance();
    std::vector<CardListRules::TS_SORTPARAM_tag> answers;
    // Each answer is collected in one vector across both showings, so an answer given on cancel
    // would show up as an extra element at the end.
    const auto ask = [&](MsgBoxFilterMenu::Options options) {
        menu.setupUi({&menu, [&](const MsgBoxFilterMenuEvent& event) { answers.push_back(event.choice); }}, {.race = 1},
                     options);
        menu.showModal();
    };
    ask({.usage = GameDefine::CARD_USAGE::Material});
    EXPECT_FALSE(isShown("m_PanelRace"));
    EXPECT_FALSE(isShown("m_TbtnSort2"));
    EXPECT_EQ(driver().find("m_TabBarStars/TabButton[0]")->getPosition().y, 74);
    tap("m_BtnCancel");
    wait(0.1f);

    ask({.type = MsgBoxFilterMenu::FILTER_TYPE::Heroes});
    EXPECT_FALSE(driver().find("m_TbtnSort8")->isEnabled());
    tap("m_TabBarStars/TabButton[1]");
    tap("m_TbtnSort7");
    tap("m_BtnOK");
    awaitGone("MsgBoxFilterMenu");
    // The star comes from the second tab, the race is the one handed to setupUi and left
    // untouched, and the order comes from the tapped sort button. A single element also proves
    // that the cancelled menu answered nothing.
    EXPECT_THAT(answers, ElementsAre(CardListRules::TS_SORTPARAM_tag{1, 1, LevelAscending, LockFilter::Any}));
}

// A sort tab whose button has lost its name is told of, and still stands for its order.
TEST_F(CardListsJourney, TheArtifactMenuTellsOfASortTabWithoutItsName) {
    std::string layout;
    ASSERT_TRUE(IFileUtil::getInstance()->readFileIntoString(layout, MsgBoxArtifactFilterMenu::kLayout));
    const std::string name = R"(id="m_TbtnSort3")";
    const size_t at = layout.find(name);
    // Erasing at npos would throw, so the test stops here if the layout no longer holds this name.
    ASSERT_NE(at, std::string::npos);
    layout.erase(at, name.size());

    // Stands before the layout is attached, because that is when the error is logged.
    const ExpectedError missing("SAFE_CAST Failed, ");
    MsgBoxArtifactFilterMenu menu;
    ASSERT_TRUE(UiParser::getInstance()->attachFromXml(layout, &menu));
    EXPECT_THAT(LogGuard::lines(), testing::Contains(testing::HasSubstr("\"m_TbtnSort3\"")));
    std::vector<ArtifactListRules::TS_SORTPARAM_tag> answers;
    menu.setupUi({&menu, [&](const MsgBoxArtifactFilterMenuEvent& event) { answers.push_back(event.choice); }},
                 {.order = TimeAscending});
    // This menu is never shown, so the click is raised on the button itself instead of by a tap.
    menu.find("m_PanelContent/m_BtnOK")->invokeEvent(ButtonEvent::BUTTON_CLICKED);
    EXPECT_THAT(answers, ElementsAre(ArtifactListRules::TS_SORTPARAM_tag{.order = TimeAscending}));
}

TEST_F(CardListsJourney, AListFollowsLocksSelectionAndRemovals) {
    ASSERT_TRUE(open(ScreenId::CardViewSmall));
    IWindow& page = coverScreen();
    auto& list = *page.createChild<CardListSupportGray>();
    ASSERT_TRUE(UiParser::getInstance()->attachFromXml(R"(
        <FastScroll id="list" implement_class="CardListSupportGray" x="200" y="100" width="200" height="200">
            <scroll_state value="2"/><column value="2"/><page_size x="100" y="100"/>
            <Button implement_class="ButtonCardHead" template="ui/cards/head.ui"/>
        </FastScroll>)",
                                                       &list));
    const auto item = [&](int index) { return static_cast<IButtonCard*>(list.getChildByIndex(index)); };
    int64_t tapped = 0;
    list.registerEvent(FastListEvent::BUTTON_CLICKED, &list, [&](const FastListEvent& event) {
        tapped = event.getItem<IButtonCard>()->getCardData().m_llInsId;
    });

    // Six buttons serve the seven cards: the view holds two rows of two, and one more row is kept.
    list.addChildList({1, 2, 3, 4, 5, 6, 7}, {.enableWhenLocked = false});
    list.setDisableList({3});
    list.addSelectChildList({1, 2});
    wait(0.1f);
    EXPECT_EQ(list.getChildCount(), 6);
    // Card 1 is locked and the list does not enable locked cards, so only 2 of the two asked for
    // becomes selected.
    EXPECT_THAT(list.getSelectChildList(), ElementsAre(2));
    EXPECT_TRUE(item(1)->isChecked());
    EXPECT_FALSE(item(2)->isEnabled());
    // Indices start at zero, so the button at 3 holds card 4.
    tap("list/ButtonCardHead[3]");
    wait(0.1f);
    EXPECT_EQ(tapped, 4);

    // Seven cards in two columns make four rows, 400 long, so a view of 200 can scroll to 200.
    // Without card 7 there are three rows, 300 long, and the position has to fall back to 100.
    list.scrollPageByIndex(6);
    EXPECT_FALSE(list.removeChild(99));
    EXPECT_TRUE(list.removeChild(7));
    EXPECT_EQ(list.getScrollPosition().y, 100);
    list.removeAllChild();
    wait(0.1f);
    EXPECT_FALSE(isShown("list/ButtonCardHead"));
}

TEST_F(CardListsJourney, AGemListKeepsWhatItLastShowedAndItsLengthWhenEmptied) {
    ASSERT_TRUE(open(ScreenId::CardViewSmall));
    auto& list = *coverScreen().createChild<GemFastList>();
    ASSERT_TRUE(UiParser::getInstance()->attachFromXml(R"(
        <FastScroll id="gems" implement_class="GemFastList" x="200" y="100" width="220" height="384">
            <scroll_state value="2"/><column value="2"/><page_size x="110" y="128"/>
            <Button implement_class="ButtonGem" template="ui/gems/gem_pick.ui"/>
        </FastScroll>)",
                                                       &list));
    const auto& bag = HandlerGem::getInstance()->getGemBag();
    ASSERT_FALSE(bag.empty());
    const int known = bag.begin()->first;
    constexpr int kUnknownGem = 987'654;
    // Held across the changes below to show that the list reuses this button and hides it when
    // emptied.
    const auto& first = *static_cast<ButtonGem*>(list.getChildByIndex(0));

    list.addChildList(std::vector<int>{known, known, known, known, known}, true);
    wait(0.1f);
    const float length = list.getContentSize().y;
    // Five gems in two columns need three rows of 128 each.
    EXPECT_EQ(length, 3 * 128);
    list.removeAllChild();
    wait(0.1f);
    EXPECT_FALSE(first.isVisible());
    EXPECT_EQ(list.getContentSize().y, length);

    list.addChildList(std::vector<int>{known}, true);
    wait(0.1f);
    ASSERT_TRUE(first.isVisible());
    // An unknown id does not blank the button: it stays visible and still reports the known gem.
    list.addChildList(std::vector<int>{kUnknownGem}, true);
    wait(0.1f);
    EXPECT_TRUE(first.isVisible());
    EXPECT_EQ(first.getGemId(), known);
}

TEST_F(CardListsJourney, SkillItems) {
    ASSERT_TRUE(open(ScreenId::CardViewSmall));
    IWindow& page = coverScreen();
    auto& learning = *page.addChild(createFromLayout<SkillItemWithProgress>("ui/cards/skill_progress.ui"));
    learning.setSKillId(105);
    learning.setPogress(0.456f);
    expect("m_LblPercent", "45.6/100%");
    // The label keeps one decimal, but the bar takes whole steps and cuts the rest: 45.6 becomes
    // 45, not 46.
    EXPECT_EQ(learning.bind<ProgressBarH>("m_ProgressSkill")->getProgress(), 45);

    auto& slot = *page.addChild(createFromLayout<SkillItem>("ui/cards/skill_item.ui"));
    slot.setSKillId(105);
    slot.setUnlockLevel(5);
    slot.setIconGray(false);
    expect("SkillItem/m_LblLock", "level 5");
    slot.setSkillItemAction();
    wait(0.6f);
    // The two checks together catch the icon part way: its scale is under 1.2 but has not settled
    // at 1.
    EXPECT_LT(slot.bind("m_PicIcon")->getScale().x, 1.2f);
    EXPECT_NE(slot.bind("m_PicIcon")->getScale().x, 1);
    // An unknown skill replaces the earlier one with kNoSkill and hides the icon, so nothing of
    // skill 105 stays on view.
    slot.setSKillId(123456);
    EXPECT_EQ(slot.getSkillId(), SkillItem::kNoSkill);
    EXPECT_FALSE(isShown("SkillItem/m_PicIcon"));
}

} // namespace
} // namespace qf
