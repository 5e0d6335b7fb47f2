#include "app/lists/Lists.h"
#include "game/common/model/GameResMgr.h"
#include "game/common/model/IBaseConfig.h"
#include "tests/fuzz/InputFiles.h"

using namespace qf;

/// The first byte picks a data table, or past the last the list of what to download; the rest holds the files that
/// it opens, in turn (see splitInput).
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const std::vector<IBaseConfig*> tables = listTables();
    static auto* const files = new InputFiles;
    if (size == 0)
        return 0;
    files->setInOrder(splitInput(data + 1, size - 1, 8));
    if (const size_t pick = data[0] % (tables.size() + 1); pick < tables.size()) {
        tables[pick]->initialize();
        tables[pick]->terminate();
    } else {
        GameResMgr::getInstance()->initialize();
        GameResMgr::getInstance()->terminate();
    }
    return 0;
}
