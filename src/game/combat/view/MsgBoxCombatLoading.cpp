/*
 * Closes two gates over the screen while a battle loads, and opens them again. loadingBegin picks
 * an introduction, shows the box and plays Enter; when that ends, Idle loops and LOADING_SHOW goes
 * out. loadingProgress lights the steps, and loadingEnd plays Exit, after which the box closes and
 * sends LOADING_CLOSE. One FlashSprite drives it all: its bones move the gates and the portrait,
 * and its STOP event leads from one movement to the next.
 */
#include "game/combat/view/MsgBoxCombatLoading.h"

#include "base/Log.h"
#include "base/Translate.h"
#include "game/cards/view/PictureCard.h"
#include "game/combat/model/HandlerCombat.h"
#include "game/combat/model/LoadingConfig.h"
#include "game/combat/view/CombatHooks.h"
#include "game/common/model/SoundMgr.h"
#include "game/hero/model/HeroConfig.h"
#include "game/role/model/HandlerRole.h"
#include "gui/actions/ActionMgr.h"
#include "gui/animation/FlashSprite.h"
#include "gui/controls/Picture.h"
#include "gui/controls/RichLabel.h"
#include "platform/edition/Config.h"

#include <algorithm>

namespace qf {
namespace {

constexpr std::string_view kGuidePiece = "guide_avatar_04";
// An introduction with this type shows the guide's fixed picture and is not looked up in
// HeroConfig.
constexpr int32_t kGuideType = 0;
/// Where the first gate's bone stands while the gates are shut.
constexpr float kFirstGateBoneX = 480.2f;
/// What a light's own action may have tinted goes back to this.
constexpr Vector4 kOpaqueWhite{1, 1, 1, 1};

/// The box does not wait for a download.
bool hasPortrait(int32_t heroType) {
    // The piece is checked out and straight back in, just to learn whether it is there. The guide
    // needs no such test.
    CardResMgr& portraits = *CardResMgr::getInstance();
    return heroType == kGuideType || (portraits.checkOutCardPiece(heroType, CardResMgr::CARD_TYPE::Hero) &&
                                      portraits.checkInCardPiece(heroType, CardResMgr::CARD_TYPE::Hero));
}

} // namespace

bool MsgBoxCombatLoading::postAttachedFromXml() {
    m_FlashSprite = bind<FlashSprite>("m_FlashSprite");
    m_FlashSprite->registerEvent(FlashSpriteEvent::STOP, this, &MsgBoxCombatLoading::onMovementEnd);
    m_LblDesc = bind<RichLabel>("m_Panel1/m_LblDesc");
    m_LblCardName = bind<RichLabel>("m_Panel2/m_Panel/m_LblCardName");
    m_PicCard = bind<PictureCard>("m_PicCard");
    m_PanelStar = bind<Panel>("m_Panel2/m_Panel/m_PanelStar");
    m_PanelStar->bindEach(m_stars, "m_PicStar#0", 0);

    constexpr int32_t kStepsPerGate = kNumSteps / 2;
    std::ranges::copy(bindEach<Picture, kStepsPerGate>("m_Panel1/m_Picture#0"), m_lights.begin());
    // The second gate's lights carry on the numbering of the first: with ten steps they would
    // start at m_Picture6. In m_lights the two halves follow each other, so a step is simply an
    // index.
    std::ranges::copy(bindEach<Picture, kStepsPerGate>("m_Panel2/m_Picture#0", kStepsPerGate + 1),
                      m_lights.begin() + kStepsPerGate);

    // Remembers where the layout put each window, since shifts are measured from there. It has to
    // happen before anything moves them.
    const auto riderOf = [](IWindow* window) { return Rider{window, window->getPosition()}; };
    m_portrait = riderOf(m_PicCard);
    m_firstGate = riderOf(bind<Panel>("m_Panel1"));
    m_secondGate = riderOf(bind<Panel>("m_Panel2"));
    return true;
}

void MsgBoxCombatLoading::reset() {
    for (const Rider& rider : {m_portrait, m_firstGate, m_secondGate})
        rider.shift(0);
    m_PicCard->reset();
    m_PicCard->setVisible(false);
    // The step stays: a new use that starts on the last use's step lights it once the step moves.
    for (Picture* light : m_lights)
        light->setVisible(false);
}

void MsgBoxCombatLoading::loadingBegin() {
    SoundMgr::getInstance()->playEffect("sound/effect/loading_close.mp3");
    reset();

    const int32_t progress = combatHooks.getLastOpenArea();
    const int32_t level = HandlerRole::getInstance()->getLevel();
    // Without a usable introduction the box still opens, with the guide's picture and no texts or
    // stars.
    if (!setupIntro(level, progress)) {
        m_PicCard->setPieceInfo(kGuidePiece);
        setLoadingInfo({}, {}, 0);
        logError("setupIntro failed: level=%d, UnLockArea=%d", level, progress);
    }

    showModal();
    play(Movement::Enter);
    // The portrait and the second gate ride on the same bone. The portrait stays hidden until the
    // bone first reports, so it is not seen at its place in the layout.
    m_FlashSprite->callBackCurrBoneFrame("longshen", this, [this](const Armature::BONE_tag& bone) {
        m_portrait.shift(bone.x);
        m_PicCard->setVisible(true);
        m_secondGate.shift(bone.x);
    });
    m_FlashSprite->callBackCurrBoneFrame("ditushang_right", this, [this](const Armature::BONE_tag& bone) {
        // The bone's x is taken relative to the shut position: at 480.2 the gate is at its place
        // in the layout, at 500.2 it is 20 to the right.
        m_firstGate.shift(bone.x - kFirstGateBoneX);
    });
    // An update by no time at all lets the bones place the gates now, before the first real frame.
    m_FlashSprite->update(0);
}

void MsgBoxCombatLoading::loadingEnd() {
    SoundMgr::getInstance()->playEffect("sound/effect/loading_open.mp3");
    play(Movement::Exit);
}

void MsgBoxCombatLoading::play(Movement movement) {
    m_movement = movement;
    const int loops = movement == Movement::Idle ? FlashSprite::kForever : 1;
    // If Exit cannot play, no STOP event will come to close the box, so it is closed here.
    if (!m_FlashSprite->play(static_cast<int>(movement), loops) && movement == Movement::Exit)
        closeModal();
}

void MsgBoxCombatLoading::onMovementEnd() {
    if (m_FlashSprite->isPlaying() || !isShowing())
        return; // The end of a movement that has been replaced.
    if (m_movement == Movement::Exit) {
        closeModal();
    } else if (m_movement == Movement::Enter) {
        // Idle starts before the event goes out. A listener may call loadingEnd at once, and its
        // Exit must replace Idle and not be replaced by it.
        play(Movement::Idle);
        dispatchEvent(MsgBoxCombatLoadingEvent::LOADING_SHOW);
    }
}

void MsgBoxCombatLoading::onClose() {
    m_FlashSprite->stop();
    m_PicCard->reset();
    dispatchEvent(MsgBoxCombatLoadingEvent::LOADING_CLOSE);
}

bool MsgBoxCombatLoading::onKeyPressed(KEY_CODE key) {
    // On Win32 a key gets through in any case; elsewhere a box that is not skippable swallows it.
    // A key that gets through cancels the battle before the base class handles it.
    if (!m_isSkippable && Config::getInstance()->getPlatform() != DEVICE_PLATFORM::Win32)
        return true;
    HandlerCombat::getInstance()->cancelCombat();
    return PanelModal::onKeyPressed(key);
}

void MsgBoxCombatLoading::loadingProgress(int32_t step) {
    step = std::clamp(step, 0, kNumSteps - 1);
    // Stores the new step and compares it with the old one: a repeated step leaves the lights as
    // they are.
    if (std::exchange(m_step, step) == step)
        return;

    ActionMgr& actions = *ActionMgr::getInstance();
    // Must be read before the loop below makes the light visible. Going back to a step that is
    // already lit starts no new action.
    const bool isNew = !m_lights[step]->isVisible();
    // The last light's action is removed before the colours are reset, or it could go on tinting
    // its light.
    actions.removeActionById(m_lightActionId);
    for (int32_t index = 0; index < kNumSteps; ++index) {
        m_lights[index]->setVisible(index <= step);
        m_lights[index]->setColorScale(kOpaqueWhite);
    }
    if (isNew)
        m_lightActionId = actions.runWindowAction(m_lights[step]);
}

// The introduction

bool MsgBoxCombatLoading::setupIntro(int32_t level, int32_t progress) {
    const LoadingConfig& table = *LoadingConfig::getInstance();
    const LoadingConfig::LOADING_INTRO_tag* intro = table.getLoadingInfo(level, progress);
    // If the portrait of the fitting introduction is not at hand, the default one is tried. That
    // one must pass the same test, or the caller falls back to the guide.
    if (intro && !hasPortrait(intro->typeId))
        intro = table.getDefaultLoadingInfo(level, progress);
    if (!intro || !hasPortrait(intro->typeId))
        return false;

    if (intro->typeId == kGuideType) {
        m_PicCard->setPieceInfo(kGuidePiece);
        setLoadingInfo(intro->tip, tr("LOADING_GUIDE_NAME"), 0);
        return true;
    }
    const HeroConfig::HERO_TYPE_tag* hero = HeroConfig::getInstance()->getHeroType(intro->typeId);
    if (!hero)
        return false;
    m_PicCard->setHeroInfo(hero->id, GameDefine::CARD_SIZE::Full);
    setLoadingInfo(intro->tip, hero->Name, hero->Star);
    return true;
}

void MsgBoxCombatLoading::setLoadingInfo(std::string_view tip, std::string_view name, int32_t numStars) {
    m_LblDesc->setText(tip);
    m_LblCardName->setText(name);
    showStars(numStars);
}

/// The first of the row, where the layout put them.
void MsgBoxCombatLoading::showStars(int32_t count) {
    // A count beyond the row shows the full row, and a negative one shows none. With 3, the stars
    // at index 0 to 2 are visible.
    count = std::clamp<int32_t>(count, 0, kNumStars);
    for (int32_t index = 0; Picture * star : m_stars)
        star->setVisible(index++ < count);
}

} // namespace qf
