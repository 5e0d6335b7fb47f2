#pragma once

#include "base/Rtti.h"
#include "base/math/Matrix3x3.h"
#include "base/math/Matrix4x4.h"
#include "base/math/Vector2.h"
#include "gui/render/VertexAttribute.h"

#include <cstdint>
#include <optional>

namespace qf {

class ITexture;
class VertexBuffer;

/// A GL program with its vertex layout. It keeps its sources, to rebuild itself after a lost context.
/// Call beginRender before setting uniforms; a setter gives false when the program has no such uniform.
class IShader final {
public:
    QF_RTTI_ROOT(IShader);

    static constexpr std::string_view SHADER_UI_POS_UV_COLOR = "shaders/ui_pos_uv_color_etc1.shader";
    static constexpr std::string_view SHADER_UI_POS_UV_GRAY = "shaders/ui_pos_uv_gray_etc1.shader";
    static constexpr std::string_view SHADER_UI_POS_COLOR = "shaders/ui_pos_color.shader";
    static constexpr std::string_view SHADER_UI_FONT_NORMAL = "shaders/ui_font_normal_etc1.shader";
    static constexpr std::string_view SHADER_UI_FONT_GRAY = "shaders/ui_font_gray_etc1.shader";
    static constexpr std::string_view SHADER_UI_FONT_POS_UV = "shaders/ui_font_pos_uv.shader";
    static constexpr std::string_view SHADER_UI_FONT_POS_UV_GRAY = "shaders/ui_font_pos_uv_gray.shader";
    static constexpr std::string_view SHADER_UI_FONT_POS_UV_OUTLINE = "shaders/ui_font_pos_uv_outline.shader";
    static constexpr std::string_view SHADER_UI_FONT_POS_UV_OUTLINE_GRAY = "shaders/ui_font_pos_uv_outline_gray.shader";
    static constexpr std::string_view SHADER_MASK_RECT = "shaders/mask_rect.shader";
    static constexpr std::string_view SHADER_MASK_CIRCLE = "shaders/mask_circle.shader";
    static constexpr std::string_view SHADER_CARD_RGB_COLOR = "shaders/card_rgb_color.shader";
    static constexpr std::string_view SHADER_CARD_RGB_GRAY = "shaders/card_rgb_gray.shader";
    static constexpr std::string_view SHADER_CARD_RGBA_COLOR = "shaders/card_rgba_color_etc1.shader";
    static constexpr std::string_view SHADER_CARD_RGBA_GRAY = "shaders/card_rgba_gray_etc1.shader";
    static constexpr std::string_view SHADER_CARD_RGBA_CLIPRECT = "shaders/card_rgba_cliprect_etc1.shader";
    static constexpr std::string_view SHADER_MESH = "shaders/mesh_etc1.shader";
    static constexpr std::string_view SHADER_PICTURE_MASK = "shaders/picture_mask_etc1.shader";
    static constexpr std::string_view SHADER_PICTURE_RGB_MASK = "shaders/picture_rgb_mask_etc1.shader";
    static constexpr std::string_view SHADER_PICTURE_RGBA_MASK = "shaders/picture_rgba_mask_etc1.shader";

    static constexpr std::string_view U_MAT_MODEL_VIEW_PROJ = "u_matModelViewProj";
    static constexpr std::string_view U_MAT_MODEL_VIEW = "u_matModelView";
    static constexpr std::string_view U_COLOR = "u_color";
    static constexpr std::string_view U_TEXTURE = "u_texture";
    static constexpr std::string_view U_TEXTURE2 = "u_texture2";
    static constexpr std::string_view U_GRAY_SCALE = "u_grayScale";
    static constexpr std::string_view U_TEX_OFFSET = "u_texOffset";
    static constexpr std::string_view U_TEX_CENTER = "u_texCenter";
    static constexpr std::string_view U_MASK_OFFSET = "u_maskOffset";
    static constexpr std::string_view U_MASK_SCALE = "u_maskScale";
    static constexpr std::string_view U_ADD_FACTOR = "u_addFactor";
    static constexpr std::string_view U_MUL_FACTOR = "u_mulFactor";
    static constexpr std::string_view U_CENTER_POS = "u_centerPos";
    static constexpr std::string_view U_CENTER_POS_AND_RADIUS = "u_centerPosAndRadius";
    static constexpr std::string_view U_SIZE_MIN = "u_sizeMin";
    static constexpr std::string_view U_SIZE_MAX = "u_sizeMax";
    static constexpr std::string_view U_SMOOTH = "u_smooth";
    static constexpr std::string_view U_GLYPH_CENTER = "u_glyphCenter";
    static constexpr std::string_view U_OUTLINE_CENTER = "u_outlineCenter";
    static constexpr std::string_view U_OUTLINE_COLOR = "u_outlineColor";

