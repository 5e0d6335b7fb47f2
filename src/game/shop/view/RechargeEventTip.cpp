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

void RechargeEventTip::bind(RichLabel& label, IWindow& button, RichLabel& tip) {
    m_label = &label;
    m_button = &button;
    m_tip = &tip;
    m_labelBase = label.getPosition();
    m_buttonBase = button.getPosition();
}

void RechargeEventTip::layout() {
    using enum ERandomEventType;
    if (!m_label)
        return;
    const HandlerAssistant& event = *HandlerAssistant::getInstance();
    const int64_t seconds = event.getRandomEventTime();
    if (seconds <= 0 || event.getRandomEventType() != RANDOM_EVENT_RECHARGE) {
        m_tip->setVisible(false);
        m_label->setPosition(m_labelBase);
        m_button->setPosition(m_buttonBase);
        return;
    }
    // The label's text is centred in it: moving the label by half its spare height puts the text at the top.
    const float textHeight = m_label->getTextSize().y;
    const float labelTop = (textHeight - m_label->getSize().y) * 0.5F + kTopMargin;
    m_label->setPosition(m_labelBase.x, labelTop, m_labelBase.z);
    m_button->setPosition(m_buttonBase.x, kTopMargin, m_buttonBase.z);
    m_tip->setPosition(m_tip->getPosition().x, kTopMargin + textHeight, m_tip->getPosition().z);
    m_tip->setText(tr("DAILY_TASK_RANDOM_EVENT_C_RECHARGE_TIP", TimeUtil::getTimeDurationStringHMS(seconds),
                      event.getRandomEventValue(), event.getRandomEventDiscount(RANDOM_EVENT_RECHARGE)));
    m_tip->setVisible(true);
}

} // namespace qf
