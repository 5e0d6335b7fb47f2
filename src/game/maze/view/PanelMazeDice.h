#pragma once

#include "base/events/Subscriptions.h"
#include "gui/core/Panel.h"

namespace qf {

/// The six faces of a remote die. Without one in stock, choosing buys it.
class PanelMazeDice final : public Panel {
public:
    QF_RTTI(PanelMazeDice, Panel);
    static constexpr char kLayout[] = "ui/huds/maze_diceselect.ui";

    bool postAttachedFromXml() override;
    void show() { setVisible(true); }
    void close();

protected:
    bool onKeyPressed(KEY_CODE key) override;
    void onPostTouchEnd(const Vector3& point, IWindow* handler) override;

private:
    void onBtnDiceClicked(int32_t face);
    void roll(int32_t face);

    std::array<Button*, 6> m_diceButtons{};
    int32_t m_pendingFace = 0;

    /// Its registrations with other senders, which end with it.
    Subscriptions m_handlerEvents{*this};
};

} // namespace qf
