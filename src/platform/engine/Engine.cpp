/*
 * Drives the application on behalf of its host: frames, input and changes of state come in here
 * and are passed on to the current layer or the delegate. A frame first shows waiting message
 * boxes and delivers decoded images, then updates and draws the layer. Touches reach the layer
 * only after it has claimed them at their beginning. Message boxes may be raised on any thread,
 * but are handed to the host on the GL thread.
 */
#include "platform/engine/Engine.h"

#include "base/Clock.h"
#include "base/Log.h"
#include "platform/engine/HeapMemory.h"
#include "platform/engine/ImageCache.h"
#include "platform/engine/TextRasterizer.h"
#include "platform/gl/Gl.h"

#include <utility>

namespace qf {

namespace {

void raiseAssertionBox(const std::string& text) {
    Engine::getInstance()->raiseMessageBox(kAssertBoxTitle, text);
}

} // namespace

Engine::Engine()
    : m_images(std::make_unique<ImageCache>()),
      m_text(std::make_unique<TextRasterizer>()),
      m_glThread(std::this_thread::get_id()) {
    // These hooks are installed with the first getInstance() call, before any start().
    prepareHeap();
    setAssertionBox(raiseAssertionBox);
}
Engine::~Engine() = default;

Engine* Engine::getInstance() {
    // Never destroyed: an application that was not stopped has outlived its context and its singletons.
    static auto* const instance = new Engine;
    return instance;
}

bool Engine::start(std::unique_ptr<AppDelegate> delegate, PixelSize frameSize) {
    if (!QF_ASSERT(!isStarted()))
        return false;
    m_frameSize = frameSize;
    // The instance may have been created on another thread, so the GL thread is recorded anew.
    // This and the frame size must be set before onLaunched, which may use them.
    m_glThread = std::this_thread::get_id();
    m_delegate = std::move(delegate);
    // If the launch fails the delegate is still held, so isStarted() stays true until stop() is
    // called.
    return m_delegate->onLaunched();
}

void Engine::stop() {
    m_layer.reset();
    m_delegate.reset();
    m_images->cancelAll();
    m_claimedTouches.clear();
    m_ending = false;
    m_inBackground = false;
    // Also forgets the last frame time, so the first frame after a new start lasts 0 seconds. The
    // message box handler and the frame interval outlive a stop.
    setPaused(false);
}

void Engine::runLayer(std::unique_ptr<EngineLayer> layer) {
    m_layer = std::move(layer);
    // The new layer has not seen these touches begin, so it must not receive their moves or ends.
    // Clearing them here and in stop() is also what lets the touch methods use m_layer without a
    // test.
    m_claimedTouches.clear();
}

void Engine::runFrame() {
    const double now = Clock::monotonicSeconds();
    // The first frame, and the first after setPaused, has no predecessor and lasts 0 seconds.
    // Frames at 10.0 and 10.5 give 0.5.
    const double elapsed = now - m_lastFrameTime.value_or(now);
    m_lastFrameTime = now;
    runFrame(static_cast<float>(elapsed));
}

void Engine::runFrame(float seconds) {
    update(seconds);
    draw();
}

void Engine::update(float seconds) {
    if (m_paused)
        return;
    showWaitingMessageBoxes();
    // Delivered before the layer's update, so the layer can use the images in the same frame.
    m_images->deliver();
    if (m_layer)
        m_layer->update(seconds);
}

void Engine::draw() {
    if (m_paused)
        return;
    gl.Viewport(0, 0, m_frameSize.width, m_frameSize.height);
    gl.ClearColor(0, 0, 0, 1);
    gl.Clear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    if (m_layer)
        m_layer->draw();
}

void Engine::setPaused(bool paused) {
    m_paused = paused;
    m_lastFrameTime.reset();
}

void Engine::resize(PixelSize frameSize) {
    // A window shrunk to nothing, such as 0 by 0, keeps the last usable size.
    if (frameSize == m_frameSize || frameSize.width <= 0 || frameSize.height <= 0)
        return;
    m_frameSize = frameSize;
    if (m_layer)
        m_layer->onFrameResized(frameSize);
}

void Engine::contextRecreated() {
    // The textures come first, so that they exist again when the layer is told.
    GlTexture::restoreAll();
    if (m_layer)
        m_layer->onBackgroundToForeground();
}

void Engine::enterBackground() {
    // exchange returns the old state, so a second call in a row tells the delegate nothing.
    // Without a delegate the state is left as it is.
    if (m_delegate && !std::exchange(m_inBackground, true))
        m_delegate->onEnterBackground();
}

void Engine::enterForeground() {
    if (m_delegate && std::exchange(m_inBackground, false))
        m_delegate->onEnterForeground();
}

Touch Engine::toTouch(int id, float x, float y) const {
    // Turns the host's downward y into an upward one: in a frame 800 high, 100 becomes 700.
    return {id, x, static_cast<float>(m_frameSize.height) - y};
}

void Engine::touchBegan(int id, float x, float y) {
    touchCancelled(id, x, y); // in case the host lost this finger's last end
    if (m_layer && m_layer->onTouchBegan(toTouch(id, x, y)))
        m_claimedTouches.insert(id);
}

void Engine::touchMoved(int id, float x, float y) {
    if (m_claimedTouches.contains(id))
        m_layer->onTouchMoved(toTouch(id, x, y));
}

void Engine::touchEnded(int id, float x, float y) {
    // The claim is dropped before the layer hears of the end, so a repeated end or cancel does
    // nothing.
    if (m_claimedTouches.erase(id))
        m_layer->onTouchEnded(toTouch(id, x, y));
}

void Engine::touchCancelled(int id, float x, float y) {
    if (m_claimedTouches.erase(id))
        m_layer->onTouchCancelled(toTouch(id, x, y));
}

void Engine::keyPressed(Key key) {
    if (!m_layer)
        return;
    if (key == Key::Back)
        m_layer->keyBackClicked();
    else
        m_layer->keyMenuClicked();
}

bool Engine::takesText() const {
    return m_layer && m_layer->canAttachWithIME();
}

void Engine::insertText(std::string_view text) {
    if (takesText())
        m_layer->insertText(text);
}

void Engine::deleteBackward() {
    if (takesText())
        m_layer->deleteBackward();
}

void Engine::showMessageBox(const std::string& title, const std::string& text) {
    logError("%s: %s", title.c_str(), text.c_str());
    raiseMessageBox(title, text);
}

void Engine::raiseMessageBox(const std::string& title, const std::string& text) {
    // Read once, so that the handler tested is the one called even if another thread changes it
    // meanwhile. Without a handler the box is dropped, not queued.
    const MessageBoxHandler handler = m_messageBoxHandler;
    if (!handler)
        return;
    if (std::this_thread::get_id() == m_glThread) {
        handler(title, text);
        return;
    }
    const std::lock_guard lock(m_waitingBoxesMutex);
    m_waitingBoxes.emplace_back(title, text);
}

void Engine::showWaitingMessageBoxes() {
    std::vector<std::pair<std::string, std::string>> boxes;
    {
        const std::lock_guard lock(m_waitingBoxesMutex);
        // Taking the whole list under the lock lets the handler run without it, so other threads
        // can raise boxes while one is being shown.
        boxes.swap(m_waitingBoxes);
    }
    if (const MessageBoxHandler handler = m_messageBoxHandler) {
        for (const auto& [title, text] : boxes)
            handler(title, text);
    }
}

} // namespace qf
