/*
 * Shows one plunder target from what the pvp handler holds and turns the panel's buttons into
 * requests. postAttachedFromXml binds the controls and has to run first, because updateUi uses
 * them without checking for null. updateUi redraws the whole panel from the handler's
 * robTargetSummary and robTargetData. A paid search runs from onBtnRefreshClicked through pay to
 * searchAgain and ends in onRobSearchResult, which redraws. The answer to a rob request arrives as
 * an event in onRobTargetResult, which either explains the refusal or starts the fight.
 */
#include "game/pvp/view/ScreenPvpRobTarget.h"

#include "base/StringBuilder.h"
#include "base/Translate.h"
#include "game/cards/view/ButtonCards.h"
#include "game/cards/view/ButtonHeros.h"
#include "game/cards/view/MsgBoxCardView.h"
#include "game/cards/view/MsgBoxHeroView.h"
#include "game/combat/model/HandlerCombat.h"
#include "game/common/model/DefineConfig.h"
#include "game/common/model/HandlerCommon.h"
#include "game/common/model/HandlerTrade.h"
#include "game/common/model/MonsterNameConfig.h"
#include "game/common/model/Prompts.h"
#include "game/common/model/StringUtilEx.h"
#include "game/common/view/ScreenMgr.h"
#include "game/equip/model/HandlerEquip.h"
#include "game/pvp/model/HandlerPvp.h"
#include "gui/controls/Button.h"
#include "gui/controls/ButtonAction.h"
#include "gui/controls/List.h"
#include "gui/controls/RichLabel.h"

