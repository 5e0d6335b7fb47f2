#pragma once

#include "base/events/IEventDispatcher.h"
#include "base/math/Vector3.h"
#include "game/tutorial/view/IMask.h"
#include "gui/actions/ActionEvent.h"

#include <map>
#include <memory>

namespace qf {

struct ButtonEvent;
struct WindowEvent;

struct MaskMgrEvent : Event<MaskMgrEvent> {
    /// The target was tapped, and the mask is gone already.
    QF_EVENT(MASK_CLICK);
};

/// Lays one mask at a time over the current screen or the modal layer, with its hole on a target window, and tells
/// its listeners when the target is tapped.
class MaskMgr final : public IEventDispatcher {
public:
    QF_RTTI(MaskMgr, IEventDispatcher);

    /// Never destroyed, so that windows of static duration may outlive the masks.
    static MaskMgr* getInstance();

    /// Builds a mask of each shape.
    bool initialize();
    /// Forgets every listener and takes the mask away: a tutorial starts, or the game restarts.
    void reset();
    /// Takes the mask away, destroys both and forgets every listener.
    void terminate();

    /// A shape that has a mask already keeps it.
    void addMask(std::unique_ptr<IMask> mask);
    IMask* findMask(IMask::MASK_TYPE type) const;

    /// Puts the hole over the target, moved by `offset`, and waits for the target's tap. A mask of that shape is
    /// needed; the one that shows is taken away first.
    void showMask(IWindow* target, const Vector3& holeSize, const Vector3& offset, IMask::MASK_TYPE type);
    void clearMask();
    /// The window whose tap is awaited, while it lives.
    IWindow* getMaskTargetWindow() const;
    IMask* getCurrentMask() const { return m_currentMask; }
    /// Actions run under this id stop when the mask goes.
    ActionId getActionId() const { return m_actionId; }
    /// Relative to the mask, which lies at the origin of its layer.
    const Vector3& getHoleCenter() const { return m_holeCenter; }
    const Vector3& getHoleSize() const { return m_holeSize; }

    void registerClickedEvent(IWindow* window);
    void unregisterClickedEvent(IWindow* window);

    void onButtonClicked(ButtonEvent& event);
    void onButtonChecked(ButtonEvent& event);
    void onWindowClicked(WindowEvent& event);

private:
    MaskMgr();

    void onTargetClicked(const IEvent& event);

    std::map<IMask::MASK_TYPE, std::unique_ptr<IMask>> m_masks;
    /// Stops what runs beside a mask, such as the hand that points into it, when the mask goes.
    ActionId m_actionId;
    Vector3 m_holeCenter;
    Vector3 m_holeSize;
    IMask* m_currentMask = nullptr;
    DispatcherId m_targetId = kNoDispatcher;
};

} // namespace qf
