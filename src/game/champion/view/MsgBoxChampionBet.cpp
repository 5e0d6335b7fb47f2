/*
 * Lets the player set a stake on a fighter, or on the champion, and sends the bet after a
 * confirmation. m_stake is the shared state: typing and the plus and minus buttons change it, and
 * updateUi writes it back to the field with the odds and the winnings. setupUi chooses the target,
 * and the handler's events redraw the box while it is shown. OK checks the stake, the fight and
 * the cash in that order, then asks; the request leaves only from the confirmation.
 */
#include "game/champion/view/MsgBoxChampionBet.h"

#include "base/Translate.h"
#include "game/champion/model/HandlerChampion.h"
#include "game/common/model/Currency.h"
#include "game/common/model/Prompts.h"
#include "gui/controls/Button.h"
#include "gui/controls/EditBox.h"
#include "gui/controls/Picture.h"
#include "gui/controls/RichLabel.h"

namespace qf {
namespace {

using ChampionEvent = HandlerChampionEvent;
namespace rules = ChampionRules;

HandlerChampion& champion() {
    return *HandlerChampion::getInstance();
}

int64_t cash() {
    return Currency::of(money_type::Cash).getBalance();
}

} // namespace

bool MsgBoxChampionBet::postAttachedFromXml() {
    bindButton("m_BtnClose", &MsgBoxChampionBet::closeModal);
    bindButton("m_BtnNo", &MsgBoxChampionBet::closeModal);
    bindButton("m_BtnAdd", &MsgBoxChampionBet::onBtnAddClicked);
    bindButton("m_BtnDec", &MsgBoxChampionBet::onBtnDecClicked);
    bindButton("m_BtnOk", &MsgBoxChampionBet::onBtnOkClicked);
    m_LblOdds = bind<RichLabel>("m_LblOdds");
    m_LblReward = bind<RichLabel>("m_LblReward");
    m_LblAmount = bind<EditBox>("m_Panel1/m_LblAmount");
    // A touch on the picture in the stake's frame gives the field the keyboard. The touch ends by focusing what it
    // touched, so the click hands the keyboard back to the field.
    if (auto* picture = bind<Picture>("m_Panel1/m_Picture")) {
        picture->setTouchable(true);
        picture->registerEvent(WindowEvent::TOUCH_EVENT_BEGIN, this, &MsgBoxChampionBet::onEditBoxClicked);
        picture->registerEvent(WindowEvent::WINDOW_CLICKED, this, &MsgBoxChampionBet::onEditBoxClicked);
    }
    m_LblAmount->setEditBoxState(EditBox::DigitsOnly, true);
    m_LblAmount->setMaxChars(rules::kStakeDigits);
    m_LblAmount->setTips("");
    m_LblAmount->registerEvent(EditBoxEvent::EDITBOX_EVENT_COMMIT, this, &MsgBoxChampionBet::onEditBoxCommit);
    // Text changes and commits share a handler, so the winnings follow each keystroke.
    m_LblAmount->registerEvent(EditBoxEvent::EDITBOX_TEXT_CHANGE, this, &MsgBoxChampionBet::onEditBoxCommit);
    return true;
}

void MsgBoxChampionBet::setupUi(int64_t userId) {
    setupUi(kChampionBet, userId);
}

void MsgBoxChampionBet::setupUi(int32_t fightId, int64_t userId) {
    m_fightId = fightId;
    m_userId = userId;
    // The box opens with one step as its stake, not with zero.
    m_stake = rules::kStakeStep;
    updateUi();
}

void MsgBoxChampionBet::onShow() {
    whileShown().listen(champion(),
                        {ChampionEvent::CHAMPION_DIVISION_UPDATE, ChampionEvent::CHAMPION_MY_BET_UPDATE,
                         ChampionEvent::CHAMPION_PLAYER_UPDATE},
                        &MsgBoxChampionBet::updateUi);
}

void MsgBoxChampionBet::updateUi() {
    // Odds stay 0 when the handler doesn't hold the fighter or the fight.
    int32_t odds = 0;
    if (m_fightId == kChampionBet) {
        if (const WQXUserInfo* fighter = champion().getFighter(m_userId))
            odds = fighter->odds;
    } else if (const WQXFightRecord* fight = champion().getFightReport(m_fightId)) {
        odds = fight->fighter1.playerId == m_userId ? fight->fighter1.odds : fight->fighter2.odds;
    }
    m_stake = std::max(m_stake, 0);
    m_LblOdds->setText(rules::oddsText(odds));
    const std::string stake = std::to_string(m_stake);
    // Writing the field only when it differs leaves the text alone during ordinary typing. Text
    // such as 007 that parses to 7 is replaced by 7.
    if (m_LblAmount->getContentText() != stake)
        m_LblAmount->setText(stake);
    m_LblAmount->setTextColorStyle(m_stake > cash() ? "cs_RedColor" : "cs_White");
    m_LblReward->setText(std::to_string(rules::winnings(m_stake, odds)));
}

void MsgBoxChampionBet::onEditBoxClicked() {
    m_LblAmount->requestFocus();
}

int32_t MsgBoxChampionBet::typedStake() const {
    return rules::parseStake(m_LblAmount->getContentText());
}

void MsgBoxChampionBet::onEditBoxCommit() {
    // A stake beyond the balance stays as typed and shows red; the bet itself is refused for the cash it lacks.
    const std::string typed = m_LblAmount->getContentText();
    // This also ends the round trip: when updateUi sets the field to the current stake, a change
    // event it causes finds equal text and stops here.
    if (typed == std::to_string(m_stake))
        return;
    m_stake = typedStake();
    updateUi();
}

void MsgBoxChampionBet::onBtnAddClicked() {
    // The sum is made in 64 bits, so a large typed stake can't overflow before it is clamped.
    m_stake = rules::clampStake(int64_t{typedStake()} + rules::kStakeStep);
    updateUi();
}

void MsgBoxChampionBet::onBtnDecClicked() {
    // The stake stops at zero: with a step of 100, a stake of 60 goes to 0 and not to -40.
    m_stake = std::max(typedStake() - rules::kStakeStep, 0);
    updateUi();
}

bool MsgBoxChampionBet::refusesDecided() const {
    if (m_fightId == kChampionBet) {
        const WQXFightRecord* final =
            champion().getFightReport(HandlerChampion::DIV_FINALS, HandlerChampion::GROUP_FINAL);
        // The message comes last in the chain, so it goes out only for a decided final; a missing
        // or undecided one returns false silently.
        return final && final->winnerId >= 1 && HandlerChampion::notifyMsg(E_WQX_RESULT::GroupFightOver);
    }
    const WQXFightRecord* fight = champion().getFightReport(m_fightId);
    return fight && fight->winnerId >= 1 && HandlerChampion::notifyMsg(E_WQX_RESULT::FinalOver);
}

void MsgBoxChampionBet::onBtnOkClicked() {
    // Takes up typed text that hasn't reached m_stake yet, so the checks and the question use the
    // number in the field.
    if (m_LblAmount->getContentText() != std::to_string(m_stake))
        m_stake = typedStake();
    updateUi();
    // A stake of zero ends here without a message. The decided check runs before the cash check,
    // so a decided fight is reported even to a player short of cash.
    if (m_stake <= 0 || refusesDecided())
        return;
    if (cash() < m_stake) {
        HandlerChampion::notifyMsg(E_WQX_RESULT::NotEnoughCash);
        return;
    }
    confirm(trMarkup("CHAMPION_BET_C_CONFIRM_#0", m_stake), {this, &MsgBoxChampionBet::onMsgBoxConfirm});
}

void MsgBoxChampionBet::onMsgBoxConfirm() {
    // The fight may have been decided while the question was open, so this is checked again before
    // anything is sent.
    if (refusesDecided())
        return;
    if (m_fightId == kChampionBet)
        champion().requestBetChampion(m_userId, m_stake);
    else
        champion().requestSetBet(m_fightId, m_userId, m_stake);
    closeModal();
}

} // namespace qf
