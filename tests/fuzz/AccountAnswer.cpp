/*
 * Parses the input as an account answer and formats the photo address in it.
 */
#include "game/login/model/AccountAnswer.h"

#include "game/common/model/StringUtilEx.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    qf::StringUtilEx::formatHeadePicUrl(qf::AccountAnswer::parse({reinterpret_cast<const char*>(data), size}).photo);
    return 0;
}
