#include "game/champion/view/ChampionViews.h"

#include "game/champion/model/HandlerChampion.h"
#include "game/deck/view/PanelCommonThreeDeckView.h"

namespace qf {
namespace {

void showLineUps(const std::vector<PlayerFormation>& groups, const std::string& playerName) {
    ThreeDeckViewSetup setup{.playerName = playerName,
                             .groupCount = static_cast<int>(groups.size()),
                             .firstGroup = 0,
                             .mode = ThreeDeckViewSetup::Defence};
    for (const PlayerFormation& group : groups) {
        setup.heroes.push_back(group.hero);
        setup.cards.push_back(group.cards);
        setup.artifacts.push_back(group.artifacts);
    }
    PanelCommonThreeDeckView& view = *PanelCommonThreeDeckView::getInstance();
    view.setupUi(std::move(setup));
    view.showModal();
}

} // namespace

void connectChampionViews() {
    HandlerChampion::getInstance()->hooks.showLineUps = &showLineUps;
}

} // namespace qf
