/*
 * Presents the outcome of a battle in one shared box and sends the player on once it closes.
 * showModal only queues doShow; when the box opens, onShow works out who won, reveals the fitting
 * panels and lets a mode registered through setMode put its own in their place. Panels and buttons
 * shown through reveal are remembered in m_revealed, which resetPanel empties to hide them again.
 * The battle is read from HandlerCombat and the campaign's result from HandlerMap, so nothing of
 * either is stored here. postAttachedFromXml has to run first, since the other methods use the
 * bound controls without checking them.
 */
#include "game/map/view/MsgBoxCombatResult.h"

#include "base/StringBuilder.h"
#include "game/cards/view/PictureCard.h"
#include "game/combat/model/HandlerCombat.h"
#include "game/combat/view/CombatHooks.h"
#include "game/combat/view/MsgBoxBattleReport.h"
#include "game/combat/view/PanelResultMaze.h"
#include "game/combat/view/PanelWinEffect.h"
#include "game/common/model/StringUtilEx.h"
#include "game/common/view/GameActions.h"
#include "game/common/view/ScreenMgr.h"
#include "game/legionwar/view/PanelResultLegionWar.h"
#include "game/login/model/AccountMgr.h"
#include "game/map/model/HandlerMap.h"
#include "game/map/view/PanelResultLoseRecommend.h"
#include "game/map/view/PanelResultRewards.h"
#include "game/maze/model/HandlerMaze.h"
#include "gui/actions/Actions.h"
#include "gui/controls/Button.h"

#include <algorithm>

