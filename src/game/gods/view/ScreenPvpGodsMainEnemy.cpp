/*
 * Shows a found opponent's ruins, where the player fights slot by slot against a clock. Entry
 * copies the opponent's data and starts a ticker; an attack opens the line-up box, and the
 * handler's events then redraw the slots, open the booty box or ask what to do next. There are two
 * ways out: a new search, which closes this screen and starts the search on the player's own
 * ruins, and the return, which plays clouds and closes the screen on a timer. Both go through
 * m_isLeaving, so that only one of them closes the screen.
 */
#include "game/gods/view/ScreenPvpGodsMainEnemy.h"

#include "base/Saturating.h"
#include "base/StringBuilder.h"
#include "base/TimeUtil.h"
#include "base/Translate.h"
#include "game/cards/model/CardData.h"
#include "game/cards/view/ButtonCards.h"
#include "game/cards/view/ButtonReward.h"
#include "game/cards/view/MsgBoxCardReward.h"
#include "game/common/model/FunctionLockConfig.h"
#include "game/common/model/HandlerTrade.h"
#include "game/common/model/Prompts.h"
#include "game/common/view/Guards.h"
#include "game/common/view/MsgBoxCommon.h"
#include "game/common/view/MsgBoxHelp.h"
#include "game/common/view/ScreenMgr.h"
#include "game/common/view/Tutorials.h"
#include "game/gods/view/GodsPrompts.h"
#include "game/gods/view/MsgBoxEnemyPlayerInfo.h"
#include "game/gods/view/MsgBoxPvpGodsSelectBooty.h"
#include "game/gods/view/ScreenPvpGodsMain.h"
#include "game/role/model/HandlerRole.h"
#include "gui/animation/Sprite.h"
#include "gui/controls/Button.h"
#include "gui/controls/Picture.h"
#include "gui/controls/RichLabel.h"
#include "gui/core/UiSystem.h"
#include "net/HandlerHeartbeat.h"

