#pragma once

#include "base/math/Vector3.h"
#include "timeline/TimeLine.h"

namespace qf {

class IWindow;

/// Opens or closes a menu whose items slide out from the last one along an axis. Cut short, it jumps to its end.
class CascadingMenuATL : public TimeLine {
public:
    /// With any other value the items stay in their open places.
    enum class Axis { X, Y };

    struct Info {
        std::vector<Handle<IWindow>> items;
        /// Where each item stands in the open menu.
        std::vector<Vector3> positions;
        Handle<IWindow> menu;
        bool open = false;
        float duration = 0;
        Vector3 startOffset;
        Vector3 endOffset;
        /// Works out the two offsets and the axis from the positions.
        bool autoOffset = false;
        Axis axis = Axis::X;
    };

    CascadingMenuATL(const Info& info, std::string name);

    /// Items that would lie beyond the offset, counted from the last item's place, wait at it.
    void setOffset(const Vector3& offset);

protected:
    void onStart() override;
    bool onInternalUpdate(float dt) override;
    void onInternalStop() override { finish(); }
    void onInternalAbort() override { finish(); }

private:
    void deriveOffsets();
    void finish();

    Info m_info;
    float m_elapsed = 0;
};

} // namespace qf
