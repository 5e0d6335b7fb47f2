#include "platform/engine/Image.h"

#include "base/FileChanges.h"
#include "platform/engine/SdlSurface.h"
#include "platform/gl/Gl.h"

#include <SDL_image.h>

#include <algorithm>
#include <climits>
#include <memory>
#include <optional>
#include <string_view>
#include <utility>

namespace qf {
namespace {

uint16_t bigEndian16(std::span<const uint8_t> bytes, size_t at) {
    return static_cast<uint16_t>(bytes[at] << CHAR_BIT | bytes[at + 1]);
}

uint32_t bigEndian32(std::span<const uint8_t> bytes, size_t at) {
    return uint32_t{bigEndian16(bytes, at)} << (2 * CHAR_BIT) | bigEndian16(bytes, at + 2);
}

/// The sides that a PNG file's header declares, if each of its chunks lies wholly within it, up to the one that
/// ends it. The decoder reads on past the end of a cut file as if its last bytes came again, and loops for ever
/// over a chunk that claims more bytes than are left.
std::optional<PixelSize> declaredPngSize(std::span<const uint8_t> bytes) {
    constexpr size_t kSignatureSize = 8, kLengthSize = 4, kTypeSize = 4, kChecksumSize = 4, kSideSize = 4;
    constexpr size_t kWidthAt = kSignatureSize + kLengthSize + kTypeSize, kHeightAt = kWidthAt + kSideSize;
    constexpr std::string_view kHeaderType = "IHDR", kEndType = "IEND";
    const auto isOfType = [&](size_t chunk, std::string_view type) {
        return std::ranges::equal(bytes.subspan(chunk + kLengthSize, kTypeSize), type);
    };

    std::optional<PixelSize> size;
    for (size_t chunk = kSignatureSize; chunk + kLengthSize + kTypeSize <= bytes.size();) {
        const size_t next = chunk + kLengthSize + kTypeSize + bigEndian32(bytes, chunk) + kChecksumSize;
        if (next > bytes.size())
            return std::nullopt;
        if (chunk == kSignatureSize) {
            if (!isOfType(chunk, kHeaderType) || next < kHeightAt + kSideSize)
                return std::nullopt;
            const uint32_t width = bigEndian32(bytes, kWidthAt), height = bigEndian32(bytes, kHeightAt);
            if (width > INT_MAX || height > INT_MAX)
                return std::nullopt;
            size = PixelSize{static_cast<int>(width), static_cast<int>(height)};
        }
        if (isOfType(chunk, kEndType))
            return size;
        chunk = next;
    }
    return std::nullopt;
}

/// The sides in a JPEG file's frame header, found by walking its segments as the decoder does, up to the scan.
std::optional<PixelSize> declaredJpegSize(std::span<const uint8_t> bytes) {
    constexpr uint8_t kMarker = 0xFF;
    constexpr uint8_t kTemporary = 0x01, kFirstRestart = 0xD0, kLastRestart = 0xD7, kStartOfScan = 0xDA,
                      kEndOfImage = 0xD9, kFirstFrame = 0xC0, kLastFrame = 0xCF;
    // Among the frame markers' range, these start tables and an extension instead.
    constexpr uint8_t kHuffmanTables = 0xC4, kExtension = 0xC8, kArithmeticTables = 0xCC;
    constexpr size_t kStartOfImageSize = 2, kLengthAt = 2, kHeightAt = 5, kWidthAt = 7, kFrameHeaderEnd = 9;

    size_t at = kStartOfImageSize;
    while (at + 1 < bytes.size()) {
        if (bytes[at] != kMarker || bytes[at + 1] == kMarker) { // stray bytes, or a marker's fill
            ++at;
            continue;
        }
        const uint8_t marker = bytes[at + 1];
        if (marker == kTemporary || (marker >= kFirstRestart && marker <= kLastRestart)) {
            at += 2;
            continue;
        }
        if (marker == kStartOfScan || marker == kEndOfImage || at + kLengthAt + 2 > bytes.size())
            return std::nullopt;
        const bool isFrame = marker >= kFirstFrame && marker <= kLastFrame && marker != kHuffmanTables &&
                             marker != kExtension && marker != kArithmeticTables;
        if (isFrame) {
            if (at + kFrameHeaderEnd > bytes.size())
                return std::nullopt;
            return PixelSize{bigEndian16(bytes, at + kWidthAt), bigEndian16(bytes, at + kHeightAt)};
        }
        at += kLengthAt + bigEndian16(bytes, at + kLengthAt);
    }
    return std::nullopt;
}

/// A decoder allocates all the pixels that a header declares before it reads any, so a few bytes that claim a
/// vast picture would cost gigabytes: the sides are checked first.
bool fitsATexture(std::optional<PixelSize> size) {
    return size && size->width > 0 && size->height > 0 && size->width <= Image::kMaxSide &&
           size->height <= Image::kMaxSide;
}

using RwOps = std::unique_ptr<SDL_RWops, decltype(&SDL_RWclose)>;

/// For no more than INT_MAX bytes.
RwOps openBytes(std::span<const uint8_t> bytes) {
    return {SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size())), SDL_RWclose};
}

