/*
 * Shows a map's stars against its chests, and holds the change back while a new star is landing.
 * `show` refreshes at once, queues a burst, or does both; when the burst's sprite stops, its event
 * calls `updateStarAward`, which writes the labels, chests and bar from the model. `bind` must run
 * before, as the controls are null until then.
 */
#include "game/map/view/StarProgress.h"

#include "base/StringBuilder.h"
#include "game/common/model/PlatformLogUtil.h"
#include "game/map/model/HandlerMap.h"
#include "game/map/view/MsgBoxStarAward.h"
#include "game/map/view/ScreenMap.h"
#include "game/map/view/StarAwardButton.h"
#include "gui/actions/Actions.h"
#include "gui/animation/Sprite.h"
#include "gui/controls/ProgressBarH.h"

#include <algorithm>

namespace qf {
namespace {

constexpr float kBurstDelay = 1.4f;

} // namespace

void StarProgress::bind(IWindow& block) {
    m_LblMapName = block.bind<RichLabel>("m_LblMapName");
    m_LblStars = block.bind<RichLabel>("m_LblStars");
    m_ProgressStar = block.bind<ProgressBarH>("m_ProgressStar");
    m_SpriteStarZoom = block.bind<Sprite>("m_SpriteStarZoom");
    m_SpriteStarZoom->setSpriteState(Sprite::HiddenWhenStopped, true);
    m_SpriteStarZoom->registerEvent(SpriteEvent::STOP, this, &StarProgress::updateStarAward);
    block.bindEach(m_starAwardButtons, "m_PicBonus#0", 0);
    for (StarAwardButton* chest : m_starAwardButtons)
        chest->registerEvent(ButtonEvent::BUTTON_CLICKED, this, [this, chest] { onPictureBonusClicked(*chest); });
}

void StarProgress::show(int32_t mapId, bool afterBurst) {
    // A new map is drawn at once even with a burst to come; for the same map the old figures stay
    // until the burst ends.
    if (std::exchange(m_mapId, mapId) != mapId || !afterBurst)
        updateStarAward();
    // A burst already waiting is not queued twice.
    if (afterBurst && !ActionMgr::getInstance()->isActionRunning(m_starDelayActionId))
        act::run(act::sequence(act::delay(kBurstDelay), act::call(this, &StarProgress::playBurst)),
                 m_starDelayActionId);
}

void StarProgress::playBurst() {
    // Without a running sprite no stop event would bring the new figures.
    if (!m_SpriteStarZoom->start(1))
        updateStarAward();
}

void StarProgress::updateStarAward() {
    const MAP_tag* map = HandlerMap::getInstance()->getMapById(m_mapId);
    if (!map)
        return;
    m_LblMapName->setText(map->name);
    m_LblStars->setText(
        formatText("<font>#0</font><font color=\"cs_yellowTxt\">/#1</font>", map->stars, map->maxStars));

    const auto* row = DefineConfig::getInstance()->getMapAwardById(m_mapId);
    const size_t numChests = row ? std::min(row->awards.size(), kNumChests) : 0;
    // With no row these give the bar the range 0 to 1 instead of an empty one.
    int32_t fewest = 0, most = 1;
    for (size_t index = 0; index < kNumChests; ++index) {
        m_starAwardButtons[index]->setVisible(index < numChests);
        if (index >= numChests)
            continue;
        const int32_t needed = row->awards[index].reqstars;
        m_starAwardButtons[index]->setupUi(static_cast<int32_t>(index), needed, getAwardStatus(*map, index, needed),
                                           m_mapId);
        // These become the two ends of the bar: chests at 5, 10 and 15 with 8 stars give 3 on a
        // scale from 0 to 10, and more than 15 stars count as 15.
        fewest = index == 0 ? needed : std::min(fewest, needed);
        most = std::max(most, needed);
    }
    // The bar reaches from the first chest to the last.
    m_ProgressStar->setProgress(row ? std::min(most, map->stars) - fewest : 0, 0, most - fewest);
}

void StarProgress::reset() {
    // Any other map id now counts as new, so the next `show` refreshes at once.
    m_mapId = 0;
}

void StarProgress::onPictureBonusClicked(const StarAwardButton& chest) const {
    // A chest has no index until its first `setupUi`.
    if (chest.getIndex() == StarAwardButton::kNoIndex)
        return;
    platformLog(LoginLogId::ChestTapped);
    if (auto* box = ScreenMap::findBox<MsgBoxStarAward>()) {
        box->setupUi(m_mapId, static_cast<size_t>(chest.getIndex()));
        box->showModal();
    }
}

} // namespace qf
