#pragma once

#include "game/map/model/MapRecords.h"
#include "gui/actions/ActionMgr.h"
#include "gui/controls/Button.h"

namespace qf {

class Particle;
class Picture;
class Sprite;

/// An area or a maze on a map's page. Its id is "point_3" or "maze_1"; a hidden area also has the attribute "flag".
class RoadPoint final : public Button {
public:
    QF_RTTI(RoadPoint, Button);

    bool postAttachedFromXml() override;

    /// With `animate` it plays what the area's flags announce, and clears them in the model.
    void setupUi(int32_t mapId, const MAP_AREA_tag& area, bool animate);
    /// Marks the next goal. Unless forced, not while the point is opening.
    void playLight(bool force);
    /// Also hides the flying star.
    void stopLight();
    /// A hidden area turns gray instead of vanishing.
    bool setVisible(bool visible) override;

    AreaType getKind() const { return m_kind; }
    int32_t getAreaId() const { return m_areaId; }
    const std::string& getPointKey() const { return m_pointKey; }
    static std::string keyOf(const MAP_AREA_tag& area);

private:
    void showSign();
    void showFace(bool isShown);
    void showStars(int32_t count);
    void playStar(bool show, bool animate);
    void flyStar();
    void endStarFlight();
    /// The flying star and its sparkle.
    void hideFlyingStar();
    /// With `animate`, the opening; without, the point as it stands.
    void playPath(bool animate);
    void onActionEnable();
    void revealHiddenArea();
    void onActionEnd();
    /// The light's effects stop, and the flying star flies on.
    void putOutLight();

    AreaType m_kind = AreaType::Ordinary;
    int32_t m_mapId = 0;
    int32_t m_areaId = 0;
    int32_t m_numStars = 0;
    std::string m_pointKey;
    bool m_pathPlaying = false;
    bool m_starPlaying = false;
    const ActionId m_lightActionId = ActionMgr::genId();

    Button* m_Button = nullptr;
    Picture* m_PicSign = nullptr;
    std::array<Picture*, kLevelsPerArea> m_stars{};
    Picture* m_PicStar3 = nullptr; ///< The flying star. Optional, like the next.
    Sprite* m_Sprite = nullptr;
    Picture* m_Picture = nullptr;
    RichLabel* m_RichLabel = nullptr;
    IWindow* m_Panel = nullptr;
    Particle* m_Particle = nullptr;
    Picture* m_Pic01 = nullptr;
    Picture* m_Pic03 = nullptr;
    Picture* m_Pic04 = nullptr;
};

} // namespace qf
