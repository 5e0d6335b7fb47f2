/*
 * Runs the prize board tab: a light walks the cells to the one the server chose, the prize of that
 * cell is shown, and then bonus walks, light-line rewards and message boxes follow before a fresh
 * board is requested. The handler owns the board state, read through board(); the panel keeps the
 * spin's progress in m_spinState, m_runUnderWay and m_lightPlayed. A tap leads through onGamble to
 * the server, its answer to startRun, onUpdate moves the light, and endRun shows the prize. From
 * there nextRun is entered again after each step until nothing is left and stopRun closes the
 * spin. While m_runUnderWay is set, setupUi leaves the board alone, and m_queueClosed holds back
 * message boxes.
 */
#include "game/activity/view/PanelGamble.h"

#include "base/Saturating.h"
#include "base/TimeUtil.h"
#include "base/Translate.h"
#include "game/activity/model/GambleRules.h"
#include "game/activity/model/HandlerActivity.h"
#include "game/activity/view/ActivityRewardReveal.h"
#include "game/activity/view/GambleButton.h"
#include "game/activity/view/MsgBoxGambleShop.h"
#include "game/activity/view/MsgboxMulReward.h"
#include "game/activity/view/MsgboxRewardLog.h"
#include "game/cards/model/CardData.h"
#include "game/cards/model/HandlerCardsInfo.h"
#include "game/cards/view/ButtonCards.h"
#include "game/cards/view/MsgBoxCardView.h"
#include "game/cards/view/MsgBoxHeroView.h"
#include "game/common/model/ConfigTable.h"
#include "game/common/model/Currency.h"
#include "game/common/model/HandlerTrade.h"
#include "game/common/model/Prompts.h"
#include "game/common/model/SoundMgr.h"
#include "game/common/model/StringUtilEx.h"
#include "game/common/model/UniversalPieceRewards.h"
#include "game/common/view/ActionGoldFlyTo.h"
#include "game/common/view/BalanceTips.h"
#include "game/common/view/MoneyButton.h"
#include "game/common/view/MsgboxMgr.h"
#include "game/gem/model/Gem.h"
#include "game/gem/model/HandlerGem.h"
#include "game/gem/view/MsgBoxGemInfo.h"
#include "game/hero/model/HeroData.h"
#include "game/login/model/HandlerLogin.h"
#include "game/quests/model/HandlerAssistant.h"
#include "game/role/model/HandlerRole.h"
#include "gui/actions/ActionLerp.h"
#include "gui/actions/Actions.h"
#include "gui/animation/Mesh.h"
#include "gui/animation/Particle.h"
#include "gui/animation/Sprite.h"
#include "gui/controls/ButtonAction.h"
#include "gui/controls/Picture.h"
#include "gui/controls/RichLabel.h"
#include "gui/core/CoordinateUtil.h"
#include "gui/core/UiSystem.h"
#include "net/HandlerHeartbeat.h"
#include "platform/edition/Config.h"

#include <ctime>
#include <utility>

