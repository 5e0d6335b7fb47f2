#pragma once

#include "base/math/Vector3.h"

#include <string_view>

namespace qf {

/// Brings up the UI system with the game's shared styles and those of the language. The window size
/// is in pixels. UiSystem::terminate undoes it, also after a failure.
bool initializeUi(const Vector3& windowSize, std::string_view languageTag);

/// Adds the pictures whose files may have to be downloaded first. After the loaders have started.
bool loadDownloadablePieces();

} // namespace qf
