// How a window tree is drawn.

#include "base/events/EventDispatcherMgr.h"
#include "base/math/UiMath.h"
#include "gui/core/DeferredDrawing.h"
#include "gui/core/IWindow.h"
#include "gui/render/IRenderSystem.h"
#include "gui/render/KeptDrawing.h"
#include "gui/render/RenderData.h"
#include "gui/render/VertexBuffer.h"
#include "gui/render/VertexCache.h"
#include "gui/style/BitmapStyle.h"
#include "gui/style/StyleMgr.h"

#include <algorithm>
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

/// Asks for the first cache lines of a window drawn again over the kept frame: those of its walk, and the control's
/// own members that follow, which its drawing mostly reads first.
[[gnu::always_inline]] inline void prefetchWindow(const IWindow& window) {
    constexpr size_t kCacheLine = 64;
    constexpr size_t kBytesRead = 640;
    const char* at = reinterpret_cast<const char*>(&window);
    for (size_t offset = 0; offset < kBytesRead; offset += kCacheLine)
        __builtin_prefetch(at + offset);
}

uint32_t g_deferredInLayer = 0;

/// Set by a walk that hands a child the data that it got, as `IWindow` walks them, just before the child is drawn.
bool g_walkedPlainly = false;

/// Past this many windows marked themselves in one frame, the frame is drawn anew: it would cost about as much.
constexpr size_t kMostChanged = 256;

/// The windows marked themselves since the frame being drawn began, and those of the frame being drawn.
struct ChangedWindows {
    std::vector<DispatcherId> ids;
    bool overflowed = false;

    void add(DispatcherId id) {
        if (ids.capacity() == 0)
            ids.reserve(kMostChanged);
        if (ids.size() < kMostChanged)
            ids.push_back(id);
        else
            overflowed = true;
    }
};
ChangedWindows g_changed;
ChangedWindows g_changedInFrame;

/// Counts the frames drawn in parts.
uint32_t g_patchNumber = 0;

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

RenderData IWindow::renderDataUnder(const RenderData& parentData) const {
    return {.parentWorld = &parentData.world,
            .world = m_onlyMoved ? parentData.world.times(m_localMatrix, parentData.world)
                                 : parentData.world * m_localMatrix,
            .local = &m_localMatrix,
            .state = drawState(m_state, parentData.state),
            .colorScale = parentData.colorScale * m_colorScale,
            .grayScale = parentData.grayScale * m_grayScale};
}