SdlSurface decodeSurface(std::span<const uint8_t> bytes) {
    // Left to itself, SDL_image would set its decoders up unguarded on whichever thread came first.
    [[maybe_unused]] static const int decoders = IMG_Init(IMG_INIT_PNG | IMG_INIT_JPG);

    if (!Image::declaresPicture(bytes))
        return nullptr;
    const RwOps file = openBytes(bytes);
    return SdlSurface(IMG_isPNG(file.get()) ? IMG_LoadPNG_RW(file.get()) : IMG_LoadJPG_RW(file.get()));
}

using PixelOwner = std::unique_ptr<void, void (*)(void*)>;

/// Room for that many pixels, not yet written.
PixelOwner allocatePixels(size_t count) {
    return {count == 0 ? nullptr : ::operator new(count * sizeof(Rgba)),
            [](void* pixels) { ::operator delete(pixels); }};
}

PixelOwner adopt(SdlSurface surface) {
    return {surface.release(), [](void* owned) { SDL_FreeSurface(static_cast<SDL_Surface*>(owned)); }};
}

/// Whether the surface's memory is already laid out as an image's.
bool isImageLayout(const SDL_Surface& surface) {
    return surface.format->format == SDL_PIXELFORMAT_RGBA32 &&
           static_cast<size_t>(surface.pitch) == surface.w * sizeof(Rgba) && !SDL_MUSTLOCK(&surface);
}

} // namespace

Image::Image(PixelSize size, Rgba* pixels, Owner owner) : m_size(size), m_pixels(pixels), m_owner(std::move(owner)) {}

Image::Image(PixelSize size, Rgba fill) : Image(size, nullptr, allocatePixels(countOf(size))) {
    m_pixels = static_cast<Rgba*>(m_owner.get());
    std::uninitialized_fill_n(m_pixels, count(), fill);
}

Image Image::forOverwrite(PixelSize size) {
    Image image(size, nullptr, allocatePixels(countOf(size)));
    image.m_pixels = static_cast<Rgba*>(image.m_owner.get());
    return image;
}

Image::Image(const Image& other) : Image(other.m_size, nullptr, allocatePixels(other.count())) {
    m_pixels = static_cast<Rgba*>(m_owner.get());
    std::ranges::uninitialized_copy(other.pixels(), std::span(m_pixels, count()));
}

Image& Image::operator=(const Image& other) {
    return *this = Image(other);
}

Image::Image(Image&& other) noexcept
    : m_size(std::exchange(other.m_size, {})),
      m_pixels(std::exchange(other.m_pixels, nullptr)),
      m_owner(std::move(other.m_owner)) {}

Image& Image::operator=(Image&& other) noexcept {
    m_size = std::exchange(other.m_size, {});
    m_pixels = std::exchange(other.m_pixels, nullptr);
    m_owner = std::move(other.m_owner);
    return *this;
}

bool Image::operator==(const Image& other) const {
    return m_size == other.m_size && std::ranges::equal(pixels(), other.pixels());
}

bool Image::declaresPicture(std::span<const uint8_t> bytes) {
    if (bytes.empty() || bytes.size() > INT_MAX)
        return false;
    const RwOps file = openBytes(bytes);
    if (IMG_isPNG(file.get()))
        return fitsATexture(declaredPngSize(bytes));
    return IMG_isJPG(file.get()) && fitsATexture(declaredJpegSize(bytes));
}

std::optional<Image> Image::decode(std::span<const uint8_t> bytes) {
    SdlSurface surface = decodeSurface(bytes);
    if (!surface || surface->w > kMaxSide || surface->h > kMaxSide)
        return std::nullopt;
    // PNG files with alpha come out in the image's layout and are kept as they are; the rest is converted once.
    if (!isImageLayout(*surface))
        surface.reset(SDL_ConvertSurfaceFormat(surface.get(), SDL_PIXELFORMAT_RGBA32, 0));
    if (!surface || !isImageLayout(*surface))
        return std::nullopt;
    const PixelSize size{surface->w, surface->h};
    auto* const pixels = static_cast<Rgba*>(surface->pixels);
    return Image(size, pixels, adopt(std::move(surface)));
}

Image Image::readFrame(PixelSize size) {
    Image image(size);
    gl.ReadPixels(0, 0, size.width, size.height, GL_RGBA, GL_UNSIGNED_BYTE, image.m_pixels);

    // GL gives the bottom row first, and blending leaves an alpha that no screen shows.
    for (int top = 0, bottom = size.height - 1; top < bottom; ++top, --bottom)
        std::swap_ranges(&image.pixel(0, top), &image.pixel(0, top + 1), &image.pixel(0, bottom));
    for (Rgba& pixel : std::span(image.m_pixels, image.count()))
        pixel.a = UINT8_MAX;
    return image;
}

bool Image::savePng(const std::string& path) const {
    const SdlSurface surface = surfaceOver(*this);
    if (!surface || IMG_SavePNG(surface.get(), path.c_str()) != 0)
        return false;
    FileChanges::tellWritten(path);
    return true;
}

} // namespace qf
