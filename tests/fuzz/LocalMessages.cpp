#include "net/IMsgMgr.h"
#include "net/local/LocalMessageBridge.h"

/// What the host hands over, in calls of its own: the first byte says how long each is.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    [[maybe_unused]] static const bool installed = (qf::LocalMessageBridge::install(), true);
    for (size_t start = 1; start < size; start += data[0] + 1)
        qf::decodeLocalMsg({data + start, std::min<size_t>(data[0] + 1, size - start)});
    qf::IMsgMgr::getInstance()->dispatchMessageQueue();
    return 0;
}
