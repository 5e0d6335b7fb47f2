#pragma once

#include "game/common/model/ScreenId.h"
#include "game/common/view/MsgboxMgr.h"
#include "gui/core/ModalFlags.h"
#include "gui/core/Panel.h"

namespace qf {

/// A panel that shows itself above the screen and takes all input. The back key closes it.
class PanelModal : public Panel {
public:
    QF_RTTI(PanelModal, Panel);

    /// False if it is showing already.
    virtual bool showModal(uint32_t flags = MODAL_DIM_BACKGROUND);
    /// Shows it for `owner`: it closes, as its own close would, once that screen has left the stack. Showing already,
    /// it takes `owner` beside the screen it was shown for.
    bool showModalFor(ScreenId owner, uint32_t flags = MODAL_DIM_BACKGROUND);
    /// For a box shown some other way, as by its own `setupUi`: until it closes, it goes with `owner`.
    void closeWithScreen(ScreenId owner);
    /// As `closeWithScreen`, while `owner` stands in the stack; shown over other screens, as from a chat link or after
    /// its screen was left, it stays.
    void closeWithScreenIfInStack(ScreenId owner);
    /// Shows it on `owner` while that screen is on show: it closes, as its own close would, once `owner` leaves the
    /// stack or another screen is pushed over it, as a lobby that moves on by itself does.
    bool showModalOn(ScreenId owner, uint32_t flags = MODAL_DIM_BACKGROUND);
    /// If the queue showed it, the queue goes on.
    virtual void closeModal();
    virtual bool isShowing() const;

    /// For a box that leads on to another page: the boxes shown under it would stand over that page, so they close,
    /// as their own close would.
    void closeBoxesBelow();

    /// Takes its turn in the queue of boxes. `fill` runs just before it shows, so it captures by value.
    void showQueued(BoxType type, std::function<void()> fill = {}, uint32_t flags = MODAL_DIM_BACKGROUND);

protected:
    virtual void onShow() {}
    virtual void onClose() {}
    bool onKeyPressed(KEY_CODE key) override;

    /// Releases the guard when the box closes.
    void holdWhileShown(Guard guard) { m_guards.push_back(std::move(guard)); }
    /// Calls `tick` now, and every second until the box closes.
    void tickWhileShown(const Callback<>& tick);
    /// Calls `tick` every second until the box closes, the first time a second from now.
    void everySecondWhileShown(const Callback<>& tick);

private:
    std::vector<Guard> m_guards;
};

} // namespace qf
