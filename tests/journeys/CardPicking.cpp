/*
 * Takes a journey from the lobby to the growth screen, then through the card picker and back with
 * the chosen cards checked. A failed ASSERT here returns only from the helper it stands in, so the
 * caller goes on with its next step.
 */
#include "tests/journeys/CardPicking.h"

#include "game/cards/view/CardFastList.h"
#include "game/common/model/ModuleMgr.h"
#include "game/upgrade/view/PanelCardSelect.h"

namespace qf {

void checkInPicker(JourneyTest& game, int64_t cardId) {
    auto& list = *PanelCardSelect::getInstance()->find<CardFastList>("m_GridList");
    const int index = list.getChildIndex(cardId);
    ASSERT_GE(index, 0) << cardId;
    // Scrolling comes before the lookup, as itemShowing wants a button on show and the card may
    // sit on another page.
    list.scrollPageByIndex(index);
    game.wait(0.1F);
    const std::string button = game.itemShowing("m_GridList", "ButtonCardHead", cardId);
    ASSERT_FALSE(button.empty()) << "no button for " << cardId;
    game.tap(button + "/m_SelectAll");
    game.wait(0.1F);
}

void openGrowth(JourneyTest& game) {
    ASSERT_TRUE(ModuleMgr::getInstance()->openFunctionById(E_FUNCTION_ID::CardUpgrade));
    ASSERT_TRUE(game.awaitScreen(ScreenId::CardUpgrade));
}

void pickForGrowth(JourneyTest& game, std::string_view toggle, std::initializer_list<int64_t> cards) {
    game.tap(toggle);
    ASSERT_TRUE(game.awaitScreen(ScreenId::CardSelect));
    for (const int64_t card : cards)
        checkInPicker(game, card);
    game.tap("m_BtnOk");
    ASSERT_TRUE(game.awaitScreen(ScreenId::CardUpgrade));
    game.wait(0.1F);
}

} // namespace qf