namespace qf {
namespace {

using enum CombatType;

// The server gives these no names.
constexpr CombatType kType10{10};
constexpr CombatType kType16{16};
constexpr CombatType kType19{19};

constexpr int32_t kHumanPlayer = 1;

HandlerCombat& combat() {
    return *HandlerCombat::getInstance();
}

bool isOneOf(CombatType type, std::initializer_list<CombatType> types) {
    return std::ranges::count(types, type) > 0;
}

/// Whether the battle was recorded by the player's opponent, whose victory is then the player's defeat.
bool isSeenFromOtherSide(const CombatData* battle) {
    if (!battle || !battle->hasPlayers())
        return false;
    const CombatPlayer& enemy = battle->getPlayer(CombatSide::Enemy);
    const CombatType type = battle->getCombatType();
    // For kType19 and War the matching id is enough. Elsewhere the enemy must also have userType
    // 1, and kType10 never counts as the other side, whatever the ids are.
    return enemy.userID == currentAccount().ulvoId &&
           (isOneOf(type, {kType19, War}) || (enemy.userType == kHumanPlayer && type != kType10));
}

void showCampaignVideos() {
    const auto fight = combat().getLogBattle();
    combatHooks.showCampaignVideos(fight.map, fight.area, fight.stage);
}

void showRobVideos() {
    ScreenMgr::getInstance()->pushScreen(ScreenId::PvpLog, true, DynamicAttribute().setString("tab", "rob"));
}

} // namespace

bool MsgBoxCombatResult::postAttachedFromXml() {
    m_PanelWinEffect = bind<PanelWinEffect>("m_PanelWinEffect");
    m_PanelLoseEffect = bind<PanelLoseEffect>("m_PanelLoseEffect");
    m_PanelResultNormal = bind<PanelResultNormal>("m_PanelResultNormal");
    m_PanelResultLoseCommon = bind<PanelResultLoseCommon>("m_PanelResultLoseCommon");
    m_PanelResultLoseRecommend = bind<PanelResultLoseRecommend>("m_PanelResultLoseRecommend");
    m_PanelResultMaze = bind<PanelResultMaze>("m_PanelResultMaze");
    m_PanelChampion = bind("m_PanelChampion");
    m_LblClickToContinue = bind("m_LblClickToContinue");
    m_BtnClose = bindButton("m_BtnClose", &MsgBoxCombatResult::closeModal);
    m_BtnVideo = bindButton("m_BtnVideo", &MsgBoxCombatResult::onBtnShowVideoClicked);
    m_BtnReport = bindButton("m_BtnReport", [] { MsgBoxBattleReport::getInstance()->showModal(); });
    m_BtnHelp = bindButton("m_BtnHelp", &MsgBoxCombatResult::onBtnHelpClicked);
    registerEvent(WindowEvent::WINDOW_CLICKED, this, &MsgBoxCombatResult::onWindowClicked);

    // These six are made untouchable, so that they do not take the tap that onWindowClicked waits
    // for. The windows added to the list afterwards keep their touch.
    m_revealed = {m_PanelWinEffect,        m_PanelLoseEffect, m_PanelResultNormal,
                  m_PanelResultLoseCommon, m_PanelChampion,   m_LblClickToContinue};
    for (IWindow* window : m_revealed)
        window->setTouchable(false);
    m_revealed.insert(m_revealed.end(),
                      {m_PanelResultLoseRecommend, m_PanelResultMaze, m_BtnVideo, m_BtnReport, m_BtnHelp});
    // The list names every one of these windows as though it had just been shown, so this first
    // reset hides them all and leaves m_revealed empty for the first battle.
    resetPanel();

    // Heard for as long as the box lives, not just while it is shown: the rival may arrive before
    // the box opens. The panel then stays revealed, because onShow does not reset anything.
    m_handlerEvents.listen(*HandlerMaze::getInstance(), HandlerMazeEvent::MAZE_CHALLENGE_RESULT,
                           [this] { showMazeRival(HandlerMaze::getInstance()->getRivalInfo()); });
    setMode(Campaign, {.showVideos = showCampaignVideos});
    setMode(Custom, {.showVideos = showCampaignVideos});
    setMode(Rob, {.showVideos = showRobVideos});
    // Legion war shows the same panel for either outcome, so one function serves as both
    // callbacks.
    const auto showRob = [this] { showPanel<PanelResultLegionWar>("m_PanelResultLegionWar").setupUi(); };
    setMode(LegionWar, {.showVictory = showRob, .showDefeat = showRob});
    return true;
}

// Showing

bool MsgBoxCombatResult::showModal(uint32_t /*flags*/) {
    // The flags are ignored, as doShow always dims the background. Its return value tells the
    // queue whether the box really opened.
    return MsgboxMgr::getInstance()->pushMsgbox(BoxType::CombatResult, *this, [this] { return doShow(); });
}

bool MsgBoxCombatResult::doShow() {
    PanelModal::showModal(MODAL_DIM_BACKGROUND);
    PlatformLogUtil::getInstance()->logCombatResultShow(combat().getLogBattle());
    return isShowing();
}

void MsgBoxCombatResult::onShow() {
    m_props.addWindow(this); // Only now has it been centred.
    whileShown().listen(combat(), HandlerCombatEvent::REPORT_SUCCEED, &MsgBoxCombatResult::onReportSucceed);
    whileShown().listen(combat(), HandlerCombatEvent::VIDEO_FAILED, &MsgBoxCombatResult::closeModal);
    reveal(m_BtnReport);

    const CombatType type = combat().getCombatType();
    // The comparison flips the recorded result when the opponent recorded it: a recorded victory
    // (true) seen from the other side (true) gives false, a defeat for the player.
    const bool isWon = combat().isWon() != isSeenFromOtherSide(combat().getCombatData());
    const bool isNeutral = isOneOf(type, {LegionCopy, Champion});
    // LegionCopy and Champion get the winning effect whatever the result, and playWinAnim is told
    // that it is neutral.
    if (isWon || isNeutral)
        reveal(m_PanelWinEffect).playWinAnim(isNeutral);
    else
        reveal(m_PanelLoseEffect);
    // Only a defeat in the player's own fight asks for the button. In the other cases a tap on the
    // box closes it.
    setCloseType(isWon || isNeutral || !combat().isOwnFight() ? CLOSE_TYPE_TOUCH : CLOSE_TYPE_BUTTON);

    // A fight that is not the player's own ends here, with no rewards, sound, video button or
    // guide.
    if (!combat().isOwnFight()) {
        reveal(m_LblClickToContinue);
        if (type == Champion)
            showChampion(isWon);
        return;
    }

    // Has to come before the panels: for this type both outcomes reach onMapAreaFightReturn, which
    // reads the fight result at once.
    if (type == PvpGods)
        HandlerMap::getInstance()->clearAreaFightResult();
    // For a type that was never registered this adds an empty entry, which is why each callback is
    // tested before it is called.
    const CombatResultMode& mode = m_modes[type];
    if (isWon)
        mode.showVictory ? mode.showVictory() : showVictory(type);
    else
        mode.showDefeat ? mode.showDefeat() : showDefeat(type);
    // LegionCopy sounds like a victory even when it was lost.
    playAnim(isWon || type == LegionCopy);
    if (mode.showVideos)
        reveal(m_BtnVideo);
    if (type == Campaign)
        offerGuide(isWon);
}

// Three groups: types whose panel is filled from the campaign's fight result, types that show an
// empty panel, and the rest, such as Dungeon, that show gold and experience.
void MsgBoxCombatResult::showVictory(CombatType type) {
    if (isOneOf(type,
                {Campaign, MazeMonster, MazeRival, Ladder, Rob, Custom, SkyGate, kType10, kType16, PvpGods, Arena}))
        showCampaignResult(m_PanelResultNormal);
    else if (isOneOf(type, {MagicBook, kType19, War}))
        reveal(m_PanelResultNormal).showNothing();
    else
        reveal(m_PanelResultNormal).showRewards({{CombatReward::Kind::Gold}, {CombatReward::Kind::Experience}});
}

// Types not named here, such as Custom or MazeRival, fall through to the common panel with the
// campaign's fight result.
void MsgBoxCombatResult::showDefeat(CombatType type) {
    if (isOneOf(type, {Campaign, Ladder, Rob, SkyGate, MagicBook, kType19, War}))
        reveal(m_PanelResultLoseRecommend).setupUi();
    else if (type == Dungeon)
        reveal(m_PanelResultLoseCommon).showRewards({});
    else
        showCampaignResult(m_PanelResultLoseCommon);
}

/// The server's result may come after the battle's end.
void MsgBoxCombatResult::showCampaignResult(IWindow* panel) {
    reveal(panel);
    whileShown().listen(*HandlerMap::getInstance(), HandlerMapEvent::MAP_AREA_FIGHT_RETURN,
                        &MsgBoxCombatResult::onMapAreaFightReturn);
    // Fills the panel with what is known now. If the result comes later, the listener runs the
    // same method again, so it must stand being run more than once.
    onMapAreaFightReturn();
}

void MsgBoxCombatResult::onMapAreaFightReturn() {
    const HandlerMap& campaign = *HandlerMap::getInstance();
    const auto fight = combat().getLogBattle();
    const MAP_AREA_tag* area = campaign.getMapArea(fight.map, fight.area);
    // The panel is chosen by what is visible, not by the outcome, so showCampaignResult must
    // reveal it before this runs.
    if (m_PanelResultNormal->isVisible())
        m_PanelResultNormal->setupUi(campaign.getFightResult(), area, fight.stage);
    else
        m_PanelResultLoseCommon->setupUi(campaign.getFightResult(), area);
}

void MsgBoxCombatResult::showMazeRival(const ChallengeUserRankInfo& rival) {
    reveal(m_PanelResultMaze).setupUi(rival);
}

void MsgBoxCombatResult::showChampion(bool isWon) {
    const CombatData* battle = combat().getCombatData();
    if (!battle)
        return;
    IWindow& panel = reveal(m_PanelChampion);
    for (const CombatSide side : kCombatSides) {
        // Completes a control's name with the side's number: for a side of value 1, "m_LblName#0"
        // becomes "m_LblName1".
        const auto id = [side](std::string_view pattern) { return formatText(pattern, static_cast<int>(side)); };
        const CombatPlayer& player = battle->getPlayer(side);
        // The own side has won when isWon is true, the enemy when it is false, so each side shows
        // exactly one of its two pictures.
        const bool hasWon = isWon == (side == CombatSide::Own);
        panel.bind<RichLabel>(id("m_LblName#0"))->setText(StringUtilEx::formatSystemFont(player.name));
        panel.bind<PictureCard>(id("m_PicHead#0"))->setHeroInfo(player.icon, GameDefine::CARD_SIZE::Small);
        panel.bind(id("m_PicSucc#0"))->setVisible(hasWon);
        panel.bind(id("m_PicFaile#0"))->setVisible(!hasWon);
    }
}

void MsgBoxCombatResult::offerGuide(bool isWon) {
    HandlerMap& campaign = *HandlerMap::getInstance();
    const MAP_tag* map = campaign.getMapById(combat().getLogBattle().map);
    if (!map || !map->recommend || map->recommend->items.empty())
        return;
    // Set by a defeat and taken back by a victory. Opening the guide in MsgBoxMapRecommend clears
    // it too.
    campaign.m_guideHint = !isWon;
    if (!isWon)
        reveal(m_BtnHelp);
}

void MsgBoxCombatResult::playAnim(bool isWon) {
    // Ends an animation still running and restores the window's properties, so that the new one
    // starts from the resting state.
    stopAnim();
    m_actionId = act::run(act::combine(
        act::load(this), act::sound(isWon ? "sound/effect/ingame_win.mp3" : "sound/effect/ingame_lose.mp3")));
}

void MsgBoxCombatResult::stopAnim() {
    // The action goes before the properties are restored, or it could change them again. The
    // exchange leaves kNoAction behind, so the method can be called at any time, as resetPanel
    // does before anything has played.
    ActionMgr::getInstance()->removeActionById(std::exchange(m_actionId, kNoAction));
    m_props.restoreProps();
}

// Closing

void MsgBoxCombatResult::setCloseType(CLOSE_TYPE type) {
    m_closeType = type;
    m_BtnClose->setVisible(type == CLOSE_TYPE_BUTTON);
}

void MsgBoxCombatResult::onWindowClicked() {
    if (m_closeType == CLOSE_TYPE_TOUCH)
        closeModal();
}

void MsgBoxCombatResult::onTouchEnd(const Vector3& /*point*/) {
    // SuperPvp closes on any touch, whatever m_closeType says. Should the click handler fire for
    // the same touch, the isShowing check in closeModal ends the second call.
    if (combat().getCombatType() == SuperPvp)
        closeModal();
}

void MsgBoxCombatResult::closeModal() {
    if (!isShowing())
        return;
    // The queue goes on first, so that the battle screen has been left before a next round enters it.
    PanelModal::closeModal();
    // A super fight resumes the achievements only after its last round, whereas PvpGods resumes
    // its own box after each fight.
    if (combat().getCombatType() == SuperPvp && combat().isFinalRoundSuperFight())
        MsgboxMgr::getInstance()->resumeMsgbox(BoxType::Achievement);
    else if (combat().getCombatType() == PvpGods)
        MsgboxMgr::getInstance()->resumeMsgbox(BoxType::AfterFight);
    // Called for every type of battle, not only for super fights.
    combat().continueSuperFight();
}

void MsgBoxCombatResult::onClose() {
    resetPanel();
    PlatformLogUtil::getInstance()->logCombatResultClose(combat().getLogBattle());
}

void MsgBoxCombatResult::onGameReset() {
    // Bypasses the closeModal of this class, so that a reset neither resumes a waiting box nor
    // starts a next round. The reset below also hides a maze panel revealed before the box opened.
    PanelModal::closeModal();
    resetPanel();
}

void MsgBoxCombatResult::resetPanel() {
    // The exchange empties the list before the loop, so a second reset finds nothing left to hide.
    // A window listed twice is merely hidden twice.
    for (IWindow* window : std::exchange(m_revealed, {}))
        window->setVisible(false);
    m_PanelWinEffect->stopWinAnim();
    stopAnim();
    setCloseType(CLOSE_TYPE_NONE);
}

// The buttons

void MsgBoxCombatResult::onReportSucceed() {
    m_BtnReport->setVisible(false);
}

void MsgBoxCombatResult::onBtnShowVideoClicked() {
    // Taken before closing, because closeModal may go on to another round and so change the
    // current type.
    const std::function<void()> showVideos = m_modes[combat().getCombatType()].showVideos;
    closeModal();
    if (showVideos)
        showVideos();
}

void MsgBoxCombatResult::onBtnHelpClicked() {
    closeModal();
    combatHooks.showMapGuide(combat().getLogBattle().map);
}

} // namespace qf
