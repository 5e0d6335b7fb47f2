/*
 * Points the global `gl` table at functions that count their calls, and restores the real ones at
 * the end. Names, counters and table entries come from one macro list, so their order agrees. The
 * counters belong to this file and not to a stub, so stubs that overlap would share them, and the
 * first to end would restore the driver for both.
 */
#include "platform/gl/GlStub.h"

#include "platform/gl/Gl.h"

#include <algorithm>
#include <array>
#include <cassert>
#include <numeric>

namespace qf {
namespace {

#define QF_GL_ENUMERATOR(name) name,
enum Function : size_t { QF_GL_FUNCTIONS(QF_GL_ENUMERATOR) FunctionCount };
#define QF_GL_NAME(name) #name,
constexpr std::array<std::string_view, FunctionCount> kNames{QF_GL_FUNCTIONS(QF_GL_NAME)};

std::array<size_t, FunctionCount> callCounts;
// Counted up before use, as GL keeps 0 for no object; `resetCalls` leaves it alone.
GLuint lastObject = 0;

// Writes nothing through pointer arguments: after `GetIntegerv` the caller's variable is as it
// was.
template <Function function, class Result, class... Arguments>
Result ignore(Arguments...) {
    ++callCounts[function];
    return Result();
}

template <Function function, class... Arguments>
GLuint createObject(Arguments...) {
    ++callCounts[function];
    return ++lastObject;
}

template <Function function>
void createObjects(GLsizei count, GLuint* names) {
    ++callCounts[function];
    std::generate_n(names, count, [] { return ++lastObject; });
}

template <Function function>
void reportSuccess(GLuint, GLenum query, GLint* result) {
    ++callCounts[function];
    *result = query == GL_INFO_LOG_LENGTH ? 0 : GL_TRUE;
}

} // namespace

GlStub::GlStub() {
    resetCalls();
#define QF_GL_IGNORE(name) gl.name = ignore<name>;
    // Covers the whole table first; the assignments below then replace the entries whose results
    // callers need.
    QF_GL_FUNCTIONS(QF_GL_IGNORE)
    gl.CreateProgram = createObject<CreateProgram>;
    gl.CreateShader = createObject<CreateShader>;
    gl.GenBuffers = createObjects<GenBuffers>;
    gl.GenTextures = createObjects<GenTextures>;
    gl.GetProgramiv = reportSuccess<GetProgramiv>;
    gl.GetShaderiv = reportSuccess<GetShaderiv>;
}

GlStub::~GlStub() {
    gl = {};
}

size_t GlStub::calls(std::string_view function) const {
    const auto found = std::find(kNames.begin(), kNames.end(), function);
    assert(found != kNames.end());
    return callCounts[found - kNames.begin()];
}

size_t GlStub::totalCalls() const {
    return std::accumulate(callCounts.begin(), callCounts.end(), size_t{0});
}

void GlStub::resetCalls() {
    callCounts = {};
}

} // namespace qf
