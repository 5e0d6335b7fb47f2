/*
 * Shows a variable number of rewards by cloning the layout's single reward button. bind must come
 * first; show then adds copies until there are enough and hides the surplus, so the strip grows to
 * its longest entry and never shrinks.
 */
#include "game/champion/view/ChampionRewardStrip.h"

#include "game/cards/view/ButtonReward.h"
#include "gui/layout/UiParser.h"

namespace qf {

void ChampionRewardStrip::bind(ButtonReward* first, Side side) {
    m_buttons = {first};
    m_side = side;
}

void ChampionRewardStrip::show(const WQXReward& entry, bool shown) {
    if (m_buttons.empty() || !m_buttons.front())
        return;
    const size_t count = shown ? entry.rewards.size() : 0;
    ButtonReward* first = m_buttons.front();
    IWindow* parent = first->getParent();
    // The scaled width is the distance between buttons: 80 wide at scale 0.5 gives 40, so the
    // copies stand at +40 and +80, or at -40 and -80 on the left side.
    const float step = first->getSize().x * first->getScale().x * (m_side == Side::Right ? 1.0F : -1.0F);
    while (m_buttons.size() < count && parent) {
        auto copy = cloneWindow(*first);
        if (!copy)
            break;
        Vector3 position = first->getPosition();
        position.x += static_cast<float>(m_buttons.size()) * step;
        copy->setPosition(position);
        // The parent takes over the copy; the strip keeps a plain pointer for later calls.
        m_buttons.push_back(parent->addChild(std::move(copy)));
    }
    for (size_t index = 0; index < m_buttons.size(); ++index) {
        const bool visible = index < count;
        m_buttons[index]->setVisible(visible);
        if (visible)
            m_buttons[index]->setReward(entry.rewards[index]);
    }
}

} // namespace qf
