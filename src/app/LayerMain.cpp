/*
 * Passes the engine's frames, touches, keys and text on to the game's singletons, and holds no
 * state of its own. Each frame `update` handles messages, time lines, the heartbeat and the UI,
 * and `draw` renders the UI. Touches are converted to UI coordinates on the way in. The keyboard
 * methods all work on the UI system's current input window, and shift the whole UI when the
 * keyboard would hide that window.
 */
#include "app/LayerMain.h"

#include "base/StringUtil.h"
#include "base/math/UiMath.h"
#include "game/common/view/UiAdaptUtil.h"
#include "game/tutorial/view/TutorialMgr.h"
#include "gui/animation/MeshDataMgr.h"
#include "gui/controls/EditBox.h"
#include "gui/core/CoordinateUtil.h"
#include "gui/core/UiSystem.h"
#include "gui/render/IRenderSystem.h"
#include "gui/render/VertexBufferMgr.h"
#include "net/HandlerHeartbeat.h"
#include "net/IMsgMgr.h"
#include "platform/edition/Config.h"
#include "platform/system/IPlatformUtil.h"
#include "platform/system/ISystemUtil.h"
#include "timeline/RootTimeLine.h"

#include <algorithm>

namespace qf {
namespace {

/// Earlier versions report the keyboard's frame as if the device were upright.
constexpr float kFirstIosWithRotatedFrames = 8;

UiSystem& ui() {
    return *UiSystem::getInstance();
}

Vector3 toUiPoint(const Touch& touch) {
    return UiAdaptUtil::touchPointToUiVector(touch.x, touch.y);
}

/// In design units from the top.
float bottomOf(const IWindow& window) {
    // Takes y as growing downwards, so the position plus the height gives the lower edge.
    return CoordinateUtil::getScreenPosition(&window).y + window.getSize().y;
}

/// In pixels. Only on iOS does the keyboard cover the game.
int coveredHeight(PixelSize keyboard) {
    if (!Config::getInstance()->isCurrDevicePlatform(DEVICE_PLATFORM::Ios))
        return 0;
    const float version = StringUtil::str2float(ISystemUtil::getInstance()->getSystemVersion());
    return version >= kFirstIosWithRotatedFrames ? keyboard.height : keyboard.width;
}

} // namespace

void LayerMain::update(float seconds) {
    // A stall of 2 seconds advances the game by about 0.167. The heartbeat below gets the capped
    // time too, so it counts less than the real time after a stall.
    seconds = std::min(seconds, kMaxFrameSeconds);
    // Messages go first, so that the time lines and the UI already work with what they changed in
    // this frame.
    IMsgMgr::getInstance()->dispatchMessageQueue();
    RootTimeLine::getInstance()->update(seconds);
    HandlerHeartbeat::getInstance()->update(seconds);
    ui().systemUpdate(seconds);
}

void LayerMain::draw() {
    ui().systemRender();
}

void LayerMain::onFrameResized(PixelSize size) {
    // Only the window size changes; the design size is handed back as it was, so layouts keep
    // their coordinates.
    ui().resize({static_cast<float>(size.width), static_cast<float>(size.height), 0}, ui().getDesignSize());
}

void LayerMain::onBackgroundToForeground() {
    // What the graphics device holds may not outlive a stay in the background, so shaders, vertex
    // buffers and mesh data are all loaded anew.
    IRenderSystem::getInstance()->reloadShaders();
    VertexBufferMgr::getInstance()->reloadVertexBuffers();
    MeshDataMgr::getInstance()->reloadMeshData();
}

bool LayerMain::onTouchBegan(const Touch& touch) {
    ui().systemTouchBegin(toUiPoint(touch));
    return true;
}

void LayerMain::onTouchMoved(const Touch& touch) {
    ui().systemTouchMove(toUiPoint(touch));
}

void LayerMain::onTouchEnded(const Touch& touch) {
    ui().systemTouchEnd(toUiPoint(touch));
}

void LayerMain::onTouchCancelled(const Touch& touch) {
    ui().systemTouchCancelled(toUiPoint(touch));
}

void LayerMain::keyBackClicked() {
    // Back is swallowed while a tutorial runs, so that the player cannot leave the step it is
    // showing. The Menu key has no such guard.
    if (TutorialMgr::getInstance()->isTutorialRunning())
        return;
    ui().systemKeyPressed(KEY_CODE::Back);
}

void LayerMain::keyMenuClicked() {
    ui().systemKeyPressed(KEY_CODE::Menu);
}

void LayerMain::insertText(std::string_view text) {
    // Only a text that is exactly one newline closes the keyboard; "a\n" does not. The newline is
    // still passed on below, by which time the input window has been cleared.
    if (text == "\n")
        showIMEKeyboard(false);
    ui().systemChar(text);
}

void LayerMain::deleteBackward() {
    // Deleting travels the same way as typing, as a backspace character.
    ui().systemChar("\b");
}

std::string LayerMain::getContentText() const {
    // The cast gives null both when there is no input window and when it is not an EditBox, so one
    // test covers both.
    const auto* box = dynamic_cast<const EditBox*>(ui().getInputWindow());
    return box ? box->getContentText() : std::string();
}

int LayerMain::getEditBoxHeight() const {
    const auto* box = dynamic_cast<const EditBox*>(ui().getInputWindow());
    return box ? static_cast<int>(CoordinateUtil::toDevicePos({0, bottomOf(*box), 0}).y) : 0;
}

void LayerMain::keyboardWillShow(PixelSize keyboard) {
    const IWindow* box = ui().getInputWindow();
    if (!box)
        return;
    // With a design height of 640 and a box that ends at 500, 140 units are free below it. A
    // keyboard of 400 pixels at scale 2 covers 200 units, so the overlap is 60 and the UI moves by
    // -60. Off iOS the covered height is 0, and the UI moves only if the box itself ends below the
    // design area.
    const float roomBelow = ui().getDesignSize().y - bottomOf(*box);
    const float overlap = static_cast<float>(coveredHeight(keyboard)) / CoordinateUtil::getScale() - roomBelow;
    if (overlap > 0)
        ui().setOffsetPos(0, -overlap, 0);
}

void LayerMain::keyboardWillHide() {
    ui().setOffsetPos(UiMath::VEC3_ZERO);
}

void LayerMain::showIMEKeyboard(bool show) {
    IPlatformUtil::getInstance()->showIMEKeyboard(show);
    // The input window is forgotten whichever way `show` goes, so text typed afterwards has no
    // window until one is set again.
    ui().setInputWindow(nullptr);
}

} // namespace qf
