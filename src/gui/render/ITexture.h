#pragma once

#include "base/Rtti.h"
#include "base/math/Vector3.h"
#include "platform/engine/PixelSize.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace qf {

/// The state bits of a texture. `Async`, `Repeat` and `Persistent` are also the flags of createTexture2D.
struct TextureState {
    enum : uint32_t {
        Async = 0x1,       ///< decoded in the background
        Repeat = 0x2,      ///< tiles instead of clamping to its edge
        Used = 0x4,        ///< bound for drawing since recycling last began
        Loading = 0x8,     ///< a load is under way
        Created = 0x10,    ///< the load has ended, well or badly, and no release has followed
        Persistent = 0x20, ///< never recycled
    };
};

/// A picture that the UI can draw. The render system owns every texture; one that was released to
/// save memory stays valid and loads itself again when it is next wanted.
class ITexture {
public:
    QF_RTTI_ROOT(ITexture);

    /// The size of a texture until its real size is known.
    static constexpr Vector3 DEFAULT_TEXTURE_SIZE{1, 1, 0};

    ITexture(const ITexture&) = delete;
    ITexture& operator=(const ITexture&) = delete;
    virtual ~ITexture() = default;

    const std::string& getName() const { return m_name; }
    /// A category for statistics, such as "font_texture".
    const std::string& getGroup() const { return m_group; }
    void setGroup(std::string_view group) { m_group = group; }
    /// In pixels.
    const Vector3& getSize() const { return m_size; }
    /// The engine holds every image as RGBA 8888.
    int getBpp() const { return 32; }
    /// What to bind the handles to.
    unsigned getTarget() const { return kGlTexture2D; }

    bool hasTexState(uint32_t bits) const { return (m_state & bits) != 0; }
    /// Sets or clears TextureState bits, and tells whether that changed anything.
    bool setTexState(uint32_t bits, bool on) {
        const uint32_t before = m_state;
        m_state = on ? m_state | bits : m_state & ~bits;
        if ((before ^ m_state) & TextureState::Created)
            ++s_arrivalsAndLosses;
        return m_state != before;
    }
    /// Counts the textures that were created or released, which may draw otherwise than before: a frame kept from
    /// before is not drawn again after that.
    static uint64_t getArrivalsAndLosses() { return s_arrivalsAndLosses; }

    /// Where it holds a white texel, in uv. A flat colour drawn through it shares the texture's batches.
    const std::optional<Vector3>& getWhiteTexel() const { return m_whiteTexel; }
    void setWhiteTexel(const Vector3& uv) { m_whiteTexel = uv; }

    /// The GL name, or 0. Asking counts as use, which saves the texture from recycling.
    virtual unsigned getHandler() = 0;
    /// The GL name of a separate alpha texture, or 0.
    virtual unsigned getAlphaHandler() { return 0; }

    virtual bool createTexture() = 0;
    virtual void releaseTexture() = 0;
    /// Whether the texture can be drawn now. If not, it starts loading.
    virtual bool makeAvaiable() = 0;
    /// Loads at once, even a texture that would load in the background. For preloading.
    virtual bool makeAvaiableNow() = 0;
    /// In bytes.
    virtual size_t getTexMemoryDataSize() const = 0;

protected:
    ITexture(std::string_view name, const Vector3& size) : m_name(name), m_size(size) {}

    void setPixelSize(PixelSize size) { m_size = {static_cast<float>(size.width), static_cast<float>(size.height), 0}; }

private:
    static constexpr unsigned kGlTexture2D = 0x0DE1;
    static inline uint64_t s_arrivalsAndLosses = 0;

    std::string m_name;
    std::string m_group;
    Vector3 m_size;
    std::optional<Vector3> m_whiteTexel;
    uint32_t m_state = 0;
};

} // namespace qf
