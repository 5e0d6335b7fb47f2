/*
 * Shows one force with its player count and a possible joining reward, and sends the request to
 * join it when the player confirms. setupUi keeps a pointer to the force, which onBtnJoin reads
 * later, so the force must stay alive while the box is in use. Each opening starts a countdown
 * that closes the box if nobody answers.
 */
#include "game/war/view/MsgBoxWarChooseForce.h"

#include "base/StringBuilder.h"
#include "base/Translate.h"
#include "gui/controls/Button.h"
#include "gui/controls/Picture.h"
#include "gui/controls/RichLabel.h"

namespace qf {

bool MsgBoxWarChooseForce::postAttachedFromXml() {
    bindButton("m_BtnClose", &MsgBoxWarChooseForce::closeModal);
    m_PicUnion = bind<Picture>("m_Panel1/m_PicUnion");
    m_PicEmpire = bind<Picture>("m_Panel1/m_PicEmpire");
    m_RLAttendance = bind<RichLabel>("m_Panel1/m_RLAttendance");
    m_RLDesc = bind<RichLabel>("m_Panel1/m_RLDesc");
    bindButton("m_Panel1/m_BtnCancel", &MsgBoxWarChooseForce::closeModal);
    m_BtnJoin = bindButton("m_Panel1/m_BtnJoin", &MsgBoxWarChooseForce::onBtnJoin);
    m_PanelReward = bind("m_Panel1/m_PanelReward");
    m_RLJoin = bind<RichLabel>("m_Panel1/m_PanelReward/m_RLJoin");
    m_RLCash = bind<RichLabel>("m_Panel1/m_PanelReward/m_RLCash");
    return true;
}

bool MsgBoxWarChooseForce::setupUi(const HandlerWar::Force* force) {
    if (!force)
        return false;
    m_force = force;
    // Any camp but the union is treated as the empire, here and in onBtnJoin.
    const bool isUnion = force->camp == BATTLE_CAMP_UNION;
    m_PicUnion->setVisible(isUnion);
    m_PicEmpire->setVisible(!isUnion);
    m_RLAttendance->setText(trMarkup("WAR_CHOOSE_FORCE_ATTENDANCE_#0", force->roleCount));
    m_RLDesc->setText(tr(isUnion ? "WAR_CHOOSE_FORCE_UNION_CONFIRM" : "WAR_CHOOSE_FORCE_EMPIRE_CONFIRM"));
    m_BtnJoin->setText(tr(isUnion ? "WAR_CHOOSE_FORCE_UNION" : "WAR_CHOOSE_FORCE_EMPIRE"));

    HandlerWar& war = *HandlerWar::getInstance();
    const HandlerWar::Force* unionForce = war.getForce(BATTLE_CAMP_UNION);
    const HandlerWar::Force* empire = war.getForce(BATTLE_CAMP_EMPIRE);
    // The reward text needs both forces; without one of them the panel is left as it was, and the
    // box still counts as set up.
    if (!unionForce || !empire)
        return true;
    if (unionForce->joinReward <= 0 && empire->joinReward <= 0) {
        m_PanelReward->setVisible(false);
        return true;
    }
    // With the union shown at 0 and the empire at 50, the text names the empire and x50. If both
    // have a reward, the shown force's own is used.
    m_PanelReward->setVisible(true);
    // The reward is the shown force's own, or else the other's, which is said so.
    if (force->joinReward > 0) {
        m_RLJoin->setText(tr("WAR_CHOOSE_FORCE_JOIN"));
        m_RLCash->setText(formatText("x#0", force->joinReward));
    } else if (force->camp == unionForce->camp) {
        m_RLJoin->setText(tr("WAR_CHOOSE_FORCE_JOIN_EMPIRE"));
        m_RLCash->setText(formatText("x#0", empire->joinReward));
    } else {
        m_RLJoin->setText(tr("WAR_CHOOSE_FORCE_JOIN_UNION"));
        m_RLCash->setText(formatText("x#0", unionForce->joinReward));
    }
    return true;
}

void MsgBoxWarChooseForce::onShow() {
    // Its own tick, which a restart that takes the box off the screen stops.
    m_secondsLeft = kOpenSeconds;
    tickWhileShown({this, [this] {
                        // Tests the value before taking one off: ticks 1 to 60 see 60 down to 1,
                        // and tick 61 sees 0 and closes.
                        if (m_secondsLeft-- <= 0)
                            closeModal();
                    }});
}

void MsgBoxWarChooseForce::onBtnJoin() {
    // Null until setupUi has been given a force.
    if (!m_force)
        return;
    HandlerWar::getInstance()->requestForceJoin(m_force->camp == BATTLE_CAMP_UNION ? BATTLE_CAMP_UNION
                                                                                   : BATTLE_CAMP_EMPIRE);
    closeModal();
}

} // namespace qf
