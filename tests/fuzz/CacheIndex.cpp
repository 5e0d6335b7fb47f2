/*
 * Reads the input as a cache index, then reads back the text written from it.
 */
#include "loader/FileCache.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    qf::FileCache cache, reread;
    cache.readIndex({reinterpret_cast<const char*>(data), size}, "/files/");
    reread.readIndex(cache.getIndexText(), "/files/");
    return 0;
}
