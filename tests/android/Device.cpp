// The native methods of the test class Device.

#include "platform/engine/GlWindow.h"
#include "platform/engine/Image.h"
#include "tests/support/Crashing.h"

#include <jni.h>

#include <bit>
#include <set>

#define QF_DEVICE(Result, method) extern "C" JNIEXPORT Result JNICALL Java_com_ulvo_tolvik_quillfen_Device_##method

using namespace qf;

namespace {

GlWindow* window = nullptr;

} // namespace

QF_DEVICE(jboolean, createContext)(JNIEnv*, jclass, jint width, jint height) {
    if (window)
        return window->recreateContext();
    window = GlWindow::open({.size = {width, height}}).release();
    return window != nullptr;
}

QF_DEVICE(jint, countColours)(JNIEnv*, jclass) {
    const Image frame = Image::readFrame(window->size());
    std::set<uint32_t> colours;
    for (const Rgba pixel : frame.pixels())
        colours.insert(std::bit_cast<uint32_t>(pixel));
    return static_cast<jint>(colours.size());
}

QF_DEVICE(void, crash)(JNIEnv*, jclass) {
    writeToBadAddress();
}
