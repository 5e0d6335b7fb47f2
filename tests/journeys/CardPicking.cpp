#include "tests/journeys/CardPicking.h"

#include "game/cards/view/CardFastList.h"
#include "game/upgrade/view/PanelCardSelect.h"

namespace qf {

void checkInPicker(JourneyTest& game, int64_t cardId) {
    auto& list = *PanelCardSelect::getInstance()->find<CardFastList>("m_GridList");
    const int index = list.getChildIndex(cardId);
    ASSERT_GE(index, 0) << cardId;
    list.scrollPageByIndex(index);
    game.wait(0.1F);
    const std::string button = game.itemShowing("m_GridList", "ButtonCardHead", cardId);
    ASSERT_FALSE(button.empty()) << "no button for " << cardId;
    game.tap(button + "/m_SelectAll");
    game.wait(0.1F);
}

} // namespace qf
