#include "platform/engine/Image.h"

/// A picture as a download may bring it. Each pixel of whatever decodes can be read.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (const auto image = qf::Image::decode({data, size})) {
        volatile unsigned alpha = 0;
        for (const qf::Rgba pixel : image->pixels())
            alpha = alpha + pixel.a;
    }
    return 0;
}
