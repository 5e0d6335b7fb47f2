#pragma once

namespace qf {

class IWindow;

/// Until `popClip`, drawing stays inside the window's rectangle and inside the clip that is in force.
/// The rectangle follows the window's own scale, but no other transform.
void pushClip(const IWindow& window);
void popClip();

} // namespace qf
