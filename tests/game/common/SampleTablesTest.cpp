/*
 * Asks the loaded tables for their texts and pictures, so that an entry without content fails the
 * fixture. Most results are dropped on purpose, because the request is the check; pictures must
 * also be put on the screen. A second test follows the guide arrow on a button from its start
 * through its replacement to its removal.
 */
#include "base/Translate.h"
#include "game/common/model/ConfigHelp.h"
#include "game/common/model/Currency.h"
#include "game/common/model/DefineConfig.h"
#include "game/common/model/DropSourceConfig.h"
#include "game/common/model/FilterCharConfig.h"
#include "game/common/model/FunctionLockConfig.h"
#include "game/common/model/GameDefine.h"
#include "game/common/model/StringConfig.h"
#include "gui/actions/ActionMgr.h"
#include "gui/controls/Picture.h"
#include "tests/gui/GuiTest.h"

namespace qf {
namespace {

/// The fixture fails on a text or a picture that the content lacks, so asking for each is the test.
class SampleTables : public GuiTest {
protected:
    // Puts a picture on the screen in the next free place of the grid.
    void show(std::string_view piece) {
        // Both an empty name and "null" mean that there is no picture, which is no failure here.
        if (piece.empty() || piece == "null")
            return;
        auto* picture = screen().createChild<Picture>();
        picture->setPieceInfo(piece);
        picture->setScaleMode(Picture::SCALE_MODE::FitInside);
        picture->setSize(60, 60, 0);
        picture->setPosition(float(m_shown % 15 * 64), float(m_shown / 15 * 64), 0);
        ++m_shown;
    }

private:
    int m_shown = 0;
};

TEST_F(SampleTables, HaveEveryTextAndPicture) {
    DefineConfig defines;
    ConfigHelp help;
    FunctionLockConfig locks;
    // The loops below read these tables, so nothing is asked before all of them have loaded.
    ASSERT_TRUE(defines.initialize() && help.initialize() && locks.initialize() && StringConfig().initialize() &&
                DropSourceConfig().initialize() && FilterCharConfig().initialize());

    // The last kind is named as the bound: a kind added after HeroVariant is not covered until
    // this line names it.
    for (int kind = 0; kind <= int(ERewardItemType::HeroVariant); ++kind) {
        DefineConfig::getRewardNameByKey(ERewardItemType{kind});
        show(DefineConfig::getRewardIconByKey(ERewardItemType{kind}));
    }
    for (int money = 0; money < int(money_type::None); ++money) {
        const Currency& currency = Currency::of(money_type{money});
        show(currency.icon);
        if (!currency.notEnoughKey.empty())
            tr(currency.notEnoughKey);
    }
    for (int race = 0; race < 4; ++race) {
        using namespace GameDefine;
        getCardRaceName(RACE_TYPE{race});
        getArtifactRaceName(ARTIFACT_TYPE{race});
        show(getRacePieceId(RACE_TYPE{race}));
        show(getRaceSmallBorderPieceId(RACE_TYPE{race}));
        for (const auto frame : {ArtifactFrame::Race, ArtifactFrame::Plain, ArtifactFrame::Piece})
            show(getArtifactRaceBorder(ARTIFACT_TYPE{race}, frame));
    }
    for (int id = int(E_FUNCTION_ID::Campaign); id <= int(E_FUNCTION_ID::Monopoly); ++id)
        show(locks.findFunctionLockConfig(E_FUNCTION_ID{id}).Icon);
    for (int mode = 0; mode <= int(ConfigHelp::HELP_MODE::MonopolyTemple); ++mode) {
        const auto& page = help.getRulesByMode(ConfigHelp::HELP_MODE{mode});
        // A key without a text comes back as itself, so a different result proves that the page
        // has one.
        EXPECT_NE(tr(page.key), page.key);
        for (const auto& rule : page.rules)
            tr(rule.key);
    }
    shot();
}

TEST_F(SampleTables, TheGuideArrowMovesLetsTapsPassAndIsReplaced) {
    FunctionLockConfig locks;
    ASSERT_TRUE(locks.initialize());
    IWindow* button = load(R"(<Button id="entry" x="400" y="300" width="100" height="100"/>)");
    const int childrenBefore = button->getChildCount();
    const ActionId actionId = ActionMgr::genId();
    Handle<Picture> arrow;
    locks.playArrow(E_FUNCTION_ID::Guild, arrow, actionId, *button);
    // The same handle and action id again: the new arrow must take the place of the first, so the
    // button gains one child, not two.
    locks.playArrow(E_FUNCTION_ID::Guild, arrow, actionId, *button);
    EXPECT_EQ(button->getChildCount(), childrenBefore + 1);

    const IWindow* hand = arrow->getChildren().back();
    // Taken by value, since the hand goes on moving while the test waits.
    const Vector3 start = hand->getPosition();
    driver.wait(1);
    EXPECT_NE(hand->getPosition(), start);
    driver.tap("entry");
    shot();

    FunctionLockConfig::removeArrow(arrow, actionId);
    // The children are counted after a short wait, so the arrow need not be gone the moment
    // removeArrow returns.
    driver.wait(0.1);
    EXPECT_EQ(button->getChildCount(), childrenBefore);
}

} // namespace
} // namespace qf
