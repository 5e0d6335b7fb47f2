#pragma once

#include "loader/FileLoaderEvent.h"

/// The picture of every map but the first is a download of its own.
namespace qf::MapResMgr {

/// Where the picture lies on the device.
std::string getPicturePath(int32_t mapId);
/// Of a download's local name.
int32_t getMapIdOfFile(std::string_view file);

/// Whether the picture is missing or outdated.
bool needUpdate(int32_t mapId);
bool startDownloadMapPackage(int32_t mapId, const FileHandler& onResult, const FileHandler& onProgress = {});

/// The step of the curtain that a download has reached, received × numSteps / total: 0 while the size is unknown.
int32_t countTenths(int32_t received, int32_t total, int32_t numSteps);

/// "007", as file names have it.
std::string formatMapNumber(int32_t mapId);

} // namespace qf::MapResMgr
