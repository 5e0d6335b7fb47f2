#include "app/lists/Lists.h"
#include "game/common/model/IBaseConfig.h"
#include "tests/fuzz/InputFiles.h"

using namespace qf;

/// The first byte picks a data table; the rest holds the files that it opens, in turn (see splitInput).
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const std::vector<IBaseConfig*> tables = listTables();
    static auto* const files = new InputFiles;
    if (size == 0)
        return 0;
    files->setInOrder(splitInput(data + 1, size - 1, 8));
    IBaseConfig& table = *tables[data[0] % tables.size()];
    table.initialize();
    table.terminate();
    return 0;
}
