#pragma once

#include "base/events/Subscriptions.h"
#include "game/common/view/MsgBox.h"
#include "gui/actions/ActionMgr.h"

namespace qf {

class RichLabel;
class Sprite;
struct HandlerRoleEvent;

/// Congratulates the player on a new level, in its turn, and then has what the level unlocks announced.
class MsgBoxLevelUp final : public MsgBox<MsgBoxLevelUp> {
public:
    QF_RTTI(MsgBoxLevelUp, PanelModal);
    static constexpr std::string_view kLayout = "ui/huds/levelup.ui";

    bool postAttachedFromXml() override;
    void onGameReset() override { m_pendingLevel = 0; }

    void setupUi(int level);

protected:
    void onShow() override;
    void onClose() override;
    void onPostTouchEnd(const Vector3& point, IWindow* handler) override;

private:
    struct Row {
        IWindow* panel = nullptr;
        RichLabel* caption = nullptr;
        RichLabel* before = nullptr;
        RichLabel* increase = nullptr;
    };

    void onRoleLevelUp(const HandlerRoleEvent& event);
    bool doShow();
    void updateUi();
    void showStars();
    void showFrame();

    RichLabel* m_LblLevel = nullptr;
    RichLabel* m_LblEnergy = nullptr;
    IWindow* m_waikuang = nullptr;
    IWindow* m_levelup = nullptr;
    IWindow* m_titlebg = nullptr;
    Sprite* m_xingxing = nullptr;
    std::array<Sprite*, 2> m_frameGlows{};
    std::vector<IWindow*> m_ornaments;
    std::array<Row, 5> m_rows;

    /// The latest level reached; 0 once the box has closed. Levels reached while one showing waits are served by
    /// that showing, which speaks for the latest only, as do the functions announced after it.
    int m_pendingLevel = 0;
    const ActionId m_entranceId = ActionMgr::genId();

    /// Its registrations with other senders, which end with it.
    Subscriptions m_handlerEvents{*this};
};

} // namespace qf
