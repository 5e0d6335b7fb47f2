/*
 * Draws one area or maze on a map's page and plays its star, its opening and its goal light.
 * `setupUi` copies the area's record into the members, then may start two chains of delayed
 * actions: `playStar`, `flyStar`, `endStarFlight` for a new star, and `playPath`,
 * `onActionEnable`, `onActionEnd` for an opening. `m_starPlaying` and `m_pathPlaying` mark a chain
 * as under way, so that a repeated `setupUi` does not start it twice. `postAttachedFromXml` must
 * come first, since it binds the controls that the rest use.
 */
#include "game/map/view/RoadPoint.h"

#include "base/StringBuilder.h"
#include "base/StringUtil.h"
#include "game/common/model/SoundMgr.h"
#include "game/common/view/MsgBoxFunctionUnlock.h"
#include "game/map/model/HandlerMap.h"
#include "game/map/view/Effects.h"
#include "game/maze/model/HandlerMaze.h"
#include "gui/actions/Actions.h"
#include "gui/animation/Particle.h"
#include "gui/animation/Sprite.h"
#include "gui/controls/Picture.h"

#include <algorithm>

namespace qf {
namespace {

constexpr float kStarDelay = 0.8f;
constexpr float kQuickOpeningDelay = 0.3f;
/// Long enough for the star of the area before to land.
constexpr float kOpeningDelay = 2.3f;
constexpr Vector3 kSparkleOffset{-50, -50, 0};

std::string_view signOf(AreaType kind, bool isOpen) {
    switch (kind) {
    case AreaType::Hidden: return "formal_mapbg_02";
    case AreaType::Boss: return "formal_mapbg_03";
    case AreaType::Maze: return "formal_mapbg_04";
    default: return isOpen ? "formal_mapbg_01" : "";
    }
}

} // namespace

bool RoadPoint::postAttachedFromXml() {
    m_Button = bind<Button>("m_Button");
    m_PicSign = bind<Picture>("m_PicSign");
    bindEach(m_stars, "m_PicStar#0", 0);
    m_PicStar3 = find<Picture>("m_PicStar3");
    m_Sprite = find<Sprite>("m_Sprite");
    m_Picture = bind<Picture>("m_Picture");
    m_RichLabel = bind<RichLabel>("m_RichLabel");
    m_Panel = bind("m_Panel");
    m_Particle = bind<Particle>("m_Particle");
    m_Pic01 = bind<Picture>("m_Pic01");
    m_Pic03 = bind<Picture>("m_Pic03");
    m_Pic04 = bind<Picture>("m_Pic04");
    m_Particle->setTouchable(false);
    m_Pic01->setTouchable(false);

    // Without an "id" attribute the window's own id serves. "point_3" gives area 3 and takes its
    // kind from "flag"; "maze_1" gives 1 and is a maze whatever its "flag" says.
    m_pointKey = getAttributes().getString("id", getId());
    m_areaId = StringUtil::str2int(m_pointKey.substr(m_pointKey.rfind('_') + 1));
    m_kind = std::string_view(m_pointKey).substr(0, m_pointKey.find('_')) == "maze"
                 ? AreaType::Maze
                 : AreaType{getAttributes().getInt("flag", static_cast<int>(AreaType::Ordinary))};

    // Starts from a still point: `m_numStars` is 0 here, so no star is lit and no light plays.
    endStarFlight();
    stopLight();
    setEnabled(true);
    return true;
}

// `postAttachedFromXml` splits the same form, so the two must change together.
std::string RoadPoint::keyOf(const MAP_AREA_tag& area) {
    return formatText(area.type == AreaType::Maze ? "maze_#0" : "point_#0", area.id);
}

void RoadPoint::setupUi(int32_t mapId, const MAP_AREA_tag& area, bool animate) {
    HandlerMap& campaign = *HandlerMap::getInstance();
    // A copy, so the opening test further down still sees the flags as they came, even after the
    // star's flag has been cleared in the model.
    const int32_t flags = area.flags;
    m_kind = area.type;
    m_mapId = mapId;
    m_areaId = area.id;
    m_numStars = area.getStars();
    showSign();
    // An opening under way has shown, or will show, the face itself, and shows it no more once it has.
    if (!m_pathPlaying)
        showFace(false);

    const bool hasStars = m_kind != AreaType::Maze && area.progress > 0;
    const bool hasNewStar = flags & MAP_AREA_tag::NewStar;
    if (hasNewStar)
        MsgBoxFunctionUnlock::getInstance()->setupUi(mapId, m_areaId, m_numStars);
    playStar(hasStars, hasNewStar && animate);
    // Cleared once the star is shown with its flight; a call without `animate` leaves the flag for
    // a later one to announce.
    if (hasStars && hasNewStar && animate)
        campaign.updateAreaStatus(mapId, m_areaId, flags & ~MAP_AREA_tag::NewStar);

    // An opening under way keeps this true after its flag is gone; otherwise a second `setupUi`
    // would show the face and stop the light too early.
    const bool opens = m_pathPlaying || (animate && (flags & MAP_AREA_tag::NewlyOpen));
    if (opens) {
        // Shown and enabled, it takes no touch until it has opened.
        Button::setVisible(true);
        setEnabled(true);
        setTouchable(false);
        if (m_kind == AreaType::Maze)
            HandlerMaze::getInstance()->updateMazeStatus(m_areaId, HandlerMaze::kKnown);
        else
            campaign.updateAreaStatus(mapId, m_areaId, MAP_AREA_tag::Open);
    }
    playPath(opens);
}

bool RoadPoint::setVisible(bool visible) {
    // A veiled point stays visible to the base class, gray and without stars. Showing it later
    // lifts the gray.
    const bool isVeiled = m_kind == AreaType::Hidden && !visible;
    setGrayed(isVeiled);
    if (isVeiled) {
        showSign();
        m_Panel->setVisible(false);
        m_Button->setVisible(true);
        playStar(false, false);
    }
    return Button::setVisible(visible || isVeiled);
}

void RoadPoint::showSign() {
    // Area 7 of map 3 reads "3-7". With fewer than 0 stars an ordinary point gets an empty picture
    // name, while the other kinds keep their sign.
    const bool isNumbered = m_kind != AreaType::Hidden && m_kind != AreaType::Maze;
    m_PicSign->setPieceInfo(signOf(m_kind, m_numStars >= 0));
    m_RichLabel->setText(isNumbered ? formatText("#0-#1", m_mapId, m_areaId) : "");
}

/// The button and its number plate, which shows even where the point has no number to write on it.
void RoadPoint::showFace(bool isShown) {
    m_Button->setVisible(isShown);
    m_Picture->setVisible(isShown);
}

// Stars

void RoadPoint::showStars(int32_t count) {
    // With a count of 2 the first two are lit and the others unlit; 0 or less lights none.
    for (Picture* star : m_stars)
        star->setPieceInfo(count-- > 0 ? "formal_mapstar_04c" : "formal_mapstar_04b");
}

void RoadPoint::playStar(bool show, bool animate) {
    for (Picture* star : m_stars)
        star->setVisible(show);
    // The flight in progress lights the newest star itself when it lands; relighting here would
    // show it too soon.
    if (show && m_starPlaying)
        return;
    if (show && animate && m_PicStar3 && m_numStars > 0) {
        // All but the newest star are lit at once; the newest lights where the flying star lands.
        m_starPlaying = true;
        showStars(m_numStars - 1);
        act::run(act::sequence(act::delay(kStarDelay), act::call(this, &RoadPoint::flyStar)));
        return;
    }
    if (show)
        showStars(m_numStars);
    hideFlyingStar();
}

void RoadPoint::flyStar() {
    // Two stars give `m_stars[1]`. The clamp keeps the index in range, since `setupUi` may have
    // changed `m_numStars` during the delay.
    const Vector3 place = m_stars[std::clamp<int32_t>(m_numStars, 1, kLevelsPerArea) - 1]->getPosition();
    m_PicStar3->setPosition(place);
    m_PicStar3->setVisible(true);
    act::run(act::sequence(act::load(m_PicStar3, "animation_start"), act::call(this, &RoadPoint::endStarFlight)));
    if (m_Sprite) {
        m_Sprite->setPosition(place + kSparkleOffset);
        m_Sprite->setVisible(true);
        m_Sprite->setSpriteState(Sprite::HiddenWhenStopped, true);
        m_Sprite->start(1);
    }
}

void RoadPoint::endStarFlight() {
    m_starPlaying = false;
    showStars(m_numStars);
    hideFlyingStar();
}

void RoadPoint::hideFlyingStar() {
    if (m_PicStar3)
        m_PicStar3->setVisible(false);
    if (m_Sprite)
        setPlaying(m_Sprite, false);
}

// Opening

void RoadPoint::playPath(bool animate) {
    if (!animate) {
        showFace(true);
        stopLight();
        return;
    }
    const bool isHidden = m_kind == AreaType::Hidden;
    // A hidden area greys again whenever it is set up while it opens.
    if (isHidden)
        setVisible(false);
    if (std::exchange(m_pathPlaying, true))
        return;
    // Area 1 and hidden areas wait 0.3 seconds, the others 2.3. The test is on the number alone,
    // so maze 1 is quick too.
    act::run(act::sequence(act::delay(isHidden || m_areaId == 1 ? kQuickOpeningDelay : kOpeningDelay),
                           act::call(this, &RoadPoint::onActionEnable)));
}

void RoadPoint::onActionEnable() {
    showFace(true);
    SoundMgr::getInstance()->playEffect("sound/effect/new_level.mp3");
    // Forced, because `m_pathPlaying` stays set until `onActionEnd`; hidden areas and mazes get no
    // light even so.
    playLight(true);
    auto opening = act::sequence();
    // A hidden area first plays an animation of its own and is revealed; for the others this inner
    // sequence stays empty.
    if (m_kind == AreaType::Hidden) {
        opening->addAction(act::load(m_PicSign, "animation_RoadPoint1"));
        opening->addAction(act::call(this, &RoadPoint::revealHiddenArea));
    }
    act::run(act::sequence(std::move(opening), act::load(m_PicSign, "animation_RoadPoint"),
                           act::call(this, &RoadPoint::onActionEnd)));
}

/// The revealed area stays without stars until its map is set up again.
void RoadPoint::revealHiddenArea() {
    setGrayed(false);
    m_PicSign->setScale(1);
    showSign();
    m_Panel->setVisible(false);
}

void RoadPoint::onActionEnd() {
    m_pathPlaying = false;
    setTouchable(true);
    setVisible(true);
}

void RoadPoint::playLight(bool force) {
    if ((m_pathPlaying && !force) || (m_kind != AreaType::Ordinary && m_kind != AreaType::Boss))
        return;
    // The old run goes first, so that the three animations do not run twice under the one id.
    putOutLight();
    act::run(act::combine(act::load(m_Pic03), act::load(m_Pic04), act::load(m_Pic01)), m_lightActionId);
    setPlaying(m_Particle, true);
    m_Panel->setVisible(true);
    m_Pic01->setVisible(true);
}

void RoadPoint::stopLight() {
    if (m_PicStar3)
        m_PicStar3->setVisible(false);
    putOutLight();
}

void RoadPoint::putOutLight() {
    ActionMgr::getInstance()->removeActionById(m_lightActionId);
    setPlaying(m_Particle, false);
    m_Panel->setVisible(false);
    m_Pic01->setVisible(false);
}

} // namespace qf
