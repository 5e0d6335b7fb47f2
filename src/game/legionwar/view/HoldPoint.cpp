/*
 * Draws one stronghold of the war map from the war model's record and keeps it current. setupUi
 * fixes what depends on the stronghold, its picture, place and name, and then calls updateUi,
 * which redraws what changes with the war. One sprite serves the glow, the fire and the ball in
 * turn, so updateUi ranks them: capture first, then battle, then protection. A capture runs over
 * several calls: the glow starts, its key raises the banner, and its end clears the captured state
 * and updates again.
 */
#include "game/legionwar/view/HoldPoint.h"

#include "base/StringBuilder.h"
#include "game/common/model/StringUtilEx.h"
#include "game/legionwar/model/LegionConfig.h"
#include "game/legionwar/model/LegionNewWar.h"
#include "game/role/model/HandlerRole.h"
#include "gui/actions/ActionMgr.h"
#include "gui/animation/Sprite.h"
#include "gui/controls/Picture.h"
#include "gui/controls/RichLabel.h"
#include "gui/core/CoordinateUtil.h"
#include "loader/TextureProviderMgr.h"
#include "net/HandlerHeartbeat.h"

#include <array>

namespace qf {
namespace {

constexpr const char* kGlowFile = "sprites/jtz_guang02.xml";
constexpr const char* kFireFile = "sprites/jtz_huo02.xml";
constexpr const char* kBallFile = "sprites/ball.xml";
constexpr const char* kSpriteTextures = "sprite_texture";
constexpr std::string_view kBannerRise = "animation_Legion01";
constexpr std::string_view kGlowKey = "light";
// The glow has to end by itself, since its STOP event is what clears the captured state; fire and
// ball loop until updateUi replaces or stops them.
constexpr int kOnce = 1;
constexpr int kEndless = -1;

constexpr Vector3 uniform(float scale) {
    return {scale, scale, scale};
}

// Has the same five members as HoldPoint::Placement, which setupUi fills from it one by one; a new
// member has to be added in both and in that copy.
struct KindPlacement {
    Vector3 banner;
    Vector3 fire;
    Vector3 fireScale;
    Vector3 glowScale;
    Vector3 ballScale;
};

/// By kind, 1 to 7: the banner sits on the roof, the fire in the walls.
constexpr std::array<KindPlacement, 7> kPlacements{{
    {{-17, -68, 0}, {-20, -44, 0}, uniform(0.46F), uniform(0.8F), uniform(0.75F)},
    {{-17, -70, 0}, {-20, -39, 0}, uniform(0.7F), uniform(0.9F), uniform(0.8F)},
    {{-20, -61, 0}, {-20, -33, 0}, uniform(0.53F), uniform(0.75F), uniform(0.75F)},
    {{-22, -64, 0}, {-23, -37, 0}, uniform(0.59F), uniform(0.85F), uniform(0.8F)},
    {{-20, -66, 0}, {-23, -41, 0}, uniform(0.55F), uniform(0.9F), uniform(0.75F)},
    {{-19, -76, 0}, {-20, -37, 0}, {0.5F, 0.55F, 0.5F}, uniform(0.8F), uniform(0.75F)},
    {{-20, -104, 0}, {-20, -54, 0}, uniform(1.15F), {1.6F, 1.1F, 1.6F}, uniform(1.2F)},
}};
constexpr Vector4 kFireColor{1, 1, 1, 0.85F};
constexpr Vector3 kGlowPos{-53, -203, 0};
constexpr Vector4 kGlowColor{1.25F, 1.25F, 1.25F, 1.5F};
constexpr Vector3 kBallPos{-52, -45, 0};
constexpr Vector4 kWhite{1, 1, 1, 1};

LegionNewWar& war() {
    return *LegionNewWar::getNewWar();
}

} // namespace

// The rise is run by the action manager under this id, so it is taken out before the banner it
// moves goes away.
HoldPoint::~HoldPoint() {
    ActionMgr::getInstance()->removeActionById(m_bannerActionId);
}

bool HoldPoint::postAttachedFromXml() {
    // One id for the object's whole life: updateUi, onSpriteKey and the destructor all find the
    // rise by it.
    m_bannerActionId = ActionMgr::genId();
    m_PicIcon = bind<Picture>("m_PicIcon");
    m_Sprite0 = bind<Sprite>("m_Sprite0");
    m_Sprite1 = bind<Sprite>("m_Sprite1");
    m_PicBanner = bind<Picture>("m_PicBanner");
    m_LblName = bind<RichLabel>("m_LblName");
    m_LblLegion = bind<RichLabel>("m_LblLegion");
    m_PicArrow = bind<Picture>("m_PicArrow");
    ActionMgr::getInstance()->runWindowAction(m_PicArrow);
    m_Sprite0->stop();
    m_Sprite1->stop();
    // All that depends on the war's state stays hidden until updateUi has a record to go by.
    for (IWindow* window : std::initializer_list<IWindow*>{m_Sprite0, m_Sprite1, m_PicArrow, m_PicBanner, m_LblLegion})
        window->setVisible(false);
    return true;
}

void HoldPoint::setupUi(int32_t holdId) {
    m_holdId = holdId;
    const HoldPointCfg* hold = war().getNewWarHoldPoint(holdId);
    if (!hold)
        return;
    m_PicIcon->setPieceInfo(hold->icon);
    // The record gives the centre, the window wants its corner. The halves are whole numbers: x
    // 100 and width 31 give 100 - 15 = 85.
    setPosition({static_cast<float>(hold->x - hold->width / 2), static_cast<float>(hold->y - hold->height / 2), 0});
    const LegionConfig::HoldTypeCfg* type = LegionConfig::getInstance()->getNewWarHoldTypeCfg(hold->typeId);
    m_LblName->setText(formatMarkup("#0#1", type ? type->m_sDisplayName : "", hold->id));
    // Kinds count from 1 and the table from 0, so kind 1 reads entry 0 and kind 7 entry 6. Any
    // other kind leaves the placement as it was.
    if (hold->kind >= 1 && hold->kind <= static_cast<int32_t>(kPlacements.size())) {
        const KindPlacement& place = kPlacements[hold->kind - 1];
        m_place = {place.banner, place.fire, place.fireScale, place.glowScale, place.ballScale};
        m_glowPos = kGlowPos;
        m_ballPos = kBallPos;
    }
    m_PicBanner->setPosition(m_place.banner);
    // Must follow the banner's placing, as the arrow is centred on where the banner is now.
    CoordinateUtil::centerToTarget(m_PicArrow, m_PicBanner);
    updateUi();
}

// Loads the file only when the sprite holds another one, so repeated updates with the same state
// do not load it again. False means that the data could not be set and the sprite was not started.
bool HoldPoint::showSprite(const std::string& file, int loops) {
    m_Sprite0->setVisible(true);
    if (m_Sprite0->getSpriteFile() != file &&
        !m_Sprite0->setSpriteData(file, TextureProviderMgr::getTextureProviderBySpriteDataFile(file, kSpriteTextures)))
        return false;
    m_Sprite0->start(loops);
    return true;
}

void HoldPoint::updateUi() {
    const HoldPointCfg* hold = war().getNewWarHoldPoint(m_holdId);
    if (!hold)
        return;
    const int64_t guildId = HandlerRole::getInstance()->getProfile().guildId;
    m_LblLegion->setText(StringUtilEx::formatSystemFont(hold->ownerName, false));
    // Owner 0 means that no guild holds it, so the name is hidden.
    m_LblLegion->setVisible(hold->ownerId != 0);
    m_PicArrow->setVisible(hold->ownerId != guildId &&
                           war().canDispatchTroops(m_holdId, 0) == E_GUILD_WAR_RESPONSE::Ok);

    if ((hold->flags & HOLD_STATE_CAPTURED) != 0) {
        // Updates may come while the glow plays. Starting it again each time would keep it from
        // reaching its end, and with that the capture from being cleared.
        const bool playing = m_Sprite0->isPlaying() && m_Sprite0->getSpriteFile() == kGlowFile;
        if (!playing && showSprite(kGlowFile, kOnce)) {
            m_PicBanner->setVisible(false);
            m_Sprite0->setPosition(m_glowPos);
            m_Sprite0->setScale(m_place.glowScale);
            m_Sprite0->setColorScale(kGlowColor);
        }
        // The flag keeps a second update during the same glow from registering the handlers twice;
        // onSpriteStop resets it.
        if (!m_hearsGlow) {
            m_hearsGlow = true;
            m_Sprite0->registerEvent(SpriteEvent::STOP, this, &HoldPoint::onSpriteStop);
            m_Sprite0->registerEvent(SpriteEvent::ANIMATION_KEY, this, &HoldPoint::onSpriteKey);
        }
        // Battle and protection wait until the glow is over, as they would take the same sprite
        // from it.
        return;
    }
    // While the banner rises it belongs to the action, so neither its visibility nor its colour is
    // touched. The sprite is left alone too, until an update that finds the rise finished.
    if (ActionMgr::getInstance()->isActionRunning(m_bannerActionId))
        return;
    m_PicBanner->setVisible(hold->ownerId == guildId);
    m_PicBanner->setColorScale(kWhite);
    const int64_t now = HandlerHeartbeat::getInstance()->getServerTime();
    if ((hold->flags & HOLD_STATE_BATTLE) != 0) {
        showSprite(kFireFile, kEndless);
        m_Sprite0->setPosition(m_place.fire);
        m_Sprite0->setScale(m_place.fireScale);
        m_Sprite0->setColorScale(kFireColor);
    } else if ((hold->flags & HOLD_STATE_PROTECTED) != 0 && hold->stateEndTime > now) {
        // The end time is compared as well as the flag, so the ball goes at the first update after
        // the protection runs out, even if the flag is still set. With an end of 500 it shows at
        // 499 and not at 500.
        showSprite(kBallFile, kEndless);
        m_Sprite0->setPosition(m_ballPos);
        m_Sprite0->setScale(m_place.ballScale);
        m_Sprite0->setColorScale(kWhite);
    } else {
        m_Sprite0->stop();
        m_Sprite0->setVisible(false);
    }
}

// The glow's animation sets the moment: the banner, hidden when the glow began, appears at this
// key and not at the glow's start or end.
void HoldPoint::onSpriteKey(const SpriteEvent& event) {
    if (event.key != kGlowKey)
        return;
    ActionMgr& actions = *ActionMgr::getInstance();
    // Ends an earlier rise under the same id, then puts the banner back in place, since a rise cut
    // short may have left it elsewhere.
    actions.removeActionById(m_bannerActionId);
    m_PicBanner->setPosition(m_place.banner);
    m_PicBanner->setVisible(true);
    m_PicBanner->setColorScale(kWhite);
    actions.runWindowAction(m_PicBanner, kBannerRise, m_bannerActionId);
}

void HoldPoint::onSpriteStop(const SpriteEvent& /*event*/) {
    // Comes before stop(), so that a STOP raised by that call does not lead back here.
    m_Sprite0->unregisterEvent(this);
    m_hearsGlow = false;
    m_Sprite0->stop();
    m_Sprite0->setVisible(false);
    m_Sprite0->setSpriteData("", nullptr);
    // Has to come before updateUi, which would otherwise still find the capture and start the glow
    // over again.
    war().setHoldState(m_holdId, HOLD_STATE_CAPTURED, false);
    updateUi();
}

} // namespace qf
