#include "app/lists/Lists.h"
#include "game/common/model/GameResMgr.h"
#include "game/common/model/IBaseConfig.h"
#include "game/common/model/RandomTips.h"
#include "game/quests/model/HandlerAssistant.h"
#include "game/shop/model/HandlerMall.h"
#include "game/shop/model/HandlerRecharge.h"
#include "game/upgrade/model/HandlerUpgrade.h"
#include "tests/fuzz/InputFiles.h"

#include <functional>
#include <map>

using namespace qf;

namespace {

using Reader = std::function<void()>;

template <class Table>
Reader startAndEnd(Table* table) {
    return [table] {
        table->initialize();
        table->terminate();
    };
}

/// Every reader of tables, by the name of its class: the data tables, the list of what to download, the modules
/// that read tables of their own as they start, and the loading screen's hints.
std::map<std::string, Reader, std::less<>> listReaders() {
    std::map<std::string, Reader, std::less<>> readers;
    for (IBaseConfig* table : listTables())
        readers.emplace(table->getRtti()->getClsName(), startAndEnd(table));
    readers.emplace("GameResMgr", startAndEnd(GameResMgr::getInstance()));
    for (IMsgHandler* module :
         std::initializer_list<IMsgHandler*>{HandlerAssistant::getInstance(), HandlerMall::getInstance(),
                                             HandlerRecharge::getInstance(), HandlerUpgrade::getInstance()})
        readers.emplace(module->getRtti()->getClsName(), startAndEnd(module));
    readers.emplace("RandomTips", [] {
        RandomTips::getInstance()->initialize();
        RandomTips::getInstance()->getRadomTip();
    });
    return readers;
}

} // namespace

/// The name of a reader, then the files that it opens, in turn (see splitInput). A name that no reader has reads
/// nothing, so that a kept input means the same however the lists grow.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    constexpr size_t kMostFiles = 8;
    static const auto readers = listReaders();
    static auto* const files = new InputFiles;
    const std::vector<std::string_view> pieces = splitInput(data, size, kMostFiles + 1);
    const auto reader = readers.find(pieces[0]);
    if (reader == readers.end())
        return 0;
    files->setInOrder({pieces.begin() + 1, pieces.end()});
    reader->second();
    return 0;
}
