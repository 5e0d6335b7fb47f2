#pragma once

#include "base/math/Vector2.h"
#include "gui/core/IWindow.h"
#include "gui/core/SystemEvent.h"

namespace qf {

class EngineNode;

/// Hosts engine nodes in the window tree. Each draw buys one update, so what is not drawn stands still.
class EngineRenderControl : public IWindow {
public:
    QF_RTTI(EngineRenderControl, IWindow);

    enum NodeFlags : uint32_t {
        FollowWindow = 0x04, ///< kept on the window's centre, at its scale
        ParticleNode = 0x10, ///< advanced by the time between draws
        HeldStill = 0x20,    ///< with ParticleNode: advanced by no time
    };

    /// False for null and for a node that is here already.
    bool addNode(std::shared_ptr<EngineNode> node, uint32_t flags, uint32_t tag);
    bool removeNode(const EngineNode* node);
    bool findNode(const EngineNode* node) const;
    bool setNodeTag(const EngineNode* node, uint32_t tag);
    void removeAllNodes();
    void removeAllNodesWithTag(uint32_t tag);

protected:
    void render(const RenderData& data) override;
    /// Called after each update pass.
    virtual void onUpdateOther(SystemEvent& /*event*/) {}

private:
    struct Entry {
        std::shared_ptr<EngineNode> node;
        uint32_t flags;
        uint32_t tag;

        bool operator==(const EngineNode* other) const { return node.get() == other; }
    };

    void onUpdate(SystemEvent& event);
    void onIdleUpdate(SystemEvent& event);
    void update();
    /// Whether the window is in the frame: it and all above it visible, under one of the frame's layers.
    bool isInFrame() const;

    std::vector<Entry> m_nodes;
    /// Made once, so that a frame allocates nothing.
    const Callback<SystemEvent&> m_onUpdate{this, &EngineRenderControl::onUpdate};
    bool m_updateScheduled = false;
    /// While the control has no nodes, the time of the frames handed on without drawing it is counted too.
    const Callback<SystemEvent&> m_onIdleUpdate{this, &EngineRenderControl::onIdleUpdate};
    bool m_idleScheduled = false;
    bool m_drawnSinceIdleUpdate = false;
    /// The window's top left corner and scale in the engine's space, as last drawn.
    Vector2 m_enginePosition;
    Vector2 m_engineScale;
    float m_elapsed = 0;
};

} // namespace qf
