/*
 * Presents the first purchase's gift as a line of text with a clickable link, next to the button
 * that claims it. setupUi boils the gift down to one card or hero and one amount, and keeps the
 * card or hero in a member so that a later click can open its detail view. The label, the button
 * and the event tip share the panel's space, so the sizes measured at binding are kept for
 * switching between the two layouts.
 */
#include "game/shop/view/PanelFirstRechargeReward.h"

#include "base/StringBuilder.h"
#include "base/Translate.h"
#include "game/cards/model/HandlerCardsInfo.h"
#include "game/cards/view/MsgBoxCardView.h"
#include "game/cards/view/MsgBoxHeroView.h"
#include "game/common/model/StringUtilEx.h"
#include "game/common/view/PictureMarking.h"
#include "game/quests/model/HandlerAssistant.h"
#include "game/role/model/HandlerRole.h"
#include "game/shop/model/HandlerRecharge.h"
#include "game/shop/view/RechargeEventTip.h"
#include "gui/controls/Button.h"

namespace qf {
namespace {

using enum ERewardItemType;

// These kinds are told by their count alone, so setupUi takes the number for the text from them.
bool isAmount(ERewardItemType kind) {
    return kind == Gold || kind == Cash || kind == GiftBox || kind == Experience || kind == Scroll || kind == Vip ||
           kind == Honor || kind == GuildPoint;
}

} // namespace

bool PanelFirstRechargeReward::postAttachedFromXml() {
    m_LblFirstRechargeReward = bind<RichLabel>("m_LblFirstRechargeReward");
    m_LblFirstRechargeReward->setTouchable(true);
    m_handlerEvents.listen(*m_LblFirstRechargeReward, RichLabelEvent::ELEMENT_CLICKED,
                           &PanelFirstRechargeReward::onRewardItemClicked);
    m_BtnGetAward = bindButton("m_BtnGetAward", &PanelFirstRechargeReward::onBtnGetAwardClicked);
    m_PicGetAwardHint = m_BtnGetAward->bind<PictureMarking>("m_PicGetAwardHint");
    m_LblRandEventDesc = bind<RichLabel>("m_LblRandEventDesc");
    m_LblRandEventDesc->setVisible(false);
    // The tip takes references to these controls, so they must be bound before this call.
    m_eventTip.bind(*this, *m_LblFirstRechargeReward, *m_BtnGetAward, *m_LblRandEventDesc);
    m_handlerEvents.listen(*HandlerAssistant::getInstance(), DailyTaskEvent::RANDOM_EVENT,
                           &PanelFirstRechargeReward::onRandomEvent);
    // Measured before showRewardButton can resize the label; taken later, the narrower size could
    // already be lost.
    m_labelSize = m_LblFirstRechargeReward->getSize();
    m_panelSize = getSize();
    return true;
}

// The gift's card or hero is named as a link to its detail, with the last amount of the gift beside it.
void PanelFirstRechargeReward::setupUi(const DefineConfig::GIFT_INFO_tag& gift) {
    m_shown = Shown::Nothing;
    // Later items overwrite earlier ones. A gift of card 7, 1000 Gold and 50 Cash links card 7 and
    // names the amount 50; a hero after the card would take over the link as well.
    int amount = 0;
    for (const DefineConfig::GiftItem& item : gift.items) {
        if (item.kind == Card || item.kind == CardPiece) {
            m_shown = Shown::Card;
            m_card.initWithCardDefId(item.id);
        } else if (item.kind == HeroPiece || item.kind == Hero) {
            m_shown = Shown::Hero;
            // A hero piece is shown as the whole hero, set up with the player's current level.
            m_hero.initWithHeroDefId(item.id, HandlerRole::getInstance()->getLevel());
        } else if (isAmount(item.kind)) {
            amount = item.count;
        }
    }
    // Without a card or hero there is nothing to link, so the label is hidden even if the gift
    // holds an amount.
    if (m_shown == Shown::Nothing) {
        m_LblFirstRechargeReward->setVisible(false);
    } else {
        const std::string& name = m_shown == Shown::Card ? m_card.m_sDisplayName : m_hero.m_sName;
        const std::string link = formatMarkup("<link color='#0'>[#1]</link>", "cs_BlueTxt", name);
        m_LblFirstRechargeReward->setText(
            formatText(tr("MALL_FIRST_RECHARGE_REWARD_#0_#1"), link, StringUtilEx::formatStringWithComma(amount)));
        m_LblFirstRechargeReward->setVisible(true);
    }
    onRandomEvent();
}

// Without its button the label takes the whole panel.
void PanelFirstRechargeReward::showRewardButton(bool show) {
    m_BtnGetAward->setVisible(show);
    m_LblFirstRechargeReward->setSize(show ? m_labelSize : m_panelSize);
}

// A true result from checkMaxHeroNum for one more hero stops the claim, and no request is made.
void PanelFirstRechargeReward::onBtnGetAwardClicked() {
    if (!HandlerCardsInfo::getInstance()->checkMaxHeroNum(1))
        HandlerRecharge::getFirstRechargeAward();
}

void PanelFirstRechargeReward::onRewardItemClicked(const RichLabelEvent&) {
    if (m_shown == Shown::Card)
        MsgBoxCardView::open(m_card, {.mode = CardViewMode::Navigate});
    else if (m_shown == Shown::Hero)
        MsgBoxHeroView::open(m_hero, {.mode = MsgBoxHeroView::MODE_VIEW});
}

// Also called directly at the end of setupUi, so the tip is laid out afresh after the label's text
// or visibility has changed.
void PanelFirstRechargeReward::onRandomEvent() {
    m_eventTip.layout();
}

} // namespace qf
