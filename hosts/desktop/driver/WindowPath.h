#pragma once

#include <string>
#include <string_view>

namespace qf {

class IWindow;

/// The visible window that a path names, or null. A path is ids or class names joined by "/"; each step looks
/// anywhere below the one before, and "Row[2]" takes the third match. The top-most layer is searched first.
IWindow* findWindowByPath(std::string_view path);

/// What the player reads in the window, or else in the visible windows below it, joined by spaces.
std::string readText(const IWindow& window);

/// The visible windows of all layers, one a line, with their classes, places and texts.
std::string describeWindows();

} // namespace qf
