#pragma once

#include "platform/engine/PixelSize.h"

#include <string>
#include <string_view>

namespace qf {

/// One finger. The location is in pixels from the bottom left, as in GL.
struct Touch {
    int id = 0;
    float x = 0;
    float y = 0;
};

/// What the engine runs: the receiver of every frame and all input. Called on the GL thread.
class EngineLayer {
public:
    virtual ~EngineLayer() = default;

    virtual void update(float seconds) = 0;
    virtual void draw() = 0;
    virtual void onFrameResized(PixelSize) {}
    /// The GL context is new. The engine has restored its textures; all else must be made again.
    virtual void onBackgroundToForeground() {}

    /// Only a touch that is claimed, by returning true, is followed by its moves and its end.
    virtual bool onTouchBegan(const Touch&) { return false; }
    virtual void onTouchMoved(const Touch&) {}
    virtual void onTouchEnded(const Touch&) {}
    virtual void onTouchCancelled(const Touch&) {}

    virtual void keyBackClicked() {}
    virtual void keyMenuClicked() {}

    /// Whether the layer takes typed text.
    virtual bool canAttachWithIME() const { return false; }
    virtual void insertText(std::string_view) {}
    virtual void deleteBackward() {}
    /// The text being edited, for the host's keyboard to start from.
    virtual std::string getContentText() const { return {}; }
    /// The bottom edge of the box being edited, in pixels from the top.
    virtual int getEditBoxHeight() const { return 0; }
    virtual void keyboardWillShow(PixelSize /*keyboard*/) {}
    virtual void keyboardWillHide() {}
};

} // namespace qf
