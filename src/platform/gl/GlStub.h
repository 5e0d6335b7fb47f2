#pragma once

#include <cstddef>
#include <string_view>

namespace qf {

/// While one lives, GL calls are counted and reach no driver, so no context is needed. Every shader
/// compiles and has every uniform. For benchmarks, and for tests that look at no pixels.
class GlStub {
public:
    GlStub();
    GlStub(const GlStub&) = delete;
    GlStub& operator=(const GlStub&) = delete;
    ~GlStub();

    /// Calls of one function, named without its prefix: `calls("DrawElements")`.
    size_t calls(std::string_view function) const;
    size_t totalCalls() const;
    void resetCalls();
};

} // namespace qf