namespace qf {
namespace {

using PvpEvent = HandlerPvpEvent;
using RobResult = MsgPlunderTargetRs::Result;

/// The tag that the daily purchase of searches carries.
constexpr int kSearchPurchaseTag = 2;

HandlerPvp& pvp() {
    return *HandlerPvp::getInstance();
}

// The refresh button's label and the payment both take the fee from here, so they quote the same
// amount.
int32_t searchFee() {
    return DefineConfig::getInstance()->robsearchmoney;
}

} // namespace

bool PanelPvpRobTarget::postAttachedFromXml() {
    bindButton("m_BtnReturn", [] { ScreenMgr::getInstance()->popScreen(); });
    m_LblName = bind<RichLabel>("m_PanelContent/m_PanelBaseInfo/m_LblName");
    m_LblPower = bind<RichLabel>("m_PanelContent/m_PanelBaseInfo/m_LblPower");
    m_LblHonor = bind<RichLabel>("m_PanelContent/m_PanelBaseInfo/m_LblHonor");
    // The click handler reads the hero from the button when it is pressed, so it opens whichever
    // hero the last updateUi put there.
    m_BtnHero =
        bindButton<ButtonHero>("m_PanelContent/m_BtnHero", [this] { MsgBoxHeroView::open(m_BtnHero->getHeroData()); });
    // The index replaces "#0" in the path, so the layout has to hold m_BtnCardHead0 to
    // m_BtnCardHead9. The handler captures the index by value, as the loop variable is gone by the
    // time of a click.
    for (size_t i = 0; i < kCardButtons; ++i)
        m_cards[i] = bindButton<ButtonCardHead>(formatText("m_PanelContent/m_PanelCards/m_BtnCardHead#0", i),
                                                [this, i] { MsgBoxCardView::open(m_cards[i]->getCardData()); });
    // The click only sends the request. Its outcome comes back through the PVP_ROB_RESULT listener
    // registered at the end of this method.
    m_BtnFight = bindButton<ButtonAction>("m_PanelContent/m_BtnFight", [] { pvp().requestRobTarget(); });
    m_PanelRewardList = bind<List>("m_PanelRewards/m_PanelRewardList");
    m_BtnReward = bind<Button>("m_PanelRewards/m_PanelRewardList/m_BtnReward");
    m_BtnCardPiece = bind<Button>("m_PanelRewards/m_PanelRewardList/m_BtnCardPiece");
    m_BtnHeroPiece = bind<Button>("m_PanelRewards/m_PanelRewardList/m_BtnHeroPiece");
    // The icons wait aside, alive, and each refresh lines up only those that apply.
    for (Button* icon : {m_BtnReward, m_BtnCardPiece, m_BtnHeroPiece})
        m_PanelRewardList->detachChild(icon);
    m_BtnRefresh = bindButton("m_PanelRewards/m_BtnRefresh", &PanelPvpRobTarget::onBtnRefreshClicked);
    m_BtnView = bindButton("m_PanelContent/m_BtnView", [this] {
        m_viewMode = m_viewMode == ViewArtifacts ? ViewCards : ViewArtifacts;
        updateUi();
    });
    // This listener stays for as long as the panel does, unlike the one for search results, which
    // searchAgain adds for a single search.
    m_handlerEvents.listen(pvp(), PvpEvent::PVP_ROB_RESULT, &PanelPvpRobTarget::onRobTargetResult);
    return true;
}

void PanelPvpRobTarget::onPreEnterScreen() {
    updateUi();
    // A search still unanswered when the screen was left would keep the button disabled, and
    // searchAgain returns early on a disabled button.
    m_BtnRefresh->setEnabled(true);
}

void PanelPvpRobTarget::updateUi() {
    const HandlerPvp& handler = pvp();
    const auto& summary = handler.robTargetSummary;
    const PlayerCombatDataEx4& record = handler.robTargetData;
    // showCards and showArtifacts only make buttons visible, so all are hidden first. Otherwise a
    // place that is now empty would still show the last target's card or the other view's
    // artifact.
    for (ButtonCardHead* button : m_cards)
        button->setVisible(false);
    const std::string name = MonsterNameConfig::getInstance()->getMonsterName(handler.robTargetData.name.str());
    // The name is another player's: it fills the text as plain text.
    m_LblName->setText(trMarkup("PVP_ROB_TARGET_NAME_#0", name));
    m_LblName->setTip(StringUtilEx::formatSystemFont(name));
    m_LblPower->setText(trMarkup("PVP_ROB_TARGET_POWER_#0", summary.power));
    m_LblHonor->setText(trMarkup("PVP_ROB_TARGET_HONOR_#0", summary.honor));
    // The fee is formatted first and then inserted: a fee of 500 gives "X 500", which takes the
    // place of "#0" in the translated text.
    m_BtnRefresh->setText(trMarkup("PVP_ROB_TARGET_REFRESH_#0", formatText("X #0", searchFee())));
    HeroData hero;
    hero.initWithPlayerCombatData(record, record.level);
    m_BtnHero->setHeroData(hero, GameDefine::CARD_SIZE::Combat, HeroDisplay::Usual);
    if (m_viewMode == ViewCards)
        showCards(record);
    else
        showArtifacts(record);
    // The label names the view that a click leads to, not the one on display: while artifacts are
    // shown it offers the cards.
    m_BtnView->setText(
        tr(m_viewMode == ViewArtifacts ? "PANEL_DECK_C_CARD_VIEW_BTN" : "PANEL_DECK_C_ARTIFACT_VIEW_BTN"));
    showRewards(summary);
}

void PanelPvpRobTarget::showRewards(const MsgPlunderTargetInfo::Summary& summary) {
    // Taking all three off first keeps an icon from being added twice and fixes their order:
    // honour, card piece, hero piece.
    for (Button* icon : {m_BtnReward, m_BtnCardPiece, m_BtnHeroPiece})
        m_PanelRewardList->detachChild(icon);
    if (summary.honorToWin > 0) {
        m_BtnReward->setTip(trMarkup("PVP_ROB_TARGET_HONOR_#0", summary.honorToWin));
        m_PanelRewardList->addChild(m_BtnReward);
    }
    if (summary.hasCardPiece != 0) {
        m_BtnCardPiece->setTip(tr("PVP_ROB_TARGET_CARD_PIECE"));
        m_PanelRewardList->addChild(m_BtnCardPiece);
    }
    if (summary.hasHeroPiece != 0) {
        m_BtnHeroPiece->setTip(tr("PVP_ROB_TARGET_HERO_PIECE"));
        m_PanelRewardList->addChild(m_BtnHeroPiece);
    }
}

void PanelPvpRobTarget::showCards(const PlayerCombatDataEx4& record) {
    // The equipment bonus belongs to the whole record, so it is worked out once and handed to each
    // card.
    const EquipBonus bonus = HandlerEquip::findEquipAttrAndSkill(record.equipModifiers, record.equipSkillIds);
    // Each place of the list has its own button: an empty place leaves its button hidden.
    for (size_t place = 0; place < std::min(kCardButtons, record.cards.size()); ++place) {
        // A definition id of 0 marks an empty place. The button index follows the place and does
        // not close gaps: cards in places 0 and 2 use buttons 0 and 2.
        if (record.cards.ItemAt(place).cardDefId == 0)
            continue;
        m_cards[place]->setCardData(PlayerFormation::cardAt(record, place, bonus), GameDefine::CARD_SIZE::Small,
                                    CardDisplay::Usual);
        m_cards[place]->setVisible(true);
    }
}

void PanelPvpRobTarget::showArtifacts(const PlayerCombatDataEx4& record) {
    // The smaller of the two sizes bounds the loop: 6 artifacts fill at most 6 buttons, and of 12
    // only the first 10 would be shown.
    for (size_t place = 0; place < std::min(kCardButtons, record.artifactDefIds.size()); ++place) {
        const int32_t defId = record.artifactDefIds.ItemAt(place);
        if (defId <= 0)
            continue;
        m_cards[place]->setCardData(PlayerFormation::artifactOf(defId), GameDefine::CARD_SIZE::Small,
                                    CardDisplay::Usual);
        m_cards[place]->setVisible(true);
    }
}

void PanelPvpRobTarget::onBtnRefreshClicked() {
    // The count is checked before pay is called, so no fee is asked for when no search is left.
    if (pvp().robCountLeft <= 0) {
        notice("Not enough search count!");
        return;
    }
    // searchAgain is handed to pay as the step to go on with; the search itself is not sent here.
    pay(money_type::Gold, searchFee(), {this, &PanelPvpRobTarget::searchAgain});
}

void PanelPvpRobTarget::searchAgain() {
    // A disabled button means that a search is under way: one search, one fee.
    if (!m_BtnRefresh->isEnabled())
        return;
    m_BtnRefresh->setEnabled(false);
    // Listening starts before the request goes out, so that an answer cannot arrive unheard.
    m_handlerEvents.listen(pvp(), PvpEvent::PVP_ROB_SEARCH_RESULT, &PanelPvpRobTarget::onRobSearchResult);
    // When the request reports false, the result handler is called directly. It frees the button
    // and drops the listener, which would otherwise wait for an event.
    if (!pvp().requestSearchRobTarget())
        onRobSearchResult();
}

void PanelPvpRobTarget::onRobSearchResult() {
    m_BtnRefresh->setEnabled(true);
    // The registration serves one search; searchAgain makes a new one for the next.
    pvp().unregisterEvent(PvpEvent::PVP_ROB_SEARCH_RESULT, this, &PanelPvpRobTarget::onRobSearchResult);
    updateUi();
}

void PanelPvpRobTarget::onRobTargetResult(const HandlerPvpEvent& event) {
    // The event's value carries the server's result code. A code without a case here does nothing.
    switch (static_cast<RobResult>(event.value)) {
    case RobResult::NotEnoughGold: alert(tr("Not enough Gold,need addcoin!")); break;
    case RobResult::Protected: alert(tr("Player had protected!")); break;
    case RobResult::NoSearchesLeft:
        // Running out of searches is the one refusal with a way on: confirming asks for one
        // purchase of the Plunder kind.
        confirm(tr("You not enough count,need add count!"),
                {this, [] {
                     HandlerCommon::getInstance()->requestNormalBuy(1, E_NORMAL_BUY_TYPE::Plunder, kSearchPurchaseTag);
                 }});
        break;
    case RobResult::NoSuchPlayer: alert(tr("PVP_ROB_PLAYER_TARGET_UNKNOWN_PLAYER")); break;
    case RobResult::Ok:
        // The screen is taken off before the fight begins. Both calls go through singletons, so
        // nothing after the removal touches a member of this panel.
        ScreenMgr::getInstance()->eraseScreen(ScreenId::PvpRobTarget);
        HandlerCombat::getInstance()->beginFight();
        break;
    }
}

} // namespace qf
