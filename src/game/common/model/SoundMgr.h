#pragma once

#include "base/events/IEventDispatcher.h"

#include <map>
#include <string>

namespace qf {

struct SystemEvent;

/// A playlist, and the track of it that plays next.
class BgmPlayingInfo {
public:
    struct BGM_INFO_tag {
        std::string file;
        bool loop = false;

        bool operator==(const BGM_INFO_tag&) const = default;
    };

    void addBgmInfo(std::string_view file, bool loop) { m_tracks.push_back({std::string(file), loop}); }
    /// Null if there is none.
    const BGM_INFO_tag* getCurrentBgmInfo() const { return m_index < m_tracks.size() ? &m_tracks[m_index] : nullptr; }
    /// The last track stays current.
    void nextTrack();
    void removeCurrentBgmInfo();
    void reset() { *this = {}; }
    /// Whether the tracks are the same, wherever each list has got to.
    bool isEqual(const BgmPlayingInfo& other) const { return m_tracks == other.m_tracks; }

private:
    std::vector<BGM_INFO_tag> m_tracks;
    size_t m_index = 0;
};

/// Effects, music and the player's two switches. Buttons, lists and links make their sounds through it unasked;
/// a button's "play_sound" attribute names another file, or "null" for none.
class SoundMgr final : public IEventDispatcher {
public:
    QF_RTTI(SoundMgr, IEventDispatcher);

    /// Music lies in layers, and the highest one sounds.
    static constexpr int32_t kScreenLayer = 0;
    static constexpr int32_t kBattleLayer = 1;

    /// The switches' keys in the settings store.
    static constexpr std::string_view kMusicSetting = "SOUND_STATE";
    static constexpr std::string_view kEffectsSetting = "SOUND_EFFECT_STATE";

    /// Never destroyed.
    static SoundMgr* getInstance();

    bool initialize();
    void terminate();
    void reset();

    /// The effect's id, or 0 if it was not played.
    uint32_t playEffect(std::string_view file, bool loop = false);
    void stopAllEffect();
    void enableEffect(bool enabled);
    bool isEffectEnabled() const { return m_effectsEnabled; }

    /// Music that the layer holds already goes on undisturbed.
    void playBgm(std::string_view file, bool loop = true, int32_t layer = kScreenLayer);
    /// `intro` once, then `file`.
    void playBgm2(std::string_view intro, std::string_view file, bool loop = true, int32_t layer = kScreenLayer);
    void stopBgm(int32_t layer = kScreenLayer);
    void enableBgm(bool enabled);
    bool isBgmEnabled() const { return m_musicEnabled; }

    /// For the application's going to the background and coming back.
    void pause();
    void resume();

private:
    SoundMgr() = default;

    void setPlaylist(int32_t layer, const BgmPlayingInfo& playlist);
    void playTopLayerOrStop(bool force = false);
    bool internalPlayBgm(bool force);
    void internalStopBgm();
    void checkMusic();

    void onButtonClicked(const SystemEvent& event);
    void onListSlide(const SystemEvent& event);

    bool m_musicEnabled = true;
    bool m_effectsEnabled = true;
    std::map<int32_t, BgmPlayingInfo> m_layers;
    BgmPlayingInfo m_nowPlaying;
};

} // namespace qf
