#pragma once

#include <string_view>

namespace qf {

class IWindow;

/// Finds a window of a script by its path: ids joined by ".", each naming a direct child of the one before.
/// Null when any id is missing, or when the root is null. An empty path names the root itself.
IWindow* findTutorialWindow(IWindow* root, std::string_view path);

/// The path looked up in the modal layer, and else in the current screen; or the other way round.
IWindow* findTutorialWindowModalFirst(std::string_view path);
IWindow* findTutorialWindowScreenFirst(std::string_view path);

} // namespace qf
