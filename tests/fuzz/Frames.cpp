#include "net/VykMsgDecoder.h"

/// The first byte says in what pieces the rest arrives from the server. Refused frames are yielded, as the socket's
/// decoding has them, for they are counted.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    qf::VykMsgDecoder decoder;
    for (size_t start = 1; start < size; start += data[0] + 1) {
        decoder.append({data + start, std::min<size_t>(data[0] + 1, size - start)});
        while (auto decoded = decoder.decodeMsg(qf::VykMsgDecoder::Rejected::Yielded))
            decoder.translateMsg(std::move(*decoded));
    }
    return 0;
}
