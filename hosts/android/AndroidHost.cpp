/*
 * Passes the core's requests to static methods of two Java classes, each named with its JNI
 * signature, and turns the answers into C++ values. Most calls keep no state here. The exceptions
 * are the external folder, which is stored for later questions, and the input box, whose callback
 * waits in the single instance until the entered text arrives.
 */
#include "hosts/android/AndroidHost.h"

#include "hosts/android/Jni.h"

#include <utility>

namespace qf {
namespace {

constexpr const char* kActivityClass = "com/ulvo/tolvik/quillfen/Quillfen";
constexpr const char* kMessageClass = "com/ulvo/tolvik/quillfen/msgs/MsgMgr";
constexpr const char* kGivesText = "()Ljava/lang/String;";
constexpr const char* kTextToText = "(Ljava/lang/String;)Ljava/lang/String;";
constexpr jint kDefaultReturnKey = 0;

} // namespace

void sendDataToJava(unsigned size, const uint8_t* data) {
    jni::StaticCall call(kMessageClass, "sendDataToJava", "([B)V");
    if (!call)
        return;
    // Without an array, as when Java's memory is short, the frame is dropped.
    if (const jbyteArray array = call.env()->NewByteArray(static_cast<jsize>(size))) {
        // Copies the bytes into Java's array, so the caller's data need only last for this call.
        call.env()->SetByteArrayRegion(array, 0, static_cast<jsize>(size), reinterpret_cast<const jbyte*>(data));
        call.run(array);
    }
}

AndroidHost* AndroidHost::getInstance() {
    // Never destroyed: Java threads may still call in while the process exits.
    static auto* instance = new AndroidHost;
    return instance;
}

void AndroidHost::showMessageBox(const std::string& title, const std::string& text) {
    jni::StaticCall(kActivityClass, "showMessageBox", "(Ljava/lang/String;Ljava/lang/String;)V").run(title, text);
}

void AndroidHost::setExternalFileDir(std::string_view folder) {
    m_externalFileDir = folder;
    // Callers can append a file name directly: "files" becomes "files/" and "files/" stays. An
    // empty folder stays empty, as a lone slash would name the root.
    if (!folder.empty() && !folder.ends_with('/'))
        m_externalFileDir += '/';
}

void AndroidHost::onInputBoxEntered(std::string_view text) {
    // The callback is taken out before it runs, so it runs once at most, and a callback that shows
    // another input box does not lose the new one's. Text that comes with none waiting is ignored.
    if (const auto onEntered = std::exchange(m_onInputBoxEntered, nullptr))
        onEntered(text);
}

void AndroidHost::sendLocalFrame(std::span<const uint8_t> frame) {
    sendDataToJava(static_cast<unsigned>(frame.size()), frame.data());
}

NetworkType AndroidHost::getNetworkType() {
    // The number is cast unchecked, so the values of NetworkType must match those that the Java
    // method returns.
    return static_cast<NetworkType>(jni::StaticCall(kActivityClass, "getNetworkType", "()I").toInt());
}

std::string AndroidHost::getClipboardString() {
    // A call that gives no text looks the same to the caller as an empty clipboard.
    return jni::StaticCall(kActivityClass, "getClipboardString", kGivesText).toText().value_or("");
}

void AndroidHost::showKeyboard(bool show) {
    jni::StaticCall(kActivityClass, "showKeyboard", "(Z)V").run(static_cast<jboolean>(show));
}

void AndroidHost::showInputBox(const InputBox& box, std::function<void(std::string_view)> onEntered) {
    // Stored before the Java call, so that an answer finds it however soon it comes. It replaces
    // the callback of an earlier box that was never confirmed.
    m_onInputBoxEntered = std::move(onEntered);
    jni::StaticCall(kActivityClass, "showInputBox", "(Ljava/lang/String;Ljava/lang/String;IIII)V")
        .run(box.title, box.text, static_cast<jint>(box.mode), static_cast<jint>(box.flag), kDefaultReturnKey,
             box.maxLength);
}

std::optional<std::string> AndroidHost::readDeployment() {
    // Unlike the clipboard's, a missing answer is passed on as none, so the caller can tell it
    // from empty text.
    return jni::StaticCall(kActivityClass, "getDeployment", kGivesText).toText();
}

std::optional<std::string> AndroidHost::protect(std::string_view secret) {
    return jni::StaticCall(kActivityClass, "protect", kTextToText).toText(secret);
}

std::optional<std::string> AndroidHost::unprotect(std::string_view protectedText) {
    return jni::StaticCall(kActivityClass, "unprotect", kTextToText).toText(protectedText);
}

} // namespace qf
