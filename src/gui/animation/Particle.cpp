/*
 * Fills ParticleSettings from a layout element or from setters, and runs one effect at a time from
 * a copy of them. Reading only marks the window for autoplay; the next update starts the effect,
 * and a later one removes it when it has ended. A counter shared by the windows follows the
 * effects that will end by themselves, so start, stop and the destructor must keep it in step with
 * m_countedPlayingToAnEnd.
 */
#include "gui/animation/Particle.h"

#include "gui/animation/XmlAttributes.h"
#include "platform/nodes/ParticleSystem.h"

#include <utility>

namespace qf {
namespace {

constexpr Vector3 kWindowSize{100, 100, 1};

/// The effects of every window that play and will end by themselves. While there are none, which is nearly always,
/// nothing needs cutting short, and no screen's windows are walked to find out.
int g_effectsPlayingToAnEnd = 0;

/// Reads the attributes `name` and `name` + "Var".
void readVaried(const XmlAttributes& attributes, const std::string& name, Varied<float>& varied) {
    attributes.read(name.c_str(), varied.value);
    attributes.read((name + "Var").c_str(), varied.variance);
}

// The suffix picks one of the colours in the same element: with "EndVar" the attributes are
// rEndVar, gEndVar, bEndVar and aEndVar.
void readColor(const XmlAttributes& attributes, const std::string& suffix, Vector4& color) {
    attributes.read(("r" + suffix).c_str(), color.x);
    attributes.read(("g" + suffix).c_str(), color.y);
    attributes.read(("b" + suffix).c_str(), color.z);
    attributes.read(("a" + suffix).c_str(), color.w);
}

void readMotion(const XmlAttributes& motion, ParticleSettings& settings) {
    using enum ParticleSettings::Mode;
    readVaried(motion, "fLife", settings.life);
    motion.read("EmitterRate", settings.emissionRate);
    // 0 means Gravity and any other number Radius; without the attribute the mode stays as it was.
    if (int mode = 0; motion.read("EmitterMode", mode))
        settings.mode = mode == 0 ? Gravity : Radius;

    // The modes share only the life and the rate. In Radius mode speed, gravity and pause are not
    // read and keep their values.
    if (settings.mode == Radius) {
        readVaried(motion, "startRadius", settings.startRadius);
        readVaried(motion, "endRadius", settings.endRadius);
        readVaried(motion, "rotatePerSecond", settings.rotationPerSecond);
        return;
    }
    readVaried(motion, "speed", settings.speed);
    motion.read("radialAccel", settings.radialAcceleration);
    motion.read("GravityX", settings.gravity.x);
    motion.read("GravityY", settings.gravity.y);
    const XmlAttributes pause = motion.child("beExMode");
    pause.read("PauseTime", settings.pauseTime);
    pause.read("PauseDuring", settings.pauseDuration);
}

void readLooks(const XmlAttributes& looks, ParticleSettings& settings) {
    looks.read("imagePath", settings.imagePath);
    looks.read("bBlendAdditive", settings.additive);
    const XmlAttributes colors = looks.child("startColor");
    readColor(colors, "", settings.startColor.value);
    readColor(colors, "Var", settings.startColor.variance);
    readColor(colors, "End", settings.endColor.value);
    readColor(colors, "EndVar", settings.endColor.variance);
    readVaried(looks.child("sizeInfo"), "StartSize", settings.startSize);
    readVaried(looks.child("sizeInfo"), "EndSize", settings.endSize);
    readVaried(looks.child("pinInfo"), "StartSpin", settings.startSpin);
    readVaried(looks.child("pinInfo"), "EndSpin", settings.endSpin);
}

} // namespace

bool Particle::setParticleData(const TiXmlElement* element) {
    if (!element)
        return false;
    const XmlAttributes attributes(element);
    m_settings.count = attributes.get("numberOfParticles", ParticleSettings().count);
    attributes.read("EmitterLife", m_settings.duration);

    const XmlAttributes position = attributes.child("posGen");
    position.read("X", m_settings.position.value.x);
    position.read("Y", m_settings.position.value.y);
    position.read("VarX", m_settings.position.variance.x);
    position.read("VarY", m_settings.position.variance.y);
    readVaried(attributes.child("emitterAngle"), "Angle", m_settings.angle);
    readMotion(attributes.child("moveArg"), m_settings);
    readLooks(attributes.child("textureInfo"), m_settings);

    setSize(kWindowSize);
    // Or-ed in, so an element without autoPlay does not cancel a start that is still pending.
    m_startPending |= element->FirstChildElement("autoPlay") != nullptr;
    m_savedEmitterPosition = m_settings.position.value;
    return true;
}

void Particle::copyParticleData(const Particle& from) {
    m_settings = from.m_settings;
    setSize(kWindowSize);
    m_startPending |= from.m_startPending;
    m_savedEmitterPosition = from.m_savedEmitterPosition;
}

bool Particle::start() {
    if (m_system)
        return true;
    m_startPending = false;
    // The variance of the life is read with the rest, yet every particle lives exactly its life.
    ParticleSettings settings = m_settings;
    settings.life.variance = 0;
    m_system = std::make_shared<ParticleSystem>(std::move(settings));
    // Asked of m_settings, as the copy has been moved from. The flag remembers the answer, because
    // setParticleInfo may change the duration while the effect runs.
    if (m_settings.duration != ParticleSettings::kEndless) {
        m_countedPlayingToAnEnd = true;
        ++g_effectsPlayingToAnEnd;
    }
    addNode(m_system, FollowWindow | ParticleNode, 0);
    return true;
}

Particle::~Particle() {
    // A window destroyed while its effect runs must still come off the count, or
    // cutShortParticleEffects would go on walking windows for nothing.
    if (m_countedPlayingToAnEnd)
        --g_effectsPlayingToAnEnd;
}

void Particle::stop() {
    removeNode(m_system.get());
    m_system.reset();
    // Clearing the flag along with the count keeps a second stop, or the destructor, from counting
    // down twice.
    if (std::exchange(m_countedPlayingToAnEnd, false))
        --g_effectsPlayingToAnEnd;
}

void Particle::onUpdateOther(SystemEvent&) {
    if (m_startPending)
        start();
    // Particles can outlive the emission, so both are asked. The effect is gone before the event
    // goes out: a listener sees isPlaying as false and may start it again.
    if (m_system && !m_system->isActive() && m_system->getParticleCount() == 0) {
        stop();
        dispatchEvent(ParticleEvent::STOP);
    }
}

void cutShortParticleEffects(IWindow& root) {
    if (g_effectsPlayingToAnEnd == 0)
        return;
    // The root itself is not tested, only the windows below it. Each level asks the count again,
    // so the walk goes no deeper once the last such effect has stopped.
    for (IWindow* child : root.getChildren()) {
        if (auto* particle = dynamic_cast<Particle*>(child);
            particle && particle->isPlaying() && particle->isPlayingToAnEnd())
            particle->stop();
        cutShortParticleEffects(*child);
    }
}

void Particle::translateFocus(float dx, float dy) {
    // With dx 10 and dy 5 the window moves right and down, and an emitter at (0, 0) goes to (-10,
    // 5), which cancels the move.
    setPosition(getPosition() + Vector3{dx, dy, 0});
    // The emitter's y points up, the window's down.
    m_settings.position.value -= {dx, -dy};
}

// This life is the duration of the effect, not that of a particle, which setMoveArg sets. With
// kEndless the effect does not end by itself.
void Particle::setParticleInfo(int count, float life) {
    m_settings.count = count;
    m_settings.duration = life;
}

void Particle::setMoveArg(float speed, float speedVar, float life, float rate, float gravityX, float gravityY,
                          float radialAccel) {
    m_settings.speed = {speed, speedVar};
    m_settings.life.value = life;
    m_settings.emissionRate = rate;
    m_settings.gravity = {gravityX, gravityY};
    m_settings.radialAcceleration = radialAccel;
}

void Particle::setExModeInfo(bool on, float time, float duration) {
    m_settings.pauseTime = on ? time : 0;
    m_settings.pauseDuration = on ? duration : 0;
}

// The end colour takes only its alpha from here; its red, green and blue stay, as do the variances
// of both colours.
void Particle::setColorInfo(float r, float g, float b, float a, float aEnd) {
    m_settings.startColor.value = {r, g, b, a};
    m_settings.endColor.value.w = aEnd;
}

void Particle::setSizeInfo(float start, float startVar, float end, float endVar) {
    m_settings.startSize = {start, startVar};
    m_settings.endSize = {end, endVar};
}

} // namespace qf
