/*
 * Parses arbitrary bytes as deployment text for the default channel, ignoring any refusal.
 */
#include "platform/edition/Deployment.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::string error;
    qf::Deployment::parse({reinterpret_cast<const char*>(data), size}, error, qf::CHANNELS::Default);
    return 0;
}
