/*
 * Owns the textures by name, creates image and text textures, and frees memory when a budget is
 * exceeded. Recycling spans a frame: a load over the budget, or a request, raises m_recycleNeeded;
 * beginRecycling clears the Used marks and raises m_recyclePending; drawing sets the marks again
 * through getHandler; systemRecycleUnusedTextures then releases what stayed unmarked. The two
 * recycling calls must therefore enclose the drawing of one frame.
 */
#include "gui/render/TextureRegistry.h"

#include "base/Log.h"
#include "base/StringBuilder.h"
#include "gui/render/TextureBlank_Impl.h"
#include "gui/render/TextureImage_Impl.h"
#include "gui/render/TextureString_Impl.h"
#include "gui/render/VertexCache.h"
#include "platform/engine/Engine.h"

#include <cmath>
#include <utility>

namespace qf {
namespace {

// The states that a caller may choose. Others are masked out, since a Created passed in, for
// example, would make the texture skip its load.
constexpr uint32_t kCreationFlags = TextureState::Async | TextureState::Repeat | TextureState::Persistent;

/// Truncates a length that came from a layout file, and so may be anything.
int toPixels(float length) {
    // The clamp comes before the cast, because converting a float that does not fit an int is
    // undefined. A length of -3 becomes 0, and so does NaN, since fmax returns its other argument.
    return static_cast<int>(std::fmin(std::fmax(length, 0), Image::kMaxSide));
}

TextFormat toTextFormat(const TextTextureOptions& options) {
    const auto has = [&](uint32_t bit) { return (options.style & bit) != 0; };
    return {.size = toPixels(options.fontSize),
            .bold = has(TextStyle::Bold),
            .italic = has(TextStyle::Italic),
            .underline = has(TextStyle::Underline),
            .align = options.alignH == TextAlignH::Center  ? TextFormat::Align::Center
                     : options.alignH == TextAlignH::Right ? TextFormat::Align::Right
                                                           : TextFormat::Align::Left,
            .wrapWidth = has(TextStyle::Wrap) ? toPixels(options.boxWidth) : 0};
}

} // namespace

ITexture* TextureRegistry::createTexture2D(std::string_view name, std::string_view group, const Vector3& size,
                                           uint32_t flags) {
    if (ITexture* registered = findTexture(name))
        return registered;
    auto texture = internalCreateTexture2D(name, group, size, flags);
    if (!texture) {
        logError("loading texture failed %.*s", QF_SV(name));
        return nullptr;
    }
    return add(std::move(texture));
}

ITexture* TextureRegistry::createTexture2DFromString(std::string_view text, const TextTextureOptions& options) {
    auto texture = internalCreateTexture2DFromString(text, options);
    if (!texture) {
        logError("create string texture failed text=%.*s", QF_SV(text));
        return nullptr;
    }
    logDebug("create string texture success text=%.*s", QF_SV(text));
    return add(std::move(texture));
}

Vector3 TextureRegistry::getTextSize(std::string_view text, int fontSize, uint32_t style) {
    // Uses the same conversion as the drawn texture, so both work from the same font size and
    // style. The box width stays 0 here, so the Wrap bit makes no difference to the format.
    const TextFormat format = toTextFormat({.fontSize = static_cast<float>(fontSize), .style = style});
    const PixelSize size = Engine::getInstance()->text().measure(text, format);
    return {static_cast<float>(size.width), static_cast<float>(size.height), 0};
}

ITexture* TextureRegistry::findTexture(std::string_view name) const {
    const auto found = m_textures.find(name);
    return found == m_textures.end() ? nullptr : found->second.get();
}

ITexture* TextureRegistry::getBlankTexture() {
    // m_blank is a shortcut to an entry that m_textures owns, so it must be reset whenever that
    // entry is deleted.
    return m_blank ? m_blank : m_blank = add(std::make_unique<TextureBlank_Impl>());
}

void TextureRegistry::releaseTexture(std::string_view name) {
    if (ITexture* texture = findTexture(name))
        texture->releaseTexture();
}

bool TextureRegistry::recycleTexture(ITexture* texture) {
    if (!texture)
        return false;
    // It may have been drawn in this very frame, and still be waiting in the batch.
    VertexCacheMgr::getInstance()->flush();
    if (!texture->hasTexState(TextureState::Persistent))
        texture->releaseTexture();

    const auto entry = m_textures.find(texture->getName());
    // An image stays registered under its name after its release, so pointers to it remain valid
    // and it can load again. A text texture is erased, and the caller's pointer is dead once the
    // result is true.
    if (texture->getRtti() != &TextureString_Impl::RTTI || entry == m_textures.end())
        return false;
    m_textures.erase(entry);
    return true;
}

void TextureRegistry::deleteAllTextures() {
    m_blank = nullptr;
    m_textures.clear();
}

uint64_t TextureRegistry::getTotalTextureMemory() const {
    uint64_t total = 0;
    for (const auto& [name, texture] : m_textures)
        total += texture->getTexMemoryDataSize();
    return total;
}

bool TextureRegistry::needRecycleTexture() const {
    // The limit itself is still within the budget: at the default, 83,886,080 bytes pass and one
    // more does not.
    return m_memoryLimit != 0 && getTotalTextureMemory() > m_memoryLimit;
}

void TextureRegistry::checkTextureBudget() {
    // Only raises a flag, because releasing here could take away textures that the current frame
    // is still drawing. It never lowers the flag, so a pending request survives a load that fits
    // the budget.
    if (needRecycleTexture())
        m_recycleNeeded = true;
}

void TextureRegistry::beginRecycling() {
    // Lowered before the frame, so that a load during the frame can raise it again for the next
    // one.
    if (!std::exchange(m_recycleNeeded, false))
        return;
    for (const auto& [name, texture] : m_textures)
        texture->setTexState(TextureState::Used, false);
    m_recyclePending = true;
}

void TextureRegistry::systemRecycleUnusedTextures() {
    // Without a matching beginRecycling the Used marks would be left from earlier frames and say
    // nothing about this one.
    if (!std::exchange(m_recyclePending, false))
        return;
    for (const auto& [name, texture] : m_textures) {
        if (!texture->hasTexState(TextureState::Used | TextureState::Persistent))
            texture->releaseTexture();
    }
}

std::unique_ptr<ITexture> TextureRegistry::internalCreateTexture2D(std::string_view name, std::string_view group,
                                                                   const Vector3& size, uint32_t flags) {
    auto texture = std::make_unique<TextureImage_Impl>(*this, name, size);
    texture->setGroup(group);
    // The flags must be in place before createTexture, which picks the way of loading by Async and
    // reads Repeat when the picture arrives.
    texture->setTexState(flags & kCreationFlags, true);
    // The texture is not in the map yet, so a picture loaded at once is missing from the total
    // when the budget is checked. On failure it is destroyed here, and a later request for the
    // name tries again.
    return texture->createTexture() ? std::move(texture) : nullptr;
}

std::unique_ptr<ITexture> TextureRegistry::internalCreateTexture2DFromString(std::string_view text,
                                                                             const TextTextureOptions& options) {
    // The number rises with each attempt, from 1000 on, so two textures of the same text do not
    // share an entry.
    const std::string name = formatText("string_texture_#0", m_nextTextTextureNumber++);
    auto texture = std::make_unique<TextureString_Impl>(name, text, toTextFormat(options));
    texture->setGroup("string_texture");
    return texture->createTexture() ? std::move(texture) : nullptr;
}

ITexture* TextureRegistry::add(std::unique_ptr<ITexture> texture) {
    // A texture already held under this name is destroyed by the assignment, which leaves earlier
    // pointers to it dangling. The returned pointer stays valid while other entries come and go.
    auto& entry = m_textures[texture->getName()];
    entry = std::move(texture);
    return entry.get();
}

} // namespace qf
