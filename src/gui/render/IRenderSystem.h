#pragma once

#include "base/Rtti.h"
#include "base/math/Matrix4x4.h"
#include "gui/render/Geometry.h"
#include "gui/render/RenderState.h"
#include "gui/render/TextureRegistry.h"
#include "gui/style/IStyle.h"

#include <array>
#include <map>
#include <memory>
#include <vector>

namespace qf {

class IShader;

/// Where design space lies on the screen, in pixels from the top left.
struct DeviceMapping {
    /// Of design point (0, 0).
    Vector3 origin;
    float scale = 1;
    float screenHeight = 0;
};

/// The one owner of GL state, and of all textures and shaders. Drawing code edits the current state between a
/// push and a pop; GL hears of it only just before a draw, and only of what differs. GL thread only.
class IRenderSystem final : public TextureRegistry {
public:
    QF_RTTI_ROOT(IRenderSystem);

    /// Never destroyed, so that whatever holds a texture can hand it back at exit.
    static IRenderSystem* getInstance() { return s_instance ? s_instance : createInstance(); }

    bool initialize() { return true; }
    /// Deletes every texture and shader. The render system can be used again afterwards.
    void terminate();
    /// Draws what is batched and returns to the start state. Called before and after each frame.
    void reset();

    const Matrix4x4& getProjection() const { return m_projection; }
    void setProjection(const Matrix4x4& projection) {
        if (!(m_projection == projection))
            invalidateKeptDrawings();
        m_projection = projection;
        m_lastProjected = projection * m_lastWorld;
    }
    /// The projection times `world`. Neighbouring windows mostly differ only in place, which makes this quick.
    [[gnu::always_inline]] Matrix4x4 project(const Matrix4x4& world) {
        if (!world.hasAxesOf(m_lastWorld)) {
            m_lastWorld = world;
            m_lastProjected = m_projection * world;
        }
        return m_projection.times(world, m_lastProjected);
    }
    void setDeviceMapping(const DeviceMapping& mapping) { m_deviceMapping = mapping; }

    const RenderState& getRenderState() const { return m_current; }
    void setRenderState(const RenderState& state) { m_current = state; }
    void pushRenderState() { m_stack.push_back(m_current); }
    void popRenderState() {
        if (m_stack.empty())
            return;
        m_current = m_stack.back();
        m_stack.pop_back();
    }

    /// Takes the top left corner and the size in design units.
    void enableClipRect(const Vector3& position, const Vector3& size);
    void disableClipRect() { m_current.setRenderState(RenderState::Clip, false); }
    void enableDepthTest() { m_current.setRenderState(RenderState::DepthTest, true); }
    void disableDepthTest() { m_current.setRenderState(RenderState::DepthTest, false); }
    void setBlendMode(RenderState::BLEND_MODE mode) { m_current.blendMode = mode; }
    void setCullMode(RenderState::CULL_MODE mode) { m_current.cullMode = mode; }

    /// Makes GL match the current state; with `force`, whatever GL is believed to have.
    void applyRenderState(bool force);
    bool useProgram(unsigned program);
    /// Enables exactly the first `count` arrays.
    void enableVertexAttribArray(int count);

    /// Runs code that talks to GL by itself, and puts our state back afterwards.
    void drawDirectly(auto&& draw) {
        resynchronize();
        draw();
        resynchronize();
    }

    /// The shader of a shader file, built on first request. Null, with an error in the log, when that fails.
    IShader* createShader(std::string_view path);
    /// The shader for textured geometry: the gray one when disabled.
    IShader* createShaderByState(IStyle::STATE state) {
        IShader* shader = m_stateShaders[state == IStyle::STATE::Disabled];
        return shader ? shader : loadStateShader(state);
    }
    /// After the GL context was re-created.
    void reloadShaders();

    void countDrawCall(size_t indices) {
        ++m_drawCalls;
        m_triangles += indices / 3;
    }
    /// While held, draw calls are left out, and only noted: a frame tried in parts, which may yet be drawn whole,
    /// puts nothing on the screen until it is known to stand. `holdDraws(true)` forgets what was noted before.
    void holdDraws(bool hold) {
        m_holdingDraws = hold;
        if (hold)
            m_heldDraws = 0;
    }
    bool isHoldingDraws() const { return m_holdingDraws; }
    void noteHeldDraw() { ++m_heldDraws; }
    unsigned getHeldDraws() const { return m_heldDraws; }
    /// Since the last call of reset().
    unsigned getDrawCallsSoFar() const { return m_drawCalls; }
    /// Between the last two calls of reset().
    unsigned getLastFrameDrawCalls() const { return m_lastFrameDrawCalls; }
    size_t getLastFrameTriangles() const { return m_lastFrameTriangles; }

    /// Changes whenever something that every window's kept geometry may depend on has changed: the projection, the
    /// style lists, the fonts. Each kept drawing is then made again.
    uint64_t getLookGeneration() const { return m_lookGeneration; }
    void invalidateKeptDrawings() { ++m_lookGeneration; }

private:
    IRenderSystem();
    ~IRenderSystem();

    [[gnu::cold]] static IRenderSystem* createInstance();
    [[gnu::cold]] IShader* loadStateShader(IStyle::STATE state);
    void resynchronize();

    static inline IRenderSystem* s_instance = nullptr;

    std::map<std::string, std::unique_ptr<IShader>, std::less<>> m_shaders;
    /// The coloured and the gray one, which nearly every window asks for in every frame.
    std::array<IShader*, 2> m_stateShaders{};
    Matrix4x4 m_projection;
    Matrix4x4 m_lastWorld;
    Matrix4x4 m_lastProjected;
    DeviceMapping m_deviceMapping;
    RenderState m_applied;
    RenderState m_current;
    std::vector<RenderState> m_stack;
    unsigned m_nLastUsedProgram = 0;
    int m_enabledArrays = 0;
    unsigned m_drawCalls = 0;
    unsigned m_heldDraws = 0;
    bool m_holdingDraws = false;
    unsigned m_lastFrameDrawCalls = 0;
    size_t m_triangles = 0;
    size_t m_lastFrameTriangles = 0;
    uint64_t m_lookGeneration = 1;
};

} // namespace qf
