/*
 * Parses arbitrary bytes as a server list; only a document that parses is queried and then
 * applied.
 */
#include "game/login/model/ServerListDocument.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (const auto document = qf::ServerListDocument::parse({reinterpret_cast<const char*>(data), size})) {
        document->isClosedTo(7);
        document->getUpdateFor("1.4.2");
        document->apply();
        document->applyTimeZone();
    }
    return 0;
}
