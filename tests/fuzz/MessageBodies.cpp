#include "base/StreamReader.h"
#include "base/StreamWriter.h"
#include "protocol/Registry.h"

/// Two bytes pick any message of the registry; the rest is its body.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    qf::StreamReader reader(data, size);
    uint16_t pick = 0;
    reader.read(pick);

    const qf::MessageTypes types = qf::protocolMessages();
    const auto message = types[pick % types.size()].create();
    qf::StreamWriter writer;
    if (message->fromStream(reader))
        message->toStream(writer);
    return 0;
}
