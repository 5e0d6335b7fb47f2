/*
 * Shows one mask at a time over a target window and reports the click on that target. Showing
 * picks one of the masks built at initialization, listens to the target and puts the mask in the
 * layer that holds it. Button, check and window clicks meet in one handler, which takes the mask
 * down and then sends MASK_CLICK.
 */
#include "game/tutorial/view/MaskMgr.h"

#include "game/tutorial/view/MaskCircle.h"
#include "game/tutorial/view/MaskRect.h"
#include "game/tutorial/view/TargetClick.h"
#include "gui/actions/ActionMgr.h"
#include "gui/core/CoordinateUtil.h"
#include "gui/core/ModalScreen.h"
#include "gui/core/Screen.h"
#include "gui/core/UiSystem.h"

namespace qf {

MaskMgr* MaskMgr::getInstance() {
    static auto* const instance = new MaskMgr;
    return instance;
}

MaskMgr::MaskMgr() : m_actionId(ActionMgr::genId()) {}

bool MaskMgr::initialize() {
    addMask(std::make_unique<MaskCircle>());
    addMask(std::make_unique<MaskRect>());
    return true;
}

void MaskMgr::reset() {
    clearAllEvents();
    clearMask();
}

void MaskMgr::terminate() {
    // The current mask must leave its layer before the map that owns it is cleared, or the layer
    // would keep a destroyed window.
    clearMask();
    m_masks.clear();
    clearAllEvents();
}

void MaskMgr::addMask(std::unique_ptr<IMask> mask) {
    // The first mask of a type stays; a later one of the same type is not inserted and is
    // destroyed on return.
    if (mask)
        m_masks.try_emplace(mask->getMaskType(), std::move(mask));
}

IMask* MaskMgr::findMask(IMask::MASK_TYPE type) const {
    const auto found = m_masks.find(type);
    return found != m_masks.end() ? found->second.get() : nullptr;
}

void MaskMgr::showMask(IWindow* target, const Vector3& holeSize, const Vector3& offset, IMask::MASK_TYPE type) {
    // Clearing comes before the null check, so a call with a null target still takes down the mask
    // that was showing.
    clearMask();
    if (!target)
        return;
    m_currentMask = findMask(type);
    if (!m_currentMask)
        return;
    registerClickedEvent(target);
    // Only the id is kept, and the window is looked up again at each use, which may give null.
    m_targetId = target->getDispatcherId();
    // The device may have turned since the mask was made.
    m_currentMask->setSize(CoordinateUtil::getDeviceSizeInDesignSpace());

    UiSystem& ui = *UiSystem::getInstance();
    IWindow* layer = nullptr;
    // The mask joins the target's own layer: modal if the target's top window is the modal screen,
    // otherwise the current screen.
    if (CoordinateUtil::getTopWindow(target) == ui.getModalScreen()) {
        ui.showModalWindow(m_currentMask, MODAL_PLAIN);
        layer = ui.getModalScreen();
    } else if (Screen* screen = ui.getCurrentScreen()) {
        screen->addChild(m_currentMask);
        CoordinateUtil::centerWindow(m_currentMask);
        layer = screen;
    }
    // The centre is measured from the layer, then shifted by the offset: a target centred at (300,
    // 200) in a layer at (0, 50), with offset (10, 0), gives (310, 150).
    if (layer)
        m_holeCenter = CoordinateUtil::getScreenPositionCenter(target) - CoordinateUtil::getScreenPosition(layer);
    m_holeCenter += offset;
    m_holeSize = holeSize;
    m_currentMask->setMask(m_holeCenter, m_holeSize);
}

void MaskMgr::clearMask() {
    ActionMgr::getInstance()->removeActionById(m_actionId);
    // The target is found through m_targetId, so this must run before the id is reset.
    unregisterClickedEvent(getMaskTargetWindow());
    m_targetId = kNoDispatcher;
    // The mask is only detached, by the route it was shown through; m_masks still owns it for the
    // next show.
    if (m_currentMask) {
        UiSystem& ui = *UiSystem::getInstance();
        if (ui.isModalWindowShowing(m_currentMask))
            ui.closeModalWindow(m_currentMask);
        else if (IWindow* parent = m_currentMask->getParent())
            parent->removeChild(m_currentMask);
    }
    m_currentMask = nullptr;
}

IWindow* MaskMgr::getMaskTargetWindow() const {
    return dynamic_cast<IWindow*>(findDispatcher(m_targetId));
}

void MaskMgr::registerClickedEvent(IWindow* window) {
    watchTargetClick(window, this, true);
}

void MaskMgr::unregisterClickedEvent(IWindow* window) {
    watchTargetClick(window, this, false);
}

void MaskMgr::onButtonClicked(ButtonEvent& event) {
    onTargetClicked(event);
}

void MaskMgr::onButtonChecked(ButtonEvent& event) {
    onTargetClicked(event);
}

void MaskMgr::onWindowClicked(WindowEvent& event) {
    onTargetClicked(event);
}

void MaskMgr::onTargetClicked(const IEvent& event) {
    // A click sent by the mask itself is not a click on the target and leaves the mask up.
    if (m_currentMask && event.getSenderId() == m_currentMask->getDispatcherId())
        return;
    // Clearing first lets a listener show the next mask from within the event; in the other order
    // that new mask would be taken down at once.
    clearMask();
    invokeEvent(MaskMgrEvent::MASK_CLICK);
}

} // namespace qf
