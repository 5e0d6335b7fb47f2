/*
 * Plays sound effects and layered background music through the platform's SoundAdaptor. Each layer
 * holds a playlist, and whenever layers or the music switch change, playTopLayerOrStop compares
 * the highest layer with m_nowPlaying and starts, keeps or stops the music. A timer looks once a
 * second whether the music has ended and then starts the current track of the top playlist. Clicks
 * and slides reach the effects through events registered with UiSystem.
 */
#include "game/common/model/SoundMgr.h"

#include "base/Log.h"
#include "gui/core/UiSystem.h"
#include "gui/style/StyleMgr.h"
#include "platform/audio/SoundAdaptor.h"
#include "platform/settings/Cache.h"

namespace qf {
namespace {

constexpr float kMusicVolume = 1;
constexpr float kEffectsVolume = 0.6f;
constexpr float kMusicCheckSeconds = 1;
constexpr std::string_view kClickSound = "sound/effect/confirm.mp3";
constexpr std::string_view kSlideSound = "sound/effect/card_slide.mp3";

SoundAdaptor& adaptor() {
    return *SoundAdaptor::getInstance();
}

// Null when the event carries no window, which the handlers take as a reason to stay silent.
const IWindow* controlOf(const SystemEvent& event) {
    return dynamic_cast<const IWindow*>(event.getChildEventDispatcher());
}

} // namespace

void BgmPlayingInfo::nextTrack() {
    if (m_index + 1 < m_tracks.size())
        ++m_index;
}

void BgmPlayingInfo::removeCurrentBgmInfo() {
    if (m_index < m_tracks.size())
        m_tracks.erase(m_tracks.begin() + static_cast<ptrdiff_t>(m_index));
}

SoundMgr* SoundMgr::getInstance() {
    static auto* instance = new SoundMgr;
    return instance;
}

bool SoundMgr::initialize() {
    adaptor().initialize();
    adaptor().setBackgroundMusicVolume(kMusicVolume);
    adaptor().setEffectsVolume(kEffectsVolume);

    UiSystem& ui = *UiSystem::getInstance();
    ui.registerEvent(SystemEvent::GLOBAL_BUTTON_CLICKED, this, &SoundMgr::onButtonClicked);
    ui.registerEvent(SystemEvent::GLOBAL_BUTTON_CHECKED, this, &SoundMgr::onButtonClicked);
    ui.registerEvent(SystemEvent::GLOBAL_LIST_SLIDE, this, &SoundMgr::onListSlide);
    ui.registerEvent(SystemEvent::GLOBAL_RICHLABEL_ELEMENT_CLICKED, this, [this] { playEffect(kClickSound); });

    // Comes after the adaptor's start, because a switch that is off stops sounds through it at
    // once.
    enableBgm(Cache::getBool(kMusicSetting, true));
    enableEffect(Cache::getBool(kEffectsSetting, true));
    ui.scheduleUpdate(kMusicCheckSeconds, this, &SoundMgr::checkMusic);
    return true;
}

void SoundMgr::terminate() {
    reset();
    // The event handlers and the timer call the adaptor, so they are removed before it is
    // terminated.
    UiSystem::getInstance()->unregisterEvent(this);
    UiSystem::getInstance()->unscheduleUpdate(this);
    adaptor().terminate();
}

void SoundMgr::reset() {
    m_layers.clear();
    internalStopBgm();
    stopAllEffect();
}

uint32_t SoundMgr::playEffect(std::string_view file, bool loop) {
    return m_effectsEnabled ? adaptor().playEffect(file, loop) : 0;
}

void SoundMgr::stopAllEffect() {
    adaptor().stopAllEffects();
}

void SoundMgr::enableEffect(bool enabled) {
    m_effectsEnabled = enabled;
    if (!enabled)
        stopAllEffect();
}

// Even with the music switched off the layer is stored, so enableBgm(true) can start it later.
void SoundMgr::playBgm(std::string_view file, bool loop, int32_t layer) {
    if (file.empty())
        return;
    BgmPlayingInfo playlist;
    playlist.addBgmInfo(file, loop);
    setPlaylist(layer, playlist);
}

void SoundMgr::playBgm2(std::string_view intro, std::string_view file, bool loop, int32_t layer) {
    if (intro.empty() || file.empty())
        return;
    BgmPlayingInfo playlist;
    // The intro must not loop: checkMusic moves on to the second track only once the first has
    // ended.
    playlist.addBgmInfo(intro, false);
    playlist.addBgmInfo(file, loop);
    setPlaylist(layer, playlist);
}

void SoundMgr::setPlaylist(int32_t layer, const BgmPlayingInfo& playlist) {
    // An unseen layer is created empty here and so differs from the new playlist, which has at
    // least one track.
    if (m_layers[layer].isEqual(playlist))
        return;
    m_layers[layer] = playlist;
    // A change below the top layer is only stored, since the top one still matches m_nowPlaying.
    playTopLayerOrStop();
}

void SoundMgr::stopBgm(int32_t layer) {
    if (m_layers.erase(layer) > 0)
        playTopLayerOrStop();
}

void SoundMgr::enableBgm(bool enabled) {
    if (std::exchange(m_musicEnabled, enabled) != enabled)
        playTopLayerOrStop();
}

void SoundMgr::pause() {
    internalStopBgm();
    adaptor().suspend();
}

void SoundMgr::resume() {
    adaptor().resume();
    // pause() cleared m_nowPlaying, so the top layer starts afresh at its current track. An intro
    // that had already begun is not repeated.
    internalPlayBgm(false);
}

void SoundMgr::playTopLayerOrStop(bool force) {
    if (!internalPlayBgm(force))
        internalStopBgm();
}

bool SoundMgr::internalPlayBgm(bool force) {
    if (!m_musicEnabled || m_layers.empty())
        return false;
    BgmPlayingInfo& playlist = m_layers.rbegin()->second;
    // The comparison ignores positions, so two layers with the same tracks hand over without a
    // restart. checkMusic forces its way past this, as the list is the same but its track has
    // ended.
    if (!force && m_nowPlaying.isEqual(playlist))
        return true;
    const auto* track = playlist.getCurrentBgmInfo();
    if (!track)
        return false;

    logDebug("start play bgm %s", track->file.c_str());
    adaptor().playBackgroundMusic(track->file, track->loop);
    // Advances the layer's own list, so the next start takes the following track. The pointer in
    // track was fetched before this and still means the one just started.
    playlist.nextTrack();
    m_nowPlaying = playlist;
    return true;
}

void SoundMgr::internalStopBgm() {
    m_nowPlaying.reset();
    adaptor().stopBackgroundMusic();
}

void SoundMgr::checkMusic() {
    if (!adaptor().isBackgroundMusicPlaying())
        playTopLayerOrStop(true);
}

void SoundMgr::onButtonClicked(const SystemEvent& event) {
    const IWindow* button = controlOf(event);
    if (!button)
        return;
    if (const std::string file = button->getAttributes().getString("play_sound", kClickSound); file != NULL_STRING)
        playEffect(file);
}

void SoundMgr::onListSlide(const SystemEvent& event) {
    if (controlOf(event))
        playEffect(kSlideSound);
}

} // namespace qf
