/*
 * Parses the input as a message catalog, then looks up one text.
 */
#include "base/Translator.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    qf::Translator translator;
    translator.parseMsgCatalog({data, size});
    translator.translateText("OK");
    return 0;
}
