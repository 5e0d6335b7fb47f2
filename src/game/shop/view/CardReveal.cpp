/*
 * Runs the reveal as chains of actions in which the end of one step starts the next. bind comes
 * first: it collects the windows and caches their layout. start then takes the one-card path or
 * the five-card path, where the leader's action moves all five cards from rise to spin to burst. A
 * second chain of sprites and particles runs beside the cards and, with five, also decides when
 * the mask fades. Both ways out, finish and abort, clear the running flag and set the speed back,
 * but only finish calls the owner's callback.
 */
#include "game/shop/view/CardReveal.h"

#include "base/Log.h"
#include "base/StringBuilder.h"
#include "game/cards/view/ButtonCards.h"
#include "game/common/model/PlatformLogUtil.h"
#include "game/common/model/SoundMgr.h"
#include "game/shop/view/Card5StarParticle.h"
#include "gui/actions/Actions.h"
#include "gui/animation/Particle.h"
#include "gui/animation/Sprite.h"
#include "gui/animation/SpriteMgr.h"
#include "gui/controls/Picture.h"
#include "gui/core/WindowEvent.h"

#include <numbers>

namespace qf {
namespace {

using enum CardReveal::CARD_ANIM_STATE;

constexpr std::string_view kRisingSound = "sound/effect/recruit_minion_rising.mp3";
constexpr std::string_view kFiveSound = "sound/effect/recruit_minion_get_five.mp3";
constexpr std::string_view kTurnSound = "sound/effect/recruit_minion_turn.mp3";
constexpr std::string_view kFiveStarTurnSound = "sound/effect/recruit_5star_minion_turn.mp3";
constexpr std::string_view kSpinAction = "chouka_xuanzhuan";
constexpr std::string_view kFlipAction = "chouka_fanzhuan";
constexpr std::string_view kFloatAction = "animation_kapaifudong0";
constexpr std::string_view kMaskAction = "animation_zhezhao1";
/// The single draw rises like the sixth card.
constexpr int kSingleRise = 6;
constexpr int kFiveStars = 5;
/// How far from the centre the cards spin: the depth of their anchor.
constexpr float kSpinRadius = 180;
/// From the leader's turn to the end of the reveal.
constexpr float kEndDelay = 0.3f;
constexpr float kPi = std::numbers::pi_v<float>;
// With five cards a step is 72 degrees, so the angles below are 108, 36, 324, 252 and 180 degrees:
// evenly spaced, with the centre card at half a turn.
constexpr float kRingStep = 2 * kPi / CardReveal::kCards;
/// Each card's place on the ring, about the vertical axis.
constexpr std::array<float, CardReveal::kCards> kRingAngles{kPi - kRingStep, kPi - 2 * kRingStep, kPi + 2 * kRingStep,
                                                            kPi + kRingStep, kPi};

// Indices into m_effects and m_effectActionIds, matching m_Sprite0 to m_Sprite3 in the page. The
// Particles slot is bound like the others, but playEffSprite runs the two particles for it instead
// of a sprite.
enum Effect : size_t { RiseGlow = 0, Particles = 1, SpinGlow = 2, BurstGlow = 3 };

std::string riseAction(int number) {
    return formatText("chouka_#0_up", number);
}

std::string burstAction(int number) {
    return formatText("chouka_#0", number);
}

/// Where a window that turns about its centre must stand to show its top left at `topLeft`: the anchor stays in its
/// place while the window is scaled about it.
Vector3 standsCentred(const IWindow& window, const Vector3& topLeft) {
    // A window 200 wide at scale 0.5 whose left edge should show at 250 must stand at 200: its
    // anchor is then at 300, and the 100 that show reach from 250 to 350.
    const Vector3 size = window.getSize();
    const Vector3 scale = window.getScale();
    return {topLeft.x - size.x / 2 * (1 - scale.x), topLeft.y - size.y / 2 * (1 - scale.y), topLeft.z};
}

void playSound(std::string_view file) {
    SoundMgr::getInstance()->playEffect(file);
}

} // namespace

void CardReveal::bind(IWindow& page, Callback<> onEnd) {
    m_onEnd = std::move(onEnd);
    m_Panel = page.bind("m_Panel");
    for (size_t i = 0; i < kCards; ++i) {
        Card& card = m_cards[i];
        card.button = m_Panel->bind<ButtonCard>(formatText("m_HeroSmall#0", i));
        // The card's own layout is shared by every card, so its effects are laid out beside it and go into it here.
        IWindow* effects = m_Panel->bind(formatText("m_CardEffects#0", i));
        // A copy of the list, because takeChild changes the children while the loop runs.
        const std::vector<IWindow*> moved = effects->getChildren();
        for (IWindow* effect : moved)
            card.button->addChild(effects->takeChild(effect));
        effects->setVisible(false);
        card.starEffect = card.button->bind<Card5StarParticle>("m_PanelParticle");
        card.towerEffect = card.button->bind<Card5StarParticle>("m_PanelParticle1");
        card.starPicture = card.button->bind<Picture>("m_Picture");
        m_layout.addWindow(card.button);
    }
    for (size_t i = 0; i < m_effects.size(); ++i) {
        const std::string name = formatText("m_Sprite#0", i);
        m_isEffectLaidOut[i] = page.find<Sprite>(name) != nullptr;
        m_effects[i] = page.bind<Sprite>(name);
        m_effects[i]->setVisible(false);
    }
    m_Particle1 = page.bind<Particle>("m_Particle1");
    m_Particle2 = page.bind<Particle>("m_Particle2");
    // The glow bursts out only when the reveal starts.
    m_Particle1->setVisible(false);
    m_Particle2->setVisible(false);
    m_PanelMask = page.bind("m_PanelMask");
    m_layout.addWindow(m_PanelMask);
}

void CardReveal::start(size_t count) {
    m_count = count;
    m_isRunning = true;
    m_layout.restoreProps(m_PanelMask);
    for (size_t i = 0; i < kCards; ++i) {
        Card& card = m_cards[i];
        card.button->setCheck(false);
        card.button->setVisible(count == 1 && i == kCentre);
        card.starEffect->hide();
        card.towerEffect->hide();
        card.starPicture->setVisible(false);
    }
    platformLog(LoginLogId::CardRevealStarted);
    // The flag keeps a second start, with no tap or end in between, from registering the listener
    // twice.
    if (!m_isQuickPlayListening) {
        m_isQuickPlayListening = true;
        m_Panel->registerEvent(WindowEvent::POST_TOUCH_EVENT_END, &m_receiver, [this] { onQuickPlay(); });
    }
    if (count == 1)
        playCardAnim1();
    else
        playCardAnim5(CARD_ANIM_RISE);
}

void CardReveal::playCardAnim1() {
    playSound(kRisingSound);
    Card& card = m_cards[kCentre];
    restoreCard(kCentre);
    setEffects(kCentre);
    // A single card skips flip, so its landing callback does what the end of the flip does for
    // five: it starts the float and then finishes, here without waiting for kEndDelay. The mask
    // fades after finish, so the owner's callback has already run by then.
    act::run(act::sequence(act::load(card.button, riseAction(kSingleRise)),
                           act::call(&m_receiver,
                                     [this] {
                                         platformLog(LoginLogId::CardRevealLanding);
                                         m_cards[kCentre].button->setRotation(0, 0, 0);
                                         startFloat(kCentre);
                                         finish();
                                         fadeMask();
                                         platformLog(LoginLogId::CardRevealLanded);
                                     })),
             card.actionId);
    playEffSprite(RiseGlow);
}

void CardReveal::playCardAnim5(CARD_ANIM_STATE state) {
    m_state = state;
    if (state == CARD_ANIM_RISE)
        playSound(kRisingSound);
    else if (state == CARD_ANIM_SPIN)
        playSound(kFiveSound);
    const Vector3 centre = m_cards[kCentre].button->getPosition();
    const Vector3 cardSize = m_cards[kCentre].button->getSize();
    for (size_t i = 0; i < kCards; ++i) {
        Card& card = m_cards[i];
        IWindow* button = card.button;
        const int number = static_cast<int>(i) + 1;
        ActionPtr action;
        switch (state) {
        case CARD_ANIM_RISE:
            restoreCard(i);
            button->setVisible(true);
            action = act::load(button, riseAction(number));
            break;
        case CARD_ANIM_SPIN:
            button->setPosition(centre);
            // An anchor 180 deep makes a turn about the vertical axis carry the card round a
            // circle, so one shared spin action moves the five cards as a ring.
            button->setAnchorPoint(0.5f, 0.5f, kSpinRadius);
            button->setRotation(0, kRingAngles[i], 0);
            action = act::load(button, kSpinAction);
            break;
        case CARD_ANIM_BURST: {
            // The spin stage changed position, anchor and rotation. Restoring comes first because
            // the scale read next must be the laid-out one.
            restoreCard(i);
            const Vector3 scale = button->getScale();
            const Sprite& burst = *m_effects[SpinGlow];
            // Centres the scaled card on the spin glow. With the glow at x 100 and 400 wide, and a
            // card 200 wide at scale 0.5, the left edge belongs at 100 + (400 - 100) / 2 = 250,
            // and standsCentred turns that into a position of 200.
            const Vector3 from =
                standsCentred(*button, {burst.getPosition().x + (burst.getSize().x - cardSize.x * scale.x) / 2,
                                        burst.getPosition().y + (burst.getSize().y - cardSize.y * scale.y) / 2, 0});
            button->setAnchorPoint(0.5f, 0.5f, 0);
            button->setPosition(from);
            button->setRotation(0, -kPi, 0);
            setEffects(i);
            // The card's burst action carries it from the glow to its place.
            action = act::sequence(act::load(button, burstAction(number)), flip(i));
            break;
        }
        }
        // One card speaks for all five: if each reported its end, the next stage would start five
        // times. The burst gets no such call, since the leader's flip ends the reveal.
        if (i == kLeader && state != CARD_ANIM_BURST)
            action = act::sequence(std::move(action), act::call(&m_receiver, [this] { onStageEnd(); }));
        act::run(std::move(action), card.actionId);
    }
    if (state == CARD_ANIM_RISE)
        playEffSprite(RiseGlow);
    else if (state == CARD_ANIM_SPIN)
        playEffSprite(SpinGlow);
}

void CardReveal::onStageEnd() {
    playCardAnim5(m_state == CARD_ANIM_RISE ? CARD_ANIM_SPIN : CARD_ANIM_BURST);
}

// Builds the sequence without running it; playCardAnim5 places it after the card's burst action.
// The star count is read now and captured, so the sound follows the record the card holds at this
// moment.
ActionPtr CardReveal::flip(size_t index) {
    IWindow* button = m_cards[index].button;
    const bool isFiveStar = m_cards[index].button->getCardData().m_iStar >= kFiveStars;
    return act::sequence(act::call(&m_receiver,
                                   [index, isFiveStar] {
                                       // The last card to land turns over.
                                       if (index == kLeader)
                                           platformLog(LoginLogId::CardRevealLanding);
                                       playSound(isFiveStar ? kFiveStarTurnSound : kTurnSound);
                                       if (index == kLeader)
                                           platformLog(LoginLogId::CardRevealLanded);
                                   }),
                         act::load(button, kFlipAction), act::call(&m_receiver, [this, index] {
                             startFloat(index);
                             // The wait runs under its own id rather than the leader's, whose
                             // looping float has just started, so abort has to remove it
                             // separately.
                             if (index == kLeader)
                                 act::run(
                                     act::sequence(act::delay(kEndDelay), act::call(&m_receiver, [this] { finish(); })),
                                     m_endActionId);
                         }));
}

void CardReveal::restoreCard(size_t index) {
    m_cards[index].button->setAnchorPoint(0, 0, 0);
    m_layout.restoreProps(m_cards[index].button);
}

void CardReveal::startFloat(size_t index) {
    IWindow* button = m_cards[index].button;
    // Whatever angle and alpha the previous action ended on, the card floats upright and opaque.
    // The loop has no end of its own, so it runs until its action is removed.
    button->setRotation(0, 0, 0);
    button->setAlpha(1);
    act::run(act::loop(act::load(button, kFloatAction)), m_cards[index].actionId);
}

void CardReveal::setEffects(size_t index) {
    Card& card = m_cards[index];
    // The tower's glow wins over the stars: a favoured card of five stars shows towerEffect alone,
    // without starEffect or the picture.
    const bool isTower = card.button->isTowerAddition();
    const bool isFiveStar = !isTower && card.button->getCardData().m_iStar >= kFiveStars;
    if (isTower)
        card.towerEffect->play();
    else
        card.towerEffect->hide();
    if (isFiveStar)
        card.starEffect->play();
    else
        card.starEffect->hide();
    card.starPicture->setVisible(isFiveStar);
}

void CardReveal::playEffSprite(size_t effect) {
    if (effect == Particles) {
        m_Particle1->setVisible(true);
        m_Particle2->setVisible(true);
        m_Particle1->start();
        m_Particle2->start();
        if (m_count == 1)
            playSound(kTurnSound);
        // The first particle's stop hides both. The listener removes itself, since the next
        // playback registers a new one.
        m_Particle1->registerEvent(ParticleEvent::STOP, &m_receiver, [this] {
            m_Particle1->unregisterEvent(&m_receiver);
            m_Particle1->setVisible(false);
            m_Particle2->setVisible(false);
        });
        return;
    }
    // A spare stands in for a sprite the layout lacks, so that the chain still runs to its end.
    QF_ASSERT(m_isEffectLaidOut[effect]);
    Sprite* sprite = m_effects[effect];
    sprite->setTouchable(false);
    // The chain carries its own id so that abort can cut it before onEffectEnd starts the next
    // effect.
    act::run(act::sequence(act::play(sprite, Sprite::kLoopsOfFile), act::show(sprite, false),
                           act::call(&m_receiver, [this, effect] { onEffectEnd(effect); })),
             m_effectActionIds[effect]);
}

void CardReveal::onEffectEnd(size_t effect) {
    if (effect == RiseGlow) {
        playEffSprite(Particles);
    } else if (effect == SpinGlow && m_count == kCards) {
        playEffSprite(BurstGlow);
        fadeMask();
    }
}

void CardReveal::fadeMask() {
    m_layout.restoreProps(m_PanelMask);
    act::run(act::load(m_PanelMask, kMaskAction), m_maskActionId);
}

void CardReveal::onQuickPlay() {
    m_Panel->unregisterEvent(&m_receiver);
    m_isQuickPlayListening = false;
    speedUp(true);
}

void CardReveal::speedUp(bool on) {
    // Both managers are shared, so other actions and sprites they run change speed too, until
    // stopQuickPlay sets the normal speed again.
    m_speed = on ? kQuickSpeed : kNormalSpeed;
    ActionMgr::getInstance()->m_fTimeScale = m_speed;
    SpriteMgr::getInstance()->setTimeScale(m_speed);
}

void CardReveal::stopQuickPlay() {
    if (m_isQuickPlayListening) {
        m_Panel->unregisterEvent(&m_receiver);
        m_isQuickPlayListening = false;
    }
    speedUp(false);
}

void CardReveal::finish() {
    // Cleared before the callback, so that the owner can call removeAllAnims from it; that method
    // does nothing while the flag is set.
    m_isRunning = false;
    stopQuickPlay();
    m_onEnd();
}

void CardReveal::abort() {
    // Must be cleared first: removeAllAnims returns early while the flag is set, and the cards'
    // actions would play on.
    m_isRunning = false;
    stopQuickPlay();
    removeAllAnims();
    ActionMgr& actions = *ActionMgr::getInstance();
    actions.removeActionById(m_endActionId);
    actions.removeActionById(m_maskActionId);
    for (size_t i = 0; i < m_effects.size(); ++i) {
        actions.removeActionById(m_effectActionIds[i]);
        m_effects[i]->stop();
        m_effects[i]->setVisible(false);
    }
    // Taken off before the particles stop, so that the STOP handler does not run during an abort.
    m_Particle1->unregisterEvent(&m_receiver);
    for (Particle* particle : {m_Particle1, m_Particle2}) {
        particle->stop();
        particle->setVisible(false);
    }
}

void CardReveal::removeAllAnims() {
    if (m_isRunning)
        return;
    for (const Card& card : m_cards)
        ActionMgr::getInstance()->removeActionByWindow(card.button);
}

void CardReveal::hideCards() {
    for (const Card& card : m_cards)
        card.button->setVisible(false);
}

} // namespace qf
