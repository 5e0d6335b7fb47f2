#pragma once

#include "game/map/model/MissionRules.h"
#include "gui/actions/ActionMgr.h"
#include "gui/controls/Button.h"

namespace qf {

class Particle;
class Picture;
class Sprite;

/// A chest on the world map's bar of stars. It animates when it becomes ready, and when it is claimed.
class StarAwardButton final : public Button {
public:
    QF_RTTI(StarAwardButton, Button);
    using AWARD_STATUS = qf::AWARD_STATUS;

    static constexpr int32_t kNoIndex = -1;

    bool postAttachedFromXml() override;
    void setupUi(int32_t index, int32_t needStars, AWARD_STATUS status, int32_t mapId);
    int32_t getIndex() const { return m_index; }

private:
    void playReady();
    void playOpen();
    /// Ends any animation, and shows the status.
    void settle();

    int32_t m_index = kNoIndex;
    int32_t m_needStars = 0;
    AWARD_STATUS m_status{};
    int32_t m_mapId = 0;
    bool m_animating = false;
    const ActionId m_readyActionId = ActionMgr::genId();

    Picture* m_Picture0 = nullptr; ///< Closed.
    Picture* m_Picture1 = nullptr; ///< Open.
    Sprite* m_Sprite = nullptr;
    RichLabel* m_LblStar = nullptr;
    Particle* m_Particle = nullptr;    ///< The steady glow.
    Particle* m_Particle_01 = nullptr; ///< The sparkle of becoming ready.
};

} // namespace qf
