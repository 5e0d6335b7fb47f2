#pragma once

#include "platform/engine/GlTexture.h"
#include "platform/engine/ImageDecoder.h"

#include <deque>
#include <limits>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <vector>

namespace qf {

/// Turns image files into textures, one for a path for as long as anybody holds it. Every load, at once or behind the
/// frames, reads a large picture back from those kept when it was kept, and has it kept when it was decoded; the
/// keeping is done on the decoding thread, so that no frame waits for the device. GL thread only.
class ImageCache {
public:
    /// Gets null when the file cannot be loaded.
    using Completion = std::function<void(std::shared_ptr<GlTexture>)>;
    /// A background load that is awaited. Dropping it cancels the completion.
    using Request = std::shared_ptr<Completion>;

    /// `uploadBytesPerFrame`: how much of the decoded pictures each frame's deliver() uploads.
    explicit ImageCache(size_t uploadBytesPerFrame = kUploadBytesPerFrame);
    ~ImageCache();

    /// Keeps large pictures decoded behind the frames for the next launch, in a folder of their own in the data
    /// folder; by default none are kept. For before the first background load.
    void keepDecodedPictures(const std::string& dataFolder);

    /// Null when the file is missing or no image. A picture loaded ahead is taken as it is, once it has come.
    std::shared_ptr<GlTexture> load(const std::string& path);
    /// Decodes a picture behind the frames and keeps its texture for the first load() of its path, which then has
    /// nothing left to decode.
    void loadAhead(const std::string& path);
    /// Lets go of a picture loaded ahead that nobody has asked for.
    void dropAhead(const std::string& path) { m_ahead.erase(path); }
    /// Decodes on the worker thread. The completion runs in a later deliver(), never in this call.
    [[nodiscard]] Request loadInBackground(const std::string& path, Completion completion);

    /// Uploads what the worker has decoded and runs its completions. The engine calls it each frame: past the bytes
    /// of a frame the rest waits for the next frame, so that pictures that come together are uploaded over several
    /// frames, and a picture larger than that goes up a band of rows a frame, its completions waiting for the last.
    void deliver() { deliver(m_uploadBytesPerFrame); }
    bool isIdle() const { return m_requests.empty(); }
    /// Waits for every background load and delivers it, and until the pictures decoded at once are kept.
    void waitUntilIdle();
    /// Waits for the background loads of those paths, which the worker takes before the others, and delivers them.
    /// What else has been decoded keeps its turn in the frames' uploads.
    void waitFor(const std::vector<std::string>& paths);
    /// Stops the worker. No completion runs after this.
    void cancelAll();
    /// Writes the textures in memory to the log, with the bytes that each holds: a development aid.
    void logTextures() const;

    /// The paths that could not be loaded since the last call.
    std::set<std::string> takeMissing();

    /// About one full-screen picture.
    static constexpr size_t kUploadBytesPerFrame = 4 * 1024 * 1024;

private:
    /// Uploads decoded pictures while they come to no more than `budget` bytes, and at least a band of rows.
    void deliver(size_t budget);
    /// Uploads the picture, unless it came as `texture`, and runs the completions that wait for it.
    void deliver(ImageDecoder::Result result, std::shared_ptr<GlTexture> texture = nullptr);
    /// Goes on filling the picture that is being uploaded in bands, with up to `budget` bytes, and delivers it once
    /// it is full. Gives the bytes uploaded.
    size_t fill(size_t budget);
    /// Uploads the rest of the picture being filled, if it is that of the path, and delivers it.
    void finishFilling(const std::string& path);
    /// Delivers until the background load of that path, if any, has come.
    void waitFor(const std::string& path);
    std::shared_ptr<GlTexture> find(const std::string& path) const;
    ImageDecoder& decoder();
    GlTexture::Source sourceOf(const std::string& path) const;
    /// Each picture's pixels are let go as soon as its texture holds them.
    std::shared_ptr<GlTexture> add(const std::string& path, const std::optional<Texels>& texels);

    std::map<std::string, std::weak_ptr<GlTexture>> m_textures;
    std::map<std::string, std::vector<std::weak_ptr<Completion>>> m_requests;
    std::set<std::string> m_missing;
    KeptTexels m_kept;
    std::unique_ptr<ImageDecoder> m_decoder;
    struct Ahead {
        Request request;
        /// Once it has come; null also for a file that could not be loaded.
        std::shared_ptr<GlTexture> texture;
    };
    /// Loaded ahead and not asked for yet.
    std::map<std::string, Ahead> m_ahead;
    /// Decoded and not yet uploaded, in the order decoded.
    std::deque<ImageDecoder::Result> m_decoded;
    /// A picture too large for one frame's upload, and the texture that it is going into, which nobody sees yet.
    struct Filling {
        ImageDecoder::Result result;
        std::shared_ptr<GlTexture> texture;
    };
    std::optional<Filling> m_filling;
    size_t m_uploadBytesPerFrame;
};

} // namespace qf
