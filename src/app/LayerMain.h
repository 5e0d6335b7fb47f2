#pragma once

#include "platform/engine/EngineLayer.h"

namespace qf {

/// The root layer: the one place where the engine's frames and input enter the game.
class LayerMain final : public EngineLayer {
public:
    /// After a stall the game steps by no more than this, rather than leap.
    static constexpr float kMaxFrameSeconds = 1.0f / 6;

    void update(float seconds) override;
    void draw() override;
    void onFrameResized(PixelSize size) override;
    void onBackgroundToForeground() override;

    bool onTouchBegan(const Touch& touch) override;
    void onTouchMoved(const Touch& touch) override;
    void onTouchEnded(const Touch& touch) override;
    void onTouchCancelled(const Touch& touch) override;

    void keyBackClicked() override;
    void keyMenuClicked() override;

    bool canAttachWithIME() const override { return true; }
    void insertText(std::string_view text) override;
    void deleteBackward() override;
    std::string getContentText() const override;
    int getEditBoxHeight() const override;
    void keyboardWillShow(PixelSize keyboard) override;
    void keyboardWillHide() override;

private:
    void showIMEKeyboard(bool show);
};

} // namespace qf
