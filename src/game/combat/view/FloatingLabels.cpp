/*
 * Hands out the numbers that float over a card or hero when a value changes, and takes them back
 * by card id. checkOut fills a pooled label, centres it on the target and queues it under the
 * card; checkIn returns the front of that queue to the pool, and reset returns everything in use.
 * New labels for the pool are clones of the sample given to bind, which must come before the first
 * check-out.
 */
#include "game/combat/view/FloatingLabels.h"

#include "base/Log.h"
#include "base/StringBuilder.h"
#include "gui/core/CoordinateUtil.h"
#include "gui/layout/UiParser.h"

#include <utility>

namespace qf {

std::unique_ptr<RichLabelFloating> RichLabelFloating::clone() const {
    auto copy = std::make_unique<RichLabelFloating>();
    if (m_XmlData.empty() || !UiParser::getInstance()->attachFromXml(m_XmlData, copy.get()))
        return nullptr;
    return copy;
}

void FloatingLabels::bind(RichLabelFloating* sample) {
    m_pool.bind(
        sample, [](IWindow& label) { label.setWindowState(WINDOW_STATE_NO_TOUCH | WINDOW_STATE_DRAW_LAST, true); },
        [](const RichLabelFloating& label) {
            std::unique_ptr<RichLabelFloating> copy = label.clone();
            // If the kept element does not build, a spare label takes the copy's place.
            return copy ? std::move(copy) : IWindow::makeSpare<RichLabelFloating>();
        });
}

void FloatingLabels::reset() {
    for (const auto& [cardId, labels] : std::exchange(m_labels, {})) {
        for (RichLabelFloating* label : labels)
            m_pool.checkIn(label);
    }
}

RichLabelFloating* FloatingLabels::checkOut(const CombatChangeValue& value, IWindow& parent, const IWindow* target) {
    // The card's first number creates its queue. New ones go to the back, which keeps the oldest
    // in front for checkIn.
    RichLabelFloating* label = m_labels[value.cardId].emplace_back(m_pool.checkOut(parent));

    const Colors& colors = value.isPositive() ? m_kind.gain : m_kind.loss;
    label->setVisible(false);
    label->setTextColorStyle(colors.text);
    label->setOutlineColorStyle(colors.outline);
    label->setText(formatChange(value));
    // The size has to follow the new text and come before the centring, which would otherwise work
    // with the size of the label's last use.
    label->setSize(label->getTextSize());
    CoordinateUtil::centerToTarget(label, target);
    return label;
}

void FloatingLabels::checkIn(int32_t cardId) {
    const auto used = m_labels.find(cardId);
    if (used == m_labels.end()) {
        logError("check in %s label error, cardId=%d", m_kind.name, cardId);
        return;
    }
    // front() is valid because a queue is erased as soon as it runs empty.
    m_pool.checkIn(used->second.front());
    used->second.pop_front();
    if (used->second.empty())
        m_labels.erase(used);
}

std::string FloatingLabels::formatChange(const CombatChangeValue& value) {
    // Widened to 64 bits before the minus sign: the smallest 32-bit value, -2147483648, has no
    // positive counterpart in 32 bits.
    const int64_t change = value.change;
    return value.isPositive() ? formatText("+#0", change) : formatText("-#0", -change);
}

} // namespace qf
