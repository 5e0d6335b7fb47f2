/*
 * Spins a drum of labels about its x axis and stops it on the face that is named while it turns.
 * startSpin schedules onSpin for every update; that handler works out m_step for the current phase
 * and takes it off the drum's angle, so a positive step follows the spin. Full speed holds until
 * setSelectIdx has named a face and the drum stands a braking distance before it. settle then
 * swings the drum onto the face, and onEnd clears the state before it raises SCROLL_STOP.
 */
#include "game/legionwar/view/MsgBoxRollSelector.h"

#include "base/StringBuilder.h"
#include "base/Translate.h"
#include "game/common/model/MsgDelayMgr.h"
#include "game/common/model/Prompts.h"
#include "game/common/model/SoundMgr.h"
#include "gui/actions/Actions.h"
#include "gui/controls/Picture.h"
#include "gui/core/Panel.h"
#include "gui/core/SystemEvent.h"
#include "gui/core/UiSystem.h"

#include <cmath>
#include <numbers>

namespace qf {
namespace {

constexpr float kPi = std::numbers::pi_v<float>;
constexpr float kTurn = 2 * kPi;
constexpr float kFaceAngle = kTurn / MsgBoxRollSelector::kFaces;
/// How far the wheel turns past its face before it settles back.
constexpr float kOvershoot = kPi / 12;
constexpr float kShortOvershoot = kPi / 24;
constexpr float kEveryUpdate = 0;
constexpr int kUntilStopped = -1;
/// The spin's phases, in turn: speeding up, at full speed until the brake point, braking, then the settles that swing
/// the drum onto its face, of which the second swings back past it.
constexpr int kSpeedingUp = 0;
constexpr int kFullSpeedPhase = 1;
constexpr int kBraking = 2;
constexpr int kFirstSettle = 3;
constexpr int kSwingBack = 4;
constexpr int kLastSettle = 5;
/// The server has not named the face yet.
constexpr int kNoFace = -1;
/// Faces turned further from the player than this are hidden.
constexpr float kFrontAngle = kFaceAngle * 1.4F;

constexpr std::string_view kLightIn = "animation_lobby_danru";
constexpr std::string_view kLightFlash = "animation_lobby_danchu2";
constexpr std::string_view kSoundStart = "sound/effect/rolling_bar_start.mp3";
constexpr std::string_view kSoundLoop = "sound/effect/rolling_bar_loop.mp3";
constexpr std::string_view kSoundDrop = "sound/effect/rolling_bar_drop.mp3";
constexpr std::string_view kSoundFlip = "sound/effect/rolling_bar_flip.mp3";
constexpr std::string_view kSoundDown = "sound/effect/rolling_bar_down.mp3";

/// Eases from 0 to 1 as x goes from 0 to 1.
float ease(float x) {
    return (std::sin(x * kPi - kPi / 2) + 1) / 2;
}

/// Into 0 to 2π.
float wrapped(float angle) {
    // fmod keeps the sign of its input, so a turn is added and the sum reduced again: -0.5 becomes
    // 5.78, while 0.5 becomes 6.78 and then 0.5 again.
    return std::fmod(std::fmod(angle, kTurn) + kTurn, kTurn);
}

void play(std::string_view file, bool loop = false) {
    SoundMgr::getInstance()->playEffect(file, loop);
}

} // namespace

MsgBoxRollSelector::MsgBoxRollSelector() : m_brakingDistance(brakingDistance()) {}

// The update repeats until it is stopped, so it has to be taken off here in case the box goes in
// mid-spin.
MsgBoxRollSelector::~MsgBoxRollSelector() {
    UiSystem::getInstance()->unscheduleUpdate(this, &MsgBoxRollSelector::onSpin);
}

// Adds up the braking steps beforehand, so that onSpin knows how early to brake. The 60 eased
// factors sum to 30.5, which at 0.2 radians gives 6.1, just under a full turn, so fmod leaves it
// as it is.
float MsgBoxRollSelector::brakingDistance() {
    float distance = 0;
    for (int i = 0; i < kBrakeUpdates; ++i)
        distance += kFullSpeed * ease(1 - static_cast<float>(i) / kBrakeUpdates);
    return std::fmod(distance, kTurn);
}

bool MsgBoxRollSelector::postAttachedFromXml() {
    m_PanelScroll = bind<Panel>("m_PanelScroll");
    m_PicArrowLeft = bind<Picture>("m_PicArrowLeft");
    m_PicArrowRight = bind<Picture>("m_PicArrowRight");
    m_PicLightLeft = bind<Picture>("m_PicLightLeft");
    m_PicLightRight = bind<Picture>("m_PicLightRight");
    m_labels[0] = bind<RichLabelSelect>("m_PanelScroll/m_RLTemplate");
    // The template has to be bound before this, and all the faces made before the next two calls,
    // which go through the whole of m_labels.
    createSelectLabel();
    setSelectLabelTxt();
    showFrontFaces();
    for (Picture* light : {m_PicLightLeft, m_PicLightRight})
        light->setAlpha(0);
    return true;
}

void MsgBoxRollSelector::createSelectLabel() {
    RichLabelSelect& sample = *m_labels[0];
    for (size_t k = 1; k < kFaces; ++k) {
        std::unique_ptr<RichLabelSelect> face = sample.hasLayoutSource() ? cloneWindow(sample) : nullptr;
        if (!face)
            face = IWindow::makeSpare<RichLabelSelect>();
        Vector3 rotation = sample.getRotation();
        rotation.x += static_cast<float>(k) * kFaceAngle;
        face->setRotation(rotation);
        m_labels[k] = m_PanelScroll->addChild(std::move(face));
    }
}

void MsgBoxRollSelector::setSelectLabelTxt() {
    // Twelve faces repeat five levels: faces 0 to 4 read 1 to 5, 5 to 9 the same again, and 10 and
    // 11 read 1 and 2.
    for (size_t i = 0; i < kFaces; ++i)
        m_labels[i]->setText(tr(formatText("LEGION_WAR_MATCH_TARGET_LV_#0", static_cast<int>(i % kLevels) + 1)));
}

float MsgBoxRollSelector::getDrumAngle() const {
    return m_PanelScroll->getRotation().x;
}

void MsgBoxRollSelector::setDrumAngle(float angle) {
    const Vector3& rotation = m_PanelScroll->getRotation();
    m_PanelScroll->setRotation(angle, rotation.y, rotation.z);
    showFrontFaces();
}

void MsgBoxRollSelector::showFrontFaces() {
    // The drum is drawn without depth: only the faces turned towards the player show.
    const float drum = getDrumAngle();
    for (RichLabelSelect* face : m_labels) {
        // Half a turn is added before wrapping and taken off after, which gives a signed angle:
        // 350 degrees becomes -10. The limit is 42 degrees, so at rest the front face and its
        // neighbours at 30 show, and those at 60 do not.
        const float turned = wrapped(drum + face->getRotation().x + kPi) - kPi;
        face->setVisible(std::abs(turned) < kFrontAngle);
    }
}

void MsgBoxRollSelector::setSelectIdx(int face) {
    m_face = face;
    // The drum has to turn back by the face's own angle to bring it to the front: face 2 stands 60
    // degrees round, so its target is 300.
    m_targetAngle = kTurn - static_cast<float>(face) * kFaceAngle;
}

// A call during a spin changes nothing. The target angle is cleared here, so setSelectIdx has to
// come after this call.
void MsgBoxRollSelector::startSpin() {
    if (m_spinning)
        return;
    m_phase = kSpeedingUp;
    m_brakeCount = 0;
    m_step = 0;
    m_elapsed = 0;
    m_awaitedSeconds = 0;
    m_targetAngle = 0;
    m_settleStart = m_settleAngle = m_settleMove = 0;
    m_spinning = true;
    UiSystem::getInstance()->scheduleUpdate(kEveryUpdate, this, &MsgBoxRollSelector::onSpin, kUntilStopped);
    for (Picture* light : {m_PicLightLeft, m_PicLightRight}) {
        light->setAlpha(1);
        act::run(act::load(light, kLightIn));
    }
    play(kSoundStart);
    play(kSoundLoop, true);
}

void MsgBoxRollSelector::onSpin(const SystemEvent& event) {
    m_elapsed += event.elapsed;
    // No answer can come while the connection is down: the wheel's patience stands still then.
    if (MsgDelayMgr::getInstance()->isConnected())
        m_awaitedSeconds += event.elapsed;
    const float angle = getDrumAngle();
    // This way out does not go through onEnd, so a spin without an answer raises no SCROLL_STOP.
    if (m_face == kNoFace && m_awaitedSeconds >= kNoFaceSeconds) {
        // The server never named the level: a wheel that spins for ever would hold the player.
        endSpin();
        closeModal();
        SoundMgr::getInstance()->stopAllEffect();
        notice("LEGION_MGR_SYSTEM_ERROR");
        return;
    }
    if (m_phase == kSpeedingUp) {
        m_step = kFullSpeed * ease(m_elapsed / kSpeedUpSeconds);
        // Beyond 1 the easing curve falls again, so the step is pinned to full speed here.
        if (m_elapsed > kSpeedUpSeconds) {
            m_phase = kFullSpeedPhase;
            m_step = kFullSpeed;
        }
    }
    if (m_phase == kFullSpeedPhase && m_elapsed >= kBrakeFromSeconds && m_face != kNoFace) {
        // Measures how far the drum has to go to a point one face past the target, so that braking
        // ends beyond the face and the settles can swing back. For face 2 the target is 300
        // degrees; with the drum at -100 the error is 360 - 100 - 300 + 30 = -10, hence 350. The
        // braking distance is about 349.5, so braking starts. The window is 0.42 radians wide and
        // a full step 0.2, so the drum cannot jump over it.
        float error = kTurn + std::fmod(angle, kTurn) - m_targetAngle + kFaceAngle;
        if (error < 0)
            error += kTurn;
        if (std::abs(error - m_brakingDistance) < kBrakeTolerance) {
            m_phase = kBraking;
            SoundMgr::getInstance()->stopAllEffect();
            play(kSoundDrop);
        }
    }
    if (m_phase == kBraking) {
        ++m_brakeCount;
        m_step = kFullSpeed * ease(1 - static_cast<float>(m_brakeCount) / kBrakeUpdates);
        if (m_brakeCount > kBrakeUpdates) {
            play(kSoundFlip);
            m_phase = kFirstSettle;
            m_settleStart = m_elapsed;
            m_settleAngle = kTurn + std::fmod(angle, kTurn);
            float distance = m_settleAngle - m_targetAngle;
            // Folded to zero or below, the distance makes the angle rise, so the first settle
            // turns against the spin and ends 15 degrees beyond the face.
            if (distance > 0)
                distance -= kTurn;
            m_settleMove = distance - kOvershoot;
        }
    }
    if (m_phase >= kFirstSettle) {
        settle(angle);
        if (!m_spinning)
            return;
    }
    setDrumAngle(angle - m_step);
    // The drum moves first, since during the settles the arrows take their lean from its new
    // angle.
    rotateArrow(m_PicArrowLeft, true);
    rotateArrow(m_PicArrowRight, false);
}

void MsgBoxRollSelector::settle(float angle) {
    for (Picture* light : {m_PicLightLeft, m_PicLightRight})
        act::run(act::load(light, kLightFlash));
    if (m_elapsed - m_settleStart > kSettleSeconds) {
        ++m_phase;
        if (m_phase > kLastSettle) {
            play(kSoundDown);
            onEnd();
            return;
        }
        // Each settle starts from where the last one left the drum. For face 1 the target is 330
        // degrees: from 345 the swing back moves 15 plus 7.5, to 322.5, and the last settle moves
        // -7.5, up to 330.
        m_settleStart = m_elapsed;
        m_settleAngle = wrapped(angle);
        const float distance = m_settleAngle - m_targetAngle;
        if (m_phase == kSwingBack) {
            play(kSoundFlip);
            m_settleMove = (distance < 0 ? distance + kTurn : distance) + kShortOvershoot;
        } else {
            m_settleMove = distance > 0 ? distance - kTurn : distance;
        }
    }
    const float progress = std::min((m_elapsed - m_settleStart) / kSettleSeconds, 1.0F);
    // onSpin subtracts the step, so it is the gap between where the drum is and where the curve
    // wants it. When the angle passes zero it can be out by a whole turn, which shows the same
    // face.
    m_step = wrapped(angle) - (m_settleAngle - m_settleMove * ease(progress));
}

void MsgBoxRollSelector::rotateArrow(Picture* arrow, bool left) {
    if (m_arrowLimit == 0) {
        // Worked out once, on first use. The sum is 6.62 radians, or twelve faces and 0.34 over;
        // sharing the rest among the twelve gives a limit of about 0.55, so twelve swings of the
        // arrow fill the distance.
        const float sum = m_brakingDistance + kFaceAngle;
        m_arrowLimit = kFaceAngle + std::fmod(sum, kFaceAngle) / std::trunc(sum / (kFaceAngle));
    }
    Vector3 rotation = arrow->getRotation();
    if (m_phase <= kBraking) {
        rotation.z += left ? m_step : -m_step;
        if (std::abs(rotation.z) > m_arrowLimit)
            rotation.z = 0;
    } else {
        const float lean = wrapped(getDrumAngle()) - m_targetAngle;
        rotation.z = left ? -lean : lean;
    }
    arrow->setRotation(rotation);
}

void MsgBoxRollSelector::endSpin() {
    UiSystem::getInstance()->unscheduleUpdate(this, &MsgBoxRollSelector::onSpin);
    // Puts the drum exactly on the target, since the last settle can end a little short of it.
    setDrumAngle(m_targetAngle);
    for (Picture* arrow : {m_PicArrowLeft, m_PicArrowRight}) {
        const Vector3& rotation = arrow->getRotation();
        arrow->setRotation(rotation.x, rotation.y, 0);
    }
    m_spinning = false;
    // Cleared so that the next spin waits for its own answer.
    m_face = kNoFace;
    for (Picture* light : {m_PicLightLeft, m_PicLightRight})
        light->setAlpha(0);
}

void MsgBoxRollSelector::onEnd() {
    endSpin();
    dispatchEvent(PanelSelectEvent::SCROLL_STOP, PanelSelectEvent{});
}

bool MsgBoxRollSelector::onKeyPressed(KEY_CODE key) {
    // While it spins the back key does not close it: the fight is on its way. The spin has a time limit of its own.
    if (m_spinning)
        return true;
    return PanelModal::onKeyPressed(key);
}

} // namespace qf