void IWindow::systemRender(const RenderData& parentData) {
    const bool alone = std::exchange(g_walkedPlainly, false);
    if ((m_state & (WINDOW_STATE_VISIBLE | WINDOW_STATE_NOT_DRAWN)) != WINDOW_STATE_VISIBLE) {
        m_frameSpan = {};
        return;
    }
    VertexCache& cache = *VertexCacheMgr::getInstance();
    const FrameSpanStart start = cache.beginSpan();
    updateTransform();
    const RenderData data = renderDataUnder(parentData);
    const bool deferred = hasWindowState(WINDOW_STATE_DRAW_LAST);
    {
        const SubtreeRenderState renderState(*this);
        if (!deferred) {
            preRender(data);
            render(data);
        } else {
            std::unique_ptr<DeferredRenderData>& deferred = ownRare().deferredRenderData;
            if (!deferred)
                deferred = std::make_unique<DeferredRenderData>();
            deferred->keep(data);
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
    // Drawn in two passes, it does not lie in one span.
    m_frameSpan = deferred ? FrameSpan{} : cache.endSpan(start);
    m_frameSpan.alone = alone;
    // Neither is set for an idle window.
    if (m_state & (WINDOW_STATE_VERTEX_DIRTY | WINDOW_STATE_DEBUG_INFO)) [[unlikely]] {
        // The second pass puts it down for a window drawn there.
        if ((m_state & (WINDOW_STATE_VERTEX_DIRTY | WINDOW_STATE_DRAW_LAST)) == WINDOW_STATE_VERTEX_DIRTY)
            setWindowState(WINDOW_STATE_VERTEX_DIRTY, false);
        if (hasWindowState(WINDOW_STATE_DEBUG_INFO))
            renderDebugInfo(data);
    }
}

void IWindow::drawAlone(IWindow& root, const RenderData& data) {
    g_walkedPlainly = true;
    root.systemRender(data);
}

void IWindow::noteChanged() {
    m_changedIn = s_frameNumber;
    g_changed.add(getDispatcherId());
}

void IWindow::beginFrameMarks() {
    std::swap(g_changed, g_changedInFrame);
    g_changed.ids.clear();
    g_changed.overflowed = false;
    ++s_frameNumber;
}

IWindow* IWindow::patchTarget(std::span<IWindow* const> roots, uint32_t keptFrame) {
    // Up to the nearest window that was drawn in the kept frame and can be drawn again alone: one that is hidden,
    // or that its parent walks in a way of its own, is drawn again with what holds it.
    IWindow* target = this;
    while (target->m_parent && !(target->m_frameSpan.frame == keptFrame && target->m_frameSpan.alone))
        target = target->m_parent;
    bool drawn = true;
    const IWindow* top = target;
    for (const IWindow* window = target; window; window = window->m_parent) {
        top = window;
        if (window->hasWindowState(WINDOW_STATE_DRAW_LAST))
            return nullptr;
        drawn = drawn && (window->m_state & (WINDOW_STATE_VISIBLE | WINDOW_STATE_NOT_DRAWN)) == WINDOW_STATE_VISIBLE;
    }
    drawn = drawn && std::ranges::find(roots, top) != roots.end();
    if (target->m_frameSpan.frame == keptFrame)
        // Drawn before and not now: what took it away changed what is drawn around it.
        return drawn ? target : nullptr;
    // Neither drawn before nor now, which the caller passes over; or drawn now and not before, beside geometry of
    // the kept frame that has no room for it.
    return drawn || m_frameSpan.frame == keptFrame ? nullptr : this;
}

bool IWindow::drawOver(IWindow& target, std::span<IWindow* const> above, const RenderData& data) {
    if (above.empty()) {
        // The cache keeps the span, which drawing the window again writes anew.
        VertexCache& cache = *VertexCacheMgr::getInstance();
        if (!cache.beginPatch(target.m_frameSpan))
            return false;
        drawAlone(target, data);
        return cache.endPatch();
    }
    IWindow& window = *above.front();
    window.updateTransform();
    const RenderData mine = window.renderDataUnder(data);
    const SubtreeRenderState renderState(window);
    window.preRender(mine);
    // Handed on as it stands where it is not scrolled: a copy would read it back whole just after it was written.
    const bool drawn = window.m_scrollPosition == UiMath::VEC3_ZERO
                           ? drawOver(target, above.subspan(1), mine)
                           : drawOver(target, above.subspan(1), scrolled(mine, window.m_scrollPosition));
    window.postRender(mine);
    return drawn;
}

bool IWindow::drawChangesOverKeptFrame(std::span<IWindow* const> roots, const RenderData& data) {
    const uint32_t keptFrame = VertexCacheMgr::getInstance()->getPatchableFrame();
    if (keptFrame == 0 || g_changedInFrame.overflowed)
        return false;
    ++g_patchNumber;
    static std::vector<IWindow*> targets;
    targets.clear();
    const EventDispatcherMgr& dispatchers = *EventDispatcherMgr::getInstance();
    for (const DispatcherId id : g_changedInFrame.ids) {
        auto* changed = static_cast<IWindow*>(dispatchers.findDispatcher(id));
        // One that has gone took its place in the tree with it, which marked the window that held it.
        if (!changed)
            continue;
        IWindow* target = changed->patchTarget(roots, keptFrame);
        if (!target)
            return false;
        // Neither drawn before nor now.
        if (target == changed && target->m_frameSpan.frame != keptFrame)
            continue;
        if (std::exchange(target->m_patchedIn, g_patchNumber) != g_patchNumber)
            targets.push_back(target);
    }

    IRenderSystem& system = *IRenderSystem::getInstance();
    VertexCache& cache = *VertexCacheMgr::getInstance();
    if (!cache.beginPatches())
        return false;
    system.holdDraws(true);
    bool inPlace = true;
    static std::vector<IWindow*> above;
    for (size_t index = 0; index < targets.size(); ++index) {
        IWindow* const target = targets[index];
        // The windows that changed lie wherever the heap put them: the next one is fetched while this one draws.
        if (index + 1 < targets.size())
            prefetchWindow(*targets[index + 1]);
        above.clear();
        bool covered = false;
        for (IWindow* window = target->m_parent; window && !covered; window = window->m_parent) {
            covered = window->m_patchedIn == g_patchNumber;
            above.push_back(window);
        }
        // Drawn again with a window above it.
        if (covered)
            continue;
        std::ranges::reverse(above);
        DeferredDrawing::beginLayer();
        inPlace = drawOver(*target, above, data) && !DeferredDrawing::anyDeferred();
        if (!inPlace)
            break;
    }
    system.holdDraws(false);
    cache.endPatches();
    return inPlace && system.getHeldDraws() == 0;
}

void IWindow::systemAfterRender() {
    if (!isVisible())
        return;
    {
        const SubtreeRenderState renderState(*this);
        if (hasWindowState(WINDOW_STATE_DRAW_LAST) && m_rare && m_rare->deferredRenderData) {
            const RenderData& data = m_rare->deferredRenderData->data;
            preRender(data);
            render(data);
            postRender(data);
            DeferredDrawing::noteDeferred();
            // Only a background that was built again is clean: a window that neither pass drew (under one left out
            // of the drawing, or beyond what a list walks) builds it when it is next drawn.
            if (hasWindowState(WINDOW_STATE_VERTEX_DIRTY))
                setWindowState(WINDOW_STATE_VERTEX_DIRTY, false);
        }
        if (!m_children.empty())
            systemAfterRenderChildren();
    }
}

// Both walks go by index, because a control may lay itself out, and add windows, while it is drawn.

bool IWindow::systemRenderChildren(const RenderData& data) {
    for (size_t index = 0; index < m_children.size(); ++index) {
        // Siblings lie wherever the heap put them: the next one is fetched while this one draws.
        if (index + 1 < m_children.size())
            prefetchForDrawing(*m_children[index + 1]);
        g_walkedPlainly = true;
        m_children[index]->systemRender(data);
    }
    return true;
}

bool IWindow::systemAfterRenderChildren() {
    for (size_t index = 0; index < m_children.size(); ++index) {
        // Most windows are leaves that this pass has nothing to do for.
        IWindow& child = *m_children[index];
        if (!child.m_children.empty() || child.hasWindowState(WINDOW_STATE_DRAW_LAST))
            child.systemAfterRender();
    }
    return true;
}

VertexBuffer& IWindow::getVertexBuffer() {
    std::unique_ptr<VertexBuffer>& buffer = ownRare().vertexBuffer;
    if (!buffer)
        buffer = std::make_unique<VertexBuffer>();
    return *buffer;
}

VertexBuffer* IWindow::vertexBufferIfAny() const {
    return m_rare ? m_rare->vertexBuffer.get() : nullptr;
}

bool IWindow::drawsThroughGlBuffers() const {
    const VertexBuffer* buffer = vertexBufferIfAny();
    return buffer && buffer->isUsingVBO();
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
    VertexBuffer* const ownBuffer = vertexBufferIfAny();
    if (ownBuffer && hasWindowState(WINDOW_STATE_VERTEX_DIRTY))
        ownBuffer->setBufferState(VertexBuffer::Dirty, true);
    const IGraphicsStyle::Drawing drawing = m_bgStyle->getDrawing();
    // A bitmap writes into the frame and never looks at the buffer.
    if (drawing == IGraphicsStyle::Drawing::SingleQuad) {
        static_cast<const BitmapStyle&>(*m_bgStyle)
            .paint(IRenderSystem::getInstance()->project(data.world), position, size, data);
        return;
    }
    VertexBuffer& buffer = ownBuffer ? *ownBuffer : g_noBuffer;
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
    VertexBuffer* const ownBuffer = vertexBufferIfAny();
    paintStyle(*m_bgStyle, ownBuffer ? *ownBuffer : g_noBuffer, data, position, size);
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
