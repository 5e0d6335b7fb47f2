#pragma once

#include "gui/render/ITexture.h"
#include "gui/text/TextStyle.h"

#include <map>
#include <memory>

namespace qf {

/// How a text is drawn into a texture. The font is the device's own, and the height that of the text.
struct TextTextureOptions {
    float fontSize = 0;
    TextAlignH alignH = TextAlignH::Left;
    /// Counts only with TextStyle::Wrap.
    float boxWidth = 0;
    /// TextStyle bits.
    uint32_t style = 0;
};

/// The texture half of the render system: owns every texture by name and keeps them within a memory
/// budget. A load that finds the budget already exceeded (a picture loaded at once is counted from the
/// next load on, one loaded in the background at once) makes the next frame release whatever it does not draw.
class TextureRegistry {
public:
    static constexpr uint64_t kDefaultTextureMemoryLimit = 80 * 1024 * 1024;

    /// The texture of an image file, loaded on first request; null when that fails. `flags` are
    /// TextureState bits. Later requests ignore everything but the name.
    ITexture* createTexture2D(std::string_view name, std::string_view group,
                              const Vector3& size = ITexture::DEFAULT_TEXTURE_SIZE, uint32_t flags = 0);
    /// A new texture of white text, to be handed back with recycleTexture; null on failure.
    ITexture* createTexture2DFromString(std::string_view text, const TextTextureOptions& options);
    /// The size that createTexture2DFromString gives the text.
    static Vector3 getTextSize(std::string_view text, int fontSize, uint32_t style = 0);

    ITexture* findTexture(std::string_view name) const;
    /// One white texel, through which flat colours are drawn.
    ITexture* getBlankTexture();
    /// By name, for statistics.
    const auto& getTextures() const { return m_textures; }

    /// Frees a texture's memory until its next use.
    void releaseTexture(std::string_view name);
    /// Hands a texture back. A text texture is deleted, which makes the result true; an image is
    /// only released, unless it is persistent.
    bool recycleTexture(ITexture* texture);
    void deleteAllTextures();
    size_t getTextureCount() const { return m_textures.size(); }

    /// In bytes. 0 switches recycling off.
    void setTextureMemoryLimit(uint64_t bytes) { m_memoryLimit = bytes; }
    uint64_t getTextureMemoryLimit() const { return m_memoryLimit; }
    uint64_t getTotalTextureMemory() const;
    bool needRecycleTexture() const;

    /// Called by a texture that has just loaded.
    void checkTextureBudget();
    /// Has the next frame release the textures that it does not draw, whatever the budget.
    void requestRecycling() { m_recycleNeeded = true; }
    /// Before a frame: if a load has exceeded the budget, starts to note which textures are drawn.
    void beginRecycling();
    /// After that frame: releases the others.
    void systemRecycleUnusedTextures();

private:
    std::unique_ptr<ITexture> internalCreateTexture2D(std::string_view name, std::string_view group,
                                                      const Vector3& size, uint32_t flags);
    std::unique_ptr<ITexture> internalCreateTexture2DFromString(std::string_view text,
                                                                const TextTextureOptions& options);
    ITexture* add(std::unique_ptr<ITexture> texture);

    std::map<std::string, std::unique_ptr<ITexture>, std::less<>> m_textures;
    uint64_t m_memoryLimit = kDefaultTextureMemoryLimit;
    static constexpr int kFirstTextTextureNumber = 1000;
    int m_nextTextTextureNumber = kFirstTextTextureNumber;
    ITexture* m_blank = nullptr;
    bool m_recycleNeeded = false;
    bool m_recyclePending = false;
};

} // namespace qf
