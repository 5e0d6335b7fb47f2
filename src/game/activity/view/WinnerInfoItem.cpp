/*
 * Places the reward's text right under the winner's and sizes the item to both. The winner's text
 * has to be set first, because only setRewardText moves the reward label.
 */
#include "game/activity/view/WinnerInfoItem.h"

#include "game/activity/model/GambleRules.h"
#include "gui/controls/RichLabel.h"

namespace qf {

bool WinnerInfoItem::postAttachedFromXml() {
    m_RichLabel = bind<RichLabel>("m_RichLabel");
    m_RichLabel1 = bind<RichLabel>("m_RichLabel1");
    return true;
}

float WinnerInfoItem::textHeight(RichLabel* label) const {
    // An empty label counts as no height, whatever size it reports.
    return label->getText().empty() ? 0 : label->getTextSize().y;
}

void WinnerInfoItem::setText(std::string_view text) {
    m_RichLabel->setText(text);
    const float top = m_RichLabel->getPosition().y;
    // With the label at 4, a text of 20 and no reward, the height is 4 + 20 + 0 + 8 = 32.
    setSize(getSize().x, top + textHeight(m_RichLabel) + textHeight(m_RichLabel1) + kWinnerPadding, getSize().z);
}

void WinnerInfoItem::setRewardText(std::string_view text) {
    m_RichLabel1->setText(text);
    const float top = m_RichLabel->getPosition().y;
    const float winnerHeight = textHeight(m_RichLabel);
    m_RichLabel1->setPosition(m_RichLabel1->getPosition().x, top + winnerHeight, 0);
    setSize(getSize().x, top + winnerHeight + textHeight(m_RichLabel1) + kRewardPadding, getSize().z);
}

float WinnerInfoItem::getLabelHeight() const {
    return getSize().y;
}

bool WinnerInfoItem::setWinnerInfo(const GambleState::WinListItem& winner) {
    // The prize is worked out before either label is touched, so an empty one can still be
    // refused.
    const std::string prize = GambleRules::winnerPrize(winner, false);
    if (prize.empty())
        return false;
    setText(GambleRules::winnerTitle(winner));
    setRewardText(prize);
    return true;
}

} // namespace qf
