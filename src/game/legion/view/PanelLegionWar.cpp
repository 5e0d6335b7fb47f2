/*
 * Runs the page of the guild transport war: its countdowns, convoys and turning background, and
 * the two paths that start from it. Joining goes from the treasure button through enterWar and the
 * deck editor to startShipping. Robbing goes from a tapped convoy through the target's details and
 * the deck editor to attackLegion; the wheel then spins until the answer gives its sector, and the
 * battle begins after it stops. The war's data stay in HandlerLegion and are read afresh through
 * war(), while the page remembers the target, the failure count, its timers and its action ids.
 */
#include "game/legion/view/PanelLegionWar.h"

#include "base/Log.h"
#include "base/Saturating.h"
#include "base/TimeUtil.h"
#include "game/combat/model/HandlerCombat.h"
#include "game/common/model/ConfigHelp.h"
#include "game/common/model/HandlerCommon.h"
#include "game/common/model/Prompts.h"
#include "game/common/model/SoundMgr.h"
#include "game/common/model/StringUtilEx.h"
#include "game/common/view/ButtonCD.h"
#include "game/common/view/Guards.h"
#include "game/common/view/MsgBoxHelp.h"
#include "game/common/view/ScreenMgr.h"
#include "game/deck/view/ScreenCommonDeckEditor.h"
#include "game/legion/model/ConfigLegionFlag.h"
#include "game/legion/model/HandlerLegion.h"
#include "game/legion/model/LegionRules.h"
#include "game/legionwar/view/MsgBoxLegionShipList.h"
#include "game/legionwar/view/MsgBoxLegionTargetInfo.h"
#include "game/legionwar/view/MsgBoxLegionWarRank.h"
#include "game/legionwar/view/MsgBoxRollSelector.h"
#include "game/login/model/FeatureSwitches.h"
#include "gui/actions/Actions.h"
#include "gui/actions/Tweens.h"
#include "gui/animation/FlashSprite.h"
#include "gui/animation/Sprite.h"
#include "gui/controls/Picture.h"
#include "gui/controls/RichLabel.h"
#include "gui/core/UiSystem.h"
#include "gui/core/WindowState.h"
#include "net/HandlerHeartbeat.h"

#include <algorithm>
#include <numbers>
#include <random>

