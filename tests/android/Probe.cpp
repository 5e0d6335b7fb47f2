// The native methods of the test class Probe: they do inside the library what game code would.

#include "app/Quillfen.h"
#include "base/StringBuilder.h"
#include "game/common/view/ScreenMgr.h"
#include "hosts/android/Jni.h"
#include "net/IMsgMgr.h"
#include "net/local/ServiceMessages.h"
#include "platform/engine/Engine.h"
#include "platform/system/IHost.h"
#include "platform/system/IPlatformUtil.h"
#include "platform/system/ISystemUtil.h"

#include <thread>
#include <utility>

// Builds the name that JNI looks up for a native method: package com.ulvo.tolvik.quillfen, class
// Probe, then the method pasted on the end. extern "C" keeps C++ mangling off it, so
// QF_PROBE(void, askHost) exports exactly Java_com_ulvo_tolvik_quillfen_Probe_askHost, and a
// rename on one side alone breaks the link at run time.
#define QF_PROBE(Result, method) extern "C" JNIEXPORT Result JNICALL Java_com_ulvo_tolvik_quillfen_Probe_##method

using namespace qf;

namespace {

// Shared by the probes below: they append to it, and takeNotes hands it to Java and leaves it
// empty.
std::string notes;

// Ends each entry with a semicolon, so two calls leave text such as "back;menu;".
void note(std::string_view pattern, const auto&... values) {
    notes += formatText(pattern, values...) + ";";
}

class NotingLayer final : public EngineLayer {
    void update(float) override {}
    void draw() override {}
    bool onTouchBegan(const Touch& touch) override { return noteTouch("began", touch), true; }
    void onTouchMoved(const Touch& touch) override { noteTouch("moved", touch); }
    void onTouchEnded(const Touch& touch) override { noteTouch("ended", touch); }
    void onTouchCancelled(const Touch& touch) override { noteTouch("cancelled", touch); }
    void keyBackClicked() override { note("back"); }
    void keyMenuClicked() override { note("menu"); }
    bool canAttachWithIME() const override { return true; }
    void insertText(std::string_view text) override { note("#0 (#1 bytes)", text, text.size()); }
    void deleteBackward() override { note("delete"); }
    std::string getContentText() const override { return "content"; }
    int getEditBoxHeight() const override { return 77; }
    void keyboardWillShow(PixelSize size) override { note("keyboard #0", size.height); }
    void keyboardWillHide() override { note("no keyboard"); }

    static void noteTouch(const char* phase, const Touch& touch) {
        // The casts drop the fraction, so a touch with id 0 that begins at 12.9, 40.2 is noted as
        // "began 0 12 40".
        note("#0 #1 #2 #3", phase, touch.id, static_cast<int>(touch.x), static_cast<int>(touch.y));
    }
};

} // namespace

QF_PROBE(jstring, takeNotes)(JNIEnv* env, jclass) {
    return jni::toJava(env, std::exchange(notes, {}));
}

QF_PROBE(void, noteInput)(JNIEnv*, jclass) {
    Engine::getInstance()->runLayer(std::make_unique<NotingLayer>());
}

QF_PROBE(void, noteFacts)(JNIEnv*, jclass) {
    const ISystemUtil& system = *ISystemUtil::getInstance();
    // The order is what identifies a fact, as no label is noted. An empty one still adds its
    // semicolon, so those after it keep their places.
    for (const std::string& fact :
         {system.getDeviceId(), system.getAndroidId(), system.getGoogleAdvertisingId(), system.getDeviceModel(),
          system.getVersionName(), system.getSystemVersion(), system.getPackageName(), system.getLanguage(),
          StringUtil::joinString(system.getAccounts(), ","), system.getAId(), system.getMacAddress(), system.getIMEI()})
        note("#0", fact);
}

QF_PROBE(void, noteStartup)(JNIEnv*, jclass) {
    note("screen #0", ScreenMgr::getInstance()->getCurScreenId());
    note(Quillfen::getInstance()->areResourcesLoaded() ? "loaded" : "not loaded");
}

QF_PROBE(void, askHost)(JNIEnv*, jclass) {
    IHost& host = *IHost::getInstance();
    IPlatformUtil& platform = *IPlatformUtil::getInstance();
    note("network #0", ISystemUtil::getInstance()->getNetworkType());
    note("clipboard #0", platform.getClipboardString());
    // A working round trip notes "secret"; "lost" means that unprotect gave no value back.
    note("#0", host.unprotect(host.protect("secret").value_or("")).value_or("lost"));
    note("#0", host.unprotect("forged").value_or("refused"));
    platform.showIMEKeyboard(true);
    // The callback captures nothing and writes to the file-level notes, so it may run after
    // askHost has returned.
    platform.showInputBox({"title", "text", InputBox::Mode::Numeric, InputBox::Flag::Sensitive, 12},
                          [](std::string_view text) { note("entered #0", text); });
}

/// From now on, each MsgLocPlatformCopy that is dispatched goes back to the host.
QF_PROBE(void, echoMessages)(JNIEnv*, jclass) {
    ISystemUtil* system = ISystemUtil::getInstance();
    IMsgMgr::getInstance()->subscribeMessage(
        MsgLocPlatformCopy::ID, {system, [system](const IMsg& message) { system->sendLocalMessage(message); }});
}

QF_PROBE(void, sendFromUnknownThread)(JNIEnv*, jclass) {
    // A thread started by C++ is not attached to the Java VM until something attaches it. join()
    // holds the Java caller until the send has returned.
    std::thread([] { ISystemUtil::getInstance()->sendLocalMessage(MsgLocPlatformCopy()); }).join();
}
