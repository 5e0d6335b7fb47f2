#include "gui/core/Panel.h"
#include "gui/layout/UiParser.h"

extern "C" int LLVMFuzzerTestOneInput(const char* data, size_t size) {
    qf::UiParser* reader = qf::UiParser::getInstance();
    [[maybe_unused]] static const bool initialized = reader->initialize();
    qf::Panel root;
    reader->attachFromXml(std::string(data, size), &root);
    root.findWindowUnderPoint({1, 1, 0});
    return 0;
}
