#pragma once
// The name a window class's code goes by in the binding log.

#include <source_location>
#include <string_view>

namespace qf {

class Rtti;

/// The source a binding call made at `caller` on a window of the kind `window` is logged under: the module path of the
/// calling class, else of the window's class, else of the class the caller's file is named after, where one has a path
/// (see BindingSource.cpp); else the caller's own file name.
std::string_view bindingSource(const std::source_location& caller = std::source_location::current(),
                               const Rtti* window = nullptr);

} // namespace qf
