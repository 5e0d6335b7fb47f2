#pragma once

#include <jni.h>

#include <optional>
#include <string>
#include <string_view>
#include <type_traits>

namespace qf::jni {

inline constexpr jint kVersion = JNI_VERSION_1_4;

void setJavaVm(JavaVM* vm);

/// Converts to true UTF-8: JNI's own "UTF" functions would break every emoji. Empty for null.
std::optional<std::string> toText(JNIEnv* env, jstring text);
jstring toJava(JNIEnv* env, std::string_view text);

/// A call of a static Java method. Local references that are made during its life end with it.
/// Where the method is missing or throws, or the VM does not know the thread, the result is 0 or null.
class StaticCall {
public:
    StaticCall(const char* className, const char* method, const char* signature);
    ~StaticCall();
    StaticCall(const StaticCall&) = delete;
    StaticCall& operator=(const StaticCall&) = delete;

    explicit operator bool() const { return m_method != nullptr; }
    /// Only for a method that was found.
    JNIEnv* env() const { return m_env; }

    void run(auto... arguments) {
        if (m_method && !threw())
            m_env->CallStaticVoidMethod(m_class, m_method, convert(arguments)...);
    }

    jint toInt() {
        if (!m_method)
            return 0;
        const jint result = m_env->CallStaticIntMethod(m_class, m_method);
        return threw() ? 0 : result;
    }

    std::optional<std::string> toText(auto... arguments) {
        if (!m_method)
            return std::nullopt;
        const jobject result = m_env->CallStaticObjectMethod(m_class, m_method, convert(arguments)...);
        return threw() ? std::nullopt : jni::toText(m_env, static_cast<jstring>(result));
    }

private:
    template <class Argument>
    auto convert(const Argument& argument) const {
        if constexpr (std::is_convertible_v<Argument, std::string_view>)
            return toJava(m_env, argument);
        else
            return argument;
    }

    /// Clears the exception, which must not surface in whichever Java code called the library.
    bool threw() const;

    JNIEnv* m_env = nullptr;
    jclass m_class = nullptr;
    jmethodID m_method = nullptr;
};

} // namespace qf::jni
