/*
 * Keeps the process's one JavaVM pointer and uses it to make static Java calls from native code,
 * with text converted on the way. setJavaVm has to run first: until then a StaticCall stays empty
 * and calls nothing.
 */
#include "hosts/android/Jni.h"

#include "base/StringUtil.h"

namespace qf::jni {
namespace {

constexpr jint kLocalReferences = 8;

JavaVM* javaVm = nullptr;

} // namespace

void setJavaVm(JavaVM* vm) {
    javaVm = vm;
}

std::optional<std::string> toText(JNIEnv* env, jstring text) {
    if (!text)
        return std::nullopt;
    const jsize length = env->GetStringLength(text);
    std::u16string units(length, u'\0');
    env->GetStringRegion(text, 0, length, reinterpret_cast<jchar*>(units.data()));
    return StringUtil::utf16to8(units);
}

jstring toJava(JNIEnv* env, std::string_view text) {
    const std::u16string units = StringUtil::utf8to16(text);
    return env->NewString(reinterpret_cast<const jchar*>(units.data()), static_cast<jsize>(units.size()));
}

StaticCall::StaticCall(const char* className, const char* method, const char* signature) {
    JNIEnv* env = nullptr;
    if (!javaVm || javaVm->GetEnv(reinterpret_cast<void**>(&env), kVersion) != JNI_OK)
        return;
    if (env->PushLocalFrame(kLocalReferences) != JNI_OK) {
        env->ExceptionClear();
        return;
    }
    m_env = env;
    m_class = env->FindClass(className);
    if (m_class)
        m_method = env->GetStaticMethodID(m_class, method, signature);
    // A failed lookup leaves a Java exception pending, so it is cleared here; callers learn of the
    // failure from the null m_method.
    threw();
}

StaticCall::~StaticCall() {
    // Without an m_env no local frame was pushed, so none may be popped.
    if (!m_env)
        return;
    threw();
    m_env->PopLocalFrame(nullptr);
}

bool StaticCall::threw() const {
    if (!m_env->ExceptionCheck())
        return false;
    m_env->ExceptionClear();
    return true;
}

} // namespace qf::jni
