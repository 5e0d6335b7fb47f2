#include "platform/engine/GlTexture.h"

#include "platform/gl/Gl.h"

#include <algorithm>
#include <cstdint>
#include <set>

namespace qf {
namespace {

/// What GL assumes of the rows of pixels that it is handed, unless told otherwise.
constexpr GLint kDefaultUnpackAlignment = 4;
/// Rows that follow each other with no padding.
constexpr GLint kTightUnpackAlignment = 1;

/// Never destroyed, since singletons hold textures until the process ends.
std::set<GlTexture*>& liveTextures() {
    static auto* const textures = new std::set<GlTexture*>;
    return *textures;
}

/// Grey rows, of two bytes a texel, are handed over with no padding; GL assumes rows that start on four bytes.
class UnpackAlignment {
public:
    explicit UnpackAlignment(bool tight) : m_tight(tight) {
        if (m_tight)
            gl.PixelStorei(GL_UNPACK_ALIGNMENT, kTightUnpackAlignment);
    }
    UnpackAlignment(const UnpackAlignment&) = delete;
    UnpackAlignment& operator=(const UnpackAlignment&) = delete;
    ~UnpackAlignment() {
        if (m_tight)
            gl.PixelStorei(GL_UNPACK_ALIGNMENT, kDefaultUnpackAlignment);
    }

private:
    bool m_tight;
};

/// Textures are made in the middle of a frame, where the binding belongs to whoever is drawing.
class ScopedBinding {
public:
    explicit ScopedBinding(GLuint texture) {
        gl.GetIntegerv(GL_TEXTURE_BINDING_2D, &m_previous);
        gl.BindTexture(GL_TEXTURE_2D, texture);
    }
    ScopedBinding(const ScopedBinding&) = delete;
    ScopedBinding& operator=(const ScopedBinding&) = delete;
    ~ScopedBinding() { gl.BindTexture(GL_TEXTURE_2D, m_previous); }

private:
    GLint m_previous = 0;
};

} // namespace

GlTexture::GlTexture(const Texels& texels, Source source) : m_source(std::move(source)) {
    upload(texels);
    liveTextures().insert(this);
}

GlTexture::GlTexture(PixelSize size, bool isGrey, Source source)
    : m_source(std::move(source)),
      m_size(size),
      m_bytesPerPixel(isGrey ? sizeof(GreyAlpha) : sizeof(Rgba)),
      m_isGrey(isGrey) {
    create(nullptr);
    liveTextures().insert(this);
}

GlTexture::~GlTexture() {
    liveTextures().erase(this);
    if (m_name != 0)
        gl.DeleteTextures(1, &m_name);
}

void GlTexture::restoreAll() {
    forgetAll();
    for (GlTexture* texture : liveTextures()) {
        if (const auto texels = texture->m_source())
            texture->upload(*texels);
    }
}

void GlTexture::forgetAll() {
    for (GlTexture* texture : liveTextures())
        texture->m_name = 0;
}

void GlTexture::setRepeat(bool repeat) {
    if (repeat == m_repeat)
        return;
    m_repeat = repeat;
    const ScopedBinding binding(m_name);
    applyWrap();
}

void GlTexture::upload(const Texels& texels) {
    m_size = texels.size();
    m_bytesPerPixel = texels.bytesPerTexel();
    m_isGrey = texels.isGrey();
    create(texels.data());
    m_rowsFilled = m_size.height;
}

void GlTexture::create(const void* pixels) {
    gl.GenTextures(1, &m_name);
    const ScopedBinding binding(m_name);
    const GLenum format = m_isGrey ? GL_LUMINANCE_ALPHA : GL_RGBA;
    // Rows of two bytes a texel need not start on the four bytes that GL assumes.
    const UnpackAlignment alignment(m_isGrey);
    gl.TexImage2D(GL_TEXTURE_2D, 0, static_cast<GLint>(format), m_size.width, m_size.height, 0, format,
                  GL_UNSIGNED_BYTE, pixels);
    gl.TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    gl.TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    applyWrap();
}

void GlTexture::fillRows(const Texels& texels, int rows) {
    rows = std::min(rows, m_size.height - m_rowsFilled);
    if (rows <= 0)
        return;
    const ScopedBinding binding(m_name);
    const UnpackAlignment alignment(m_isGrey);
    const auto* start = static_cast<const uint8_t*>(texels.data()) + rowBytes() * static_cast<size_t>(m_rowsFilled);
    gl.TexSubImage2D(GL_TEXTURE_2D, 0, 0, m_rowsFilled, m_size.width, rows, m_isGrey ? GL_LUMINANCE_ALPHA : GL_RGBA,
                     GL_UNSIGNED_BYTE, start);
    m_rowsFilled += rows;
}

void GlTexture::applyWrap() const {
    const GLint wrap = m_repeat ? GL_REPEAT : GL_CLAMP_TO_EDGE;
    gl.TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, wrap);
    gl.TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, wrap);
}

} // namespace qf