namespace qf {
namespace {

HandlerLegion& legion() {
    return *HandlerLegion::getInstance();
}

MsgBoxRollSelector& wheel() {
    return *MsgBoxRollSelector::getInstance();
}

const LegionTransportWar& war() {
    return legion().getTransportWar();
}

// setupUi and both countdowns take the time from here, so the phase that is drawn and the seconds
// that are counted rest on the same clock.
int64_t now() {
    return HandlerHeartbeat::getInstance()->getServerTime();
}

constexpr int32_t kAttackAccepted = 0;

// Pairs a refusal code of the attack's answer with what the player is told. onAttackLegionResult
// looks it up by code, so the codes must stay unique, though their order is free.
struct AttackRefusal {
    int32_t code;
    std::string_view text;
    bool isKey = true; ///< Otherwise the text is shown as it stands.
};
constexpr AttackRefusal kAttackRefusals[] = {
    {2, "LEGION_WAR_INVALID_TARGET"},
    {3, "LEGION_WAR_WRONG_TIME"},
    {4, "LEGION_WAR_NOT_JOINED"},
    {5, "LEGION_WAR_INVALID_HERO"},
    {6, "LEGION_WAR_INVALID_CARD"},
    {7, "LEGION_WAR_TARGET_NO_TEAM"},
    {8, "LEGION_WAR_TARGET_INVISIBLE"},
    {9, "EResult_SystemError_CombatCard1", false},
    {10, "EResult_SystemError_CombatHero1", false},
    {11, "EResult_SystemError_Combat1", false},
    {12, "EResult_SystemError_Combat2", false},
    {13, "LEGION_MGR_SYSTEM_ERROR"},
};

constexpr int kFirstMovement = 0;
constexpr int kForever = -1;

void showHelp(ConfigHelp::HELP_MODE mode) {
    MsgBoxHelp::getInstance()->setupUi(mode);
    MsgBoxHelp::getInstance()->showModal();
}

} // namespace

// A convoy

bool BtnLegion::postAttachedFromXml() {
    m_FlashSpriteHorse = bind<FlashSprite>("m_FlashSpriteHorse");
    m_PictureMirror = bind<Picture>("m_PictureMirror");
    m_LblName = bind<RichLabel>("m_LblName");
    bindEach(m_ships, "m_FlashSprite#0", 0);
    // The convoy is one button: a tap on its pictures is a tap on it.
    m_FlashSpriteHorse->setWindowState(WINDOW_STATE_NO_TOUCH, true);
    m_PictureMirror->setWindowState(WINDOW_STATE_NO_TOUCH, true);
    for (size_t index = 0; index < kShips; ++index) {
        m_ships[index]->setWindowState(WINDOW_STATE_NO_TOUCH, true);
        // setupUi moves and resizes these parts on every refill, so the layout's own values are
        // kept here as the fixed base. Without them the name, for one, would drop by a further
        // kNameDrop each time.
        m_shipPositions[index] = m_ships[index]->getPosition();
    }
    m_namePosition = m_LblName->getPosition();
    m_mirrorPosition = m_PictureMirror->getPosition();
    m_mirrorSize = m_PictureMirror->getSize();
    return true;
}

// Places the first ships at the layout's positions and hides the rest. With two ships to show,
// order[0] and order[1] take positions 0 and 1, and the others are stopped and hidden. Other
// guilds' convoys get their sprites in random order, the player's own always in layout order.
void BtnLegion::setupUi(const ST_LEGION_IN_WAR& guild) {
    m_guildId = guild.guildId;
    m_LblName->setText(StringUtilEx::formatSystemFont(guild.name));
    const int ships = LegionRules::convoyShips(guild.convoys, guild.isOwn);
    // A copy, so that the shuffle leaves m_ships in layout order.
    auto order = m_ships;
    if (guild.isOwn) {
        // Only the own convoy hides itself when it has nothing under way; for the others the page
        // sets the visibility after this call.
        setVisible(guild.convoys != 0);
    } else {
        static std::minstd_rand random{std::random_device{}()};
        std::shuffle(order.begin(), order.end(), random);
    }
    // Both start at the opposite edge, so the first ship shown replaces them and the loop ends
    // with the smallest and largest x. Ships at x 20, 60 and 110 give 20 and 110: the reflection
    // then starts at 20 and is 90 plus kMirrorMargin wide.
    float left = getWidth();
    float right = 0;
    for (size_t index = 0; index < kShips; ++index) {
        FlashSprite* ship = order[index];
        const bool shown = static_cast<int>(index) < ships;
        ship->setVisible(shown);
        if (!shown) {
            ship->stop();
            continue;
        }
        ship->play(kFirstMovement, kForever);
        ship->setPosition(m_shipPositions[index]);
        left = std::min(left, m_shipPositions[index].x);
        right = std::max(right, m_shipPositions[index].x);
    }
    m_FlashSpriteHorse->setVisible(guild.hasHorse);
    if (guild.hasHorse) {
        m_FlashSpriteHorse->play(kFirstMovement, kForever);
        m_LblName->setPosition(m_namePosition);
        m_PictureMirror->setSize(m_mirrorSize);
        m_PictureMirror->setPosition(m_mirrorPosition);
    } else {
        m_FlashSpriteHorse->stop();
        m_LblName->setPosition(m_namePosition.x, m_namePosition.y + kNameDrop, m_namePosition.z);
        // The reflection starts under the first ship shown, not at the first ship's x plus the last one's: that sum
        // sets it off to the right of the ships and out past the button's edge. It ends under the last ship.
        m_PictureMirror->setSize(right - left + kMirrorMargin, m_mirrorSize.y, m_mirrorSize.z);
        m_PictureMirror->setPosition(left, m_mirrorPosition.y, m_mirrorPosition.z);
    }
}

// The page

const float PanelLegionWar::ROTATE_SPEED_FRONT = -std::numbers::pi_v<float>;
const float PanelLegionWar::ROTATE_SPEED_MID = -std::numbers::pi_v<float> * 0.5F;
const float PanelLegionWar::ROTATE_SPEED_BACK = -std::numbers::pi_v<float> / 3;
const float PanelLegionWar::ROTATE_SPEED_SKY = -std::numbers::pi_v<float> / 6;

// Both ids exist before any action runs, so the page can ask whether an action is running, or
// remove it, without keeping a pointer to it.
PanelLegionWar::PanelLegionWar() : m_rotateActionId(ActionMgr::genId()), m_refreshActionId(ActionMgr::genId()) {}

// The running actions hold the layers' pointers and call back into this page, so they must not
// outlive it.
PanelLegionWar::~PanelLegionWar() {
    ActionMgr::getInstance()->removeActionById(m_rotateActionId);
    ActionMgr::getInstance()->removeActionById(m_refreshActionId);
}

bool PanelLegionWar::postAttachedFromXml() {
    // Sky, back, mid, front: rotateBg matches its angles to the layers by this order, so the two
    // lists must change together.
    m_layers = {bind("m_ScrlBg/m_PanelMesh/m_MeshSky"), bind("m_ScrlBg/m_PanelMesh/m_MeshBack"),
                bind("m_ScrlBg/m_PanelMesh/m_MeshMid"), bind("m_ScrlBg/m_PanelMesh/m_MeshFront")};
    m_PanelLegions = bind("m_ScrlBg/m_PanelMesh/m_PanelLegions");
    bindEach(m_convoys, "m_ScrlBg/m_PanelMesh/m_PanelLegions/m_BtnShip#0", 0);
    for (BtnLegion* convoy : m_convoys)
        m_handlerEvents.listen(*convoy, ButtonEvent::BUTTON_CLICKED, [this, convoy] { onBtnShipClicked(convoy); });
    m_BtnShipSelf = bindButton<BtnLegion>("m_ScrlBg/m_PanelMesh/m_PanelLegions/m_BtnShipSelf",
                                          [this] { onBtnShipClicked(m_BtnShipSelf); });
    m_LblName = bind<RichLabel>("m_LblName");
    m_LblTreasureNum = bind<RichLabel>("m_LblTreasureNum");
    m_LblTreasureRank = bind<RichLabel>("m_LblTreasureRank");
    m_LblTeamNum = bind<RichLabel>("m_LblTeamNum");
    m_LblWarBeginCD = bind<RichLabel>("m_LblWarBeginCD");
    m_LblWarEndCD = bind<RichLabel>("m_LblWarEndCD");
    m_LblJoinWarTip = bind<RichLabel>("m_LblJoinWarTip");
    m_PicBgCD = bind<Picture>("m_PicBgCD");
    m_PicBanner = bind<Picture>("m_PicFlag/m_PicBanner");
    m_BtnTreasure = bindButton("m_BtnTreasure", &PanelLegionWar::onBtnTreasureClicked);
    m_Sprite = bind<Sprite>("m_BtnTreasure/m_Sprite");
    m_BtnMyTeam = bindButton("m_BtnMyTeam", &PanelLegionWar::onBtnMyTeamClicked);
    m_BtnRefresh = bindButton<ButtonCD>("m_BtnRefresh", &PanelLegionWar::onBtnRefreshClicked);
    bindButton("m_BtnRankWorld", [this] { onBtnRankClicked(true); });
    bindButton("m_BtnRankContribute", [this] { onBtnRankClicked(false); });
    // For the page's whole life: the answer may come while the deck editor is still closing.
    m_handlerEvents.listen(legion(), HandlerLegionEvent::ATTACK_LEGION_RESULT, &PanelLegionWar::onAttackLegionResult);
    return true;
}

void PanelLegionWar::onAttackLegionResult(const HandlerLegionEvent& event) {
    if (event.result == kAttackAccepted) {
        // The wheel spins from the request to its answer. A level that comes after the wheel gave up, or after the
        // page was left, belongs to no rob: set on the wheel, it would stop the next rob's wheel on this level before
        // that rob's own answer.
        if (!wheel().isSpinning()) {
            logInfo("attack level %d ignored: no rob waits at the wheel", event.value);
            return;
        }
        // The level becomes a sector, and setting it lets the spinning wheel come to rest there.
        // The battle does not start here: SCROLL_STOP leads to onSelectScrollStop and from there
        // to endSpinCallback.
        const int sector = LegionRules::wheelSector(
            event.value, HandlerCommon::getInstance()->getGlobalInt(GlobalCfg::GuildWarAttackBase, 1));
        m_wheelSector = sector;
        wheel().setSelectIdx(sector);
        return;
    }
    // Whatever the refusal, the player is not left waiting at the wheel.
    closeWheel();
    // A code without an entry closes the wheel with no message; 1 is such a code. Code 2 is shown
    // through its text key, code 9 as the literal text.
    const auto* refusal = std::ranges::find(kAttackRefusals, event.result, &AttackRefusal::code);
    if (refusal == std::end(kAttackRefusals))
        return;
    if (refusal->isKey)
        notice(refusal->text);
    else
        noticeText(std::string(refusal->text));
}

void PanelLegionWar::onPreEnterScreen() {
    whileShown().listen(legion(), HandlerLegionEvent::ENTER_WAR_RESULT,
                        [this](const HandlerLegionEvent& event) { onEnterWarResult(event); });
    whileShown().listen(legion(), HandlerLegionEvent::TRANSPORT_TREASURE_RESULT,
                        [this](const HandlerLegionEvent& event) { onTransportResult(event); });
    whileShown().listen(legion(), HandlerLegionEvent::SELF_TEAMS_UPDATE, [this] { onSelfTeamsChanged(); });
    whileShown().listen(legion(), HandlerLegionEvent::BATTLE_CARD_INFO, [this] { onBattleCardInfoUpdate(); });
    whileShown().listen(legion(), HandlerLegionEvent::TARGET_LEGION_DETAIL,
                        [this](const HandlerLegionEvent& event) { onTargetLegionDetail(event); });
    whileShown().listen(wheel(), PanelSelectEvent::SCROLL_STOP, [this] { onSelectScrollStop(); });
}

// Besides the timers and the rotation, the wheel has to end here: onAttackLegionResult listens
// beyond the screen's time and tells by the wheel's spinning whether a rob still waits for its
// answer.
void PanelLegionWar::onPostExitScreen() {
    m_startTimer = {};
    m_endTimer = {};
    rotateBg(false);
    closeWheel();
}

// Ends the spin as well as hiding the box, because isSpinning is what marks a rob as waiting.
void PanelLegionWar::closeWheel() {
    wheel().endSpin();
    wheel().closeModal();
    SoundMgr::getInstance()->stopAllEffect();
}

// Hides all that depends on the phase, then shows what the current one needs, so it can be called
// again at any time. With a start of 1000 and an end of 4600, a time of 999 counts down to the
// start, 1000 to 4599 count down to the end, and from 4600 on neither countdown shows.
void PanelLegionWar::setupUi() {
    for (IWindow* window : std::initializer_list<IWindow*>{m_PicBgCD, m_LblWarBeginCD, m_LblWarEndCD, m_LblJoinWarTip,
                                                           m_BtnMyTeam, m_BtnRefresh, m_PanelLegions})
        window->setVisible(false);
    m_BtnTreasure->setVisible(true);
    m_BtnTreasure->setEnabled(true);
    m_Sprite->stop();
    const LegionTransportWar& state = war();
    const int64_t at = now();
    if (at < state.startTime) {
        m_startTimer = {};
        // Called once directly so that the label holds a time before it becomes visible; the timer
        // takes over for the following seconds.
        startWarCD();
        m_LblWarBeginCD->setVisible(true);
        m_PicBgCD->setVisible(true);
        m_startTimer = everySecond({this, &PanelLegionWar::startWarCD});
    } else if (at < state.endTime) {
        m_endTimer = {};
        endWarCD();
        m_LblWarEndCD->setVisible(true);
        m_PicBgCD->setVisible(true);
        m_endTimer = everySecond({this, &PanelLegionWar::endWarCD});
        if (state.joined) {
            m_BtnTreasure->setVisible(false);
            m_BtnRefresh->setVisible(true);
            m_BtnMyTeam->setVisible(true);
            // Buttons beyond the guild list are hidden: with three guilds, 0 to 2 are filled and
            // shown. Guilds beyond kConvoys get no button. The own convoy is not among these;
            // onSelfTeamsChanged fills it.
            for (size_t index = 0; index < kConvoys; ++index) {
                const bool isThere = index < state.guilds.size();
                if (isThere)
                    m_convoys[index]->setupUi(state.guilds[index]);
                m_convoys[index]->setVisible(isThere);
            }
            // Does nothing if the layers are turning already, so a redraw does not make them jump.
            rotateBg(true);
            m_PanelLegions->setVisible(true);
        } else {
            showJoinHint();
        }
    }
    m_PicBanner->setPieceInfo(ConfigLegionFlag::getLegionFlagPieceId(legion().core().bannerId));
    // The guild's model keeps its name escaped for rich text already.
    m_LblName->setText(trMarkup("LEGION_WAR_MY_LEGION_NAME_#0", Markup{legion().core().guildName}));
    m_LblTeamNum->setText(trMarkup("LEGION_WAR_TRANSPORT_SHIP_#0", state.transports));
    m_LblTreasureNum->setText(trMarkup("LEGION_WAR_TREASURE_QTY_#0", state.treasure));
    m_LblTreasureRank->setText(trMarkup("LEGION_WAR_TREASURE_RANK_#0", state.treasureRank));
}

void PanelLegionWar::showJoinHint() {
    m_LblJoinWarTip->setVisible(true);
    m_Sprite->start(kForever);
}

// Counts down to the start and, once it has passed, changes the page over to the end countdown
// without a full setupUi. The comparison is strict: with a start of 1000 the label still shows
// zero at 1000, and the change comes at 1001. The countdown's background stays visible for the
// next label.
void PanelLegionWar::startWarCD() {
    const int64_t at = now();
    if (war().startTime < at) {
        m_LblWarBeginCD->setVisible(false);
        // The start timer has to go before the end timer takes over, or this branch would run
        // again each second and restart the end countdown.
        m_startTimer = {};
        endWarCD();
        m_LblWarEndCD->setVisible(true);
        m_endTimer = everySecond({this, &PanelLegionWar::endWarCD});
        showJoinHint();
        return;
    }
    m_LblWarBeginCD->setText(
        trMarkup("LEGION_WAR_BEGIN_CD_#0", TimeUtil::getTimeDurationStringHMS(saturatingSub(war().startTime, at))));
}

void PanelLegionWar::endWarCD() {
    const int64_t at = now();
    if (war().endTime < at) {
        m_LblWarEndCD->setVisible(false);
        m_PicBgCD->setVisible(false);
        m_endTimer = {};
        m_LblJoinWarTip->setVisible(false);
        // The treasure button stands for not having joined: setupUi hides it once the player has.
        // Its sprite is the one that showJoinHint set going.
        if (m_BtnTreasure->isVisible()) {
            m_Sprite->stop();
            rotateBg(false);
        }
        return;
    }
    m_LblWarEndCD->setText(
        trMarkup("LEGION_WAR_END_CD_#0", TimeUtil::getTimeDurationStringHMS(saturatingSub(war().endTime, at))));
}

void PanelLegionWar::onBtnTreasureClicked() {
    // Outside the war the button explains the rules instead of asking to join.
    if (!legion().isLegionWarStart()) {
        showHelp(ConfigHelp::HELP_MODE::GuildWar);
        return;
    }
    // Disabled until onEnterWarResult enables it again, so one request is under way at a time.
    m_BtnTreasure->setEnabled(false);
    m_Sprite->stop();
    legion().enterWar();
}

// Only 0 goes on to the deck editor. Codes 3 and 4 tell the player why not, and any other code
// ends here without a message.
void PanelLegionWar::onEnterWarResult(const HandlerLegionEvent& event) {
    constexpr int32_t kAlreadyJoined = 3;
    constexpr int32_t kSystemError = 4;
    m_BtnTreasure->setEnabled(true);
    if (event.result == kAlreadyJoined)
        notice("LEGION_WAR_ALREADY_JOINED");
    else if (event.result == kSystemError)
        notice("LEGION_MGR_SYSTEM_ERROR");
    if (event.result != 0)
        return;
    ScreenMgr::getInstance()->pushScreen(ScreenId::CommonDeckEditor);
    PanelCommonDeckEditor::getInstance()->setupUi(
        {.onClosed = {this, &PanelLegionWar::onShipDeckEditResult}, .source = GameDefine::INSTANCE_SRC_LEGION_SHIP});
}

// Ships set out only if the player took the deck; closing the editor in another way sends nothing,
// though enterWar has already been accepted.
void PanelLegionWar::onShipDeckEditResult(const PanelCommonDeckEditorEvent& event) {
    if (event.button == PanelCommonDeckEditorEvent::Taken)
        legion().startShipping(event.hero, event.cards, event.artifacts);
}

// Codes 1 to 5 share one message and 6 has its own; with any other code, 0 among them, nothing is
// shown here.
void PanelLegionWar::onTransportResult(const HandlerLegionEvent& event) {
    constexpr int32_t kLastRefusal = 5;
    constexpr int32_t kSystemError = 6;
    if (event.result >= 1 && event.result <= kLastRefusal)
        notice("LEGION_WAR_TRANSPORT_FAIL");
    else if (event.result == kSystemError)
        notice("LEGION_MGR_SYSTEM_ERROR");
}

void PanelLegionWar::onBtnMyTeamClicked() {
    MsgBoxLegionShipList::getInstance()->showModalFor(ScreenId::LegionMgr);
}

void PanelLegionWar::onBtnShipClicked(const BtnLegion* ship) {
    if (!isFeatureOn(Feature::LegionWar)) {
        notice("LEGION_WAR_CLOSED");
        // The page's data are asked for again as well, since the tap was made on a state that no
        // longer holds.
        legion().queryWarMainInfo();
        return;
    }
    // The own convoy's entry carries no guild id, so telling it by its id alone would ask for the details of guild 0
    // and never show the player's own transports: its button is the own transports whatever it holds.
    if (ship->getGuildId() == legion().getGuildId() || ship == m_BtnShipSelf) {
        MsgBoxLegionShipList::getInstance()->showModalFor(ScreenId::LegionMgr);
        return;
    }
    legion().queryTargetLegionDetail(ship->getGuildId());
}

void PanelLegionWar::onTargetLegionDetail(const HandlerLegionEvent& event) {
    // Kept for the rest of the path: onBattleDeckEditResult attacks this guild once a deck has
    // been chosen.
    m_targetGuildId = event.targetId;
    if (event.result != 0)
        return;
    MsgBoxLegionTargetInfo::getInstance()->setupUi(legion().getTargetLegionDetail());
    MsgBoxLegionTargetInfo::getInstance()->showModalFor(ScreenId::LegionMgr);
}

// Opens the editor for the attack with the hero, cards and artifacts of the last one already
// filled in.
void PanelLegionWar::onBattleCardInfoUpdate() {
    m_isReturning = true;
    const ShipWarAttackTeam& last = legion().getLastAttackTeam();
    ScreenMgr::getInstance()->pushScreen(ScreenId::CommonDeckEditor);
    PanelCommonDeckEditor::getInstance()->setupUi({.onClosed = {this, &PanelLegionWar::onBattleDeckEditResult},
                                                   .source = GameDefine::INSTANCE_SRC_LEGION_BATTLE,
                                                   .hero = last.hero,
                                                   .cards = last.cards,
                                                   .artifacts = last.artifacts});
}

void PanelLegionWar::onBattleDeckEditResult(const PanelCommonDeckEditorEvent& event) {
    HandlerCombat& combat = *HandlerCombat::getInstance();
    // Comes first on both paths: a registration left from an earlier attack would otherwise still
    // be there beside the one made below.
    combat.unregisterEvent(this);
    if (event.button != PanelCommonDeckEditorEvent::Taken) {
        m_isReturning = false;
        return;
    }
    m_isReturning = true;
    // The wheel must be spinning before the request goes out, because onAttackLegionResult drops
    // an accepted attack that finds it still.
    wheel().showModal();
    wheel().startSpin();
    rotateBg(true);
    m_handlerEvents.listen(combat, HandlerCombatEvent::COMBAT_END, &PanelLegionWar::onCombatEnd);
    combat.dropIdleBattle();
    // Read after the idle battle is dropped and before the attack is sent, so that endSpinCallback
    // sees just the failures counted from this request on. With 2 here and 3 when the wheel has
    // stopped, the battle was refused.
    m_failuresAtAttack = combat.getNumFailures();
    legion().attackLegion(m_targetGuildId, event.hero, event.cards, event.artifacts);
}

void PanelLegionWar::onSelectScrollStop() {
    // The stopped wheel stays in view for kFightDelaySeconds before the battle begins or is given
    // up.
    act::run(act::sequence(act::delay(kFightDelaySeconds), act::call(this, &PanelLegionWar::endSpinCallback)));
}

void PanelLegionWar::endSpinCallback() {
    HandlerCombat& combat = *HandlerCombat::getInstance();
    // The server may take the attack and refuse its battle while the wheel turns: the player has been told, and a
    // battle begun now would wait for a script that does not come.
    if (combat.getNumFailures() != m_failuresAtAttack) {
        combat.unregisterEvent(this);
        wheel().closeModal();
        // No battle will end in this case, so the step that follows one is called directly and the
        // war's data are still refreshed.
        onCombatEnd();
        return;
    }
    combat.beginFight();
    wheel().closeModal();
}

void PanelLegionWar::onCombatEnd() {
    legion().queryWarMainInfo();
}

void PanelLegionWar::onBtnRefreshClicked() {
    m_BtnRefresh->setupCD(kRefreshCooldownSeconds, false);
    legion().queryWarMainInfo();
    playBgRefreshAct();
}

// Turning on starts one run, and onActRotateStop starts the next. Turning off removes the action
// and sets the layers upright. While a refresh runs, turning on is ignored, as the layers are
// being reloaded; onActRefreshStop starts them again.
void PanelLegionWar::rotateBg(bool on) {
    ActionMgr& actions = *ActionMgr::getInstance();
    if (!on) {
        actions.removeActionById(m_rotateActionId);
        for (IWindow* layer : m_layers)
            layer->setRotation(Vector3{});
        return;
    }
    if (actions.isActionRunning(m_refreshActionId) || actions.isActionRunning(m_rotateActionId))
        return;
    const std::array<float, 4> turns{ROTATE_SPEED_SKY, ROTATE_SPEED_BACK, ROTATE_SPEED_MID, ROTATE_SPEED_FRONT};
    auto turning = act::combine();
    for (size_t layer = 0; layer < m_layers.size(); ++layer)
        turning->addAction(
            std::make_unique<ActionRotateBy>(m_layers[layer], Vector3{0, 0, turns[layer]}, kRotateSeconds));
    act::run(act::sequence(std::move(turning), act::call(this, &PanelLegionWar::onActRotateStop)), m_rotateActionId);
}

void PanelLegionWar::onActRotateStop() {
    // Once round, and again: the layers turn for as long as the page shows the war.
    UiSystem::getInstance()->scheduleUpdate(0, this, [this] { rotateBg(true); }, 0);
}

// Fades the convoys out while the layers reload, then hands over to onActRefreshStop. A second
// call during a refresh is ignored, and the rotation is removed first so that the two do not work
// on the layers together.
void PanelLegionWar::playBgRefreshAct() {
    ActionMgr& actions = *ActionMgr::getInstance();
    if (actions.isActionRunning(m_refreshActionId))
        return;
    actions.removeActionById(m_rotateActionId);
    auto refresh = act::combine(act::alphaTo(m_PanelLegions, 1, 0, kFadeSeconds));
    for (IWindow* layer : m_layers)
        refresh->addAction(act::load(layer));
    act::run(act::sequence(std::move(refresh), act::call(this, &PanelLegionWar::onActRefreshStop)), m_refreshActionId);
}

void PanelLegionWar::onActRefreshStop() {
    // The fade back in runs without m_refreshActionId, so it does not hold up the rotation that is
    // scheduled next.
    act::run(act::alphaTo(m_PanelLegions, 0, 1, kFadeSeconds));
    if (war().joined)
        UiSystem::getInstance()->scheduleUpdate(0, this, [this] { rotateBg(true); }, 0);
}

// Before the war starts the player has to confirm a hint first; the choice of ranking travels with
// the answer in the lambda.
void PanelLegionWar::onBtnRankClicked(bool world) {
    if (legion().isLegionWarStart()) {
        showRanking(world);
        return;
    }
    confirm(tr("LEGION_WAR_RANK_PRE_TIP"), {this, [this, world] { showRanking(world); }}, {.closeButton = true});
}

void PanelLegionWar::showRanking(bool world) {
    if (world)
        MsgBoxLegionWarRankWorld::getInstance()->showModalFor(ScreenId::LegionMgr);
    else
        MsgBoxLegionWarRankContribute::getInstance()->showModalFor(ScreenId::LegionMgr);
}

// Redraws the own convoy alone. With no convoys under way, BtnLegion::setupUi hides the button.
void PanelLegionWar::onSelfTeamsChanged() {
    m_BtnShipSelf->setupUi(war().own);
}

} // namespace qf
