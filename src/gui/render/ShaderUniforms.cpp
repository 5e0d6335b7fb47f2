/*
 * Keeps a small set of named shader values and sends them to a shader. The overloads of set widen
 * their value to four components and pass it to add, and the stored component count later picks
 * the setter in apply.
 */
#include "gui/render/ShaderUniforms.h"

#include "base/Log.h"
#include "gui/render/IShader.h"

namespace qf {

void ShaderUniforms::add(std::string_view name, const Vector4& value, uint32_t components) {
    for (size_t index = 0; index < m_count; ++index) {
        // The names are mostly the shaders' own constants.
        if (m_values[index].name.data() == name.data() || m_values[index].name == name) {
            // Overwriting in place keeps the entry's position, which matters because two sets are
            // compared entry by entry in order.
            m_values[index] = {.name = name, .value = value, .components = components};
            return;
        }
    }
    // With six names held, a seventh is left out rather than written past the array.
    if (QF_ASSERT(m_count < kCapacity))
        m_values[m_count++] = {.name = name, .value = value, .components = components};
}

void ShaderUniforms::apply(IShader& shader) const {
    for (size_t index = 0; index < m_count; ++index) {
        const auto& [name, value, components, unused] = m_values[index];
        switch (components) {
        case 1: shader.setFloat(name, value.x); break;
        case 2: shader.setVector2(name, value.x, value.y); break;
        case 3: shader.setVector3(name, value.x, value.y, value.z); break;
        default: shader.setVector4(name, value); break;
        }
    }
}

} // namespace qf
