/*
 * Keeps a record of what GL was last told (render state, program, enabled arrays) and calls GL
 * only where the wanted state differs from it. Setters edit the current state, and
 * applyRenderState carries it over to GL. Where the record cannot be relied on, as at the start of
 * a frame, the state is forced through instead. Shaders are also built, kept by path and rebuilt
 * here.
 */
#include "gui/render/IRenderSystem.h"

#include "gui/render/IShader.h"
#include "gui/render/ShaderFile.h"
#include "gui/render/VertexCache.h"
#include "platform/gl/Gl.h"

#include <algorithm>
#include <utility>

namespace qf {
namespace {

void applyClip(const RenderState& state) {
    if (!state.has(RenderState::Clip))
        return gl.Disable(GL_SCISSOR_TEST);
    gl.Enable(GL_SCISSOR_TEST);
    gl.Scissor(state.clipRect.x, state.clipRect.y, state.clipRect.width, state.clipRect.height);
}

void applyDepthTest(bool on) {
    if (!on)
        return gl.Disable(GL_DEPTH_TEST);
    gl.Enable(GL_DEPTH_TEST);
    // Geometry at equal depth passes, so what is drawn later covers what was drawn before it.
    gl.DepthFunc(GL_LEQUAL);
}

void applyBlend(RenderState::BLEND_MODE mode) {
    // Sets only the factors; blending itself is switched on in reset. Any other mode leaves the
    // factors as they were.
    if (mode == RenderState::BLEND_MODE::Alpha)
        gl.BlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    else if (mode == RenderState::BLEND_MODE::Additive)
        gl.BlendFunc(GL_SRC_ALPHA, GL_ONE);
}

void applyCull(RenderState::CULL_MODE mode) {
    using enum RenderState::CULL_MODE;
    if (mode == None) {
        gl.Disable(GL_CULL_FACE);
    } else if (mode == Front || mode == Back) {
        gl.Enable(GL_CULL_FACE);
        gl.CullFace(mode == Front ? GL_FRONT : GL_BACK);
    }
}

/// Truncates, keeping what lies absurdly far out (or is no number) within an int.
int32_t toPixel(float value) {
    constexpr float kLimit = 1 << 24;
    // fmin returns its other operand when given a NaN, so a NaN comes out as 16777216.
    return static_cast<int32_t>(std::fmax(-kLimit, std::fmin(value, kLimit)));
}

} // namespace

IRenderSystem::IRenderSystem() = default;
IRenderSystem::~IRenderSystem() = default;

IRenderSystem* IRenderSystem::createInstance() {
    return s_instance = new IRenderSystem;
}

void IRenderSystem::terminate() {
    VertexCacheMgr::getInstance()->reset();
    invalidateKeptDrawings();
    deleteAllTextures();
    // These point to shaders that m_shaders owns, so they must not outlive its clearing.
    m_stateShaders = {};
    m_shaders.clear();
    // Whoever starts us again may bring another context.
    useProgram(0);
    enableVertexAttribArray(0);
    IShader::resetTextureIndex();
}

void IRenderSystem::reset() {
    // What is still queued has to be drawn before the state that it relies on is reset.
    VertexCacheMgr::getInstance()->flush();
    beginRecycling();

    m_current.reset();
    m_stack.clear();
    applyRenderState(true);
    gl.Enable(GL_BLEND);
    // Called directly, since useProgram would skip the call if 0 were already on record.
    gl.UseProgram(0);
    m_nLastUsedProgram = 0;
    gl.BindBuffer(GL_ARRAY_BUFFER, 0);
    gl.BindBuffer(GL_ELEMENT_ARRAY_BUFFER, 0);
    enableVertexAttribArray(0);

    // Read after the flush, so that draws counted during it belong to the frame that ends here.
    m_lastFrameDrawCalls = std::exchange(m_drawCalls, 0);
    m_lastFrameTriangles = std::exchange(m_triangles, 0);
}

void IRenderSystem::enableClipRect(const Vector3& position, const Vector3& size) {
    const Vector3 corner = m_deviceMapping.origin + position * m_deviceMapping.scale;
    const Vector3 extent = size * m_deviceMapping.scale;
    m_current.setRenderState(RenderState::Clip, true);
    // GL refuses a negative size, and would go on clipping to the previous rectangle.
    m_current.clipRect = {.x = toPixel(corner.x),
                          .y = toPixel(m_deviceMapping.screenHeight - corner.y - extent.y),
                          .width = std::max(toPixel(extent.x), 0),
                          .height = std::max(toPixel(extent.y), 0)};
}

void IRenderSystem::applyRenderState(bool force) {
    const bool depthTest = m_current.has(RenderState::DepthTest);
    if (force || !m_current.isClipRectEqual(m_applied))
        applyClip(m_current);
    if (force || depthTest != m_applied.has(RenderState::DepthTest))
        applyDepthTest(depthTest);
    if (force || m_current.blendMode != m_applied.blendMode)
        applyBlend(m_current.blendMode);
    if (force || m_current.cullMode != m_applied.cullMode)
        applyCull(m_current.cullMode);
    m_applied = m_current;
}

bool IRenderSystem::useProgram(unsigned program) {
    if (std::exchange(m_nLastUsedProgram, program) != program)
        gl.UseProgram(program);
    return true;
}

void IRenderSystem::enableVertexAttribArray(int count) {
    count = std::clamp(count, 0, static_cast<int>(VertexAttribute::kMaxItems));
    // The enabled arrays are those below m_enabledArrays. Going from 1 to 3 enables 1 and 2; going
    // from 4 to 2 disables 3, then 2.
    while (m_enabledArrays < count)
        gl.EnableVertexAttribArray(m_enabledArrays++);
    while (m_enabledArrays > count)
        gl.DisableVertexAttribArray(--m_enabledArrays);
}

void IRenderSystem::resynchronize() {
    // Flushing first keeps batched geometry in its order relative to what is drawn directly.
    VertexCacheMgr::getInstance()->flush();
    enableVertexAttribArray(0);
    useProgram(0);
    applyRenderState(true);
    IShader::resetTextureIndex();
}

IShader* IRenderSystem::createShader(std::string_view path) {
    if (const auto found = m_shaders.find(path); found != m_shaders.end())
        return found->second.get();
    // A failure is not stored, so the next request for the path tries to load it again.
    auto shader = loadShaderFile(std::string(path));
    if (!shader)
        return nullptr;
    return m_shaders.emplace(path, std::move(shader)).first->second.get();
}

IShader* IRenderSystem::loadStateShader(IStyle::STATE state) {
    const bool gray = state == IStyle::STATE::Disabled;
    return m_stateShaders[gray] = createShader(gray ? IShader::SHADER_UI_POS_UV_GRAY : IShader::SHADER_UI_POS_UV_COLOR);
}

void IRenderSystem::reloadShaders() {
    // A frame kept from the lost context names programs and textures that are gone.
    VertexCacheMgr::getInstance()->dropKeptFrame();
    // Each shader is reloaded within its object, so pointers handed out earlier, m_stateShaders
    // among them, stay valid.
    for (const auto& [path, shader] : m_shaders)
        shader->reload();
    // A new context starts with no arrays enabled and no program in use, so only the record is
    // corrected, without calling GL.
    m_enabledArrays = 0;
    m_nLastUsedProgram = 0;
}

} // namespace qf
