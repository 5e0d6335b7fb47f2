#include "base/StringUtil.h"

/// The input is tried both as a block and as the base64 text of one.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    qf::StringUtil::uncompressData({data, size});
    qf::StringUtil::decodeStoredText(qf::asText({data, size}));
    return 0;
}
