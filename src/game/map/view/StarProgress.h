#pragma once

#include "gui/actions/ActionMgr.h"

#include <array>

namespace qf {

class ProgressBarH;
class RichLabel;
class Sprite;
class StarAwardButton;

/// The world map's bar of stars, with its chests.
class StarProgress final : public IEventDispatcher {
public:
    void bind(IWindow& block);

    /// With `afterBurst` the figures change only when the new star has landed.
    void show(int32_t mapId, bool afterBurst);
    void updateStarAward();
    void reset();

private:
    static constexpr size_t kNumChests = 3;

    void playBurst();
    void onPictureBonusClicked(const StarAwardButton& chest) const;

    int32_t m_mapId = 0;
    const ActionId m_starDelayActionId = ActionMgr::genId();

    RichLabel* m_LblMapName = nullptr;
    RichLabel* m_LblStars = nullptr;
    ProgressBarH* m_ProgressStar = nullptr;
    Sprite* m_SpriteStarZoom = nullptr;
    std::array<StarAwardButton*, kNumChests> m_starAwardButtons{};
};

} // namespace qf