namespace qf {
namespace {

using GodsEvent = HandlerPvpGodsEvent;

constexpr auto kHelpMode = MsgBoxHelp::HELP_MODE::GodRuinsRules;
constexpr uint32_t kShownCard = CardDisplay::Usual;
/// A slot's result once it has been beaten, or had nobody to guard it.
constexpr int32_t kSlotDone = 1;

HandlerPvpGods& gods() {
    return *HandlerPvpGods::getInstance();
}

// Goes below zero once the end has passed, so callers that ask whether time is up test for less
// than 1 and the display clamps it.
int64_t timeLeft() {
    return saturatingSub(gods().getChallengeEndTime(), HandlerHeartbeat::getInstance()->getServerTime());
}

} // namespace

bool PanelPvpGodsMainEnemy::postAttachedFromXml() {
    m_BtnBack = bindButton("m_BtnBack", &PanelPvpGodsMainEnemy::onBtnReturnClicked);
    bindButton("m_BtnHelp", [] { MsgBoxHelp::show(kHelpMode); });
    bindButton("m_Panel_Main/m_BtnRule", [] { MsgBoxHelp::show(kHelpMode); });
    bindButton("m_Panel_Main/m_BtnSearch", &PanelPvpGodsMainEnemy::onBtnSearchClicked);
    m_LblCosume = bind<RichLabel>("m_Panel_Main/m_BtnSearch/m_LblCosume");
    bindButton("m_Panel_Main/m_PicAddChallageCount/m_BtnAddChallageCount", [this] { askToBuyChallenge(m_config); });
    m_RLCount = bind<RichLabel>("m_Panel_Main/m_PicAddChallageCount/m_RLCount");
    m_purse.bind(*this);
    bind("m_PicDefTime")->setVisible(true);
    m_RCDefEndTime = bind<RichLabel>("m_PicDefTime/m_RCDefEndTime");
    bind("m_RLNoTime")->setVisible(true);
    m_clouds.bind(*this, m_props);

    // These parts belong to the player's own growth, which has no place in an opponent's ruins.
    for (const char* path : {"m_Btnproduce", "m_Panel_Main/m_RLSpeedDes", "m_Panel_Main/m_RLTime"})
        bind(path)->setVisible(false);
    m_clouds.cloud->setVisible(false);

    // Numbers run from 1, as in the layout's names, and the attack handler passes the same number
    // on to the handler and the line-up box; only m_slots counts from 0.
    for (int number = 1; number <= HandlerPvpGods::kSlots; ++number) {
        Slot& slot = m_slots[static_cast<size_t>(number - 1)];
        slot.attack = bindButton(formatText("m_Panel_Main/m_BtnSet_#0", number),
                                 [this, number] { onBtnStartChallageClicked(number); });
        slot.attack->setTag(number);
        slot.attack->setText(tr("PVP_GODS_SET_GUARD"));
        slot.attack->bind<Sprite>("m_SpriteEffect")->setVisible(false);
        slot.base = bind<Picture>(formatText("m_Panel_Main/m_PicJiTan_#0", number));
        slot.done = bind<Picture>(formatText("m_Panel_Main/m_Pic_No_#0", number));
        slot.piece.bind(*this, number);
        slot.piece.card->setTag(number);
        slot.booty = bind<ButtonReward>(formatText("m_Panel_Main/m_PanelReward/m_PanelReward_#0", number));
        slot.bootyCount = slot.booty->bind<RichLabel>("m_RLCount");
        slot.booty->setTag(number);
    }
    m_handlerEvents.listen(*HandlerRole::getInstance(), HandlerRoleEvent::ROLE_INFO_UPDATE,
                           &PanelPvpGodsMainEnemy::onRoleInfoUpdate);
    m_handlerEvents.listen(gods(), GodsEvent::PVP_GODS_END_CHALLAGE, &PanelPvpGodsMainEnemy::onPvpGodsGetAllResource);
    m_handlerEvents.listen(gods(), GodsEvent::PVP_GODS_CHALLEAGE, &PanelPvpGodsMainEnemy::updateSetInfo);
    m_handlerEvents.listen(gods(), GodsEvent::PVP_DODS_AWARD, &PanelPvpGodsMainEnemy::onPvpGodsSennGetAward);
    // This one comes from the reward box and not from the handler: it is the last step of a won
    // challenge and leads back to the own ruins.
    m_handlerEvents.listen(*MsgBoxCardReward::getInstance(), MsgBoxCardRewardEvent::MSG_BOX_PVP_GODS_AWARD,
                           &PanelPvpGodsMainEnemy::onEnterPvpGodsSenn);
    return true;
}

// The config must be read before setupUi, which prints the search's price, and both flags must be
// cleared before the ticker starts. A flag left set from the last visit would block every way out
// or swallow the time-out.
void PanelPvpGodsMainEnemy::onPreEnterScreen() {
    m_isLeaving = false;
    m_config = PvpGodsConfig::getInstance()->getPvpGodsConfigInfo();
    m_enemyData = gods().getEnemyPvpGodsData();
    updateWindows();
    setupUi();
    onRoleInfoUpdate();
    m_isTimeOutHandled = false;
    m_ticker = everySecond({this, &PanelPvpGodsMainEnemy::reloadDataCD});
}

// Runs whichever way the screen is left. The timer of the way back is cancelled, because after a
// departure by search it could still fire, and the clouds are reset for the next visit.
void PanelPvpGodsMainEnemy::onPostExitScreen() {
    m_ticker.release();
    UiSystem::getInstance()->unscheduleUpdate(this, &PanelPvpGodsMainEnemy::onBackLastSeen);
    StopAnimationCloud();
    playEndCloud();
}

void PanelPvpGodsMainEnemy::updateWindows() {
    for (const char* path : {"m_Panel_Main/m_BtnReceive", "m_Panel_Main/m_BtnRecord", "m_Panel_Main/m_BtnBuyTime",
                             "m_Panel_Main/m_PicDefTime", "m_Panel_Main/m_RLSpeedDes", "m_Panel_Main/m_RLTime",
                             "m_Panel_Main/m_PanelGrow"})
        bind(path)->setVisible(false);
}

void PanelPvpGodsMainEnemy::setupUi() {
    updateSetInfo();
}

// Redraws all slots from the handler's current records, on entry and again after a challenge
// event. It does not use m_enemyData, the copy made on entry, which only supplies the opponent's
// id for attacks.
void PanelPvpGodsMainEnemy::updateSetInfo() {
    m_clouds.sesch->setVisible(false);
    m_clouds.cloud->setVisible(false);
    m_LblCosume->setText(formatMarkup("#0", m_config.SearchCost));
    m_RLCount->setText(trMarkup("#0:#1", tr("PVP_GODS_CHALLAGE_COUNT"), gods().getChallengeCount()));
    const auto& records = gods().getEnemyPvpGodsData().m_vecSlot;
    for (size_t i = 0; i < m_slots.size(); ++i) {
        Slot& slot = m_slots[i];
        const int number = static_cast<int>(i) + 1;
        slot.attack->setText(tr("PVP_GODS_ATK"));
        slot.done->setVisible(false);
        // A slot without a record gets an empty one, so it offers no booty.
        const GodRuinsSlotInfo record = i < records.size() ? records[i] : GodRuinsSlotInfo{};
        slot.bootyCount->setText(formatMarkup("x#0", record.pieceCount));
        CardData card;
        // A card that the ruins may no longer give shows neither its piece nor its glow.
        const bool isOffered =
            record.cardDefId > 0 && card.initWithCardDefId(record.cardDefId) && gods().isCanLvDuo(record.cardDefId);
        slot.piece.growPoint->setVisible(isOffered);
        slot.piece.cardEffect->setVisible(isOffered);
        slot.booty->setVisible(isOffered);
        if (isOffered) {
            slot.piece.playGlow(m_growActionId);
            slot.piece.card->setCardData(card, GameDefine::CARD_SIZE::Small, kShownCard);
            slot.booty->setData(card, {.type = ERewardItemType::CardPiece, .id = record.cardDefId, .showCount = false});
        }
        // The handler keeps its results by slot number, from 1. A finished slot shows its mark,
        // greys its base and can no longer be attacked.
        const bool isDone = gods().getChallageSoltResult(number) == kSlotDone;
        slot.done->setVisible(isDone);
        setUsable(slot.attack, !isDone);
        slot.base->setWindowState(WINDOW_STATE_GRAYED, isDone);
    }
}

void PanelPvpGodsMainEnemy::reloadDataCD() {
    const int64_t left = timeLeft();
    // The clock ends the challenge on the second its time reaches 0. A time that has passed between two ticks is
    // met by the next attack, or by the line-up's confirmation, which ask the same question.
    if (left == 0 && !std::exchange(m_isTimeOutHandled, true))
        timeOut();
    m_RCDefEndTime->setText(formatMarkup("#0", TimeUtil::getTimeDurationStringHMS(std::max<int64_t>(left, 0))));
    // Redrawn at every tick, so a challenge bought here appears within about a second without a
    // listener for it.
    m_RLCount->setText(trMarkup("#0:#1", tr("PVP_GODS_CHALLAGE_COUNT"), gods().getChallengeCount()));
}

void PanelPvpGodsMainEnemy::timeOut() {
    // Whether a challenge is under way has to be asked before its end is sent. With one under way
    // the player chooses what comes next; without one the view simply goes back.
    if (gods().isInChallage())
        askNextOrBack("PVP_GODS_TIME_OUT_HINT");
    else
        startBackScreen();
    endChallenge();
}

void PanelPvpGodsMainEnemy::endChallenge() {
    gods().requestRuinsEndchallenge();
}

void PanelPvpGodsMainEnemy::askNextOrBack(std::string_view key) {
    // Only Yes and No answer: the back key, or a later question that takes the box, leaves the player here with the
    // challenge as it stands, and the return button still leads out.
    ask({.message = tr(key),
         .buttons = MsgBoxEvent::Yes | MsgBoxEvent::No,
         .yesText = tr("PVP_GODS_TIME_OUT_YES"),
         .noText = tr("PVP_GODS_TIME_OUT_NO")},
        {this, [this](const MsgBoxEvent& answer) {
             if (answer.replaced || (answer.button != MsgBoxEvent::Yes && answer.button != MsgBoxEvent::No))
                 return;
             // Either answer ends the current challenge first; Yes then pays for a new search and
             // No takes the way back.
             endChallenge();
             answer.button == MsgBoxEvent::Yes ? sendSearchInfo() : startBackScreen();
         }});
}

// Fights

void PanelPvpGodsMainEnemy::onBtnStartChallageClicked(int slot) {
    // The count is checked before the time, so a player with no challenges left is offered more
    // even when the clock has run out.
    if (gods().getChallengeCount() < 1)
        return askToBuyChallenge(m_config);
    if (timeLeft() < 1)
        return askNextOrBack("PVP_GODS_TIME_OUT_HINT");
    const int64_t opponentId = m_enemyData.m_llPlayerId;
    // The handler is told which slot and opponent are meant before the box opens. The line-up is
    // requested last, when the box that shows it is already up.
    gods().setSortIndex(slot, opponentId);
    MsgBoxEnemyPlayerInfo& box = *MsgBoxEnemyPlayerInfo::getInstance();
    box.setupId(opponentId, MsgBoxEnemyPlayerInfo::VIEW_MODE::GodRuins, slot);
    box.showModal();
    gods().requestGetUserSlotCombatData(opponentId, slot);
}

// Sorts an ended challenge into three cases: a lost one opens the booty box in its failed mode, a
// won one with a value other than 0 lets the player choose, and a won one with 0 shows a message
// first and the box after it.
void PanelPvpGodsMainEnemy::onPvpGodsGetAllResource(const HandlerPvpGodsEvent& event) {
    MsgBoxPvpGodsSelectBooty& booty = *MsgBoxPvpGodsSelectBooty::getInstance();
    // The end opens its box however the challenge ended: a won end, even one the player asked for, still offers
    // its booty.
    if (event.getIsWin() == 0)
        return booty.setUp(MsgBoxPvpGodsSelectBooty::ModeFailed);
    if (event.m_iValue != 0)
        return booty.setUp(MsgBoxPvpGodsSelectBooty::ModeChoose);
    alert(tr("PVP_GODS_GET_SUCCESS_WIND"), {this, [] { MsgBoxPvpGodsSelectBooty::getInstance()->showAtOnce(); }});
}

void PanelPvpGodsMainEnemy::onPvpGodsSennGetAward(const HandlerPvpGodsEvent& event) {
    // Only a failed award is dealt with here. After a successful one the way back starts from the
    // reward box's own event.
    if (event.m_iValue != 0)
        askNextOrBack("PVP_GODS_GETREWARD_FAIL");
}

void PanelPvpGodsMainEnemy::onEnterPvpGodsSenn() {
    // The award is marked as settled before the way back begins, since the handler keeps that mark
    // beyond this screen.
    gods().setAwardPending(false);
    startBackScreen();
}

// Leaving

void PanelPvpGodsMainEnemy::onBtnReturnClicked() {
    // The clouds are gathering: the way back is already taken.
    if (!m_BtnBack->isEnabled() || m_isLeaving)
        return;
    // Without a challenge under way there is nothing to lose, so the view goes back at once;
    // otherwise the player has to confirm.
    if (!gods().isInChallage()) {
        endChallenge();
        return startBackScreen();
    }
    confirm(tr("PVP_GODS_CHALLAGE_RETURN"), {this, [this] {
                                                 endChallenge();
                                                 startBackScreen();
                                             }});
}

void PanelPvpGodsMainEnemy::onBtnSearchClicked() {
    if (!gods().isInChallage())
        return sendSearchInfo();
    confirm(tr("PVP_GODS_CHALLAGE_RETURN"), {this, [this] {
                                                 sendSearchInfo();
                                                 endChallenge();
                                             }});
}

void PanelPvpGodsMainEnemy::sendSearchInfo() {
    if (m_isLeaving)
        return;
    // A short purse is told of by the payment, and the player stays.
    pay(money_type::Gold, m_config.SearchCost,
        {this, [this] {
             // Tested again, and set in the same step, because the timed way back may have closed
             // the screen while the payment was open. A second pop would then close the screen
             // beneath.
             if (std::exchange(m_isLeaving, true))
                 return;
             closeOwnBoxes();
             ScreenMgr::getInstance()->popScreen();
             endChallenge();
             // The search itself belongs to the own ruins, which have the animation and the
             // request. They are looked up after the pop; if they are not there, the player has
             // merely left.
             if (auto* own = ScreenMgr::getInstance()->getScreen<ScreenPvpGodsMain>())
                 own->panel().startSearch();
         }});
}

// Running clouds mean that the way back has already begun. A second call, for example from a
// time-out during a confirmed return, is ignored and does not start the wait again.
void PanelPvpGodsMainEnemy::startBackScreen() {
    if (m_isLeaving || ActionMgr::getInstance()->isActionRunning(m_cloudActionId))
        return;
    playAnimationCloud();
    UiSystem::getInstance()->scheduleUpdate(kLeaveSeconds, this, &PanelPvpGodsMainEnemy::onBackLastSeen, 1);
}

void PanelPvpGodsMainEnemy::playAnimationCloud() {
    StopAnimationCloud();
    // The disabled button is also what onBtnReturnClicked tests to ignore taps while the clouds
    // gather.
    m_BtnBack->setWindowState(WINDOW_STATE_ENABLED, false);
    m_clouds.play(m_cloudActionId);
}

void PanelPvpGodsMainEnemy::StopAnimationCloud() {
    ActionMgr::getInstance()->removeActionById(m_cloudActionId);
}

// Closes the screen when the clouds have had their time. If a paid search has closed it already,
// nothing may happen here, or the own ruins would be popped as well.
void PanelPvpGodsMainEnemy::onBackLastSeen() {
    if (m_isLeaving)
        return;
    StopAnimationCloud();
    playEndCloud();
    UiSystem::getInstance()->unscheduleUpdate(this, &PanelPvpGodsMainEnemy::onBackLastSeen);
    // Set after playEndCloud, which enables the back button again: from here on this flag alone
    // turns taps away until the next entry clears it.
    m_isLeaving = true;
    closeOwnBoxes();
    ScreenMgr::getInstance()->popScreen();
}

void PanelPvpGodsMainEnemy::closeOwnBoxes() {
    // A slot's line-up, or a question of these ruins, would stand over the own ruins and fight or leave ruins that
    // are gone.
    if (MsgBoxEnemyPlayerInfo* lineUp = MsgBoxEnemyPlayerInfo::findInstance(); lineUp && lineUp->isShowing())
        lineUp->closeModal();
    if (MsgBoxCommon* question = MsgBoxCommon::findInstance())
        question->closeIfAskedBy(getDispatcherId());
}

// Puts the clouds, the moved pictures and the back button back to rest. It runs on the timed way
// back and on every exit, so a departure by search is covered too.
void PanelPvpGodsMainEnemy::playEndCloud() {
    m_clouds.settle(false);
    m_props.restoreProps();
    m_BtnBack->setWindowState(WINDOW_STATE_ENABLED, true);
}

void PanelPvpGodsMainEnemy::onRoleInfoUpdate() {
    m_purse.refresh();
}

// The screen

PanelPvpGodsMainEnemy* ScreenPvpGodsMainEnemy::findPanel() {
    // Null while this screen is not there, so callers must test the result.
    auto* screen = ScreenMgr::getInstance()->getScreen<ScreenPvpGodsMainEnemy>();
    return screen ? &screen->panel() : nullptr;
}

void ScreenPvpGodsMainEnemy::onPostEnterScreen() {
    PanelScreen::onPostEnterScreen();
    triggerTutorial("pvp_union_enter");
    FunctionLockConfig::getInstance()->setFunctionOpen(E_FUNCTION_ID::PvpHub);
}

} // namespace qf
