#include "gui/animation/EngineRenderControl.h"

#include "gui/animation/NodeCanvas.h"
#include "gui/core/CoordinateUtil.h"
#include "gui/core/ModalScreen.h"
#include "gui/core/Screen.h"
#include "gui/core/UiSystem.h"
#include "gui/render/RenderData.h"

#include <algorithm>

namespace qf {
namespace {

/// After a longer gap, in seconds, the nodes go on from where they were instead of jumping ahead.
constexpr float kLongestStep = 1;

} // namespace

bool EngineRenderControl::addNode(std::shared_ptr<EngineNode> node, uint32_t flags, uint32_t tag) {
    if (!node || findNode(node.get()))
        return false;
    m_nodes.push_back({std::move(node), flags, tag});
    markForRedraw();
    return true;
}

bool EngineRenderControl::removeNode(const EngineNode* node) {
    const bool removed = std::erase(m_nodes, node) > 0;
    if (removed)
        markForRedraw();
    return removed;
}

bool EngineRenderControl::findNode(const EngineNode* node) const {
    return std::find(m_nodes.begin(), m_nodes.end(), node) != m_nodes.end();
}

bool EngineRenderControl::setNodeTag(const EngineNode* node, uint32_t tag) {
    const auto entry = std::find(m_nodes.begin(), m_nodes.end(), node);
    if (entry == m_nodes.end())
        return false;
    entry->tag = tag;
    return true;
}

void EngineRenderControl::removeAllNodes() {
    if (!m_nodes.empty())
        markForRedraw();
    m_nodes.clear();
}

void EngineRenderControl::removeAllNodesWithTag(uint32_t tag) {
    if (std::erase_if(m_nodes, [tag](const Entry& entry) { return entry.tag == tag; }) > 0)
        markForRedraw();
}

void EngineRenderControl::render(const RenderData& data) {
    if (!isVisible())
        return;
    if (!std::exchange(m_updateScheduled, true))
        UiSystem::getInstance()->scheduleUpdate(0, m_onUpdate, 1);
    m_drawnSinceIdleUpdate = true;
    // A frame in which nothing changed is handed on without drawing its windows, yet the control is seen in it.
    if (m_nodes.empty() && !std::exchange(m_idleScheduled, true))
        UiSystem::getInstance()->scheduleUpdate(0, m_onIdleUpdate, UiSystem::kForever);

    // Also without nodes: one may be added before the update, and a burst starts where the window is then.
    Vector3 corner;
    UiMath::getMatrixTranslate(corner, data.world);
    m_enginePosition = NodeCanvas::toEnginePoint({corner.x, corner.y});
    m_engineScale = Vector2{data.world.m[0], data.world.m[5]} * CoordinateUtil::getScale();
    if (m_nodes.empty())
        return;

    NodeCanvas canvas;
    for (const Entry& entry : m_nodes)
        entry.node->visit(canvas);
}

void EngineRenderControl::onUpdate(SystemEvent& event) {
    m_updateScheduled = false;
    m_elapsed += event.elapsed;
    update();
    onUpdateOther(event);
}

void EngineRenderControl::onIdleUpdate(SystemEvent& event) {
    if (!m_nodes.empty() || !isInFrame()) {
        UiSystem::getInstance()->unscheduleUpdate(this, &EngineRenderControl::onIdleUpdate);
        m_idleScheduled = false;
        return;
    }
    // A frame that drew the control counts its time in the update that the draw bought.
    if (!std::exchange(m_drawnSinceIdleUpdate, false))
        m_elapsed += event.elapsed;
}

bool EngineRenderControl::isInFrame() const {
    const IWindow* root = this;
    for (; root->getParent(); root = root->getParent()) {
        if (!root->isVisible())
            return false;
    }
    const UiSystem& ui = *UiSystem::getInstance();
    return root->isVisible() && (root == ui.getCurrentScreen() || root == ui.getModalScreen() ||
                                 root == ui.getForegroundWindow() || root == ui.getParticleScreen());
}

void EngineRenderControl::update() {
    if (!isVisible() || m_nodes.empty())
        return;
    if (m_elapsed < 0 || m_elapsed > kLongestStep)
        m_elapsed = 0;
    // The engine's nodes move by themselves.
    markForRedraw();

    const Vector2 center = m_enginePosition + Vector2{getWidth(), -getHeight()} / 2 * m_engineScale;
    for (const Entry& entry : m_nodes) {
        if (entry.flags & FollowWindow) {
            entry.node->setPosition(center);
            entry.node->setScale(m_engineScale);
        }
        if (entry.flags & ParticleNode)
            entry.node->update(entry.flags & HeldStill ? 0 : m_elapsed);
    }
    m_elapsed = 0;
}

} // namespace qf
