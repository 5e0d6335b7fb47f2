#pragma once

#include "base/Rtti.h"
#include "base/math/Matrix4x4.h"
#include "gui/core/WindowState.h"

#include <memory>
#include <vector>

namespace qf {

struct RenderData;

/// The state bits of a graph element.
struct ElementState {
    enum : uint32_t {
        LineBreak = 0x1,
        Clickable = 0x2,
        Word = 0x4,  ///< stays on one line with its neighbours of the same kind
        Space = 0x8, ///< may hang over the end of a line
        Invisible = 0x10,
    };
};

/// What a rich label lays out and draws: a character, a run of characters or an image.
class IGraphElement {
public:
    QF_RTTI_ROOT(IGraphElement);

    IGraphElement() = default;
    IGraphElement(const IGraphElement&) = delete;
    IGraphElement& operator=(const IGraphElement&) = delete;
    virtual ~IGraphElement() = default;

    /// The top-left corner, from the text's origin.
    const Vector3& getPosition() const { return m_position; }
    void setPosition(const Vector3& position) { m_position = position; }
    /// What is drawn.
    const Vector3& getSize() const { return m_size; }
    /// The room that it takes in a line.
    const Vector3& getAdvance() const { return m_advance; }

    bool hasState(uint32_t bits) const { return (m_state & bits) != 0; }
    bool setState(uint32_t bits, bool on) { return setBits(m_state, bits, on); }

    /// Only a clickable element is ever hit.
    virtual bool isOnMe(const Vector3& point) const { return isHit(m_position, point); }
    virtual void render(const Matrix4x4& transform, const RenderData& data) const = 0;
    /// Adds what stands for this element in the row of characters.
    virtual void appendTo(std::vector<IGraphElement*>& row) { row.push_back(this); }

protected:
    bool isHit(const Vector3& corner, const Vector3& point) const {
        return hasState(ElementState::Clickable) && point.x >= corner.x && point.x <= corner.x + m_size.x &&
               point.y >= corner.y && point.y <= corner.y + m_size.y;
    }

    Vector3 m_size;
    Vector3 m_advance;

private:
    Vector3 m_position;
    uint32_t m_state = 0;
};

/// A label's elements. It is their one lasting owner; a queued click refers to its element weakly.
using ElementList = std::vector<std::shared_ptr<IGraphElement>>;

} // namespace qf
