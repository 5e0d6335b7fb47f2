// How a window tree is drawn.

#include "base/math/UiMath.h"
#include "gui/core/DeferredDrawing.h"
#include "gui/core/IWindow.h"
#include "gui/render/IRenderSystem.h"
#include "gui/render/KeptDrawing.h"
#include "gui/render/RenderData.h"
#include "gui/style/BitmapStyle.h"
#include "gui/style/StyleMgr.h"

#include <memory>

namespace qf {
namespace {

constexpr std::string_view kDebugBorderStyle = "ngs_editor_border";
constexpr std::string_view kDebugAnchorStyle = "bs_center_pos";

/// The bits that `preRender` turns into render state.
constexpr uint32_t kSolidState = WINDOW_STATE_DEPTH_TEST | WINDOW_STATE_CULL;

IStyle::STATE drawState(uint32_t state, IStyle::STATE parent) {
    if (parent == IStyle::STATE::Disabled ||
        (state & (WINDOW_STATE_ENABLED | WINDOW_STATE_GRAYED)) != WINDOW_STATE_ENABLED)
        return IStyle::STATE::Disabled;
    if (state & WINDOW_STATE_TOUCHED)
        return IStyle::STATE::Down;
    return state & WINDOW_STATE_INHERIT_DRAW_STATE ? parent : IStyle::STATE::Normal;
}

RenderData scrolled(RenderData data, const Vector3& scrollPosition) {
    Matrix4x4 shift;
    UiMath::buildTranslateMatrix(shift, -scrollPosition);
    data.world *= shift;
    return data;
}

/// What a window without a buffer of its own hands its style: one in client memory that holds nothing and is never
/// set up, as a new buffer would be. Styles that write into the frame only look at it.
VertexBuffer g_noBuffer;

/// Inline in the frame's walk, which calls it for most windows.
[[gnu::always_inline]] inline void paintStyle(const IGraphicsStyle& style, VertexBuffer& buffer, const RenderData& data,
                                              const Vector3& position, const Vector3& size) {
    const Matrix4x4 transform = IRenderSystem::getInstance()->project(data.world);
    // The most common background, which is not worth a call through the style.
    if (style.getDrawing() == IGraphicsStyle::Drawing::SingleQuad)
        static_cast<const BitmapStyle&>(style).paint(transform, position, size, data);
    else
        style.render(buffer, transform, position, size, data);
}

/// The render state of one window's subtree. It is put back from the call stack, which is cheaper than a push;
/// most windows change nothing, and what drawing code changes it puts back itself.
class SubtreeRenderState {
public:
    explicit SubtreeRenderState(const IWindow& window)
        : m_changes(window.hasWindowState(WINDOW_STATE_NO_CLIP | WINDOW_STATE_NO_DEPTH_TEST) ||
                    window.getBlendMode() == IWindow::BlendMode::Additive) {
        if (!m_changes) [[likely]]
            return;
        IRenderSystem& system = *IRenderSystem::getInstance();
        std::construct_at(&m_saved, system.getRenderState());
        if (window.hasWindowState(WINDOW_STATE_NO_CLIP))
            system.disableClipRect();
        if (window.hasWindowState(WINDOW_STATE_NO_DEPTH_TEST))
            system.disableDepthTest();
        if (window.getBlendMode() == IWindow::BlendMode::Additive)
            system.setBlendMode(RenderState::BLEND_MODE::Additive);
    }
    SubtreeRenderState(const SubtreeRenderState&) = delete;
    ~SubtreeRenderState() {
        if (m_changes)
            IRenderSystem::getInstance()->setRenderState(m_saved);
    }

private:
    const bool m_changes;
    /// Set only when the window changes the state: most windows need not fill it in.
    union {
        RenderState m_saved;
    };
};

/// Asks for the cache lines that the walk reads of a window: the bytes from its start to its children, which a
/// window that does not start on a line spreads over one line more.
[[gnu::always_inline]] inline void prefetchForDrawing(const IWindow& window) {
    constexpr size_t kCacheLine = 64;
    constexpr size_t kBytesRead = 192;
    const char* at = reinterpret_cast<const char*>(&window);
    for (size_t offset = 0; offset < kBytesRead; offset += kCacheLine)
        __builtin_prefetch(at + offset);
    __builtin_prefetch(at + kBytesRead - 1);
}

uint32_t g_deferredInLayer = 0;

} // namespace

void DeferredDrawing::beginLayer() {
    g_deferredInLayer = 0;
}

void DeferredDrawing::noteDeferred() {
    ++g_deferredInLayer;
}

bool DeferredDrawing::anyDeferred() {
    return g_deferredInLayer > 0;
}

bool IWindow::setBgStyle(std::string_view styleId) {
    IGraphicsStyle* style = StyleMgr::getInstance()->findGraphicsStyle(styleId);
    if (style == m_bgStyle)
        return false;
    m_bgStyle = style;
    m_state |= WINDOW_STATE_VERTEX_DIRTY;
    invalidateDrawing();
    updateAutoSize();
    return true;
}

Vector3 IWindow::getBestSize() {
    return m_bgStyle->getSize();
}

void IWindow::systemRender(const RenderData& parentData) {
    if ((m_state & (WINDOW_STATE_VISIBLE | WINDOW_STATE_NOT_DRAWN)) != WINDOW_STATE_VISIBLE)
        return;
    updateTransform();
    const RenderData data{.parentWorld = &parentData.world,
                          .world = m_onlyMoved ? parentData.world.times(m_localMatrix, parentData.world)
                                               : parentData.world * m_localMatrix,
                          .local = &m_localMatrix,
                          .state = drawState(m_state, parentData.state),
                          .colorScale = parentData.colorScale * m_colorScale,
                          .grayScale = parentData.grayScale * m_grayScale};
    {
        const SubtreeRenderState renderState(*this);
        const bool deferred = hasWindowState(WINDOW_STATE_DRAW_LAST);
        if (!deferred) {
            preRender(data);
            render(data);
        } else {
            if (!m_deferredRenderData)
                m_deferredRenderData = std::make_unique<DeferredRenderData>();
            m_deferredRenderData->keep(data);
        }

        // Most windows are leaves, with nothing to walk.
        if (!m_children.empty()) {
            if (m_scrollPosition == UiMath::VEC3_ZERO)
                systemRenderChildren(data);
            else
                systemRenderChildren(scrolled(data, m_scrollPosition));
        }

        if (!deferred)
            postRender(data);
        else
            DeferredDrawing::noteDeferred();
    }
    // Neither is set for an idle window.
    if (m_state & (WINDOW_STATE_VERTEX_DIRTY | WINDOW_STATE_DEBUG_INFO)) [[unlikely]] {
        // The second pass puts it down for a window drawn there.
        if ((m_state & (WINDOW_STATE_VERTEX_DIRTY | WINDOW_STATE_DRAW_LAST)) == WINDOW_STATE_VERTEX_DIRTY)
            setWindowState(WINDOW_STATE_VERTEX_DIRTY, false);
        if (hasWindowState(WINDOW_STATE_DEBUG_INFO))
            renderDebugInfo(data);
    }
}

void IWindow::systemAfterRender() {
    if (!isVisible())
        return;
    {
        const SubtreeRenderState renderState(*this);
        if (hasWindowState(WINDOW_STATE_DRAW_LAST) && m_deferredRenderData) {
            const RenderData& data = m_deferredRenderData->data;
            preRender(data);
            render(data);
            postRender(data);
        }
        if (!m_children.empty())
            systemAfterRenderChildren();
    }
    if (hasWindowState(WINDOW_STATE_VERTEX_DIRTY))
        setWindowState(WINDOW_STATE_VERTEX_DIRTY, false);
}

// Both walks go by index, because a control may lay itself out, and add windows, while it is drawn.

bool IWindow::systemRenderChildren(const RenderData& data) {
    for (size_t index = 0; index < m_children.size(); ++index) {
        // Siblings lie wherever the heap put them: the next one is fetched while this one draws.
        if (index + 1 < m_children.size())
            prefetchForDrawing(*m_children[index + 1]);
        m_children[index]->systemRender(data);
    }
    return true;
}

bool IWindow::systemAfterRenderChildren() {
    for (size_t index = 0; index < m_children.size(); ++index) {
        // Most windows are leaves that this pass has nothing to do for.
        IWindow& child = *m_children[index];
        if (!child.m_children.empty() || (child.m_state & (WINDOW_STATE_DRAW_LAST | WINDOW_STATE_VERTEX_DIRTY)))
            child.systemAfterRender();
    }
    return true;
}

void IWindow::preRender(const RenderData& /*data*/) {
    if (!hasWindowState(kSolidState))
        return;
    IRenderSystem* system = IRenderSystem::getInstance();
    system->pushRenderState();
    if (hasWindowState(WINDOW_STATE_DEPTH_TEST))
        system->enableDepthTest();
    if (hasWindowState(WINDOW_STATE_CULL))
        system->setCullMode(RenderState::CULL_MODE::Back);
}

// Inline in `render` below, which most windows draw through.
[[gnu::always_inline]] void IWindow::renderBackground(const RenderData& data, const Vector3& position,
                                                      const Vector3& size) {
    // A buffer made later starts out to be uploaded anyway.
    if (m_vertexBuffer && hasWindowState(WINDOW_STATE_VERTEX_DIRTY))
        m_vertexBuffer->setBufferState(VertexBuffer::Dirty, true);
    const IGraphicsStyle::Drawing drawing = m_bgStyle->getDrawing();
    // A bitmap writes into the frame and never looks at the buffer.
    if (drawing == IGraphicsStyle::Drawing::SingleQuad) {
        static_cast<const BitmapStyle&>(*m_bgStyle)
            .paint(IRenderSystem::getInstance()->project(data.world), position, size, data);
        return;
    }
    VertexBuffer& buffer = m_vertexBuffer ? *m_vertexBuffer : g_noBuffer;
    // Most windows have none, and need not keep anything.
    if (drawing == IGraphicsStyle::Drawing::Nothing)
        return;
    if (drawing != IGraphicsStyle::Drawing::Kept) {
        // Written straight into the frame, where it joins the quads of its neighbours.
        paintStyle(*m_bgStyle, buffer, data, position, size);
        return;
    }
    if (!m_keptBackground)
        m_keptBackground = std::make_unique<KeptDrawing>();
    m_keptBackground->draw(data.world, data, m_drawingVersion,
                           [&] { paintStyle(*m_bgStyle, buffer, data, position, size); });
}

void IWindow::render(const RenderData& data) {
    renderBackground(data, UiMath::VEC3_ZERO, m_size);
}

void IWindow::paintBackground(const RenderData& data, const Vector3& position, const Vector3& size) {
    paintStyle(*m_bgStyle, m_vertexBuffer ? *m_vertexBuffer : g_noBuffer, data, position, size);
}

void IWindow::postRender(const RenderData& /*data*/) {
    if (hasWindowState(kSolidState))
        IRenderSystem::getInstance()->popRenderState();
}

void IWindow::renderDebugInfo(const RenderData& data) const {
    const RenderData plain{.parentWorld = data.parentWorld, .world = data.world, .local = data.local};
    const Matrix4x4 transform = IRenderSystem::getInstance()->project(data.world);
    const auto draw = [&](const IGraphicsStyle& style, const Vector3& position, const Vector3& size) {
        VertexBuffer buffer;
        style.render(buffer, transform, position, size, plain);
    };
    StyleMgr* styles = StyleMgr::getInstance();
    draw(*styles->findGraphicsStyle(kDebugBorderStyle), {}, m_size);
    const IGraphicsStyle& mark = *styles->findGraphicsStyle(kDebugAnchorStyle);
    draw(mark, getAnchorOffset() - mark.getSize() / 2, mark.getSize());
}

} // namespace qf
