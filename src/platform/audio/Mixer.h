#pragma once

#include <memory>
#include <string>

namespace qf {

/// The audio device: one stream of music, and channels that play samples. Without a device everything is accepted
/// and nothing sounds.
class Mixer {
public:
    /// A decoded sound. Destroying it stops the channels that play it.
    struct Sample;

    static constexpr int kChannelCount = 32;
    static constexpr int kNoChannel = -1;

    /// Later mixers play to nobody, in real time: for runs without a player.
    static void useSilentDevice();

    Mixer();
    Mixer(const Mixer&) = delete;
    ~Mixer();

    /// Ends the music that was playing, even if the file cannot be read. As for samples, only MP3 and plain waves
    /// are played.
    void playStream(std::string_view file, bool loop);
    void stopStream();
    void setStreamPaused(bool paused);
    /// A paused stream counts as playing.
    bool isStreamPlaying() const;
    /// From 0 to 1.
    void setStreamVolume(float volume);

    /// Null if the file cannot be read or is neither MP3 nor a plain wave.
    std::shared_ptr<Sample> loadSample(std::string_view file);
    /// The channel, or kNoChannel if all are busy.
    int play(const Sample& sample, bool loop);
    /// Leaves the channel alone if it has gone on to another sample.
    void stop(int channel, const Sample& sample);
    void stopChannels();
    void resumeChannels();
    void setChannelVolume(float volume);

private:
    struct Stream;

    bool m_isOpen = false;
    std::unique_ptr<Stream> m_stream;
};

} // namespace qf
