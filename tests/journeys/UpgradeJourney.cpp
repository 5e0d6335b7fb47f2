#include "base/Translate.h"
#include "game/cards/view/CardFastList.h"
#include "game/common/view/ScreenMgr.h"
#include "game/role/model/HandlerRole.h"
#include "game/upgrade/view/PanelCardSelect.h"
#include "gui/controls/RichLabel.h"
#include "tests/journeys/JourneyTest.h"

namespace qf {
namespace {

using enum PanelCardSelect::SHOW_TYPE;
using testing::ElementsAre;
using Ids = std::vector<int64_t>;

/// Of the veteran's cards: a two-star card at level 0 (it needs 100 to pass it, and 200 the next), a tome that gives
/// 168 and two wolves that give 30 each.
constexpr int64_t kOgre = 23;
constexpr int64_t kTome = 35;
constexpr int64_t kWolf = 26;
constexpr int64_t kOtherWolf = 27;
constexpr int64_t kOwl = 24;
/// The picker's list keeps three rows of six in view, and one more row.
constexpr int kItemsInView = 24;

class UpgradeJourney : public JourneyTest {
protected:
    PanelCardSelect& picker() const { return *PanelCardSelect::getInstance(); }

    void pick(PanelCardSelect::Request request) {
        request.onSelect = {&listener, [this](const PanelCardSelectEvent& event) { selected.push_back(event.ids); }};
        request.onClose = {&listener, [this] { ++closed; }};
        picker().show(std::move(request));
        ASSERT_TRUE(awaitScreen(ScreenId::CardSelect));
    }

    /// The check box of the card, wherever the picker lists it.
    void check(int64_t cardId) {
        auto& list = *picker().find<CardFastList>("m_GridList");
        const int index = list.getChildIndex(cardId);
        ASSERT_GE(index, 0) << cardId;
        list.scrollPageByIndex(index);
        wait(0.1F);
        for (int item = 0; item < kItemsInView; ++item) {
            const std::string path = "m_GridList/ButtonCardHead[" + std::to_string(item) + "]";
            const auto* button = dynamic_cast<IButtonCard*>(driver().find(path));
            if (button && button->getCardData().m_llInsId == cardId) {
                tap(path + "/m_SelectAll");
                wait(0.1F);
                return;
            }
        }
        FAIL() << "no button for " << cardId;
    }

    IEventDispatcher listener;
    std::vector<Ids> selected;
    int closed = 0;
};

TEST_F(UpgradeJourney, ThePickerAnswersItsCallerAndPreviewsTheLevelThatTheMaterialsReach) {
    ASSERT_TRUE(launch());
    const HandlerRole& role = *HandlerRole::getInstance();

    // A single choice: a second card replaces the first, and becomes the card whose level is shown.
    pick({.type = SHOW_TYPE_LEVELUP_CARD,
          .ids = PanelCardSelect::toIds(role.getEnableUpgradeCard()),
          .title = tr("select card"),
          .showCoin = true});
    expect("m_PanelExp/m_LblCurrLvl", tr("Lv 0"));
    check(kOwl);
    check(kOgre);
    EXPECT_EQ(picker().getMainId(), kOgre);
    expect("m_PanelExp/m_LblPercent", "0/100");
    tap("m_BtnOk");
    ASSERT_TRUE(awaitScreen(ScreenId::Lobby));
    EXPECT_THAT(selected, ElementsAre(Ids{kOgre}));
    EXPECT_EQ(closed, 1);

    // Artifacts, five to a row, with no preview.
    pick({.type = SHOW_TYPE_ARTIFACT, .ids = {1, 2, 3}, .mainId = -1, .title = tr("select card"), .showCoin = true});
    check(2);
    EXPECT_EQ(picker().getMainId(), 2);
    tap("m_BtnOk");
    ASSERT_TRUE(awaitScreen(ScreenId::Lobby));
    EXPECT_THAT(selected, ElementsAre(Ids{kOgre}, Ids{2}));
    selected.clear();

    // Several materials, with their experience and gold: 198 takes the card past its first level. An equal amount
    // would be enough.
    pick({.type = SHOW_TYPE_LEVELUP_MATERIA,
          .ids = PanelCardSelect::toIds(role.getMateriaCard()),
          .checked = {kWolf},
          .mainId = kOgre,
          .title = tr("materia card"),
          .showSelectAll = true,
          .showCoin = true});
    expect("m_PanelExp/m_LblPercent", "30/100");
    check(kTome);
    expect("m_PanelExp/m_LblCurrLvl", tr("LEVEL_#0", 1));
    expect("m_PanelExp/m_LblPercent", "98/200");
    expect("m_BtnConsume/m_LbNum", "X19,800");
    check(kOtherWolf);
    check(kWolf);
    expect("m_PanelExp/m_LblPercent", "98/200");

    // The back key is the back button: the caller hears that the picker closed, and of no choice.
    back();
    ASSERT_TRUE(awaitScreen(ScreenId::Lobby));
    EXPECT_TRUE(selected.empty());
    EXPECT_EQ(closed, 3);
}

} // namespace
} // namespace qf
