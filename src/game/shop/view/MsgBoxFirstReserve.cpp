/*
 * Invites the player to a first recharge, with one panel for the bonus cash and one for the gift
 * card or hero. Each showing first decides which panels fit the player's charge state and VIP
 * standing, then fills in the cash, picks the tab and draws the gift. The store buttons open the
 * mall and close this box, while a tap on the gift opens a full view of the first recharge award.
 */
#include "game/shop/view/MsgBoxFirstReserve.h"

#include "base/StringBuilder.h"
#include "game/cards/model/CardData.h"
#include "game/cards/view/ButtonCards.h"
#include "game/cards/view/MsgBoxCardView.h"
#include "game/cards/view/MsgBoxHeroView.h"
#include "game/common/model/DefineConfig.h"
#include "game/common/model/StringUtilEx.h"
#include "game/hero/model/HeroConfig.h"
#include "game/hero/model/HeroData.h"
#include "game/login/model/FeatureSwitches.h"
#include "game/role/model/HandlerRole.h"
#include "game/shop/model/HandlerMall.h"
#include "game/shop/model/HandlerRecharge.h"
#include "game/shop/view/PanelMall.h"
#include "gui/controls/Button.h"
#include "gui/controls/Picture.h"
#include "gui/controls/RichLabel.h"
#include "gui/controls/TabBar.h"

namespace qf {
namespace {

using enum ERewardItemType;

constexpr int kGiftTab = 1;

int playerLevel() {
    return HandlerRole::getInstance()->getLevel();
}

/// The hero type of a hero's definition, or else of a hero type itself.
const HeroConfig::HERO_TYPE_tag* heroTypeOf(int id) {
    const HeroConfig& heroes = *HeroConfig::getInstance();
    // The definition is tried first, so an id that is known both as a definition and as a type is
    // read as a definition.
    const HeroConfig::HERO_TYPE_tag* type = heroes.getHeroTypeOfDef(id);
    return type ? type : heroes.getHeroType(id);
}

} // namespace

bool MsgBoxFirstReserve::postAttachedFromXml() {
    m_TabBar = bind<TabBar>("m_TabBar");
    bindButton("m_BtnClose", &MsgBoxFirstReserve::closeModal);
    m_PanelBAS = bind<Panel>("m_PanelBAS");
    bind<RichLabel>("m_PanelBAS/m_LblStarIntro")
        ->registerEvent(WindowEvent::WINDOW_CLICKED, this, &MsgBoxFirstReserve::toStore);
    bindButton("m_PanelBAS/m_BtnBAS", &MsgBoxFirstReserve::toStore);
    m_LblCashGet = bind<RichLabel>("m_PanelBAS/m_LblCashGet");
    // Clears the label until onShow writes the real amount.
    m_LblCashGet->setText({});
    m_PanelSP = bind<Panel>("m_PanelSP");
    bindButton("m_PanelSP/m_BtnSP", &MsgBoxFirstReserve::toStore);
    m_BtnFirstCard = bindButton<ButtonCardHead>("m_PanelSP/m_BtnFirstCard", &MsgBoxFirstReserve::onCardButtonClick);
    m_Picframe = bind<Picture>("m_PanelSP/m_Picframe");
    return true;
}

void MsgBoxFirstReserve::toStore() {
    PanelMall::open();
    closeModal();
}

// The two checks run in order and may both apply. A charge state other than 0 hides the tabs and
// picks the cash panel; a VIP then gets the gift panel whatever the first check chose. With
// neither, the tab bar stays in sight and the panels are not touched here.
void MsgBoxFirstReserve::resetTabs() {
    m_TabBar->setVisible(true);
    if (HandlerRecharge::getInstance()->getChargeState() != 0) {
        m_TabBar->setVisible(false);
        m_PanelBAS->setVisible(true);
        m_PanelSP->setVisible(false);
    }
    // A VIP has bought already: only the gift is left to show, and this wins.
    if (HandlerRole::getInstance()->isVip()) {
        m_TabBar->setVisible(false);
        m_PanelBAS->setVisible(false);
        m_PanelSP->setVisible(true);
    }
}

void MsgBoxFirstReserve::onShow() {
    resetTabs();
    m_LblCashGet->setText(formatText("X#0", StringUtilEx::formatStringWithComma(
                                                static_cast<int64_t>(HandlerMall::getInstance()->getVipRewardCash()))));
    // The gift tab is offered only where the Star feature is on.
    m_TabBar->showTab(kGiftTab, isFeatureOn(Feature::Star), false);
    showGift();
}

// One button serves for the whole gift, so each card or hero in the list overwrites the one
// before: a card followed by a known hero ends as the hero, with the frame in sight. Without a
// gift, or with no item of these kinds, the button and frame keep their last look.
void MsgBoxFirstReserve::showGift() {
    const DefineConfig::GIFT_INFO_tag* gift = DefineConfig::getInstance()->getFirstGiftInfo();
    if (!gift)
        return;
    for (const DefineConfig::GiftItem& item : gift->items) {
        switch (item.kind) {
        case Card:
        case CardPiece: {
            CardData card;
            card.initWithCardDefId(item.id, true);
            m_BtnFirstCard->setCardData(card, GameDefine::CARD_SIZE::Small, CardDisplay::Usual);
            m_Picframe->setVisible(false);
            break;
        }
        case Hero:
        case HeroPiece:
            // A hero id that is neither a definition nor a type is passed over.
            if (const HeroConfig::HERO_TYPE_tag* hero = heroTypeOf(item.id)) {
                m_BtnFirstCard->setHeroData(hero->id, GameDefine::CARD_SIZE::Small, hero->Star);
                m_Picframe->setVisible(true);
            }
            break;
        default: break;
        }
    }
}

void MsgBoxFirstReserve::onCardButtonClick() {
    // The view is built from award 0 of the recharge table, whereas showGift draws from
    // DefineConfig. The two must name the same card or hero for the tap to open what the button
    // shows.
    HandlerRecharge::RECHARGE_AWARD_tag award;
    if (!HandlerRecharge::getInstance()->getRechargeAwardByIndex(0, award))
        return;
    // The award's kind is a reward kind of the recharge table, where a card and a hero each have two.
    switch (award.AwardItemType) {
    case Card:
    case CardVariant: {
        CardData card;
        card.initWithCardDefId(award.AwardItemDefId, true);
        MsgBoxCardView::open(card, {.mode = CardViewMode::Navigate});
        break;
    }
    case Hero:
    case HeroVariant: {
        HeroData hero;
        // The hero is previewed at the player's own level.
        hero.initWithHeroDefId(award.AwardItemDefId, playerLevel(), true);
        MsgBoxHeroView::open(hero, {.mode = MsgBoxHeroView::MODE_VIEW});
        break;
    }
    default: break;
    }
}

} // namespace qf
