/*
 * Runs the peak arena's page and the cells of its offered opponents. Events from the handlers lead
 * to updateUi, which redraws the page from their current data, while a ticker that runs between
 * entering and leaving the screen redraws only the cool-down. A challenge goes from a cell's Fight
 * button through the checks for challenges and cool-down to the three-deck editor, whose answer
 * becomes groups and is sent together with the attack. The defence decks use the same editor, but
 * their answer comes back to the page.
 */
#include "game/pvp/view/PanelSuperPvp.h"

#include "base/Saturating.h"
#include "base/StringUtil.h"
#include "base/TimeUtil.h"
#include "base/Translate.h"
#include "game/cards/view/ButtonCards.h"
#include "game/combat/model/HandlerCombat.h"
#include "game/common/model/HandlerCommon.h"
#include "game/common/model/MonsterNameConfig.h"
#include "game/common/model/Prompts.h"
#include "game/common/view/Guards.h"
#include "game/common/view/ScreenMgr.h"
#include "game/deck/view/ScreenCommonThreeDeckEditor.h"
#include "game/pvp/model/HandlerPvp.h"
#include "game/pvp/model/PvpConfig.h"
#include "game/pvp/view/MsgBoxSuperPvpStore.h"
#include "game/pvp/view/RequestBuyPvpATL.h"
#include "game/pvp/view/SuperPvpViews.h"
#include "gui/controls/ButtonAction.h"
#include "gui/controls/RichLabel.h"
#include "net/HandlerHeartbeat.h"