namespace qf {
namespace {

using enum EGamebleReward;
using State = PanelGamble::SpinState;
using Mode = GambleBoardMode;
using Usage = GameDefine::DECK_USAGE;

// Runs parallel to kEffectNames: the position at which a change of mode is found there picks the
// panel bound from this list. Both lists must keep the same order and length.
constexpr std::string_view kEffectIds[] = {"m_PanelEffect_0_1", "m_PanelEffect_1_0", "m_PanelEffect_0_2",
                                           "m_PanelEffect_2_0"};
// Names of the mode changes that have an effect, old mode first. A change that is not listed here
// shows the new board without any effect.
constexpr std::string_view kEffectNames[] = {"0_1", "1_0", "0_2", "2_0"};
constexpr std::string_view kMeterMesh = "meshes/jindutiao.xml";
/// The price stands on the spin button's own face.
constexpr std::string_view kPriceOnAButton = "blank";
constexpr std::string_view kCashMesh = "meshes/jinzuan.xml";
constexpr std::string_view kScoreMesh = "sprites/jinzuan.xml";
constexpr std::string_view kFlyAction = "action_flyto";
/// How the grand prize's card flies onto the board.
constexpr std::string_view kSuperCardAction = "gamble_super_card";
constexpr std::string_view kJackpotLoop = "animation_megaprize02";
constexpr std::string_view kJackpotSound = "sound/effect/evolve_success.mp3";
constexpr std::string_view kBonusSound = "sound/effect/upgrade.mp3";
constexpr std::string_view kLightRewardSound = "sound/effect/rage_full.mp3";
// Slot #0 takes the price and #1 the colour name, which is passed empty when the player can afford
// it.
constexpr std::string_view kResetPrice = R"(<image id="lobby_icon_a25" scale="0.7" /> <font color="#1">#0</font>)";
constexpr std::string_view kShortColor = "cs_RedColor";

constexpr int32_t kBlinks = 2;
/// The grand prize is the first level of its card, as the board names it.
constexpr int32_t kGrandPrizeLevel = 0;
// The count ends a second before the show does, so the final figure stands still from second 5 to
// second 6 before the panel is hidden.
constexpr float kJackpotCountSeconds = 5.0F;
constexpr float kJackpotSeconds = 6.0F;
// Wait, move and hold run one after another: 0.6 + 0.3 + 0.8 = 1.7 seconds. The spin goes on after
// that or after the card's own animation, whichever ends later.
constexpr float kWonCardWait = 0.6F;
constexpr float kWonCardMove = 0.3F;
constexpr float kWonCardHold = 0.8F;
// A scale, not a time: the card is left at a fifth of its size when it is put away, and endShake
// sets it back to 1 for the next prize.
constexpr float kWonCardShrink = 0.2F;
constexpr float kSuperCardSeconds = 0.5F;
/// A won or flying card stands this far from its cell's corner.
const Vector3 kCardOverCell{-70, -120, 0};
// Measured from the board's corner, like the cell positions, so endShake adds the board's place to
// it.
const Vector3 kWonCardRest{95, 40, 0};
/// `std::tm` counts its years from this one.
constexpr int32_t kTmYearBase = 1900;

HandlerActivity& activity() {
    return *HandlerActivity::getInstance();
}

// Refers to the handler's own state and not to a copy, so the values can differ before and after
// an answer of the server.
const GambleState& board() {
    return activity().getGamble();
}

int64_t cash() {
    return Currency::of(money_type::Cash).getBalance();
}

int64_t gambleScore() {
    return Currency::of(money_type::GambleScore).getBalance();
}

bool isFree(Mode mode) {
    return mode != Mode::Normal;
}

} // namespace

bool PanelGamble::postAttachedFromXml() {
    m_PanelLeft = bind<Panel>("m_PanelLeft");
    m_LbMegaPrizeTip = bind<RichLabel>("m_PanelLeft/m_PictureMegaPrize/m_LbMegaPrizeTip");
    m_LbMegaPrizeCD = bind<RichLabel>("m_PanelLeft/m_PictureMegaPrize/m_Picture4/m_LbMegaPrizeCD");
    m_BtnCardLimit = bindButton<ButtonCard>("m_PanelLeft/m_BtnCardLimit", &PanelGamble::onBtnCardLimitClicked);
    m_LbCash = bind<RichLabel>("m_PicCashBg/m_LbCash");
    m_PicCash = bind<Picture>("m_PicCashBg/m_PicCash");
    m_PanelRight = bind<Panel>("m_PanelRight");
    m_LblGambleScore = bind<RichLabel>("m_PanelRight/m_PanelGambleScore/m_LblGambleScore");
    m_PicGambleScore = bind<Picture>("m_PanelRight/m_PanelGambleScore/m_PicGambleScore");
    bindButton("m_PanelRight/m_BtnGambleShop", &PanelGamble::onBtnGambleShopClicked);
    m_PanelActInfo = bind<Panel>("m_PanelRight/m_PanelActInfo");
    m_LblCd = bind<RichLabel>("m_PanelRight/m_LblCd");
    bindButton("m_PanelRight/m_PanelActInfo/m_BtnRewardPlayer", &PanelGamble::onBtnPlayerRewardClicked);
    m_LblActTip = bind<RichLabel>("m_PanelRight/m_PanelActInfo/m_LblActTip");
    // The Japanese edition announces no jackpot pool.
    const bool showsPool = Config::getInstance()->getLanguage() != LANGUAGES::Japanese;
    bind<Picture>("m_PanelRight/m_PanelActInfo/m_PicBg")->setVisible(showsPool);
    m_LblActTip->setVisible(showsPool);
    m_PanelPlatinumReset = bind<Panel>("m_PanelRight/m_PanelPlatinumReset");
    m_LblPlatinumResetCost = bind<RichLabel>("m_PanelRight/m_PanelPlatinumReset/m_LblPlatinumResetCost");
    bindButton("m_PanelRight/m_PanelPlatinumReset/m_BtnPlatinumRest", &PanelGamble::onBtnPlatinumResetClicked);
    m_LblPlatinumTime = bind<RichLabel>("m_PanelRight/m_LblPlatinumTime");
    m_PanelCenter = bind<Panel>("m_PanelCenter");
    m_PanelGamble = bind<Panel>("m_PanelCenter/m_PanelGamble");
    for (size_t index = 0; index < m_PanelSpinBg.size(); ++index)
        m_PanelSpinBg[index] = bind<Panel>(formatText("m_PanelCenter/m_PanelSpinBg#0", index));
    m_LblGambleTip = bind<RichLabel>("m_PanelCenter/m_PanelSpinBg0/m_LblGambleTip");
    m_BtnSpin = bindButton<ButtonAction>("m_PanelCenter/m_PanelSpin/m_BtnSpin", &PanelGamble::onBtnGambleClicked);
    m_BtnMoney = bind<MoneyButton>("m_PanelCenter/m_PanelSpin/m_BtnSpin/m_BtnMoney");
    // The price is part of the spin button: drawn on its face, and a touch on it spins.
    m_BtnMoney->setTouchable(false);
    m_BtnMoney->setBgStyle(kPriceOnAButton);
    m_Mesh = bind<Mesh>("m_PanelCenter/m_PanelSpin/m_Mesh");
    m_BtnSkip = bindButton<ButtonAction>("m_PanelCenter/m_PanelSpin/m_BtnSkip", &PanelGamble::onBtnSkipClicked);
    m_CardMiddle = bind<ButtonCard>("m_PanelCenter/m_CardMiddle");
    m_BtnCardLimitOther = bind<ButtonCard>("m_PanelCenter/m_BtnCardLimitOther");
    m_BtnPreView = bindButton("m_PanelCenter/m_BtnPreView", &PanelGamble::onBtnPreViewClicked);
    // The label's text is kept before setupUi first overwrites it with the filled-in form; read
    // any later, the pattern and its slot would be gone.
    m_megaPrizeTipKey = m_LbMegaPrizeTip->getText();

    m_PanelSpinBg[0]->setVisible(true);
    m_PanelSpinBg[1]->setVisible(false);
    m_PanelSpinBg[2]->setVisible(false);
    m_Mesh->setMeshData(std::string(kMeterMesh));
    m_Mesh->setTexOffset({0, 0});
    m_CardMiddle->setVisible(false);
    m_CardMiddle->setTouchable(false);
    m_BtnCardLimitOther->setVisible(false);
    m_BtnCardLimitOther->setTouchable(false);
    // Kept before the first flight moves the card, since playSuperCardAction starts from this
    // place each time.
    m_superCardStartPos = m_BtnCardLimitOther->getPosition();
    // One id serves the actions of all effects, so that stopEffects can remove them with a single
    // call.
    m_effectActionId = ActionMgr::genId();
    bindEffects();

    for (int32_t index = 0; index < GambleState::kCellCount; ++index) {
        GambleButton* cell = bind<GambleButton>(formatText("m_PanelCenter/m_PanelGamble/m_BtnGamble#0", index));
        cell->setVisible(true);
        // The index is captured by value, because the loop variable is gone by the time a click
        // arrives.
        cell->registerEvent(ButtonEvent::BUTTON_CLICKED, this, [this, index] { onBtnGambleItemClicked(index); });
        m_cells[static_cast<size_t>(index)] = cell;
    }

    m_PanelJackPot = bind<Panel>("m_PanelJackPot");
    m_Megaprize = bind<Picture>("m_PanelJackPot/m_Megaprize");
    m_Megaprize1 = bind<Picture>("m_PanelJackPot/m_Megaprize1");
    m_LblJackPotNum = bind<RichLabel>("m_PanelJackPot/m_LblJackPotNum");
    m_ParJackPot1 = bind<Particle>("m_PanelJackPot/m_ParJackPot1");
    m_ParJackPot2 = bind<Particle>("m_PanelJackPot/m_ParJackPot2");
    m_PanelJackPot->setVisible(false);
    // The two pictures are recorded in their layout state, which playJackPot restores before it
    // animates them again.
    m_jackpotCache.addWindow(m_Megaprize);
    m_jackpotCache.addWindow(m_Megaprize1);
    m_jackpotActionId = ActionMgr::genId();

    HandlerActivity& handler = activity();
    m_events.listen(handler, HandlerActivityEvent::GAMBLE_RUN_START, &PanelGamble::onGambleRunStart);
    m_events.listen(handler, HandlerActivityEvent::BIG_WIN_PLAYER, &PanelGamble::onBigWinlistUpdate);
    m_events.listen(handler, HandlerActivityEvent::JACK_POT_CASH, &PanelGamble::onJackpotCashUpdate);
    m_events.listen(handler, HandlerActivityEvent::ACTIVITY_INFO_UPDATE, &PanelGamble::onActStateUpdate);
    // An answer with board data goes straight to setupUi, which decides itself whether it may draw
    // now, must wait for the boxes, or must leave the board to the running spin.
    m_events.listen(handler, HandlerActivityEvent::GAMBLEINFO_UPDATE, &PanelGamble::setupUi);
    // A random event can change the discount on a spin, so the price on the button is written
    // again.
    m_events.listen(*HandlerAssistant::getInstance(), DailyTaskEvent::RANDOM_EVENT, &PanelGamble::setGameMoney);
    m_events.listen(*HandlerLogin::getInstance(), HandlerLoginEvent::CONNECTION_BREAK, &PanelGamble::onConnectionBreak);
    return true;
}

void PanelGamble::bindEffects() {
    // Each window of an effect with an action of its own, and each sprite, reports its end once.
    for (size_t effect = 0; effect < m_effects.size(); ++effect) {
        Panel* panel = bind<Panel>(formatText("m_PanelCenter/#0", kEffectIds[effect]));
        m_effects[effect] = panel;
        panel->setVisible(false);
        int32_t stops = 0;
        // Counts the ends that playNewGambleAnimation will hear. A sprite that also has an action
        // counts twice, because both report: a plain sprite and a picture with an action make 2, a
        // sprite with an action alone also makes 2. This function, the start and the stop walk the
        // same two levels of children; if one of them went deeper, the count would no longer match
        // and an effect would end early or never.
        const auto count = [&](IWindow* window) {
            if (!window->getActionId().empty()) {
                ++stops;
                m_effectCache.addWindow(window);
            }
            if (dynamic_cast<Sprite*>(window))
                ++stops;
        };
        for (IWindow* child : panel->getChildren()) {
            count(child);
            for (IWindow* grandChild : child->getChildren())
                count(grandChild);
        }
        m_effectStopCounts[effect] = stops;
    }
}

int32_t PanelGamble::getMarking() const {
    // A free spin waits for the player.
    return isFree(board().boardMode) ? 1 : 0;
}

void PanelGamble::enterTab(TAB_ID /*tab*/) {
    updateGamble();
}

// Refreshes the countdowns and keeps asking for further ticks, whatever state the spin is in.
bool PanelGamble::tick() {
    onUpdateCd();
    return true;
}

bool PanelGamble::isRunning() const {
    return m_spinState != State::Idle && m_spinState != State::Homing;
}

// Entering starts from a clean state: reset clears m_runUnderWay, without which setupUi would
// return at once. The tab is marked active before setupUi, so that a board is held back if boxes
// are on show.
void PanelGamble::updateGamble() {
    reset();
    m_tabActive = true;
    listenForBoxes();
    activity().requestWinnerList();
    activity().requestJackpotCash();
    // Removing the update before adding it keeps a second entry without a leave in between from
    // scheduling onUpdate twice, which would run the walk's states twice a frame.
    UiSystem::getInstance()->unscheduleUpdate(this, &PanelGamble::onUpdate);
    UiSystem::getInstance()->scheduleUpdate(0, this, &PanelGamble::onUpdate);
    setupUi();
}

// Takes over the handler's mode directly, so that entering the tab plays no change effect: a
// transition from a mode to itself is what playNewGambleAnimation treats as no change.
void PanelGamble::reset() {
    // Comes first, while m_targetIndex still names the cell whose shake may have to be unhooked.
    abandonFlight();
    m_boardMode = board().boardMode;
    m_modeTransition = GambleRules::modeTransition(m_boardMode, m_boardMode);
    m_spinState = State::Idle;
    m_lastStepTime = 0;
    m_litIndex = 0;
    m_stepSpeed = 1.0F;
    m_effectEndsRun = false;
    m_runUnderWay = false;
    m_shownScore = gambleScore();
    m_LblGambleScore->setText(std::to_string(m_shownScore));
    m_LblGambleScore->setTip(getGambleScoreTip());
    setGameMoney();
    setBtnEnable(true);
    stopEffects();
    showSpinBackground();
    m_PanelPlatinumReset->setVisible(m_boardMode == Mode::Platinum);
}

// Clearing m_tabActive first sends nextRun down its path for a hidden tab, where no bonus, light
// or effect is played and the remaining rewards are announced directly. The flight is dropped
// before that, so its end cannot call nextRun a second time.
void PanelGamble::leaveGambleTab() {
    m_tabActive = false;
    abandonFlight();
    UiSystem::getInstance()->unscheduleUpdate(this, &PanelGamble::onUpdate);
    // Without this, the close of a last box would still reach onMsgBoxOver on a tab that is not
    // shown; entering or the next answer listens again.
    m_boxEvents.clear();
    m_queueClosed.release();
    m_waitingForBoxes = false;
    // Leaving asks for the board itself.
    m_effectEndsRun = false;
    m_boardStale = false;
    // A spin still playing, its walk or its prize, ends here; what it brought besides the prize is shown all the same.
    if (m_spinState != State::Idle || m_runUnderWay) {
        m_spinState = State::Idle;
        nextRun();
    }
    stopRun();
}

void PanelGamble::setupUi() {
    // A board shown in the middle of a spin would take its prizes from under the walk and let the spin be tapped
    // again; the spin asks for the board once it is over.
    if (m_runUnderWay)
        return;
    // Nor does it change under the boxes on show; it is drawn once they are closed.
    if (m_tabActive && !MsgboxMgr::getInstance()->isMsgBoxMgrEmpty()) {
        m_boardStale = true;
        return;
    }
    m_boardStale = false;
    const GambleState& state = board();
    m_luckyMax = state.luckyMax;
    // Moves m_boardMode on to the new mode and notes the change. If the change has an effect, this
    // call ends right after starting it; endEffect then calls setupUi again, this time with no
    // change of mode, and the cells are drawn. For a board going from mode 0 to mode 1 that makes
    // two passes: the effect, then the board.
    setLuckyVal();
    if (playNewGambleAnimation())
        return;
    showSpinBackground();
    m_PanelPlatinumReset->setVisible(m_boardMode == Mode::Platinum);
    const bool short_ = cash() < state.platinumResetCost;
    m_LblPlatinumResetCost->setText(
        formatText(kResetPrice, state.platinumResetCost, short_ ? kShortColor : std::string_view{}));
    // The layout's text, translated as it was read, is the pattern.
    m_LbMegaPrizeTip->setText(formatMarkup(m_megaPrizeTipKey, state.megaPrizeTipValue));

    CardData mega;
    mega.initWithCardType(state.megaCardType, kGrandPrizeLevel, true, Usage::Card);
    m_BtnCardLimit->setCardData(mega);
    // Kept for two later uses: finding the cell of the grand prize in the loop below, and filling
    // the card that flies to it.
    m_megaCardDefId = mega.m_iDefID;

    for (GambleButton* cell : m_cells)
        cell->setLock(false);
    // Must be set before setGameMoney, which writes this price on the spin button.
    m_spinPrice = state.spinPrice;
    m_shownScore = gambleScore();
    m_LblGambleScore->setText(std::to_string(m_shownScore));
    setGameMoney();
    setCD();

    for (int32_t index = 0; index < GambleState::kCellCount; ++index) {
        GambleButton& cell = *m_cells[static_cast<size_t>(index)];
        const GamebleRewardItem& item = state.boardItems[static_cast<size_t>(index)];
        const int32_t background = GambleRules::cellBackground(m_boardMode, index);
        // Taken prizes are marked on the platinum board alone, where bit n of the mask stands for
        // cell n; on other boards the mask is ignored.
        const bool done = state.boardMode == Mode::Platinum && GambleState::hasBit(state.platinumDoneMask, index);
        // startRun sets the flag from the answer, and the first board drawn afterwards uses it up.
        // The cell is filled with false here, and showSuperCard is called on it once the card has
        // landed. Clearing the flag at the first match means that one flight starts even if two
        // cells hold the same value.
        if (m_superCardPending && item.value == m_megaCardDefId) {
            m_superCardCell = index;
            cell.setAwardItem(item, false, background, done);
            playSuperCardAction(cellPosition(index));
            m_superCardPending = false;
        } else {
            cell.setAwardItem(item, true, background, done);
        }
    }
    setBtnEnable(true);
    // Runs after the cells have been given their items, and sets the light of each cell from the
    // handler's flags.
    initLightState();
}

int32_t PanelGamble::getGambleSpinIndex() const {
    return GambleRules::spinIndex(m_modeTransition);
}

void PanelGamble::onJackpotCashUpdate() {
    updateCD();
}

void PanelGamble::onActStateUpdate() {
    updateCD();
}

// Shows the one background that matches the current transition. An index outside the array, a
// negative one included, matches no panel and hides them all.
void PanelGamble::showSpinBackground() {
    const auto shown = static_cast<size_t>(getGambleSpinIndex());
    for (size_t index = 0; index < m_PanelSpinBg.size(); ++index)
        m_PanelSpinBg[index]->setVisible(index == shown);
}

void PanelGamble::initLightState() {
    // Bit n of the flags lights cell n, so flags of 5 (binary 101) light cells 0 and 2 and darken
    // the rest.
    for (int32_t index = 0; index < GambleState::kCellCount; ++index)
        m_cells[static_cast<size_t>(index)]->setLightVisible(GambleState::hasBit(board().lightFlags, index));
}

// Called on a new board, on entering the tab and when a random event changes the discount. The
// cash figure it stores is also the one a winning coin flight starts counting from, so label and
// m_shownCash must change together.
void PanelGamble::setGameMoney() {
    const GambleState& state = board();
    m_shownCash = cash();
    m_LbCash->setText(StringUtilEx::formatInt64(m_shownCash));
    m_LbCash->setTip(getCashTip());
    m_LblGambleScore->setTip(getGambleScoreTip());
    const int32_t discount =
        HandlerAssistant::getInstance()->getRandomEventDiscount(ERandomEventType::RANDOM_EVENT_GAMBLE);
    // Any mode but Normal costs nothing, so the button gets a price of 0 without a discount,
    // whatever m_spinPrice holds.
    if (isFree(m_boardMode)) {
        m_BtnMoney->setNum(0, EShopMoney::Cash, {.discountPercent = PriceOptions::kFullPrice});
        m_BtnMoney->setFunctionText(tr("PANEL_GAMBLE_FREE_SPIN"));
    } else {
        m_BtnMoney->setNum(m_spinPrice, EShopMoney::Cash, {.forceVisible = true, .discountPercent = discount});
        m_BtnMoney->setFunctionText(tr("PANEL_GAMBLE_SPIN"));
    }
    m_Mesh->setTexOffset({GambleRules::meterOffset(state.luckyValue, m_luckyMax), 0});
    m_LblGambleTip->setText(
        trMarkup("GAMBLE_MAIN_C_TIP_#0", GambleRules::spinsToLucky(state.luckyValue, m_luckyMax, state.luckyStep)));
    // Once the lucky value has reached its maximum there are no spins left to count, so the hint
    // disappears.
    m_LblGambleTip->setVisible(state.luckyValue < m_luckyMax);
}

void PanelGamble::setBtnEnable(bool enabled) {
    m_BtnSpin->setEnabled(enabled);
    // Before the answer there is no target to skip to, so the skip button stays hidden while a
    // spin is merely requested. Callers must set m_spinState before they call this.
    m_BtnSkip->setVisible(!enabled && m_spinState != State::Requested);
}

// Once the end time of the light event has passed, every cell goes dark on each tick, without
// waiting for a new board. The test concerns the end time alone, so an event that has not begun
// yet does not darken anything here.
void PanelGamble::onUpdateCd() {
    setCD();
    if (!updateCD()) {
        for (GambleButton* cell : m_cells)
            cell->setLightVisible(false);
    }
}

void PanelGamble::setCD() {
    // The grand prize changes with the month, on the device's own calendar.
    const std::time_t now = static_cast<std::time_t>(TimeUtil::getNowTimeStamp());
    std::tm local{};
    localtime_r(&now, &local);
    // The fields of std::tm count years from 1900 and months from 0: tm_year 124 with tm_mon 1
    // asks for the days of month 2 in 2024, which gives 29.
    const GambleRules::MonthLeft left =
        GambleRules::monthLeft(TimeUtil::getDaysOfMonth(local.tm_year + kTmYearBase, local.tm_mon + 1), local.tm_mday,
                               local.tm_hour, local.tm_min);
    m_LbMegaPrizeCD->setText(formatText("#0d #1h #2m", left.days, left.hours, left.minutes));
}

bool PanelGamble::lightEventOpen() {
    const GambleState& state = board();
    const int64_t now = HandlerHeartbeat::getInstance()->getServerTime();
    // The start belongs to the window and the end does not: with a start of 100 and an end of 200,
    // times 100 to 199 count as open, provided the server's flag is set too.
    return state.lightOpen && now >= state.lightStartTime && now < state.lightEndTime;
}

// Rewrites the countdowns and returns whether time is left before the light event's end, which is
// not the same as the event being open: the answer is also true before its start. With an end of
// 1000 it is true at 990 and false at 1000. The event listeners ignore the result.
bool PanelGamble::updateCD() {
    const GambleState& state = board();
    const int64_t now = HandlerHeartbeat::getInstance()->getServerTime();
    const bool open = lightEventOpen();
    m_LblCd->setText(trMarkup("PANEL_GAMBLE_C_TIME_LIGHT_#0",
                              TimeUtil::getTimeDurationString(saturatingSub(state.lightEndTime, now))));
    m_LblCd->setVisible(open);
    m_BtnPreView->setVisible(open);
    m_PanelActInfo->setVisible(true);
    m_LblActTip->setText(trMarkup("PANEL_JACKPOT_POOL_TIP_#0", state.jackpotCash));
    const int64_t platinumLeft = saturatingSub(state.platinumEndTime, now);
    m_LblPlatinumTime->setText(
        trMarkup("PANEL_GAMBLE_C_TIME_PLATINUM_#0", TimeUtil::getTimeDurationString(platinumLeft)));
    // The platinum countdown needs both sides: time left, and a start that already lies in the
    // past. The reset panel below is disabled by the end time alone, while its visibility follows
    // the board's mode elsewhere.
    m_LblPlatinumTime->setVisible(platinumLeft > 0 && now > state.platinumStartTime);
    m_PanelPlatinumReset->setEnabled(platinumLeft > 0);
    return saturatingSub(state.lightEndTime, now) > 0;
}

// The spin.

void PanelGamble::onBtnGambleClicked() {
    // A free board goes straight to the request, with no price to work out and no purchase
    // question.
    if (isFree(m_boardMode))
        return onGamble();
    // The product is formed in 64 bits and divided last, and the division drops any fraction.
    // Taking 100 as the full price, a price of 50 at a discount value of 80 costs 40, and 33 at 80
    // costs 26. A discount value equal to the full price leaves the price as it is.
    const int64_t price =
        int64_t{m_BtnMoney->getPrice()} *
        HandlerAssistant::getInstance()->getRandomEventDiscount(ERandomEventType::RANDOM_EVENT_GAMBLE) /
        PriceOptions::kFullPrice;
    pay(money_type::Cash, price, {this, &PanelGamble::onGambleBuy}, {.question = tr("PANEL_GAMBLE_BUY")});
}

void PanelGamble::onGambleBuy() {
    onGamble();
}

void PanelGamble::onGamble() {
    // Room for a card and for a gem is checked before the request, since a prize may be either and
    // the draw is already made when the answer comes.
    if (HandlerCardsInfo::getInstance()->checkMaxCardNum(1) || HandlerGem::getInstance()->checkGemBagLimit(1))
        return;
    // The hub locks its tabs only for a spin that is on its way.
    if (!activity().requestRunGamble())
        return;
    // The state must change before setBtnEnable, which reads it to keep the skip button hidden.
    // From here m_runUnderWay also stops setupUi from replacing the board that the walk will use.
    m_spinState = State::Requested;
    m_runUnderWay = true;
    setBtnEnable(false);
    dispatchEvent(ButtonEvent::BUTTON_CLICKED);
}

void PanelGamble::onConnectionBreak() {
    // The answer may never come; an answer that does come after the reconnect still plays.
    if (m_spinState != State::Requested)
        return;
    m_spinState = State::Idle;
    m_runUnderWay = false;
    setBtnEnable(true);
}

void PanelGamble::onGambleRunStart() {
    // A new answer brings its own light rewards. playBonus calls startRun without passing here, so
    // a bonus walk does not start a fresh round of them.
    m_lightPlayed = false;
    startRun(board().runIndex, board().runSuperCard);
}

// Starts a walk to the target cell, for the server's answer as well as for each bonus. It refuses
// a failed result, an index that is no cell, and a hidden tab, and then hands the spin button
// back.
void PanelGamble::startRun(int32_t target, bool superCard) {
    listenForBoxes();
    // The answer closed the queue of boxes; a spin that is not played opens it again here.
    Guard answerHold = activity().takeSpinBoxHold();
    if (board().runResult != 0 || !GambleState::isCell(target) || !m_tabActive) {
        // A spin whose answer finds the player gone walks nowhere, but what it brought besides the prize is shown.
        if (board().runResult == 0 && !m_tabActive) {
            exReward();
            lightReward();
        }
        m_spinState = State::Idle;
        m_runUnderWay = false;
        setBtnEnable(true);
        return;
    }
    // Boxes that the spin brings wait until it has played out.
    m_queueClosed = answerHold ? std::move(answerHold) : MsgboxMgr::getInstance()->holdClosed();
    m_runUnderWay = true;
    m_targetIndex = target;
    // Kept until the next board is drawn, because the flight goes to a cell of that board and not
    // of the one being walked.
    m_superCardPending = superCard;
    m_litIndex = 0;
    m_spinState = State::FirstLight;
    m_stepSpeed = 1.0F;
    m_stateStartTime = m_lastStepTime = TimeUtil::getTime();
    setBtnEnable(false);
}

// One state is handled per update. The first two each last a single update and light cell 0 before
// the walk; Rush then speeds up and slows down for a fixed time, Homing goes on to the target, and
// Blink waits for its flashes before the prize is shown.
void PanelGamble::onUpdate() {
    const uint32_t now = TimeUtil::getTime();
    const int64_t elapsed = int64_t{now} - m_stateStartTime;
    switch (m_spinState) {
    case State::FirstLight:
        m_cells[0]->showPicBingo();
        m_spinState = State::Settle;
        m_stateStartTime = now;
        break;
    case State::Settle:
        m_spinState = State::Rush;
        m_stateStartTime = now;
        break;
    case State::Rush:
        if (elapsed > GambleRules::kRunMs)
            m_spinState = State::Homing;
        else
            updateBingoUi(elapsed <= GambleRules::kAccelerateMs ? GambleRules::kSpeedStep : -GambleRules::kSpeedStep);
        break;
    case State::Homing:
        // Homing steps at the speed that Rush left, for as long as it takes: from cell 5 to target
        // 7 that is two more steps. The target decides the end here, not the clock.
        updateBingoUi(0);
        if (m_litIndex == m_targetIndex) {
            m_spinState = State::Blink;
            m_stateStartTime = now;
            m_cells[static_cast<size_t>(m_targetIndex)]->shinePicBingo(kBlinks);
        }
        break;
    case State::Blink:
        if (elapsed > GambleRules::kBlinkMs) {
            m_spinState = State::Idle;
            playCheck();
        }
        break;
    default: break;
    }
}

// Moves the light by at most one cell, and by none if the interval for the present speed has not
// passed. The speed changes with a step and not with a call, so the frame rate does not multiply
// the acceleration.
void PanelGamble::updateBingoUi(float delta) {
    const uint32_t now = TimeUtil::getTime();
    if (static_cast<float>(now - m_lastStepTime) <= GambleRules::stepIntervalMs(m_stepSpeed))
        return;
    m_lastStepTime = now;
    m_stepSpeed += delta;
    const int32_t previous = m_litIndex;
    // The remainder brings the light from the last cell back to cell 0.
    m_litIndex = (m_litIndex + 1) % GambleState::kCellCount;
    m_cells[static_cast<size_t>(previous)]->hidePicBingo(true);
    GambleButton* lit = m_cells[static_cast<size_t>(m_litIndex)];
    CoordinateUtil::shiftLayer(lit, m_PanelGamble);
    lit->showPicBingo();
}

// Jumps to the end of the walk. Where the light stood makes no difference to the prize, which
// endRun reads from m_targetIndex; the state goes to Idle so that onUpdate does not walk on.
void PanelGamble::onBtnSkipClicked() {
    updateBingoUi(0);
    for (GambleButton* cell : m_cells)
        cell->hidePicBingo(false);
    m_spinState = State::Idle;
    playCheck();
}

// On the platinum board the target cell first plays its check mark, and endRun follows from that
// animation's end; on other boards it runs at once.
void PanelGamble::playCheck() {
    if (m_boardMode == Mode::Platinum)
        m_cells[static_cast<size_t>(m_targetIndex)]->playCheck({this, &PanelGamble::onPlayCheckStop});
    else
        endRun();
}

void PanelGamble::onPlayCheckStop() {
    endRun();
}

// Shows the prize of the target cell and sees to it that nextRun follows. Tips and reveals are
// queued and nextRun is called directly; a card, a flight or the jackpot calls it later, at its
// own end. A new kind of prize must reach nextRun in one of these ways, or the spin never closes.
void PanelGamble::endRun() {
    m_BtnSkip->setVisible(false);
    if (!m_tabActive) {
        m_queueClosed.release();
        return nextRun();
    }
    GambleButton& cell = *m_cells[static_cast<size_t>(m_targetIndex)];
    // What this number means depends on the kind of prize: for Gold, Cash and GambleScore it is an
    // amount, for pieces, gems and heroes an id that is shown with a count of 1.
    const int32_t value = cell.getRewardIDOrNum();
    if (cell.getRewardType() == Card) {
        cell.hidePicBingo(true);
        // The shake must be over before the card leaves the cell, so the rest of this prize is in
        // endShake.
        cell.registerEvent(GambleButtonEvent::SHAKE_STOP, this, &PanelGamble::endShake);
        cell.shakeCard();
        return;
    }
    cell.hidePicBingo(true);
    switch (cell.getRewardType()) {
    case Gold: announce(CoinsAndExpTip{.coins = value}); break;
    case Cash: return flyAmount(cell, value, kCashMesh, m_PicCash, m_LbCash, static_cast<int32_t>(m_shownCash));
    case CardPiece: revealActivityReward({.kind = RewardReveal::Kind::CardPiece, .id = value, .count = 1}); break;
    case HeroPiece: revealActivityReward({.kind = RewardReveal::Kind::HeroPiece, .id = value, .count = 1}); break;
    case DungeonMaterial: announce(RewardTip{.type = TipType::DungeonMaterial, .id = value, .count = 1}); break;
    case EGamebleReward::Gem: announce(RewardTip{.type = TipType::Gem, .id = value, .count = 1}); break;
    case GemChip: announce(RewardTip{.type = TipType::GemChip, .id = value, .count = value}); break;
    case Hero: announce(RewardTip{.type = TipType::Hero, .id = value, .count = 1}); break;
    case Jackpot:
        // Keeps boxes from opening over the jackpot show; nextRun lets them go when the show has
        // ended.
        m_queueClosed = MsgboxMgr::getInstance()->holdClosed();
        SoundMgr::getInstance()->playEffect(kJackpotSound);
        return playJackPot(board().jackpotRewardItem.count);
    // This cell pays nothing itself: it sends the light on another walk, whose own endRun shows
    // the prize. With no bonus waiting, the spin simply goes on.
    case Bonus:
        if (!playBonus())
            nextRun();
        return;
    case GambleScore:
        return flyAmount(cell, value, kScoreMesh, m_PicGambleScore, m_LblGambleScore,
                         static_cast<int32_t>(m_shownScore));
    case Artifact: announce(RewardTip{.type = TipType::Artifact, .id = value, .count = 1}); break;
    case ArtifactPiece: announce(RewardTip{.type = TipType::ArtifactPiece, .id = value, .count = 1}); break;
    case ArtifactScore: announce(RewardTip{.type = TipType::ArtifactScore, .id = value, .count = value}); break;
    default: break;
    }
    nextRun();
}

void PanelGamble::flyAmount(GambleButton& cell, int32_t amount, std::string_view mesh, Picture* target,
                            RichLabel* label, int32_t shown) {
    // If the action is missing or of another type, the cast gives null and the spin goes on
    // without a flight instead of waiting for an end that never comes.
    ActionPtr loaded = act::load(&cell, kFlyAction);
    auto* flight = dynamic_cast<ActionGoldFlyTo*>(loaded.get());
    if (!flight)
        return nextRun();
    flight->setMeshFile(mesh);
    flight->setTargetWin(target, label, nullptr, shown, amount);
    flight->registerEvent(ActionEvent::ACTION_STOPPED, this, &PanelGamble::onFlightStopped);
    // Ownership passes to the action manager here, so the flight is fully set up through the
    // borrowed pointer beforehand. The id lets onFlightStopped tell this flight from an earlier
    // one.
    m_flightId = act::run(std::move(loaded));
}

void PanelGamble::onFlightStopped(const ActionEvent& event) {
    // The stop is heard at the next update: by then the tab may have been left and shown again, and a new draw be
    // under way, which an earlier flight's end would cut short.
    if (event.actionId != m_flightId || !ActionMgr::getInstance()->isLatest(event))
        return;
    m_flightId = kNoAction;
    nextRun();
}

// Drops whatever prize animation is under way: a shaking card, a flight, a card on its way, or the
// jackpot. The shake has no action id, so it is stopped by removing its listener.
void PanelGamble::abandonFlight() {
    // Coins would count on over the board shown next and leave the label on an old figure; a card would land on it.
    m_cells[static_cast<size_t>(m_targetIndex)]->unregisterEvent(GambleButtonEvent::SHAKE_STOP, this,
                                                                 &PanelGamble::endShake);
    if (ActionMgr::getInstance()->removeActionById(std::exchange(m_flightId, kNoAction)))
        m_queueClosed.release(); // the boxes that the draw held back show now, as its landing would have let them
    putAwayWonCard();
    // The jackpot would count on over the board shown next, and its end would cut a new draw short.
    if (m_PanelJackPot->isVisible())
        stopJackPot();
}

// Takes the won card from its cell to its resting place beside the board. The listener is removed
// first, so that one shake gives one landing.
void PanelGamble::endShake() {
    GambleButton& cell = *m_cells[static_cast<size_t>(m_targetIndex)];
    cell.unregisterEvent(GambleButtonEvent::SHAKE_STOP, this, &PanelGamble::endShake);
    m_landingCellPos = cell.getPosition();
    CardData card;
    card.initWithCardDefId(cell.getRewardIDOrNum());
    m_CardMiddle->setCardData(card);
    // The card shows over the whole hub, as the hub's topmost window; the board's own place is added to its own.
    Vector3 board = m_PanelCenter->getPosition() + m_PanelGamble->getPosition();
    if (IWindow* parent = getParent(); parent && parent->addChild(m_CardMiddle))
        board = board + getPosition();
    // Both ends of the move are measured from the board. For a cell at (200, 300) the card starts
    // at (200 - 70, 300 - 120) = (130, 180) and moves to (95, 40), each added to the board's
    // place.
    const Vector3 from = board + m_landingCellPos + kCardOverCell;
    const Vector3 to = board + kWonCardRest;
    m_CardMiddle->setPosition(from);
    m_CardMiddle->setScale(1.0F);
    m_CardMiddle->setVisible(true);
    // The card's own animation plays while it moves; the spin goes on once both are over.
    m_flightId = act::run(act::sequence(
        act::combine(act::load(m_CardMiddle),
                     act::sequence(act::delay(kWonCardWait), act::moveTo(m_CardMiddle, from, to, kWonCardMove),
                                   act::delay(kWonCardHold))),
        act::call(this, &PanelGamble::nextRun)));
}

// The parent tells whether the card is out: if m_PanelCenter still holds it, there is nothing to
// put away. nextRun can therefore call this on every pass, whatever the prize was.
void PanelGamble::putAwayWonCard() {
    if (m_CardMiddle->getParent() == m_PanelCenter)
        return;
    m_CardMiddle->setScale(kWonCardShrink);
    m_CardMiddle->setVisible(false);
    m_PanelCenter->addChild(m_CardMiddle);
}

// Finds the next thing a spin still owes and returns while that is going on; its end calls back
// here. The order is boxes, bonus walks, light line, change of mode, and last stopRun. A plain win
// takes several passes: the light step announces its rewards and calls again, boxes found then are
// waited for, and the pass after the last one closes has nothing left and ends the spin.
void PanelGamble::nextRun() {
    putAwayWonCard();
    if (m_tabActive && !MsgboxMgr::getInstance()->isMsgBoxMgrEmpty()) {
        // The boxes that the spin brought show now; the last one's close brings us back.
        m_waitingForBoxes = true;
        m_queueClosed.release();
        return;
    }
    m_waitingForBoxes = false;
    if (m_tabActive && playBonus())
        return;
    // Follows the bonus walks and comes before the line is played, so the cell just won is lit
    // when its line shines.
    setLightState();
    m_stepSpeed = 1.0F;
    if (m_tabActive && playLightState())
        return;
    // Marks the rewards as handled in the same step that tests them, so that a later pass for the
    // same answer does not announce them again.
    if (!m_tabActive && !std::exchange(m_lightPlayed, true)) {
        // No light line plays on a tab that is not shown, but its rewards and the extra drops are the spin's.
        exReward();
        lightReward();
    }
    m_queueClosed.release();
    if (m_tabActive && playNewGambleAnimation()) {
        // The spin is not over until the effect is; endEffect reads this flag and calls stopRun in
        // place of this function.
        m_effectEndsRun = true;
        return;
    }
    stopRun();
}

// The empty check makes repeated calls harmless: both entering the tab and each walk call this,
// yet one listener is registered, so the last box's close is not answered twice.
void PanelGamble::listenForBoxes() {
    if (m_boxEvents.empty())
        m_boxEvents.listen(*MsgboxMgr::getInstance(), MsgboxMgrEvent::NO_MORE_MSGBOX, &PanelGamble::onMsgBoxOver);
}

// A waiting spin goes before a held-back board. In that case m_boardStale stays as it is, since
// the spin asks for a new board at its end anyway.
void PanelGamble::onMsgBoxOver() {
    if (m_waitingForBoxes)
        nextRun();
    else if (std::exchange(m_boardStale, false) && m_tabActive)
        setupUi();
}

// Takes the next bonus from the handler and sends the light to its cell. False means that none is
// left, and the caller carries on with the spin.
bool PanelGamble::playBonus() {
    GambleState::GambleResBonus bonus;
    if (!activity().getBonusItem(bonus))
        return false;
    m_queueClosed = MsgboxMgr::getInstance()->holdClosed();
    m_stepSpeed = 1.0F;
    startRun(bonus.stopCell, board().runSuperCard);
    SoundMgr::getInstance()->playEffect(kBonusSound);
    return true;
}

void PanelGamble::setLightState() {
    const GambleState& state = board();
    // Uses the cell of the server's answer and not m_targetIndex, which a bonus walk has moved to
    // another cell.
    const int32_t index = state.runIndex;
    constexpr int32_t kUnlitCells[] = {0, 4, 8};
    // Cells 0, 4 and 8 are never touched here, nor is any cell while the light event is closed or
    // the index is no cell.
    if (!lightEventOpen() || !GambleState::isCell(index) ||
        std::ranges::find(kUnlitCells, index) != std::end(kUnlitCells))
        return;
    m_cells[static_cast<size_t>(index)]->setLightVisible(GambleState::hasBit(state.lightFlags, index));
}

// Runs once per answer, which m_lightPlayed ensures although nextRun comes by several times. True
// tells nextRun to stop, because the continuation belongs to onSpriteListStop.
bool PanelGamble::playLightState() {
    if (m_lightPlayed)
        return false;
    m_lightPlayed = true;
    const auto line = GambleRules::completedLightLine(board().lightFlags);
    if (!line) {
        // The rewards and the rest of the spin go on from here.
        onSpriteListStop();
        // True although nothing is playing: onSpriteListStop has already called nextRun, which
        // went on to its end or to its next wait. With false, the outer nextRun would do the
        // remaining steps a second time.
        return true;
    }
    for (int32_t position = 0; position < GambleRules::kCellsInLine; ++position) {
        GambleButton& cell = *m_cells[static_cast<size_t>(GambleRules::cellOfLine(*line, position))];
        // The cells of the line shine together, but the first alone carries the callback. If each
        // had it, the rewards and nextRun would be run once per cell.
        cell.playLight(position == 0 ? Callback<>{this, &PanelGamble::onSpriteListStop} : Callback<>{});
    }
    return true;
}

void PanelGamble::onSpriteListStop() {
    exReward();
    lightReward();
    nextRun();
}

// Announces the extra drops of the two kinds it knows and passes over others in silence. The list
// is cleared afterwards, so neither a later pass nor leaving the tab shows them twice.
void PanelGamble::exReward() {
    for (const RewardItem& item : board().exRewardItems) {
        const std::string text = tr("GIFT_GAMBLE_EX_REWARD");
        if (item.kind == ERewardItemType::GiftItem)
            announce(RewardTip{.type = TipType::GiftItem, .id = item.id, .count = item.count, .title = text});
        else if (item.kind == ERewardItemType::PeachHouseCoin)
            announce(RewardTip{.type = TipType::PeachHouseCoin, .id = item.id, .count = item.count, .title = text});
    }
    activity().clearExRewardItem();
}

void PanelGamble::lightReward() {
    // The loop works on a copy, since notifyRewardItem goes back to the very handler that owns the
    // list.
    const std::vector<RewardItem> rewards = board().lightRewardItems;
    const std::string text = tr("GAMBLE_LIGHT_REWARD");
    for (const RewardItem& item : rewards) {
        switch (item.kind) {
        case ERewardItemType::Gold: announce(CoinsAndExpTip{.coins = item.count, .title = text}); break;
        case ERewardItemType::Card:
            revealActivityReward({.kind = RewardReveal::Kind::Card, .id = item.id, .count = 1, .text = text});
            break;
        case ERewardItemType::CardPiece:
            revealActivityReward(
                {.kind = RewardReveal::Kind::CardPiece, .id = item.id, .count = item.count, .text = text});
            break;
        case ERewardItemType::HeroPiece:
            revealActivityReward(
                {.kind = RewardReveal::Kind::HeroPiece, .id = item.id, .count = item.count, .text = text});
            break;
        case ERewardItemType::Hero: revealActivityReward({.kind = RewardReveal::Kind::Hero, .id = item.id}); break;
        case ERewardItemType::UniversalPiece: {
            // The light names the kind of piece by the reward's id; one of no known kind shows as the commonest.
            const auto* piece = findRow(kUniversalPieceRewards, &UniversalPieceReward::id, item.id);
            const TipType tip = piece ? piece->tip : TipType::UniversalCardPiece4;
            // The id is given as 0 because the kind of piece is already told by the tip type.
            announce(RewardTip{.type = tip, .id = 0, .count = item.count});
            break;
        }
        case ERewardItemType::Cash: activity().notifyRewardItem(item.kind, item.id, item.count, text); break;
        case ERewardItemType::Honor:
        case ERewardItemType::GemChip:
        case ERewardItemType::Artifact:
        case ERewardItemType::ArtifactPiece:
        case ERewardItemType::ArtifactScore: activity().notifyRewardItem(item.kind, item.id, item.count, {}); break;
        default: break; // The light pays nothing else.
        }
    }
    // One sound for the whole list, and none when there was no reward.
    if (!rewards.empty())
        SoundMgr::getInstance()->playEffect(kLightRewardSound);
    activity().clearLightRewardItem();
}

// Closes the spin. The flag must fall before the board is requested, as setupUi ignores an answer
// that arrives while it is set.
void PanelGamble::stopRun() {
    m_runUnderWay = false;
    m_PanelPlatinumReset->setVisible(m_boardMode == Mode::Platinum);
    m_lightPlayed = false;
    activity().requestWinnerList();
    activity().requestGambleInfo();
    activity().requestJackpotCash();
}

// Runs four things side by side: the opening animations of both pictures, the count up to the
// prize, and a timer that ends the show and calls nextRun. The pictures are restored first,
// because an earlier show has left them changed.
void PanelGamble::playJackPot(int32_t count) {
    m_jackpotCache.restoreProps();
    m_PanelJackPot->setVisible(true);
    m_ParJackPot1->start();
    m_ParJackPot2->start();
    act::run(act::sequence(act::load(m_Megaprize), act::call(this, [this] {
                               // stopJackPot does not remove this opening animation, so it may
                               // finish after the panel was hidden; the check keeps the loop from
                               // starting then.
                               if (m_PanelJackPot->isVisible())
                                   act::run(act::load(m_Megaprize, kJackpotLoop), m_jackpotActionId);
                           })));
    act::run(act::load(m_Megaprize1));
    auto count_ = std::make_unique<ActionLerp>(
        this, [this](const ActionLerpEvent& event) { m_LblJackPotNum->setInt(static_cast<int>(event.value)); }, 0.0F,
        static_cast<float>(count), kJackpotCountSeconds);
    m_jackpotCountId = act::run(act::sequence(std::move(count_), act::call(this, [this] {
                                                  m_ParJackPot1->stop();
                                                  m_ParJackPot2->stop();
                                                  ActionMgr::getInstance()->removeActionById(m_jackpotActionId);
                                              })));
    // The show is the draw's own, as a flight is: a tab left and shown again drops it, and its end goes on with no
    // later draw.
    m_flightId = act::run(act::sequence(act::delay(kJackpotSeconds), act::call(this, [this] {
                                            // Cleared before nextRun, so that no later
                                            // abandonFlight takes this finished show for one still
                                            // under way.
                                            m_flightId = kNoAction;
                                            stopJackPot();
                                            nextRun();
                                        })));
}

// Serves both the normal end and a show that is dropped. The count's id is forgotten because each
// show gets a new one, while the loop's id was made once and is used again.
void PanelGamble::stopJackPot() {
    ActionMgr& actions = *ActionMgr::getInstance();
    actions.removeActionById(std::exchange(m_jackpotCountId, kNoAction));
    actions.removeActionById(m_jackpotActionId);
    m_ParJackPot1->stop();
    m_ParJackPot2->stop();
    m_PanelJackPot->setVisible(false);
}

void PanelGamble::playSuperCardAction(const Vector3& cellPosition) {
    CardData card;
    card.initWithCardDefId(m_megaCardDefId);
    m_BtnCardLimitOther->setCardData(card);
    m_BtnCardLimitOther->setPosition(m_superCardStartPos);
    m_BtnCardLimitOther->setVisible(true);
    // The target is in the coordinates of m_PanelCenter, which holds both the card and the board.
    // With the board at (100, 50) and a cell at (200, 300), the card goes to (100 + 200 - 70, 50 +
    // 300 - 120) = (230, 230).
    const Vector3 target = m_PanelGamble->getPosition() + cellPosition + kCardOverCell;
    // The card's own animation ends the flight, however far the move has come.
    act::run(act::moveTo(m_BtnCardLimitOther, m_superCardStartPos, target, kSuperCardSeconds));
    act::run(act::sequence(act::load(m_BtnCardLimitOther, kSuperCardAction),
                           act::call(this, &PanelGamble::onSuperCardArrived)));
}

void PanelGamble::onSuperCardArrived() {
    m_BtnCardLimitOther->setVisible(false);
    m_BtnCardLimitOther->setScale(1.0F);
    // A value of -1 means that no cell is waiting for the card. It is set back after use, so one
    // landing uncovers one cell.
    if (m_superCardCell >= 0) {
        m_cells[static_cast<size_t>(m_superCardCell)]->showSuperCard();
        m_superCardCell = -1;
    }
}

Vector3 PanelGamble::cellPosition(int32_t index) const {
    return m_cells[static_cast<size_t>(index)]->getPosition();
}

// The change of mode.

void PanelGamble::setLuckyVal() {
    const Mode mode = board().boardMode;
    // The change is worked out before m_boardMode is overwritten, as the old mode is lost after
    // that.
    m_modeTransition = GambleRules::modeTransition(m_boardMode, mode);
    m_boardMode = mode;
}

// True means that an effect has taken over and endEffect will draw the board, so the caller must
// stop. False leaves the drawing to the caller: either the mode has not changed, which a name of
// one character tells, or the change has no effect.
bool PanelGamble::playNewGambleAnimation() {
    const auto* effect = std::ranges::find(kEffectNames, m_modeTransition);
    if (m_modeTransition.size() == 1)
        return false;
    m_Mesh->setTexOffset({isFree(board().boardMode) ? GambleRules::kMeterSpan : 0.0F, 0});
    // Ends an effect that is still playing, so that its late stops are not counted against the one
    // started below.
    stopEffects();
    if (effect == std::end(kEffectNames)) {
        // No effect for this change: show the board as it is now.
        m_modeTransition = GambleRules::modeTransition(m_boardMode, m_boardMode);
        return false;
    }
    const auto index = static_cast<size_t>(effect - std::begin(kEffectNames));
    Panel& panel = *m_effects[index];
    panel.setVisible(true);
    // Set before anything starts, so that a window that ends at once already finds its count.
    m_effectPending = m_effectStopCounts[index];
    const auto play = [this](IWindow* window) {
        if (auto* particle = dynamic_cast<Particle*>(window))
            particle->start();
        if (auto* sprite = dynamic_cast<Sprite*>(window)) {
            sprite->setVisible(true);
            sprite->registerEvent(SpriteEvent::STOP, this, &PanelGamble::onEffectStop);
            sprite->start(1);
        }
        // These actions share one id, by which stopEffects removes them together if the effect is
        // cut short.
        if (!window->getActionId().empty())
            act::run(act::sequence(act::load(window), act::call(this, &PanelGamble::onEffectStop)), m_effectActionId);
    };
    for (IWindow* child : panel.getChildren()) {
        play(child);
        for (IWindow* grandChild : child->getChildren())
            play(grandChild);
    }
    // An effect with nothing that reports an end would never reach onEffectStop, so it is finished
    // here.
    if (m_effectPending == 0)
        endEffect();
    return true;
}

void PanelGamble::onEffectStop() {
    // A stop from an effect that was cut short counts for nothing.
    if (m_effectPending <= 0 || --m_effectPending > 0)
        return;
    endEffect();
}

void PanelGamble::endEffect() {
    stopEffects();
    for (size_t index = 0; index < m_PanelSpinBg.size(); ++index)
        m_PanelSpinBg[index]->setVisible(index == 0);
    m_PanelPlatinumReset->setVisible(false);
    // The effect was the spin's last step: the board it leads to is shown now.
    const bool endsRun = std::exchange(m_effectEndsRun, false);
    // Must come before setupUi, which returns at once while a spin is under way and would leave
    // the old board on show.
    if (endsRun)
        m_runUnderWay = false;
    if (m_modeTransition.size() > 1) {
        m_modeTransition = GambleRules::modeTransition(m_boardMode, m_boardMode);
        setupUi();
    }
    if (endsRun)
        stopRun();
}

// Also called when no effect is playing, on entering the tab and before each new effect, so it
// goes through all the panels rather than a current one.
void PanelGamble::stopEffects() {
    const auto stop = [this](IWindow* window) {
        if (auto* particle = dynamic_cast<Particle*>(window))
            particle->stop();
        if (auto* sprite = dynamic_cast<Sprite*>(window)) {
            // The listener goes before the stop, so that stopping a sprite by hand does not count
            // as its end.
            sprite->unregisterEvent(SpriteEvent::STOP, this, &PanelGamble::onEffectStop);
            sprite->stop();
        }
    };
    for (Panel* panel : m_effects) {
        panel->setVisible(false);
        for (IWindow* child : panel->getChildren()) {
            stop(child);
            for (IWindow* grandChild : child->getChildren())
                stop(grandChild);
        }
    }
    ActionMgr::getInstance()->removeActionById(m_effectActionId);
    // Follows the removal of the actions; a running one would otherwise change the restored
    // windows again.
    m_effectCache.restoreProps();
    m_effectPending = 0;
}

// The other buttons.

void PanelGamble::onBtnGambleItemClicked(int32_t index) {
    // Opens the detail box that fits the prize in the cell. Kinds without one, such as coins, do
    // nothing. If the id has no definition the box stays shut, and an alert names the kind and the
    // id.
    const GambleButton& cell = *m_cells[static_cast<size_t>(index)];
    const EGamebleReward kind = cell.getRewardType();
    const int32_t value = cell.getRewardIDOrNum();
    bool known = true;
    switch (kind) {
    case Card:
    case CardPiece:
    case Artifact:
    case ArtifactPiece: {
        CardData card;
        // Cards and artifacts share one record type and one box, and the last argument tells which
        // of the two the id belongs to.
        known = card.initWithCardDefId(value, true, nullptr,
                                       kind == Card || kind == CardPiece ? Usage::Card : Usage::Artifact);
        if (known)
            MsgBoxCardView::open(card);
        break;
    }
    case HeroPiece:
    case Hero: {
        HeroData hero;
        known = hero.initWithHeroDefId(value, HandlerRole::getInstance()->getLevel());
        if (known)
            MsgBoxHeroView::open(hero);
        break;
    }
    case EGamebleReward::Gem: {
        // The type needs its namespace here, because the enumerator Gem brought in by the using
        // enum above would clash with the plain name.
        qf::Gem gem;
        known = gem.initWithGemDefId(value);
        if (known)
            MsgBoxGemInfo::open(gem, false);
        break;
    }
    default: return;
    }
    if (!known)
        alert(trMarkup("PANEL_GAMBLE_ERROR_(#0)#1", static_cast<int32_t>(kind), value));
}

void PanelGamble::onBtnCardLimitClicked() {
    MsgBoxCardView::open(m_BtnCardLimit->getCardData());
}

void PanelGamble::onBtnPreViewClicked() {
    MsgboxMulReward& preview = *MsgboxMulReward::getInstance();
    preview.setupUi(GamebleConfig::getInstance()->getGameblePreview(), tr("GAMBLE_PREVIEW_TITLE"));
    preview.updateUi();
    preview.showModal();
}

void PanelGamble::onBtnGambleShopClicked() {
    MsgBoxGambleShop::getInstance()->showModal();
}

void PanelGamble::onBtnPlayerRewardClicked() {
    // Only asks for the list; the box opens in onBigWinlistUpdate when the handler reports the
    // answer.
    activity().requestBigWinnerList();
}

void PanelGamble::onBigWinlistUpdate() {
    std::vector<std::string> lines;
    const GambleState& state = board();
    // The big wins are read from back to front and come before the winners, which keep their
    // order: big wins a, b and winner c give the lines b, a, c. Entries without a text are left
    // out, so the log has no blank lines.
    for (auto entry = state.bigWinList.rbegin(); entry != state.bigWinList.rend(); ++entry) {
        if (std::string line = GambleRules::bigWinLine(*entry); !line.empty())
            lines.push_back(std::move(line));
    }
    for (const GambleState::WinListItem& winner : state.winList) {
        if (std::string line = GambleRules::winnerLine(winner); !line.empty())
            lines.push_back(std::move(line));
    }
    MsgboxRewardLog& log = *MsgboxRewardLog::getInstance();
    log.setupUi(lines);
    log.updateUi();
    log.showModal();
}

void PanelGamble::onBtnPlatinumResetClicked() {
    // The refusals show where they stand, neither centred nor sliding in.
    constexpr RewardShowOptions kStanding{.slideIn = false};
    if (isRunning())
        return noticeText(tr("PANEL_GAMBLE_PLATINUM_RESET_RES_C_FAILE_NOT_PLATINUM"), kStanding);
    const int32_t cost = board().platinumResetCost;
    // A balance equal to the cost is enough. The test comes before the question, so a player who
    // cannot pay is told at once, and the request is sent only after the question is confirmed.
    if (cash() < cost)
        return noticeText(tr("PANEL_GAMBLE_PLATINUM_RESET_RES_C_FAILE_CASH_NOT_ENOUGH"), kStanding);
    confirm(trMarkup("PANEL_GAMBLE_PLATINUM_C_RESET_TIP_#0", cost), {this, [] { activity().requestResetPlatinum(); }});
}

} // namespace qf
