#include "base/AtomicFile.h"
#include "game/gem/model/GemFilters.h"
#include "game/lobby/model/PlayerSettings.h"
#include "game/login/model/AccountMgr.h"
#include "game/login/model/TestIdentities.h"
#include "platform/settings/Cache.h"
#include "tests/support/TempFolder.h"

#include <cstdlib>

using namespace qf;

/// The settings file as a device may have kept it. The game reads what it remembers, and whatever it then writes
/// must read back as written, whatever the bytes.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const TempFolder folder;
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    if (!writeFileAtomically(folder.path("settings.json"), text))
        std::abort();

    Cache::open(folder.path());
    AccountMgr::getInstance()->initialize();
    TestIdentities().loadAccountList("own device");
    int star = 0, order = 0;
    GemFilters::get(1, star, order);
    PlayerSettings::getLegionNewWarReportState();

    Cache::setString("text", text);
    const bool stored = Cache::setData("data", {data, size});
    Cache::flush();
    Cache::open(folder.path());
    if (Cache::getString("text") != text || (stored && size > 0 && Cache::getData("data") != Bytes(data, data + size)))
        std::abort();
    return 0;
}