namespace qf {
namespace {

using SuperPvpEvent = HandlerSuperPvpEvent;
using Groups = HandlerSuperPvp::GroupMap;
using EditorEvent = PanelCommonThreeDeckEditorEvent;

constexpr int kChallengesABuy = 1;
/// Where a bought challenge's answer goes back to.
constexpr int kChallengeBuyTag = 2;
constexpr int64_t kSecondsAMinute = 60;
constexpr int64_t kSecondsAnHour = 3600;

HandlerSuperPvp& superPvp() {
    return *HandlerSuperPvp::getInstance();
}

// Server time in seconds, the scale on which peakCooldownEnd is kept, so the cool-down does not
// depend on the device's clock.
int64_t now() {
    return HandlerHeartbeat::getInstance()->getServerTime();
}

// Shared by the page's add button and by a Fight tapped with no challenge left, so both ask for
// the same purchase under the same tag.
void buyChallenge() {
    HandlerCommon::getInstance()->requestNormalBuy(kChallengesABuy, E_NORMAL_BUY_TYPE::PeakArenaChallenge,
                                                   kChallengeBuyTag);
}

} // namespace

// An opponent

bool SuperPvpPlayerItem::postAttachedFromXml() {
    m_LblPlayerName = bind<RichLabel>("m_LblPlayerName");
    m_BtnCardHead = bindButton<ButtonCardHead>("m_BtnCardHead", &SuperPvpPlayerItem::onBtnCardHeadClicked);
    m_LblRank = bind<RichLabel>("m_LblRank");
    m_BtnFight = bindButton<ButtonAction>("m_BtnFight", &SuperPvpPlayerItem::onBtnFightClicked);
    return true;
}

void SuperPvpPlayerItem::setupUi(const PeakArenaChallengeUserRankInfo& opponent) {
    m_playerId = opponent.playerId;
    m_rank = opponent.rank;
    const std::string name = MonsterNameConfig::getInstance()->getShownName(opponent.name.str());
    m_LblPlayerName->setText(name);
    m_LblRank->setText(trMarkup("PVP_RANK_VALUE_#0", opponent.rank));
    m_BtnCardHead->setHeroData(opponent.heroId, GameDefine::CARD_SIZE::Small, 0);
    m_BtnCardHead->setLevel(opponent.level);
}

// The heroes decide how many groups there are, and a hero's position becomes its group's key.
// Cards and artifacts are taken only where their lists reach that far: three heroes with two card
// lists give groups 0, 1 and 2, the last with a hero but no cards.
Groups SuperPvpPlayerItem::groupsOf(const EditorEvent& event) {
    Groups groups;
    for (size_t i = 0; i < event.heroes.size(); ++i) {
        HandlerSuperPvp::TS_GROUP_CARD_tag& deck = groups[static_cast<int>(i)];
        deck.heroId = event.heroes[i];
        if (i < event.cards.size())
            deck.cardIds.assign(event.cards[i].begin(), event.cards[i].end());
        if (i < event.artifacts.size())
            deck.artifactIds = event.artifacts[i];
    }
    return groups;
}

void SuperPvpPlayerItem::onBtnCardHeadClicked() {
    superPvp().requestPlayerInfo(m_playerId);
}

void SuperPvpPlayerItem::onBtnFightClicked() {
    const HandlerPvp& pvp = *HandlerPvp::getInstance();
    // The challenges are checked before the cool-down, so a player with none left is led to buying
    // one and is not asked about the waiting time first.
    if (pvp.peakChallengesLeft <= 0)
        return buyChallenge();
    // A cool-down that ends exactly now counts as over.
    if (pvp.peakCooldownEnd > now()) {
        RequestBuyPvpATL::start(RequestBuyPvpATL::CHARGE_TYPE::SuperPvpTime);
        return;
    }
    // Without attack decks of their own, players start from their defence decks instead of an
    // empty editor.
    const Groups& attack = superPvp().getFightGroupCard();
    // New rivals may come while the decks are chosen and refill the cells in place: answered by the cell's own id,
    // the challenge would go to whoever the cell shows by then, not to the rival whose Fight was tapped.
    PanelSuperPvp::openDeckEditor(
        attack.empty() ? superPvp().getDefendGroupCard() : attack, false,
        {rowAnswerReceiver(*this), [rival = m_playerId](const EditorEvent& event) { onDeckEditResult(event, rival); }});
}

// Static, and given the rival's id, so it reads nothing from a cell that may show someone else by
// now. Saving sends the decks and the challenge in one request, the enemy view only asks for the
// rival's info, and any other button does nothing.
void SuperPvpPlayerItem::onDeckEditResult(const EditorEvent& event, int64_t rival) {
    if (event.button == EditorEvent::Saved)
        superPvp().requestSaveFightCardAndAttack(groupsOf(event), rival);
    else if (event.button == EditorEvent::EnemyView)
        superPvp().requestPlayerInfo(rival);
}

// The page

bool PanelSuperPvp::postAttachedFromXml() {
    bindButton("m_BtnReturn", [] { ScreenMgr::getInstance()->popScreen(); });
    bindButton("m_PanelTitle/m_BtnRankList", &PanelSuperPvp::onBtnRankListClicked);
    bindButton("m_PanelTitle/m_BtnReport", &PanelSuperPvp::onBtnReportClicked);
    bindButton("m_PanelTitle/m_BtnStore", &PanelSuperPvp::onBtnStoreClicked);
    bindButton("m_PanelTitle/m_BtnEditCard", &PanelSuperPvp::onBtnEditCardClicked);
    IWindow& standing = *bind("m_PanelContent/m_PanelRankAward");
    m_LblRank = standing.bind<RichLabel>("m_PanelMyRank/m_LblRank");
    m_LblRank->bind("m_SpriteRank")->setVisible(false);
    m_LblRankName = standing.bind<RichLabel>("m_PanelMyRank/m_LblRankName");
    m_LblScore = standing.bind<RichLabel>("m_PanelScore/m_LblScore");
    m_LblTotalScore = standing.bind<RichLabel>("m_PanelTotalScore/m_LblTotalScore");
    m_BtnAward = standing.bindButton("m_BtnAward", [this] { onBtnAwardClicked(); });
    IWindow& list = *bind("m_PanelContent/m_PanelList");
    m_LblCoolingTime = list.bind<RichLabel>("m_LblCoolingTime");
    m_LblRemain = list.bind<RichLabel>("m_LblRemain");
    m_LblRemain->bindButton("m_BtnAddRemain", [this] { onBtnAddRemainClicked(); });
    m_BtnRefresh = list.bindButton("m_BtnRefresh", [this] { onBtnRefreshClicked(); });
    m_cells.bind(list, "m_RankList/m_PlayerItem");

    HandlerSuperPvp& handler = superPvp();
    // These registrations last as long as the panel, so they also reach it while its screen is not
    // shown, unlike the count update taken in onPreEnterScreen.
    m_handlerEvents.listen(handler, SuperPvpEvent::SUPER_PVP_FAIL_RES, &PanelSuperPvp::onSuperPvpFailRes);
    m_handlerEvents.listen(handler, SuperPvpEvent::SUPER_PVP_INFO, &PanelSuperPvp::updateUi);
    m_handlerEvents.listen(handler, SuperPvpEvent::SUPER_PVP_RANKLIST_AWARD, &PanelSuperPvp::onSuperPvpRankListAward);
    m_handlerEvents.listen(*HandlerPvp::getInstance(), HandlerPvpEvent::PVP_INFO_INITIALIZED, &PanelSuperPvp::updateUi);
    return true;
}

void PanelSuperPvp::onPreEnterScreen() {
    // The ticks last as long as this guard is held, so the member has to keep it while the screen
    // is up.
    m_ticker = everySecond({this, &PanelSuperPvp::updateCoolingDownTime});
    whileShown().listen(*HandlerCommon::getInstance(), HandlerCommonEvent::COUNT_UPDATE, &PanelSuperPvp::updateUi);
}

void PanelSuperPvp::onPostExitScreen() {
    // Assigning an empty guard lets go of the ticker, and the ticks stop until the screen is
    // entered again.
    m_ticker = {};
}

// Redraws everything from the handlers and keeps nothing of the event that led here, so it may be
// called at any time after binding and as often as needed.
void PanelSuperPvp::updateUi() {
    const HandlerSuperPvp::SuperPvpInfo& info = superPvp().getSuperPvpInfo();
    // Ranks count from 1; zero or less means that the player has no place yet, and then the number
    // is hidden and only the caption speaks.
    const bool isRanked = info.rank > 0;
    m_LblRank->setVisible(isRanked);
    if (isRanked) {
        m_LblRank->setInt(info.rank);
        m_LblRankName->setText(tr("PVP_RANK_MY_RANK"));
    } else {
        m_LblRankName->setText(tr("SUPER_PVP_NO_RANK"));
    }
    m_LblScore->setText(trMarkup("SUPER_PVP_SCORE_HOURE_#0", info.scorePerHour));
    m_LblTotalScore->setText(formatText("#0/#1", info.unclaimedScore, PvpConfig::getInstance()->maxAwardsTake));
    m_LblRemain->setText(trMarkup("PVP_RANK_REMAIN_#0", HandlerPvp::getInstance()->peakChallengesLeft));
    m_cells.show(info.challengeUsers, &SuperPvpPlayerItem::setupUi);
    // Done at once, since the label would otherwise show the old cool-down until the next tick.
    updateCoolingDownTime();
    // Players without a rank can always ask for new opponents; for the others the config decides
    // by rank.
    m_BtnRefresh->setEnabled(!isRanked || PvpConfig::getInstance()->isEnableRand(info.rank));
}

void PanelSuperPvp::updateCoolingDownTime() {
    // An end that has passed gives 0 and not a negative time, and the saturating subtraction keeps
    // extreme values from overflowing.
    const int64_t left = std::max<int64_t>(0, saturatingSub(HandlerPvp::getInstance()->peakCooldownEnd, now()));
    // Whole hours are not shown: the cool-down is never that long.
    const int64_t minutes = left % kSecondsAnHour / kSecondsAMinute;
    // With 754 seconds left, the minutes are 754 % 3600 / 60 = 12 and the seconds 754 % 60 = 34.
    const int64_t seconds = left % kSecondsAMinute;
    m_LblCoolingTime->setText(
        trMarkup("PVP_RANK_COOLING_TIME_#0_#1", TimeUtil::twoDigits(minutes), TimeUtil::twoDigits(seconds)));
}

void PanelSuperPvp::openDeckEditor(const Groups& groups, bool forDefence,
                                   const Callback<const EditorEvent&>& onClosed) {
    ThreeDeckSetup setup{.onClosed = onClosed,
                         .source = GameDefine::INSTANCE_SRC_ROLE,
                         .model = forDefence ? ThreeDeckSetup::DISPLAY_MODEL::Defence
                                             : ThreeDeckSetup::DISPLAY_MODEL::Attack,
                         .groupCount = static_cast<int>(kPeakArenaRounds),
                         .firstGroup = 0};
    // Each deck adds one entry to all three lists, even when it has no cards or artifacts, so that
    // one position means the same deck in each of them, as groupsOf expects of the answer.
    for (const auto& [index, deck] : groups) {
        setup.heroes.push_back(deck.heroId);
        setup.cards.emplace_back(deck.cardIds.begin(), deck.cardIds.end());
        setup.artifacts.push_back(deck.artifactIds);
    }
    // The push has to come before the lookup, because the editor to fill belongs to the screen
    // being opened. If there is no editor, the setup is dropped.
    ScreenMgr::getInstance()->pushScreen(ScreenId::CommonThreeDeckEditor);
    if (PanelCommonThreeDeckEditor* editor = PanelCommonThreeDeckEditor::getInstance())
        editor->setupUi(setup);
}

void PanelSuperPvp::onBtnRankListClicked() {
    // The page opens without waiting for the answer; it fills its rows when the handler reports
    // the updated list.
    superPvp().requestRankList();
    ScreenMgr::getInstance()->pushScreen(ScreenId::SuperPvpRankList);
}

void PanelSuperPvp::onBtnReportClicked() {
    ScreenMgr::getInstance()->pushScreen(ScreenId::PvpLog, true, DynamicAttribute().setString("tab", "super_pvp"));
}

void PanelSuperPvp::onBtnStoreClicked() {
    openSuperPvpStore();
}

void PanelSuperPvp::onBtnEditCardClicked() {
    openDeckEditor(superPvp().getDefendGroupCard(), true, {this, &PanelSuperPvp::onDeckEditResult});
}

// Closing the editor in any way but saving leaves the defence decks as they are.
void PanelSuperPvp::onDeckEditResult(const EditorEvent& event) {
    if (event.button != EditorEvent::Saved)
        return;
    m_groups = SuperPvpPlayerItem::groupsOf(event);
    superPvp().requestSaveDefendCard(m_groups);
}

void PanelSuperPvp::onBtnAwardClicked() {
    // With nothing gathered there is nothing to claim, and no request is sent.
    if (superPvp().getSuperPvpInfo().unclaimedScore > 0)
        superPvp().requestRankListAward();
}

void PanelSuperPvp::onBtnAddRemainClicked() {
    buyChallenge();
}

void PanelSuperPvp::onBtnRefreshClicked() {
    superPvp().requestSuperPvpInfo();
}

// The event brings only a text, not which request was refused, so the combat is cancelled in every
// case.
void PanelSuperPvp::onSuperPvpFailRes(const HandlerSuperPvpEvent& event) {
    noticeText(event.text);
    HandlerCombat::getInstance()->cancelCombat();
}

void PanelSuperPvp::onSuperPvpRankListAward(const HandlerSuperPvpEvent& event) {
    // The claimed amount arrives as the event's text and has to be parsed before it can be
    // announced.
    announce(AmountTip{.type = TipType::PeakArenaCoin, .amount = StringUtil::str2int(event.text)});
    updateUi();
}

bool ScreenSuperPvp::initialize() {
    // The result views are supplied only once the base screen is set up; a failure there ends the
    // whole initialization.
    if (!PanelScreen::initialize())
        return false;
    supplySuperPvpResults();
    return true;
}

} // namespace qf
