#include "tests/journeys/CardPicking.h"

#include "game/cards/view/CardFastList.h"
#include "game/cards/view/IButtonCard.h"
#include "game/upgrade/view/PanelCardSelect.h"

namespace qf {
namespace {

/// The picker's list keeps three rows of six in view, and one more row.
constexpr int kItemsInView = 24;

} // namespace

void checkInPicker(JourneyTest& game, int64_t cardId) {
    auto& list = *PanelCardSelect::getInstance()->find<CardFastList>("m_GridList");
    const int index = list.getChildIndex(cardId);
    ASSERT_GE(index, 0) << cardId;
    list.scrollPageByIndex(index);
    game.wait(0.1F);
    for (int item = 0; item < kItemsInView; ++item) {
        const std::string path = "m_GridList/ButtonCardHead[" + std::to_string(item) + "]";
        const auto* button = dynamic_cast<IButtonCard*>(game.driver().find(path));
        if (button && button->getCardData().m_llInsId == cardId) {
            game.tap(path + "/m_SelectAll");
            game.wait(0.1F);
            return;
        }
    }
    FAIL() << "no button for " << cardId;
}

} // namespace qf
