#include "game/shop/view/RechargeEventTip.h"

#include "base/TimeUtil.h"
#include "base/Translate.h"
#include "game/quests/model/HandlerAssistant.h"
#include "gui/controls/RichLabel.h"

namespace qf {
namespace {

/// Room above the text and the button while the tip shows.
constexpr float kTopMargin = 3;

} // namespace

void RechargeEventTip::bind(IWindow& panel, RichLabel& label, IWindow& button, RichLabel& tip) {
    m_panel = &panel;
    m_label = &label;
    m_button = &button;
    m_tip = &tip;
}

void RechargeEventTip::layout() {
    using enum ERandomEventType;
    if (!m_label)
        return;
    const HandlerAssistant& event = *HandlerAssistant::getInstance();
    const int64_t seconds = event.getRandomEventTime();
    const Vector3 button = m_button->getPosition();
    if (seconds <= 0 || event.getRandomEventType() != RANDOM_EVENT_RECHARGE) {
        m_tip->setVisible(false);
        m_label->setPosition(0, 0, 0);
        m_button->setPosition(button.x, (m_panel->getSize().y - m_button->getSize().y) * 0.5F, button.z);
        return;
    }
    // The label's text is centred in it: moving the label by half its spare height puts the text at the top.
    const float textHeight = m_label->getTextSize().y;
    const Vector3 label = m_label->getPosition();
    m_label->setPosition(label.x, (textHeight - m_label->getSize().y) * 0.5F + kTopMargin, label.z);
    m_button->setPosition(button.x, kTopMargin, button.z);
    m_tip->setPosition(m_tip->getPosition().x, textHeight, m_tip->getPosition().z);
    m_tip->setText(tr("DAILY_TASK_RANDOM_EVENT_C_RECHARGE_TIP", TimeUtil::getTimeDurationStringHMS(seconds),
                      event.getRandomEventValue(), event.getRandomEventDiscount(RANDOM_EVENT_RECHARGE)));
    m_tip->setVisible(true);
}

} // namespace qf
