/*
 * Builds a GL program from two sources and a vertex layout, sets its uniforms and textures, and
 * draws indexed triangles with it. createShader runs attach for each stage and then link; reload
 * goes the same way with the kept sources and layout. Setters reach GL through findUniform, which
 * remembers locations, and most also pass through setUniform, which leaves out values GL already
 * has. Uniform calls act on the current program, so beginRender has to come first. The active
 * texture unit is tracked once for all shaders, while the uniform records belong to one program.
 */
#include "gui/render/IShader.h"

#include "base/Log.h"
#include "gui/render/IRenderSystem.h"
#include "gui/render/VertexBuffer.h"
#include "gui/render/VertexCache.h"
#include "platform/gl/Gl.h"

#include <algorithm>
#include <utility>

namespace qf {
namespace {

constexpr std::string_view kAlphaSuffix = "_alpha";
constexpr unsigned kAlphaUnitOffset = 4;

// The zero start matters: if GL rejects the query and writes nothing, a status reads as GL_FALSE
// and a log length as 0.
GLint queryInt(GLuint object, GLenum what, auto query) {
    GLint value = 0;
    query(object, what, &value);
    return value;
}

std::string readInfoLog(GLuint object, auto query, auto getLog) {
    // GL counts the terminator in the log length but not in the length it writes back. A log of
    // "bad" reports 4, gets 5 bytes and is cut to 3; with no log at all the buffer still has one
    // byte.
    std::string log(queryInt(object, GL_INFO_LOG_LENGTH, query) + 1, '\0');
    GLsizei length = 0;
    getLog(object, static_cast<GLsizei>(log.size()), &length, log.data());
    log.resize(length);
    return log;
}

} // namespace

IShader::~IShader() {
    if (m_program)
        gl.DeleteProgram(m_program);
}

bool IShader::createShader(std::string_view vertexSource, std::string_view fragmentSource,
                           std::span<const VertexAttribute::ATTRIBUTE_ITEM_tag> items) {
    // Later calls leave these members alone, so the views that reload passes into them stay valid
    // during the build.
    if (m_vertexSource.empty())
        m_vertexSource = vertexSource;
    if (m_fragmentSource.empty())
        m_fragmentSource = fragmentSource;
    if (!m_layout && items.empty())
        return false;
    if (!m_layout)
        m_layout.emplace(items);

    // Locations and remembered values hold for one linked program only; kept over, they would send
    // to wrong places or skip a needed send.
    m_uniforms.clear();
    m_program = gl.CreateProgram();
    if (!m_program)
        return false;

    if (!attach(GL_VERTEX_SHADER, vertexSource))
        logError("Compile vertex shader failed %.*s", QF_SV(vertexSource));
    else if (!attach(GL_FRAGMENT_SHADER, fragmentSource))
        logError("Compile fragment shader failed %.*s", QF_SV(fragmentSource));
    else if (!link())
        logError("Link program failed with error log %s", m_lastError.c_str());
    else
        return true;

    gl.DeleteProgram(m_program);
    m_program = 0;
    return false;
}

bool IShader::attach(unsigned type, std::string_view source) {
    // An empty source counts as success and leaves its stage out; whether the program works
    // without it is decided at link.
    if (source.empty())
        return true;

    const GLuint shader = gl.CreateShader(type);
    const char* text = source.data();
    const auto length = static_cast<GLint>(source.size());
    gl.ShaderSource(shader, 1, &text, &length);
    gl.CompileShader(shader);

    const bool compiled = queryInt(shader, GL_COMPILE_STATUS, gl.GetShaderiv) == GL_TRUE;
    if (compiled) {
        gl.AttachShader(m_program, shader);
    } else {
        // The log has to be read before the shader is deleted below.
        m_lastError = readInfoLog(shader, gl.GetShaderiv, gl.GetShaderInfoLog);
        logError("Compile shader failed with error log %s", m_lastError.c_str());
    }
    // GL keeps an attached shader for as long as its program.
    gl.DeleteShader(shader);
    return compiled;
}

bool IShader::link() {
    // Bound locations take effect only at the next link, so this precedes LinkProgram. Each item
    // gets its index in the layout as location, the same index under which draw supplies its data.
    for (int index = 0; index < m_layout->getNumAttributeItems(); ++index)
        gl.BindAttribLocation(m_program, index, m_layout->getAttributeItem(index)->name.c_str());
    gl.LinkProgram(m_program);
    if (queryInt(m_program, GL_LINK_STATUS, gl.GetProgramiv) == GL_TRUE)
        return true;
    m_lastError = readInfoLog(m_program, gl.GetProgramiv, gl.GetProgramInfoLog);
    return false;
}

bool IShader::reload() {
    // Dropping the old program number first keeps it from being used on the new context. The unit
    // is forgotten too, since a new context starts with its own active unit.
    destroyShader();
    resetTextureIndex();
    return createShader(m_vertexSource, m_fragmentSource, {});
}

void IShader::destroyShader() {
    m_program = 0;
    m_uniforms.clear();
}

bool IShader::beginRender(bool flushCache) {
    // Flushing comes before the state and program change, so that what the cache still holds is
    // not drawn with this shader's.
    if (flushCache)
        VertexCacheMgr::getInstance()->flush();
    IRenderSystem::getInstance()->applyRenderState(false);
    return IRenderSystem::getInstance()->useProgram(m_program);
}

IShader::Uniform* IShader::findUniform(std::string_view name, std::string_view suffix) {
    // Compares in two parts to avoid building a string on each lookup: "u_texture" and "_alpha"
    // match only a name of 9 + 6 = 15 characters with that start and end.
    auto found = std::ranges::find_if(m_uniforms, [&](const Uniform& uniform) {
        return uniform.name.size() == name.size() + suffix.size() && uniform.name.starts_with(name) &&
               uniform.name.ends_with(suffix);
    });
    if (found == m_uniforms.end()) {
        std::string fullName = std::string(name).append(suffix);
        const GLint location = gl.GetUniformLocation(m_program, fullName.c_str());
        // Missing names are stored as well, with their negative location, so GL is asked once per
        // name. The insertion may move the whole vector: a returned pointer holds only until the
        // next findUniform.
        found = m_uniforms.insert(found, {std::move(fullName), location});
    }
    return found->location >= 0 ? &*found : nullptr;
}

bool IShader::setUniform(Uniform* uniform, const Vector4& value, auto send) {
    // A fresh record has no value and differs from everything, so the first set is always sent.
    if (uniform && uniform->value != value) {
        send(uniform->location);
        uniform->value = value;
    }
    return uniform != nullptr;
}

bool IShader::setFloat(std::string_view name, float value) {
    return setUniform(findUniform(name), {value}, [&](GLint at) { gl.Uniform1f(at, value); });
}

bool IShader::setVector2(std::string_view name, const Vector2& v) {
    return setUniform(findUniform(name), {v.x, v.y}, [&](GLint at) { gl.Uniform2f(at, v.x, v.y); });
}

bool IShader::setVector3(std::string_view name, const Vector3& v) {
    return setUniform(findUniform(name), {v.x, v.y, v.z}, [&](GLint at) { gl.Uniform3f(at, v.x, v.y, v.z); });
}

bool IShader::setVector4(std::string_view name, const Vector4& v) {
    return setUniform(findUniform(name), v, [&](GLint at) { gl.Uniform4f(at, v.x, v.y, v.z, v.w); });
}

bool IShader::setMatrix3x3(std::string_view name, const Matrix3x3& value) {
    const Uniform* uniform = findUniform(name);
    if (uniform)
        gl.UniformMatrix3fv(uniform->location, 1, GL_FALSE, value.m);
    return uniform != nullptr;
}

bool IShader::setMatrix4x4(std::string_view name, const Matrix4x4& value) {
    const Uniform* uniform = findUniform(name);
    if (uniform)
        gl.UniformMatrix4fv(uniform->location, 1, GL_FALSE, value.m);
    return uniform != nullptr;
}

bool IShader::setTexture(std::string_view name, ITexture* texture, unsigned unit) {
    if (!texture)
        return false;
    // Both before any binding: asking for a handle may load the texture, which binds it to the active unit.
    const unsigned color = texture->getHandler();
    const unsigned alpha = texture->getAlphaHandler();
    const unsigned target = texture->getTarget();
    // Both samplers are bound before the results are combined, so a missing one does not stop the
    // other. With unit 1, colour goes to unit 1 and alpha to unit 5.
    const bool hasColor = bindSampler(findUniform(name), target, color, unit);
    const bool hasAlpha =
        bindSampler(findUniform(name, kAlphaSuffix), target, alpha ? alpha : color, unit + kAlphaUnitOffset);
    return hasColor && hasAlpha;
}

bool IShader::bindSampler(Uniform* sampler, unsigned target, unsigned handle, unsigned unit) {
    if (!sampler)
        return false;
    const auto index = static_cast<int>(unit);
    // With the unit unknown, the index is -1 and matches no unit, which forces the call.
    if (m_nTexIndex != index)
        gl.ActiveTexture(GL_TEXTURE0 + unit);
    m_nTexIndex = index;
    gl.BindTexture(target, handle);
    return setUniform(sampler, {static_cast<float>(unit)}, [&](GLint at) { gl.Uniform1i(at, index); });
}

void IShader::clearTexture(unsigned unit) {
    gl.ActiveTexture(GL_TEXTURE0 + unit);
    gl.BindTexture(GL_TEXTURE_2D, 0);
    // Returns to the tracked unit, so that bindSampler may go on skipping ActiveTexture. If it is
    // unknown, unit 0 is chosen and the index stays -1.
    gl.ActiveTexture(GL_TEXTURE0 + std::max(m_nTexIndex, 0));
}

void IShader::drawTriangleList(const VertexBuffer& buffer) {
    if (!buffer.m_useVbo)
        return drawTriangleList(buffer.m_vertices, buffer.m_vertexSize, buffer.m_indices);
    gl.BindBuffer(GL_ARRAY_BUFFER, buffer.m_vertexBuffer);
    gl.BindBuffer(GL_ELEMENT_ARRAY_BUFFER, buffer.m_indexBuffer);
    draw(nullptr, buffer.m_vertexSize, nullptr, buffer.m_indexCount);
}

void IShader::drawTriangleList(std::span<const std::byte> vertices, size_t vertexSize,
                               std::span<const uint16_t> indices) {
    if (vertices.empty())
        return;
    // While a buffer is bound, GL takes the pointers as offsets into it; unbinding makes it read
    // the caller's memory.
    gl.BindBuffer(GL_ARRAY_BUFFER, 0);
    gl.BindBuffer(GL_ELEMENT_ARRAY_BUFFER, 0);
    draw(vertices.data(), vertexSize, indices.data(), indices.size());
}

/// The pointers are null for data in the bound GL buffers.
void IShader::draw(const void* vertices, size_t vertexSize, const void* indices, size_t indexCount) {
    // Never built, it has no layout to draw by. One whose program went with its context still goes to GL, and counts.
    if (!m_layout)
        return;
    if (vertexSize != static_cast<size_t>(m_layout->getStride())) [[unlikely]] {
        // The flag is set by the first mismatch and not cleared again, even by reload; later
        // mismatched draws are dropped silently.
        if (!std::exchange(m_toldOfVertexSize, true))
            logError("%s declares vertices of %d bytes, drawn with %zu", m_name.c_str(), m_layout->getStride(),
                     vertexSize);
        return;
    }
    IRenderSystem& system = *IRenderSystem::getInstance();
    if (system.isHoldingDraws()) [[unlikely]]
        return system.noteHeldDraw();
    system.enableVertexAttribArray(m_layout->getNumAttributeItems());
    for (int index = 0; index < m_layout->getNumAttributeItems(); ++index) {
        const auto& item = *m_layout->getAttributeItem(index);
        // With null vertices the sum is the bare offset, which GL applies to the bound buffer: an
        // item at offset 12 passes 12. Otherwise it is an address in the caller's array.
        gl.VertexAttribPointer(index, item.size, VertexAttribute::getGlType(item.type), GL_FALSE, m_layout->getStride(),
                               reinterpret_cast<const void*>(reinterpret_cast<uintptr_t>(vertices) + item.offset));
    }
    // The count is of indices, not triangles: a quad of two triangles passes 6.
    gl.DrawElements(GL_TRIANGLES, static_cast<GLsizei>(indexCount), GL_UNSIGNED_SHORT, indices);
    system.countDrawCall(indexCount);
}

} // namespace qf