    explicit IShader(std::string_view name) : m_name(name) {}
    IShader(const IShader&) = delete;
    IShader& operator=(const IShader&) = delete;
    ~IShader();

    /// Compiles and links. The first sources and the first layout are the ones kept.
    bool createShader(std::string_view vertexSource, std::string_view fragmentSource,
                      std::span<const VertexAttribute::ATTRIBUTE_ITEM_tag> items);
    /// After the GL context was re-created.
    bool reload();
    /// Forgets the program without deleting it: its context is gone.
    void destroyShader();

    const std::string& getName() const { return m_name; }
    /// What the driver said of the last failed compile or link.
    const std::string& getLastError() const { return m_lastError; }
    /// Null before createShader.
    const VertexAttribute* getVertexAttribute() const { return m_layout ? &*m_layout : nullptr; }

    /// Applies the render state and makes this program current. Only the vertex cache itself passes false.
    bool beginRender(bool flushCache);
    void endRender() {}

    bool setFloat(std::string_view name, float value);
    bool setVector2(std::string_view name, const Vector2& value);
    bool setVector3(std::string_view name, const Vector3& value);
    bool setVector4(std::string_view name, const Vector4& value);
    bool setVector2(std::string_view name, float x, float y) { return setVector2(name, {x, y}); }
    bool setVector3(std::string_view name, float x, float y, float z) { return setVector3(name, {x, y, z}); }
    bool setVector4(std::string_view name, float x, float y, float z, float w) {
        return setVector4(name, {x, y, z, w});
    }
    bool setMatrix3x3(std::string_view name, const Matrix3x3& value);
    bool setMatrix4x4(std::string_view name, const Matrix4x4& value);

    /// Binds the texture to the sampler `name`, and its alpha texture (or itself again) to `name` + "_alpha",
    /// four units up. True only when the program has both.
    bool setTexture(std::string_view name, ITexture* texture, unsigned unit);
    void clearTexture(unsigned unit);
    /// For when other code has changed the active texture unit.
    static void resetTextureIndex() { m_nTexIndex = kNoUnit; }

    // The shader files come with the downloads: vertices of another size than the file declares are not drawn,
    // for GL would read them by the file's layout, past their end.
    void drawTriangleList(const VertexBuffer& buffer);
    template <class Vertex>
    void drawTriangleList(std::span<const Vertex> vertices, std::span<const uint16_t> indices) {
        drawTriangleList(std::as_bytes(vertices), sizeof(Vertex), indices);
    }
    template <class Vertex, size_t N>
    void drawTriangleList(const Vertex (&vertices)[N], std::span<const uint16_t> indices) {
        drawTriangleList(std::span<const Vertex>(vertices), indices);
    }
    void drawTriangleList(std::span<const std::byte> vertices, size_t vertexSize, std::span<const uint16_t> indices);

private:
    static constexpr int kNoUnit = -1;

    struct Uniform {
        std::string name;
        /// Negative when the program has no such uniform.
        int location;
        /// What GL was last told.
        std::optional<Vector4> value;
    };

    bool attach(unsigned type, std::string_view source);
    bool link();
    Uniform* findUniform(std::string_view name, std::string_view suffix = {});
    bool setUniform(Uniform* uniform, const Vector4& value, auto send);
    bool bindSampler(Uniform* sampler, unsigned target, unsigned handle, unsigned unit);
    void draw(const void* vertices, size_t vertexSize, const void* indices, size_t indexCount);

    /// The active texture unit.
    static inline int m_nTexIndex = kNoUnit;

    std::string m_name;
    std::string m_vertexSource;
    std::string m_fragmentSource;
    std::string m_lastError;
    std::optional<VertexAttribute> m_layout;
    std::vector<Uniform> m_uniforms;
    unsigned m_program = 0;
    /// Vertices of the wrong size are told of once.
    bool m_toldOfVertexSize = false;
};

} // namespace qf
