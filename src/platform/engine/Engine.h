#pragma once

#include "platform/engine/AppDelegate.h"
#include "platform/engine/EngineLayer.h"

#include <atomic>
#include <memory>
#include <mutex>
#include <optional>
#include <set>
#include <string>
#include <thread>
#include <utility>
#include <vector>

namespace qf {

class ImageCache;
class TextRasterizer;

enum class Key { Back, Menu };

/// Runs the application for a host. The host owns the GL context and the loop: it calls start once,
/// runFrame for every frame, and passes its input on, all on the GL thread.
class Engine {
public:
    using MessageBoxHandler = void (*)(const std::string& title, const std::string& text);

    static Engine* getInstance();

    // For the host

    /// Launches the application in the current GL context. False when it fails to come up.
    bool start(std::unique_ptr<AppDelegate> delegate, PixelSize frameSize);
    /// Ends the application, while its GL context still exists. The engine can then start again.
    void stop();
    bool isStarted() const { return m_delegate != nullptr; }
    /// Whether the application has asked to end.
    bool isEnding() const { return m_ending; }

    /// One frame, as long as the time that has passed since the last.
    void runFrame();
    /// One frame of a given length: update, then draw.
    void runFrame(float seconds);
    /// Delivers the images that have been decoded and advances the application.
    void update(float seconds);
    void draw();

    void resize(PixelSize frameSize);
    /// The GL context has been replaced by an empty one: restores the textures and tells the layer.
    void contextRecreated();
    /// The application hears only of a change.
    void enterBackground();
    void enterForeground();

    /// Touches are given in pixels from the top left; `id` tells the fingers apart.
    void touchBegan(int id, float x, float y);
    void touchMoved(int id, float x, float y);
    void touchEnded(int id, float x, float y);
    void touchCancelled(int id, float x, float y);
    void keyPressed(Key key);
    /// Typed UTF-8 text; "\n" is the return key.
    void insertText(std::string_view text);
    void deleteBackward();
    /// Lets the host show the player what showMessageBox otherwise only logs. It is called on the GL thread; a box
    /// raised on another thread waits for the next update.
    void setMessageBoxHandler(MessageBoxHandler handler) { m_messageBoxHandler = handler; }
    /// Null until the application has launched.
    EngineLayer* layer() const { return m_layer.get(); }

    // For the application

    void runLayer(std::unique_ptr<EngineLayer> layer);
    PixelSize frameSize() const { return m_frameSize; }
    /// The pace that the host should keep, in seconds a frame.
    void setFrameInterval(double seconds) { m_frameInterval = seconds; }
    double frameInterval() const { return m_frameInterval; }
    /// While paused, frames do nothing, and the time that passes is not counted.
    void setPaused(bool paused);
    bool isPaused() const { return m_paused; }
    /// Asks the host to end the application.
    void end() { m_ending = true; }
    /// Reports a fault without the help of the game's own UI: logs it, and lets the host show it. From any thread.
    void showMessageBox(const std::string& title, const std::string& text);
    /// Lets the host show a fault that has been logged already, as a failed assertion is. From any thread.
    void raiseMessageBox(const std::string& title, const std::string& text);

    ImageCache& images() { return *m_images; }
    TextRasterizer& text() { return *m_text; }

private:
    Engine();
    ~Engine();

    Touch toTouch(int id, float x, float y) const;
    void showWaitingMessageBoxes();
    bool takesText() const;

    std::unique_ptr<ImageCache> m_images;
    std::unique_ptr<TextRasterizer> m_text;
    std::unique_ptr<AppDelegate> m_delegate;
    std::unique_ptr<EngineLayer> m_layer;
    PixelSize m_frameSize;
    double m_frameInterval = 1.0 / 60;
    std::optional<double> m_lastFrameTime;
    std::set<int> m_claimedTouches;
    std::atomic<MessageBoxHandler> m_messageBoxHandler = nullptr;
    std::atomic<std::thread::id> m_glThread;
    std::mutex m_waitingBoxesMutex;
    /// Title and text of the boxes raised on other threads.
    std::vector<std::pair<std::string, std::string>> m_waitingBoxes;
    bool m_inBackground = false;
    bool m_paused = false;
    bool m_ending = false;
};

} // namespace qf
