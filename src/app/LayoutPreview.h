#pragma once

#include <memory>
#include <string_view>

namespace qf {

class Screen;

/// Makes a layout the current screen; a panel or a box is centred on an empty one. It shows for as
/// long as the result is kept. Null when the layout cannot be loaded.
std::unique_ptr<Screen> showLayoutPreview(std::string_view path);

} // namespace qf
