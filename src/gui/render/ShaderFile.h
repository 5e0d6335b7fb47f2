#pragma once

#include "gui/render/VertexAttribute.h"

#include <memory>
#include <optional>
#include <string>

namespace qf {

class IShader;

/// Builds the shader that a `.shader` file describes. Null, with the reason logged, on any failure.
///
///     <shader vertex_shader="batch.vert" fregment_shader="color.frag">
///         <attributes><attribute size="4" type="AIT_FLOAT" name="a_position"/></attributes>
///     </shader>
std::unique_ptr<IShader> loadShaderFile(const std::string& path);

/// The layout of the vertices that a `.shader` file declares, read without building the shader, which is left to
/// its first use. Null, with the reason logged, on any failure.
std::optional<VertexAttribute> readShaderLayout(const std::string& path);

} // namespace qf
