#pragma once

#include "platform/engine/GlTexture.h"

#include <map>
#include <memory>
#include <set>
#include <vector>

namespace qf {

class ImageDecoder;

/// Turns image files into textures, one for a path for as long as anybody holds it. GL thread only.
class ImageCache {
public:
    /// Gets null when the file cannot be loaded.
    using Completion = std::function<void(std::shared_ptr<GlTexture>)>;
    /// A background load that is awaited. Dropping it cancels the completion.
    using Request = std::shared_ptr<Completion>;

    ImageCache();
    ~ImageCache();

    /// Null when the file is missing or no image.
    std::shared_ptr<GlTexture> load(const std::string& path);
    /// Decodes on the worker thread. The completion runs in a later deliver(), never in this call.
    [[nodiscard]] Request loadInBackground(const std::string& path, Completion completion);

    /// Uploads what the worker has decoded and runs its completions. The engine calls it each frame.
    void deliver();
    bool isIdle() const { return m_requests.empty(); }
    /// Waits for every background load and delivers it.
    void waitUntilIdle();
    /// Stops the worker. No completion runs after this.
    void cancelAll();
    /// Writes the textures in memory to the log, with the bytes that each holds: a development aid.
    void logTextures() const;

    /// The paths that could not be loaded since the last call.
    std::set<std::string> takeMissing();

private:
    std::shared_ptr<GlTexture> find(const std::string& path) const;
    std::shared_ptr<GlTexture> add(const std::string& path, const std::optional<Image>& image);

    std::map<std::string, std::weak_ptr<GlTexture>> m_textures;
    std::map<std::string, std::vector<std::weak_ptr<Completion>>> m_requests;
    std::set<std::string> m_missing;
    std::unique_ptr<ImageDecoder> m_decoder;
};

} // namespace qf
