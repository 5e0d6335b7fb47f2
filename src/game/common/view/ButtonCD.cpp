/*
 * Disables the button and lets a one-second timer count down to enabling it again. setupCD(3)
 * shows 3, then 2 and 1, and the third tick ends it. The label is bound in postAttachedFromXml,
 * which has to run before setupCD.
 */
#include "game/common/view/ButtonCD.h"

#include "base/StringBuilder.h"
#include "game/common/view/Guards.h"

namespace qf {

bool ButtonCD::postAttachedFromXml() {
    m_LblCD = bind<RichLabel>("m_LblCD");
    return true;
}

void ButtonCD::setupCD(int seconds, bool showLabel) {
    if (m_secondsLeft > 0)
        return;
    setEnabled(false);
    setSecondsLeft(seconds);
    m_LblCD->setVisible(showLabel);
    m_timer = everySecond({this, &ButtonCD::onCDTimer});
}

void ButtonCD::onCDTimer() {
    setSecondsLeft(m_secondsLeft - 1);
    if (m_secondsLeft > 0)
        return;
    // Stops the ticks; the count is now used up, so setupCD accepts a new cool-down.
    m_timer.release();
    setEnabled(true);
    m_LblCD->setVisible(false);
}

void ButtonCD::setSecondsLeft(int seconds) {
    m_secondsLeft = seconds;
    m_LblCD->setText(formatText("#0S", seconds));
}

} // namespace qf
