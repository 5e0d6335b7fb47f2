// The library's load hook, and the native methods of the Java class DataLayer.

#include "app/HostData.h"
#include "base/Log.h"
#include "hosts/android/AndroidHost.h"
#include "hosts/android/Jni.h"
#include "net/IMsgMgr.h"
#include "net/local/LocalMessageBridge.h"
#include "platform/system/DeviceFacts.h"

#include <vector>

#define QF_DATA_LAYER(Result, method)                                                                                  \
    extern "C" JNIEXPORT Result JNICALL Java_com_ulvo_tolvik_quillfen_DataLayer_##method

using namespace qf;

namespace {

void queueFrames(JNIEnv* env, jbyteArray array) {
    const jsize length = array ? env->GetArrayLength(array) : 0;
    if (!QF_ASSERT(length > 0))
        return;
    std::vector<uint8_t> frames(length);
    env->GetByteArrayRegion(array, 0, length, reinterpret_cast<jbyte*>(frames.data()));
    decodeLocalMsg(frames);
}

} // namespace

extern "C" JNIEXPORT jint JNICALL JNI_OnLoad(JavaVM* vm, void*) {
    jni::setJavaVm(vm);
    IHost::install(AndroidHost::getInstance());
    LocalMessageBridge::install();
    return jni::kVersion;
}

/// A null text leaves the fact as it is.
#define QF_FACT_SETTER(setter)                                                                                         \
    QF_DATA_LAYER(void, setter)(JNIEnv * env, jclass, jstring value) {                                                 \
        if (const auto text = jni::toText(env, value))                                                                 \
            DeviceFacts::getInstance()->setter(*text);                                                                 \
    }                                                                                                                  \
    static_assert(true)

QF_FACT_SETTER(setDeviceId);
QF_FACT_SETTER(setAndroidId);
QF_FACT_SETTER(setGoogleAdvertisingId);
QF_FACT_SETTER(setDeviceModel);
QF_FACT_SETTER(setVersionName);
QF_FACT_SETTER(setSystemVersion);
QF_FACT_SETTER(setPackageName);
QF_FACT_SETTER(setLanguage);
QF_FACT_SETTER(setDumpFilePath);
QF_FACT_SETTER(setAId);
QF_FACT_SETTER(setMacAddress);
QF_FACT_SETTER(setIMEI);

/// A null text leaves no names.
QF_DATA_LAYER(void, setAccounts)(JNIEnv* env, jclass, jstring accounts) {
    DeviceFacts& facts = *DeviceFacts::getInstance();
    if (const auto text = jni::toText(env, accounts))
        facts.setAccounts(*text);
    else
        facts.clearAccounts();
}

QF_DATA_LAYER(jstring, GetData)(JNIEnv* env, jclass, jint index) {
    return jni::toJava(env, getHostData(static_cast<HostData>(index)));
}

/// From any thread. The messages are delivered in the next frame.
QF_DATA_LAYER(void, sendDataToCpp)(JNIEnv* env, jclass, jbyteArray frames) {
    queueFrames(env, frames);
}

/// From the GL thread only. Delivers the messages, and all that were queued before them, at once.
QF_DATA_LAYER(void, invokeMsg)(JNIEnv* env, jclass, jbyteArray frames) {
    queueFrames(env, frames);
    IMsgMgr::getInstance()->dispatchMessageQueue();
}
