/*
 * Runs the UI frame by frame. `systemUpdate` fires timers, delivers queued events, advances
 * actions and sprites, and then destroys doomed windows; `systemRender` draws up to four layers,
 * or hands on what the last frame drew where that still holds. The two meet the rest through
 * shared state: `updateViewMatrix` raises a counter that tells the renderer its kept frame is
 * stale, and the handle of the leaving screen marks a change of screens until both transitions are
 * over. `initialize` must succeed before frames run, and `terminate` takes down windows first and
 * managers last.
 */
#include "gui/core/UiSystem.h"

#include "base/events/EventDispatcherMgr.h"
#include "base/math/UiMath.h"
#include "gui/actions/ActionMgr.h"
#include "gui/actions/ActionParser.h"
#include "gui/actions/AnimationDataMgr.h"
#include "gui/animation/FlashSpriteMgr.h"
#include "gui/animation/MeshDataMgr.h"
#include "gui/animation/SpriteMgr.h"
#include "gui/controls/PanelPasteMenu.h"
#include "gui/controls/TipMgr.h"
#include "gui/core/CoordinateUtil.h"
#include "gui/core/DeferredDrawing.h"
#include "gui/core/ModalScreen.h"
#include "gui/layout/UiParser.h"
#include "gui/render/IRenderSystem.h"
#include "gui/render/ITexture.h"
#include "gui/render/RenderData.h"
#include "gui/render/VertexBufferMgr.h"
#include "gui/render/VertexCache.h"
#include "gui/richtext/RichLabelParserMgr.h"
#include "gui/style/StyleMgr.h"
#include "gui/text/FontMgr.h"

#include <algorithm>

