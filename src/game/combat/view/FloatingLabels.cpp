#include "game/combat/view/FloatingLabels.h"

#include "base/Log.h"
#include "base/StringBuilder.h"
#include "gui/core/CoordinateUtil.h"

namespace qf {

void FloatingLabels::bind(RichLabelFloating* sample) {
    m_pool.bind(sample,
                [](IWindow& label) { label.setWindowState(WINDOW_STATE_NO_TOUCH | WINDOW_STATE_DRAW_LAST, true); });
}

void FloatingLabels::reset() {
    while (!m_labels.empty())
        checkIn(m_labels.begin()->first);
}

RichLabelFloating* FloatingLabels::checkOut(const CombatChangeValue& value, IWindow& parent, const IWindow* target) {
    RichLabelFloating*& label = m_labels[value.cardId];
    if (!label)
        label = m_pool.checkOut(parent);

    const Colors& colors = value.isPositive() ? m_kind.gain : m_kind.loss;
    label->setVisible(false);
    label->setTextColorStyle(colors.text);
    label->setOutlineColorStyle(colors.outline);
    label->setText(formatChange(value));
    label->setSize(label->getTextSize());
    CoordinateUtil::centerToTarget(label, target);
    return label;
}

void FloatingLabels::checkIn(int32_t cardId) {
    if (const auto used = m_labels.extract(cardId))
        m_pool.checkIn(used.mapped());
    else
        logError("check in %s label error, cardId=%d", m_kind.name, cardId);
}

std::string FloatingLabels::formatChange(const CombatChangeValue& value) {
    return formatText(value.isPositive() && value.change >= 0 ? "+#0" : "-#0", std::abs(int64_t{value.change}));
}

} // namespace qf
