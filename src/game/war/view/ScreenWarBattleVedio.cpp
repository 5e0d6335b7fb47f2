/*
 * Lists the player's recent war fights and lets each be replayed. Entering the screen starts
 * listening for the handler's report event and then asks for the reports; updateUi fills one row
 * per report when they come. A row keeps the two values that name its fight, and its button sends
 * them to the combat handler to ask for the fight's log.
 */
#include "game/war/view/ScreenWarBattleVedio.h"

#include "base/StringBuilder.h"
#include "base/TimeUtil.h"
#include "base/Translate.h"
#include "game/cards/view/PictureCard.h"
#include "game/combat/model/HandlerCombat.h"
#include "game/common/view/ScreenMgr.h"
#include "game/war/model/HandlerWar.h"
#include "gui/controls/Button.h"
#include "gui/controls/Picture.h"
#include "gui/controls/RichLabel.h"
#include "net/HandlerHeartbeat.h"

namespace qf {
namespace {

HandlerWar& war() {
    return *HandlerWar::getInstance();
}

constexpr uint8_t kConstructionReport = 1;
constexpr uint8_t kMarkedReport = 2;
constexpr uint8_t kLost = 0;
constexpr uint8_t kWon = 1;

// Pads by hand to two places: 7 becomes 07, 12 stays 12. No value below 0 is expected, as it would
// get a 0 before its sign.
std::string twoDigits(int value) {
    return value < 10 ? formatText("0#0", value) : formatText("#0", value);
}

} // namespace

bool PanelWarBattleVedioItem::postAttachedFromXml() {
    m_LblTime = bind<RichLabel>("m_LblTime");
    m_LblCredit = bind<RichLabel>("m_LblCredit");
    bindButton("m_BtnPlayBack", &PanelWarBattleVedioItem::onBtnPlayBackClicked);
    m_PicResult1 = bind<Picture>("m_PicResult1");
    m_PicResult0 = bind<Picture>("m_PicResult0");
    m_LblWin = bind<RichLabel>("m_PicResult1/m_LblWin");
    m_LblName = bind<RichLabel>("m_LblName");
    m_LblLevel = bind<RichLabel>("m_LblLevel");
    m_PicHead = bind<PictureCard>("m_PicHead");
    m_PicPowerFight = bind<Button>("m_PicPowerFight");
    return true;
}

void PanelWarBattleVedioItem::setupUi(const WarFight& fight) {
    const BattleFightVideo& video = fight.video;
    // Kept because the replay request needs both, and the button's handler gets no report passed
    // to it. A row filled again for another report takes over that report's values.
    m_videoId = video.videoId;
    m_fightTime = video.fightTime;
    // Shown for just this one kind of report; the other kinds leave it hidden.
    m_PicPowerFight->setVisible(video.kind == kMarkedReport);
    m_PicHead->setHeroInfo(video.opponentHeroId, GameDefine::CARD_SIZE::Small);
    // A value beyond won and lost shows both pictures.
    m_PicResult0->setVisible(video.won != kWon);
    m_PicResult1->setVisible(video.won != kLost);
    m_LblWin->setText(trMarkup("WAR_BATTLE_VEDIO_ITEM_C_WIN_#0", video.winStreak));
    // The label sits inside the picture for a win. A streak of 0 hides it, so a win without a
    // streak shows the picture alone.
    m_LblWin->setVisible(video.winStreak > 0);
    m_LblLevel->setText(trMarkup("WAR_BATTLE_VEDIO_ITEM_C_LVL_#0", video.opponentLevel));
    m_LblName->setText(fight.name);
    // The fight's time is turned into a date and time with the server's zone offset, not the
    // device's.
    const ZoneTime time =
        TimeUtil::getTimeOfZone(video.fightTime, HandlerHeartbeat::getInstance()->getServerTimeOfZoneInSecs());
    m_LblTime->setText(trMarkup("WAR_BATTLE_VEDIO_ITEM_C_TIME", time.year, twoDigits(time.month), twoDigits(time.day),
                                twoDigits(time.hour), twoDigits(time.minute), twoDigits(time.second)));
    // The kind decides the wording alone: points are shown as construction for a construction
    // report and as credit for every other kind.
    m_LblCredit->setText(trMarkup(video.kind == kConstructionReport ? "WAR_BATTLE_VEDIO_ITEM_C_BUILD_#0"
                                                                    : "WAR_BATTLE_VEDIO_ITEM_C_CREDIT_#0",
                                  video.points));
}

void PanelWarBattleVedioItem::onBtnPlayBackClicked() {
    HandlerCombat::getInstance()->requestWarFightLog(m_videoId, m_fightTime);
}

bool PanelWarBattleVedio::postAttachedFromXml() {
    m_rows.bind(*this, "m_List/m_PanelWarBattleVedioItem");
    // Fewer reports than rows let the first rows go; those that stay are filled again in order.
    m_rows.shrinkFromFront();
    bindButton("m_BtnReturn", [] { ScreenMgr::getInstance()->popScreen(); });
    m_PanelTip = bind("m_PanelTip");
    // Hidden until an answer has come, so the player is not told that there are no reports while
    // they are still being fetched.
    m_PanelTip->setVisible(false);
    return true;
}

void PanelWarBattleVedio::onPostEnterScreen() {
    // Listening comes before asking, so the answer finds its listener in place.
    whileShown().listen(war(), HandlerWarEvent::WAR_BATTLE_REPORT, &PanelWarBattleVedio::updateUi);
    war().requestBattleReport(0, kReportCount);
}

void PanelWarBattleVedio::updateUi() {
    const std::vector<WarFight>& reports = war().m_reports;
    m_rows.show(reports, &PanelWarBattleVedioItem::setupUi);
    m_PanelTip->setVisible(reports.empty());
}

} // namespace qf
