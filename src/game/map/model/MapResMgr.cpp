/*
 * Builds one relative picture path from a map id and uses it for the place on the device, the
 * update check, the download's local name and the lookup of its remote address. Ids up to
 * kLastPackedMap get no external directory and are never reported as needing an update.
 */
#include "game/map/model/MapResMgr.h"

#include "base/StringBuilder.h"
#include "base/StringUtil.h"
#include "game/common/model/GameResMgr.h"
#include "loader/FileLoaderMgr.h"
#include "platform/system/ISystemUtil.h"

namespace qf::MapResMgr {
namespace {

constexpr int32_t kLastPackedMap = 1;
constexpr size_t kNumDigits = 3;

std::string getPictureFile(int32_t mapId) {
    return formatText("maps/map_#0.jpg", formatMapNumber(mapId));
}

} // namespace

std::string formatMapNumber(int32_t mapId) {
    const std::string digits = std::to_string(mapId);
    // The min keeps the unsigned subtraction from wrapping when an id has more than three digits:
    // 12 gives "012", 1234 stays "1234".
    return std::string(kNumDigits - std::min(kNumDigits, digits.size()), '0') + digits;
}

std::string getPicturePath(int32_t mapId) {
    return (mapId > kLastPackedMap ? ISystemUtil::getInstance()->getExternalFileDir() : "") + getPictureFile(mapId);
}

int32_t getMapIdOfFile(std::string_view file) {
    // Without an underscore, rfind gives npos and npos + 1 wraps to 0, so the whole name is
    // parsed.
    return StringUtil::str2int(file.substr(file.rfind('_') + 1));
}

int32_t countTenths(int32_t received, int32_t total, int32_t numSteps) {
    // Widened before the multiplication, whose product may not fit 32 bits. The division rounds
    // down: 999 of 1000 in 10 steps is 9.
    return total > 0 ? static_cast<int32_t>(int64_t{received} * numSteps / total) : 0;
}

bool needUpdate(int32_t mapId) {
    return mapId > kLastPackedMap && !FileLoaderMgr::getInstance()->isFileUptoDate(getPictureFile(mapId));
}

bool startDownloadMapPackage(int32_t mapId, const FileHandler& onResult, const FileHandler& onProgress) {
    const std::string file = getPictureFile(mapId);
    return FileLoaderMgr::getInstance()->loadFile(file, GameResMgr::getInstance()->getRemoteUrlForLocalFile(file),
                                                  onResult, onProgress, LOADER_PRIORITY::High);
}

} // namespace qf::MapResMgr