namespace qf {
namespace {

// The vertical angle of view, 45 degrees. At a design height of 640 the eye stands 320 /
// tan(22.5°), about 772.5, from the plane, and the depth range puts the near and far planes at
// about 272.5 and 1272.5.
constexpr float kFieldOfView = UiMath::PI / 4;
/// How far in front of the design plane, and behind it, things can be seen.
constexpr float kDepthRange = 500;

// The first failure short-circuits the rest, so no later manager is started after it.
// `terminateManagers` mirrors this order.
bool initializeManagers(std::string_view language) {
    bool ok = EventDispatcherMgr::getInstance()->initialize();
    ok = ok && IRenderSystem::getInstance()->initialize();
    ok = ok && VertexBufferMgr::getInstance()->initialize();
    ok = ok && StyleMgr::getInstance()->initialize();
    ok = ok && UiParser::getInstance()->initialize();
    ok = ok && ActionParser::getInstance()->initialize("actions");
    ok = ok && ActionMgr::getInstance()->initialize();
    ok = ok && FontMgr::getInstance()->initialize(language);
    ok = ok && RichLabelParserMgr::getInstance()->initialize();

    ok = ok && SpriteMgr::getInstance()->initialize("sprites");
    ok = ok && AnimationDataMgr::getInstance()->initialize();
    ok = ok && MeshDataMgr::getInstance()->initialize("meshes");
    ok = ok && FlashSpriteMgr::getInstance()->initialize();

    ok = ok && TipMgr::getInstance()->initialize();
    ok = ok && PanelPasteMenu::initialize();
    return ok;
}

// Exactly the reverse of `initializeManagers`, so each manager goes down while those started
// before it are still up. One added there needs the mirrored place here.
void terminateManagers() {
    PanelPasteMenu::terminate();
    TipMgr::getInstance()->terminate();

    FlashSpriteMgr::getInstance()->terminate();
    MeshDataMgr::getInstance()->terminate();
    AnimationDataMgr::getInstance()->terminate();
    SpriteMgr::getInstance()->terminate();

    RichLabelParserMgr::getInstance()->terminate();
    FontMgr::getInstance()->terminate();
    ActionMgr::getInstance()->terminate();
    ActionParser::getInstance()->terminate();
    UiParser::getInstance()->terminate();
    StyleMgr::getInstance()->terminate();
    VertexBufferMgr::getInstance()->terminate();
    IRenderSystem::getInstance()->terminate();
    EventDispatcherMgr::getInstance()->terminate();
}

/// Tells whether the layer was drawn in two passes.
bool renderLayer(IWindow* root, const RenderData& data) {
    // A layer that is not drawn counts as one pass, so it does not stop the frame from being
    // patched later.
    if (!root)
        return false;
    DeferredDrawing::beginLayer();
    IWindow::drawAlone(*root, data);
    // Also where the main pass deferred nothing: a window drawn last under one left out of the drawing is drawn here
    // from what it was given before.
    root->systemAfterRender();
    return DeferredDrawing::anyDeferred();
}

} // namespace

// Defined here because the header only declares `ModalScreen` and `Screen`, and a `unique_ptr`
// needs the full type to destroy what it owns.
UiSystem::UiSystem() = default;
UiSystem::~UiSystem() = default;

UiSystem* UiSystem::getInstance() {
    static auto* const instance = new UiSystem;
    return instance;
}

bool UiSystem::initialize(const Vector3& screenSize, const Vector3& designSize, std::string_view language) {
    if (!initializeManagers(language))
        return false;
    // The layers come after the view, from which a screen takes its size.
    resize(screenSize, designSize);
    m_modalScreen = std::make_unique<ModalScreen>();
    m_modalScreen->setId("modal_screen");
    m_particleScreen = std::make_unique<Screen>();
    m_particleScreen->setId("particle_screen");
    return true;
}

// The touch is cancelled and the boxes closed while the modal layer still exists. The layers go
// next, then the doomed windows, which the layers' destructors may have added to, and the managers
// last, since destructors may still call them.
void UiSystem::terminate() {
    reset();
    m_particleScreen.reset();
    m_modalScreen.reset();
    destroyDoomedWindows();

    // Nothing of this session is left for the next `initialize` to find.
    m_currentScreen.reset();
    m_leavingScreen.reset();
    m_foregroundWindow.reset();
    m_inputWindow.reset();
    m_scheduler.clear();
    m_systemState = 0;
    m_offset = {};
    terminateManagers();
}

// The touch is forgotten here as well, because `closeAllModalWindows` returns early, without doing
// so, when no box is open.
void UiSystem::reset() {
    forgetTouch();
    closeAllModalWindows();
}

void UiSystem::resize(const Vector3& screenSize, const Vector3& designSize) {
    m_screenSize = screenSize;
    m_designSize = designSize;
    updateViewMatrix();
    // The view is updated first because `fitToDevice` reads the new device size. The layers are
    // still null when `initialize` calls this. A screen that is not current catches up in
    // `startEnter`.
    for (Screen* screen : std::initializer_list<Screen*>{getCurrentScreen(), getModalScreen(), getParticleScreen()}) {
        if (screen)
            screen->fitToDevice();
    }
}

// An unchanged offset leaves the view counter alone, so the kept frame stays usable.
void UiSystem::setOffsetPos(const Vector3& offset) {
    if (std::exchange(m_offset, offset) != offset)
        updateViewMatrix();
}

void UiSystem::updateViewMatrix() {
    // A zero height would divide by zero in the aspect ratio below; the former view stays in force
    // instead.
    if (m_screenSize.x <= 0 || m_screenSize.y <= 0)
        return;
    ++m_viewChanges;
    // From this distance the plane z = 0 shows exactly the design height.
    const float distance = m_designSize.y / 2 / std::tan(kFieldOfView / 2);
    // Eye and target move together against the offset, so the picture shifts without tilting. With
    // a design height of 640 and an offset of -100 in y, the view centres on y = 420, and the UI
    // appears 100 units higher.
    const Vector3 target{m_designSize.x / 2 - m_offset.x, m_designSize.y / 2 - m_offset.y, 0};
    UiMath::buildLookAtMatrix(m_viewMatrix, {target.x, target.y, distance}, target, UiMath::VEC3_UP);

    Matrix4x4 projection;
    UiMath::buildPerspectiveFovMatrix(projection, kFieldOfView, m_screenSize.x / m_screenSize.y, distance - kDepthRange,
                                      distance + kDepthRange);
    Matrix4x4 yDown;
    UiMath::buildScaleMatrix(yDown, 1, -1, 1);

    // Must precede the device mapping below, which reads the position and scale that follow from
    // these sizes.
    CoordinateUtil::reset(m_screenSize, m_designSize);
    IRenderSystem* system = IRenderSystem::getInstance();
    system->setProjection(projection * yDown);
    system->setDeviceMapping({CoordinateUtil::toDevicePos({}), CoordinateUtil::getScale(), m_screenSize.y});
}

// Events are delivered before the actions advance, so a transition that stops in this update has
// its stop heard in the next one.
void UiSystem::systemUpdate(float dt) {
    m_scheduler.dispatchSchedule(dt, getDispatcherId());
    EventDispatcherMgr::getInstance()->dispatchEvents();
    ActionMgr::getInstance()->systemUpdate(dt);

    SpriteMgr::getInstance()->systemUpdate(dt);
    FlashSpriteMgr::getInstance()->systemUpdate(dt);
    const auto isAnimating = [](const Handle<Screen>& screen) { return screen && screen->isAnimate(); };
    // A leaving screen destroyed midway still counts as a change, since its handle keeps an id. It
    // does not animate, so the change ends here and input flows again.
    if (isScreenChanging() && !isAnimating(m_currentScreen) && !isAnimating(m_leavingScreen))
        stopScreenAnimation();
    // Last, so that the handlers and actions run by this update have returned before their windows
    // go.
    destroyDoomedWindows();
}

void UiSystem::systemRender() {
    IRenderSystem* system = IRenderSystem::getInstance();
    system->reset();
    const bool hasModalWindows = isModalWindowShowing();
    const bool drawsScreen = !hasModalWindows || !m_modalScreen->checkModalWindowsState(MODAL_HIDE_SCREEN);
    const std::array<IWindow*, FrameLayers::kLayers> layers{drawsScreen ? getCurrentScreen() : nullptr,
                                                            hasModalWindows ? getModalScreen() : nullptr,
                                                            getForegroundWindow(), getParticleScreen()};
    // Asked in each frame, whatever the marks say, because the call also stores this frame's
    // layers for the next comparison.
    const bool sameLayers = drawsTheSameLayers(layers);
    const bool marked =
        std::ranges::any_of(layers, [](const IWindow* root) { return root && root->isMarkedForRedraw(); });
    // What is marked from now on, while this frame is drawn too, is for the next.
    IWindow::beginFrameMarks();

    VertexCache& cache = *VertexCacheMgr::getInstance();
    // Where only some windows changed, they are drawn again over what they drew last time.
    const bool handedOn = sameLayers && (!marked || IWindow::drawChangesOverKeptFrame(layers, {.world = m_viewMatrix}));
    // With the same layers and no marks, the kept frame is drawn as it is; with marks, it is
    // patched first. A full drawing follows if neither was possible, if the kept frame cannot be
    // drawn, or if the cache is checking, when the two results are compared.
    if (!handedOn || cache.isCheckingKept() || !cache.drawKeptFrame()) {
        if (handedOn)
            cache.keepFrameForCheck();
        cache.beginFrame();
        cache.setKeptFramePatchable(renderLayers(layers));
        cache.endFrame();
        if (handedOn)
            cache.checkAgainstKeptFrame();
    }
    system->systemRecycleUnusedTextures();
    system->reset();
}

bool UiSystem::drawsTheSameLayers(const std::array<IWindow*, FrameLayers::kLayers>& layers) {
    FrameLayers frame{.viewChanges = m_viewChanges,
                      .lookGeneration = IRenderSystem::getInstance()->getLookGeneration(),
                      .textureChanges = ITexture::getArrivalsAndLosses()};
    for (size_t layer = 0; layer < layers.size(); ++layer)
        frame.roots[layer] = layers[layer] ? layers[layer]->getDispatcherId() : kNoDispatcher;
    // The stored frame starts at 0 view changes, while the first valid `resize` raises the counter
    // to 1, so the first frame never passes for a repeat.
    return std::exchange(m_lastFrame, frame) == frame;
}

bool UiSystem::renderLayers(const std::array<IWindow*, FrameLayers::kLayers>& layers) {
    const RenderData data{.world = m_viewMatrix};
    const auto [screen, modal, foreground, particles] = layers;
    // The results are joined with `|=` and not `||`, which would skip drawing the upper layers
    // once one had needed two passes.
    bool twoPasses = renderLayer(screen, data);
    if (modal)
        twoPasses |= renderLayer(modal, data);
    twoPasses |= renderLayer(foreground, data);
    twoPasses |= renderLayer(particles, data);
    return !twoPasses;
}

// Taken from its parent at once, so the parent no longer reaches it while it waits. A null window
// is ignored.
void UiSystem::destroyLater(std::unique_ptr<IWindow> window) {
    if (!window)
        return;
    if (IWindow* parent = window->getParent())
        parent->removeChild(window.get());
    m_doomedWindows.push_back(std::move(window));
}

// The list is swapped out before it is cleared, so a window doomed by a destructor lands in a
// fresh list and is destroyed in the next round.
void UiSystem::destroyDoomedWindows() {
    // A destructor may doom more windows.
    while (!m_doomedWindows.empty())
        std::exchange(m_doomedWindows, {}).clear();
}

bool UiSystem::setCurrentScreen(Screen* screen, std::string_view enterAction, std::string_view exitAction,
                                const DynamicAttribute& arguments) {
    // Entering the current screen again does nothing: no events are raised and the new arguments
    // are not taken.
    if (screen == getCurrentScreen())
        return false;
    // An earlier change is finished first. Going from A to B and back to A midway, A gets the end
    // of its exit before `startEnter` runs on it.
    stopScreenAnimation();
    forgetTouch();
    m_leavingScreen = getCurrentScreen();
    m_currentScreen = screen;
    if (m_leavingScreen)
        m_leavingScreen->startExit(exitAction);
    if (screen)
        screen->startEnter(enterAction, arguments);
    return true;
}

Screen* UiSystem::getCurrentScreen() const {
    return m_currentScreen.get();
}

// The two sides differ: an entry cut short raises no POST_ENTER_SCREEN, while a cut exit still
// raises POST_EXIT_SCREEN.
void UiSystem::stopScreenAnimation() {
    if (m_currentScreen)
        m_currentScreen->resetAnimation();
    // A screen whose exit is cut short has left all the same, before it may enter again.
    if (m_leavingScreen)
        m_leavingScreen->endTransition();
    m_leavingScreen.reset();
}

bool UiSystem::showModalWindow(IWindow* window, uint32_t flags) {
    if (!m_modalScreen || !m_modalScreen->addModalWindow(window, flags))
        return false;
    // Only after the box was accepted, so a refused one leaves the touch under way alone.
    forgetTouch();
    return true;
}

bool UiSystem::closeModalWindow(IWindow* window) {
    // A box that closes behind the one under the finger, such as a spinner whose answer came, leaves that touch be.
    const bool heldTouch = window && holdsTouch(*window);
    if (!m_modalScreen || !m_modalScreen->removeModalWindow(window))
        return false;
    if (heldTouch)
        forgetTouch();
    return true;
}

bool UiSystem::closeAllModalWindows() {
    if (!isModalWindowShowing())
        return false;
    // Before the removal, so that drags are cancelled while their boxes are still in the layer.
    forgetTouch();
    m_modalScreen->removeAllModalWindow();
    return true;
}

// The modal layer is null before `initialize` and after `terminate`; then no box counts as
// showing.
bool UiSystem::isModalWindowShowing() const {
    return m_modalScreen && m_modalScreen->getNumModalWindow() > 0;
}

bool UiSystem::isModalWindowShowing(const IWindow* window) const {
    return m_modalScreen && m_modalScreen->findChild(window);
}

void UiSystem::setModalScreenBgStyle(std::string_view styleId, const Vector4& color) {
    if (m_modalScreen)
        m_modalScreen->setModalScreenBgStyle(styleId, color);
}

// Centred here and not again by `resize`, which goes over the screens only.
void UiSystem::setForegroundWindow(IWindow* window) {
    m_foregroundWindow = window;
    CoordinateUtil::centerWindow(window);
}

} // namespace qf
