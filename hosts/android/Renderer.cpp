// The native methods of the Java class Renderer. All but nativeSetFolders run on the GL thread.

#include "app/AppLifecycle.h"
#include "app/DumpUploader.h"
#include "base/KeptXml.h"
#include "gui/core/KeptLayouts.h"
#include "hosts/android/AndroidHost.h"
#include "hosts/android/Jni.h"
#include "platform/engine/Engine.h"
#include "platform/engine/FileUtil_Engine.h"
#include "platform/engine/ImageCache.h"
#include "platform/settings/Cache.h"

// The JVM finds each native method by this exact exported name, so renaming the Java package, the
// class or a method needs the same change here.
#define QF_RENDERER(Result, method) extern "C" JNIEXPORT Result JNICALL Java_com_ulvo_tolvik_quillfen_Renderer_##method

using namespace qf;

namespace {

// As android.view.KeyEvent numbers them.
constexpr jint kBackKeyCode = 4;
constexpr jint kMenuKeyCode = 82;

Engine& engine() {
    return *Engine::getInstance();
}

// Null and empty text become the same here, so callers cannot tell them apart.
std::string textOf(JNIEnv* env, jstring text) {
    return jni::toText(env, text).value_or("");
}

} // namespace

QF_RENDERER(void, nativeSetFolders)(JNIEnv* env, jclass, jstring package, jstring data, jstring external) {
    // Mounted first, because the cache, pictures, layouts and parsed XML below take their folders
    // from the writable path.
    FileUtil_Engine::getInstance()->mount(textOf(env, package), textOf(env, data));
    // Now, since the host may ask for the crash mark before the game starts.
    Cache::open(FileUtil_Engine::getInstance()->getWritablePath());
    engine().images().keepDecodedPictures(FileUtil_Engine::getInstance()->getWritablePath());
    KeptLayouts::getInstance()->keepIn(KeptLayouts::folderIn(FileUtil_Engine::getInstance()->getWritablePath()));
    KeptXml::getInstance()->keepIn(KeptXml::folderIn(FileUtil_Engine::getInstance()->getWritablePath()));
    // The external folder is not mounted; only the host is told of it, as empty text where Java
    // passed null.
    AndroidHost::getInstance()->setExternalFileDir(textOf(env, external));
}

/// Called for every new GL context: the first launches the game, and a later one restores it.
QF_RENDERER(void, nativeInit)(JNIEnv*, jclass, jint width, jint height) {
    installCrashHandler();
    // Set before start, so that a message raised while starting already has a way to be shown.
    engine().setMessageBoxHandler(AndroidHost::showMessageBox);
    // The engine outlives a GL context, so isStarted tells a lost context from a first launch. The
    // restore does not use width and height. A failed start ends the engine, and Java can ask
    // about that through nativeIsEnding.
    if (engine().isStarted())
        engine().contextRecreated();
    else if (!engine().start(std::make_unique<AppLifecycle>(), {width, height}))
        engine().end();
}

QF_RENDERER(void, nativeResize)(JNIEnv*, jclass, jint width, jint height) {
    engine().resize({width, height});
}

QF_RENDERER(void, nativeRender)(JNIEnv*, jclass) {
    engine().runFrame();
}

QF_RENDERER(jboolean, nativeIsEnding)(JNIEnv*, jclass) {
    return engine().isEnding();
}

QF_RENDERER(void, nativeOnPause)(JNIEnv*, jclass) {
    engine().enterBackground();
}

QF_RENDERER(void, nativeOnResume)(JNIEnv*, jclass) {
    engine().enterForeground();
}

QF_RENDERER(void, nativeTouchBegan)(JNIEnv*, jclass, jint id, jfloat x, jfloat y) {
    engine().touchBegan(id, x, y);
}

QF_RENDERER(void, nativeTouchMoved)(JNIEnv*, jclass, jint id, jfloat x, jfloat y) {
    engine().touchMoved(id, x, y);
}

QF_RENDERER(void, nativeTouchEnded)(JNIEnv*, jclass, jint id, jfloat x, jfloat y) {
    engine().touchEnded(id, x, y);
}

QF_RENDERER(void, nativeTouchCancelled)(JNIEnv*, jclass, jint id, jfloat x, jfloat y) {
    engine().touchCancelled(id, x, y);
}

/// Returns whether the key is one of the game's.
QF_RENDERER(jboolean, nativeKeyDown)(JNIEnv*, jclass, jint keyCode) {
    // Java gets false for other keys, and they do not reach the engine: volume up, 24, is refused,
    // while 4 goes on as Key::Back and 82 as Key::Menu.
    if (keyCode != kBackKeyCode && keyCode != kMenuKeyCode)
        return JNI_FALSE;
    engine().keyPressed(keyCode == kBackKeyCode ? Key::Back : Key::Menu);
    return JNI_TRUE;
}

QF_RENDERER(void, nativeInsertText)(JNIEnv* env, jclass, jstring text) {
    engine().insertText(textOf(env, text));
}

QF_RENDERER(void, nativeDeleteBackward)(JNIEnv*, jclass) {
    engine().deleteBackward();
}

QF_RENDERER(jstring, nativeGetContentText)(JNIEnv* env, jclass) {
    // Without a layer the text is empty rather than null.
    const EngineLayer* layer = engine().layer();
    return jni::toJava(env, layer ? layer->getContentText() : "");
}

QF_RENDERER(jint, nativeGetEditBoxHeight)(JNIEnv*, jclass) {
    const EngineLayer* layer = engine().layer();
    return layer ? layer->getEditBoxHeight() : 0;
}

QF_RENDERER(void, nativeKeyboardWillShow)(JNIEnv*, jclass, jint width, jint height) {
    // With no layer the size is dropped, not kept for a layer that comes later.
    if (EngineLayer* layer = engine().layer())
        layer->keyboardWillShow({width, height});
}

QF_RENDERER(void, nativeKeyboardWillHide)(JNIEnv*, jclass) {
    if (EngineLayer* layer = engine().layer())
        layer->keyboardWillHide();
}

QF_RENDERER(void, nativeInputBoxEntered)(JNIEnv* env, jclass, jstring text) {
    // This text goes to the host, not to the engine as in nativeInsertText; a null arrives as
    // empty text.
    AndroidHost::getInstance()->onInputBoxEntered(textOf(env, text));
}
