/*
 * Closes a challenge, either by offering the pieces of the opponent's slots or, after a loss, by
 * handing over to the enemy panel's question. onShow picks the path from m_mode. For a choice,
 * showChoice copies the opponent's data and resets the pick, a tap on a piece sets m_picked and
 * frees the buttons, and the select button sends the claim. Meanwhile reloadDataCD watches the
 * challenge's end and claims by itself when the time is up. m_isDone keeps that from happening
 * once the player has claimed or closed the box.
 */
#include "game/gods/view/MsgBoxPvpGodsSelectBooty.h"

#include "base/Saturating.h"
#include "base/StringBuilder.h"
#include "game/cards/model/CardData.h"
#include "game/cards/view/ButtonCards.h"
#include "game/cards/view/MsgBoxCardView.h"
#include "game/gods/view/ScreenPvpGodsMainEnemy.h"
#include "gui/controls/Button.h"
#include "gui/controls/Picture.h"
#include "net/HandlerHeartbeat.h"

namespace qf {
namespace {

constexpr Vector4 kOffered{1, 1, 1, 1};
/// The pieces beside the one picked.
constexpr Vector4 kPassedOver{0.4F, 0.4F, 0.4F, 0.4F};

HandlerPvpGods& gods() {
    return *HandlerPvpGods::getInstance();
}

int64_t now() {
    return HandlerHeartbeat::getInstance()->getServerTime();
}

} // namespace

bool MsgBoxPvpGodsSelectBooty::postAttachedFromXml() {
    // Closing with this button claims nothing; setting m_isDone also stops the timed claim.
    bindButton("m_PicBg/m_BtnClose", [this] {
        m_isDone = true;
        closeModal();
    });
    m_BtnSelect = bindButton("m_PicBg/m_BtnSelect", &MsgBoxPvpGodsSelectBooty::onBtnSelectClicked);
    m_BtnGetAll = bindButton("m_PicBg/m_BtnGetAll", &MsgBoxPvpGodsSelectBooty::onBtnSelectClicked);
    m_BtnView = bindButton("m_PicBg/m_BtnView", &MsgBoxPvpGodsSelectBooty::onBtnViewClicked);
    for (int32_t slot = 1; slot <= HandlerPvpGods::kSlots; ++slot) {
        Offer& offer = m_offers[static_cast<size_t>(slot - 1)];
        offer.card = bindButton<ButtonCardHeadPiece>(formatText("m_PicBg/m_Card_Panel/m_BtnCard_#0", slot),
                                                     [this, slot] { onBtnCardHeadClicked(slot); });
        // The tag carries the slot's number, counted from 1, so that reloadDataCD can read it back
        // from a visible piece.
        offer.card->setTag(slot);
        offer.light = bind<Picture>(formatText("m_PicBg/m_Card_Panel/m_Pic_Light_#0", slot));
        bind(formatText("m_PicBg/m_Card_Panel/m_BtnHero_#0", slot))->setVisible(false);
    }
    return true;
}

void MsgBoxPvpGodsSelectBooty::setUp(SHOW_MODE mode) {
    showQueued(BoxType::SelectBooty, [this, mode] { m_mode = mode; });
}

void MsgBoxPvpGodsSelectBooty::showAtOnce() {
    if (isShowing())
        return;
    MsgboxMgr::getInstance()->drop(*this);
    m_mode = ModeChoose;
    showModal();
}

void MsgBoxPvpGodsSelectBooty::onShow() {
    // Takes the mode and puts the choice back as the default, so that a loss is shown once and not
    // again at the next opening.
    const SHOW_MODE mode = std::exchange(m_mode, ModeChoose);
    if (mode == ModeChoose)
        return showChoice();
    if (PanelPvpGodsMainEnemy* enemy = ScreenPvpGodsMainEnemy::findPanel())
        enemy->askNextOrBack("PVP_GODS_GETREWARD_FAIL");
    // After a loss the box has nothing of its own to show and goes away at once, whether or not
    // the enemy panel was found.
    closeModal();
}

void MsgBoxPvpGodsSelectBooty::showChoice() {
    m_openTime = now();
    m_isDone = false;
    m_picked = 0;
    // A copy, so the pieces on offer and the slots behind them stay the same while the box is
    // open.
    m_enemyData = gods().getEnemyPvpGodsData();
    m_BtnSelect->setVisible(true);
    m_BtnView->setVisible(true);
    m_BtnGetAll->setVisible(false);
    // Nothing is picked yet, so selecting and viewing stay locked until a piece is tapped.
    setBtnState(false);
    updateCardHeadIsRegist(0);
    // When the challenge's time is already over the box waits for the player.
    if (gods().getChallengeEndTime() > m_openTime)
        tickWhileShown({this, &MsgBoxPvpGodsSelectBooty::reloadDataCD});
}

void MsgBoxPvpGodsSelectBooty::onClose() {
    m_isDone = true;
}

bool MsgBoxPvpGodsSelectBooty::onKeyPressed(KEY_CODE key) {
    // The choice is made with the buttons.
    if (key == KEY_CODE::Back)
        return true;
    return PanelModal::onKeyPressed(key);
}

void MsgBoxPvpGodsSelectBooty::updateCardHeadIsRegist(int32_t picked) {
    const auto& slots = m_enemyData.m_vecSlot;
    for (size_t i = 0; i < m_offers.size(); ++i) {
        const int32_t slot = static_cast<int32_t>(i) + 1;
        Offer& offer = m_offers[i];
        // A slot beyond the opponent's list counts as empty, like one without a card.
        const int32_t defId = i < slots.size() ? slots[i].cardDefId : 0;
        if (defId <= 0) {
            offer.card->setVisible(false);
            offer.light->setVisible(false);
            continue;
        }
        CardData card;
        if (!gods().isCanLvDuo(defId) || !card.initWithCardDefId(defId)) {
            offer.card->setVisible(false);
            continue;
        }
        offer.card->setVisible(true);
        offer.card->setCardData(card, GameDefine::CARD_SIZE::Small, CardDisplay::Usual);
        // Before a pick, 0 leaves every offered piece in full colour; with 2 picked, slot 2 stays
        // bright and lit while the others are dimmed.
        offer.card->setColorScale(picked == 0 || picked == slot ? kOffered : kPassedOver);
        offer.light->setVisible(picked == slot);
    }
}

void MsgBoxPvpGodsSelectBooty::setBtnState(bool on) {
    for (Button* button : {m_BtnView, m_BtnSelect}) {
        button->setWindowState(WINDOW_STATE_ENABLED, on);
        button->setWindowState(WINDOW_STATE_GRAYED, !on);
    }
}

void MsgBoxPvpGodsSelectBooty::onBtnCardHeadClicked(int32_t slot) {
    m_picked = slot;
    updateCardHeadIsRegist(m_picked);
    setBtnState(true);
}

void MsgBoxPvpGodsSelectBooty::onBtnSelectClicked() {
    if (m_picked == 0)
        return;
    gods().requestGetRewardReqInfo(m_picked);
    m_isDone = true;
    closeModal();
}

void MsgBoxPvpGodsSelectBooty::onBtnViewClicked() {
    const auto& slots = m_enemyData.m_vecSlot;
    // Slots count from 1 and the list from 0, so slot 3 reads entry 2; with no pick the method
    // ends here, before the subtraction.
    if (m_picked < 1 || static_cast<size_t>(m_picked) > slots.size())
        return;
    CardData card;
    if (card.initWithCardDefId(slots[static_cast<size_t>(m_picked - 1)].cardDefId))
        MsgBoxCardView::open(card, {.mode = CardViewMode::Navigate});
}

void MsgBoxPvpGodsSelectBooty::reloadDataCD() {
    // Runs on each tick but acts once: it waits while time remains, so with an end of 100 it still
    // waits at 99 and claims at 100.
    if (m_isDone || saturatingSub(gods().getChallengeEndTime(), now()) > 0)
        return;
    m_isDone = true;
    if (m_picked == 0) {
        // The last piece on offer is taken.
        for (const Offer& offer : m_offers) {
            // The loop runs to the end on purpose of the last match: with pieces 1 and 3 visible,
            // 3 is claimed. Hidden pieces are passed over, because updateCardHeadIsRegist hides
            // what cannot be taken.
            if (offer.card->isVisible())
                m_picked = static_cast<int32_t>(offer.card->getTag());
        }
    }
    updateCardHeadIsRegist(m_picked);
    setBtnState(true);
    // With nothing on offer the claim names no slot; the server's refusal then offers the way on.
    gods().requestGetRewardReqInfo(m_picked);
    closeModal();
}

} // namespace qf
