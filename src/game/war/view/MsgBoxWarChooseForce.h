#pragma once

#include "game/common/view/MsgBox.h"
#include "game/war/model/HandlerWar.h"

namespace qf {

class Button;
class Picture;
class RichLabel;

/// Asks whether to join a force, with its players and the cash that joining the smaller one brings. It closes itself
/// after a minute.
class MsgBoxWarChooseForce final : public MsgBox<MsgBoxWarChooseForce> {
public:
    QF_RTTI(MsgBoxWarChooseForce, PanelModal);
    static constexpr std::string_view kLayout = "ui/huds/gassen_choose_forces.ui";
    static constexpr int kOpenSeconds = 60;

    bool postAttachedFromXml() override;
    /// False, changing nothing, for no force.
    bool setupUi(const HandlerWar::Force* force);

protected:
    void onShow() override;

private:
    void onBtnJoin();

    const HandlerWar::Force* m_force = nullptr;
    Picture* m_PicUnion = nullptr;
    Picture* m_PicEmpire = nullptr;
    RichLabel* m_RLAttendance = nullptr;
    RichLabel* m_RLDesc = nullptr;
    Button* m_BtnJoin = nullptr;
    IWindow* m_PanelReward = nullptr;
    RichLabel* m_RLJoin = nullptr;
    RichLabel* m_RLCash = nullptr;
    int m_secondsLeft = 0;
};

} // namespace qf
