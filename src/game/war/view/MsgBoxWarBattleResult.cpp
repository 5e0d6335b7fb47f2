/*
 * Shows the fights that HandlerWar holds in m_liveFeed, one row each, with an estimate in minutes
 * of the time the chain still needs. onShow subscribes to the handler's events, starts a
 * one-second ticker and draws; each event redraws the rows and works the estimate out afresh.
 * Between events the ticker only counts m_countdown down and rewrites the description. Once the
 * handler reports no combat, the ticker is released and the description changes to the closing
 * text.
 */
#include "game/war/view/MsgBoxWarBattleResult.h"

#include "base/StringBuilder.h"
#include "base/Translate.h"
#include "game/cards/view/PictureCard.h"
#include "game/combat/model/HandlerCombat.h"
#include "game/common/model/SoundMgr.h"
#include "game/common/view/Guards.h"
#include "game/war/model/HandlerWar.h"
#include "gui/controls/Button.h"
#include "gui/controls/Picture.h"
#include "gui/controls/RichLabel.h"

#include <algorithm>

namespace qf {
namespace {

HandlerWar& war() {
    return *HandlerWar::getInstance();
}

constexpr uint8_t kPowerFight = 2;
constexpr uint8_t kLost = 0;
constexpr std::string_view kNewFightSound = "sound/effect/bonus_honor.mp3";
/// The part of a fight that has gone by in each state of the wait.
constexpr int32_t kWaitingShare = 180;
// Leaves 30 of the 240 seconds of kFightSeconds, where kWaitingShare leaves 60.
constexpr int32_t kStartedShare = 210;
constexpr int32_t kSecondsAMinute = 60;

} // namespace

bool PanelWarBattleResultItem::postAttachedFromXml() {
    bindButton("m_BtnPlayBack", &PanelWarBattleResultItem::onBtnPlayBackClicked);
    m_PicHead = bind<PictureCard>("m_PicHead");
    m_LblName = bind<RichLabel>("m_LblName");
    m_LblLevel = bind<RichLabel>("m_LblLevel");
    m_PicResult0 = bind<Picture>("m_PicResult0");
    m_PicResult1 = bind<Picture>("m_PicResult1");
    m_PicResult0->setVisible(false);
    m_PicResult1->setVisible(false);
    m_LblWin = bind<RichLabel>("m_PicResult1/m_LblWin");
    m_LblCredit = bind<RichLabel>("m_LblCredit");
    m_PicPowerFight = bind<Button>("m_PicPowerFight");
    return true;
}

void PanelWarBattleResultItem::setupUi(const WarFight& fight) {
    const BattleFightVideo& video = fight.video;
    // The replay button needs these two after the call, when the fight reference may no longer be
    // valid.
    m_videoId = video.videoId;
    m_fightTime = video.fightTime;
    m_PicPowerFight->setVisible(video.kind == kPowerFight);
    m_PicHead->setHeroInfo(video.opponentHeroId, GameDefine::CARD_SIZE::Small);
    // Any result but a loss is a win.
    m_PicResult0->setVisible(video.won == kLost);
    m_PicResult1->setVisible(video.won != kLost);
    m_LblWin->setText(trMarkup("WAR_BATTLE_RESULT_ITEM_C_WIN_#0", video.winStreak));
    m_LblLevel->setText(trMarkup("WAR_BATTLE_RESULT_ITEM_C_LVL_#0", video.opponentLevel));
    m_LblName->setText(fight.name);
    m_LblCredit->setText(trMarkup("WAR_BATTLE_RESULT_ITEM_C_CREDIT_#0", video.points));
}

void PanelWarBattleResultItem::onBtnPlayBackClicked() {
    HandlerCombat::getInstance()->requestWarFightLog(m_videoId, m_fightTime);
    // The box closes, whether the replay starts or not.
    MsgBoxWarBattleResult::getInstance()->closeModal();
}

int32_t MsgBoxWarBattleResult::chainSecondsLeft(const std::vector<WarFight>& feed, int32_t fightState) {
    int32_t best = 0;
    for (const WarFight& fight : feed) {
        if (fight.video.won != kLost)
            best = std::max(best, fight.video.winStreak);
    }
    // A streak at or past kChainWins still counts as one fight, so the product cannot fall to zero
    // or below. One win short also gives 1 * 240 = 240 seconds; after FIGHT_ACCEPTED 240 - 180 =
    // 60 are left, after FIGHT_MATCHED 240 - 210 = 30, which is the least it returns.
    int32_t seconds = best >= HandlerWar::kChainWins ? kFightSeconds : (HandlerWar::kChainWins - best) * kFightSeconds;
    if (fightState == HandlerWar::FIGHT_ACCEPTED)
        seconds -= kWaitingShare;
    else if (fightState == HandlerWar::FIGHT_MATCHED || fightState == HandlerWar::FIGHT_LEFT)
        seconds -= kStartedShare;
    return seconds;
}

bool MsgBoxWarBattleResult::postAttachedFromXml() {
    bindButton("m_BtnClose", &MsgBoxWarBattleResult::closeModal);
    m_LblTitle = bind<RichLabel>("m_LblTitle");
    // The server's own reports refresh the list: the button has nothing to do, and stays out of sight.
    bindButton("m_Panel/m_BtnRefresh", [] {})->setVisible(false);
    bind<RichLabel>("m_Panel/m_LblTime");
    m_LblDesc = bind<RichLabel>("m_LblDesc");
    m_rows.bind(*this, "m_List/m_PanelWarBattleResultItem");
    m_PanelTip = bind("m_PanelTip");
    m_PanelTip->setVisible(false);
    return true;
}

void MsgBoxWarBattleResult::onShow() {
    whileShown().listen(war(), {HandlerWarEvent::WAR_BATTLE_VEDIO_ONLINE, HandlerWarEvent::WAR_BATTLE_FIGHT_OVER},
                        &MsgBoxWarBattleResult::onDataUpdate);
    // Set before updateUi, whose onCountDown releases it at once when no combat is going on.
    m_ticker = everySecond({this, &MsgBoxWarBattleResult::onCountDown});
    updateUi();
}

void MsgBoxWarBattleResult::onClose() {
    m_ticker.release();
}

void MsgBoxWarBattleResult::onDataUpdate(const HandlerWarEvent& event) {
    if (event.is(HandlerWarEvent::WAR_BATTLE_VEDIO_ONLINE))
        SoundMgr::getInstance()->playEffect(kNewFightSound);
    updateUi();
}

void MsgBoxWarBattleResult::updateUi() {
    const HandlerWar& handler = war();
    m_rows.show(handler.m_liveFeed, &PanelWarBattleResultItem::setupUi);
    // The line number completes a translation key, and the text found for it fills the title's #0.
    m_LblTitle->setText(
        trMarkup("WAR_BATTLE_RESULT_C_TITLE_#0", tr(formatText("WAR_ROUTE_ITEM_C_ROUTE#0", handler.m_currLine))));
    // Set before onCountDown, which shows this value and takes the first second off.
    m_countdown = chainSecondsLeft(handler.m_liveFeed, handler.m_fightState);
    m_PanelTip->setVisible(handler.m_liveFeed.empty());
    onCountDown();
}

void MsgBoxWarBattleResult::onCountDown() {
    // An estimate that has run out starts again at one fight, 240 seconds, until a report corrects
    // it.
    if (m_countdown < 1)
        m_countdown = kFightSeconds;
    if (war().isCombating()) {
        // Rounds up to whole minutes: 61 seconds give (61 + 59) / 60 = 2, and 60 or 1 give 1, so
        // the text never says 0.
        m_LblDesc->setText(
            trMarkup("WAR_BATTLE_RESULT_C_DESC_#0", (m_countdown + kSecondsAMinute - 1) / kSecondsAMinute));
    } else {
        // Only onShow starts the ticker again; later events still redraw through updateUi.
        m_ticker.release();
        m_LblDesc->setText(tr("WAR_BATTLE_RESULT_C_OVER"));
    }
    --m_countdown;
}

} // namespace qf
