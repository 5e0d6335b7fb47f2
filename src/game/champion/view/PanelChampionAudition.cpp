/*
 * Shows the player's audition fights and a tip that counts down to the next one. enter subscribes
 * to the handler and draws what it already holds; leave drops the subscriptions. From then on a
 * summary decides whether the page is live and asks for the reports, their arrival redraws the
 * lines, and schedule updates move the tip. The flag m_ticking links these steps: schedule updates
 * are ignored until a summary has set it.
 */
#include "game/champion/view/PanelChampionAudition.h"

#include "base/Saturating.h"
#include "base/TimeUtil.h"
#include "base/Translate.h"
#include "game/cards/view/PictureCard.h"
#include "game/champion/model/HandlerChampion.h"
#include "game/common/model/StringUtilEx.h"
#include "game/role/model/HandlerRole.h"
#include "gui/controls/Button.h"
#include "gui/controls/Picture.h"
#include "gui/controls/RichLabel.h"
#include "net/HandlerHeartbeat.h"

namespace qf {
namespace {

using ChampionEvent = HandlerChampionEvent;

// Durations are in seconds, the unit of the differences that agoText receives, so a day is 86400.
constexpr int64_t kMinute = 60;
constexpr int64_t kHour = 60 * kMinute;
constexpr int64_t kDay = 24 * kHour;
// Values of a report's outcome. Any other value shows neither result picture.
constexpr int32_t kWon = 1;
constexpr int32_t kLost = 0;

HandlerChampion& champion() {
    return *HandlerChampion::getInstance();
}

int64_t now() {
    return HandlerHeartbeat::getInstance()->getServerTime();
}

} // namespace

// Names the age by its largest whole unit and drops the rest: 7300 seconds gives 2 hours, 90000
// gives 1 day. The tests must run from the largest unit down, since 90000 would pass the minute
// test too. Zero and negative ages give an empty text, which setupUi takes as a sign to hide the
// label.
std::string PanelChampionAuditionItem::agoText(int64_t elapsed) {
    if (elapsed >= kDay)
        return trMarkup("TIME_DAYS_#0", elapsed / kDay);
    if (elapsed >= kHour)
        return trMarkup("TIME_HOURS_#0", elapsed / kHour);
    if (elapsed >= kMinute)
        return trMarkup("TIME_MINITES_#0", elapsed / kMinute);
    if (elapsed < 1)
        return {};
    return trMarkup("TIME_SECONDS_#0", elapsed);
}

bool PanelChampionAuditionItem::postAttachedFromXml() {
    bind("m_Panel0");
    m_Panel1 = bind("m_Panel1");
    m_Result0 = bind("m_Result0");
    m_Result1 = bind("m_Result1");
    m_LblLevel = bind<RichLabel>("m_LblLevel");
    m_PicHead = bind<PictureCard>("m_PicHead");
    m_LblPower = bind<RichLabel>("m_LblPower");
    m_LblName = bind<RichLabel>("m_LblName");
    m_LblTime = bind<RichLabel>("m_LblTime");
    return true;
}

void PanelChampionAuditionItem::setupUi(const WQXAuditionFightReport& report) {
    // A fight still to come covers the line.
    const bool toCome = report.fightTime <= 0 || report.opponentId <= 0;
    // m_Panel1 is the cover. The early return leaves the old texts beneath it, so a line must be
    // uncovered only together with a full refill, as happens below.
    m_Panel1->setVisible(toCome);
    if (toCome)
        return;
    m_LblName->setText(StringUtilEx::formatSystemFont(report.opponentName, true));
    m_LblPower->setText(trMarkup("CHAMPION_C_POWER_#0", report.power));
    m_LblLevel->setText(trMarkup("CHAMPION_C_LEVEL_#0", report.level));
    m_PicHead->setHeroInfo(report.heroId, GameDefine::CARD_SIZE::Small);
    m_Result0->setVisible(report.outcome == kLost);
    m_Result1->setVisible(report.outcome == kWon);
    // A fight time slightly ahead of the server's clock gives a negative age, and the label is
    // then hidden.
    const std::string ago = agoText(saturatingSub(now(), report.fightTime));
    m_LblTime->setVisible(!ago.empty());
    m_LblTime->setText(trMarkup("CHAMPION_AUDITION_ITEM_C_TIME_#0", ago));
}

bool PanelChampionAudition::postAttachedFromXml() {
    m_lines.bind(*this, "m_LstAudition/m_PanelAuditionItem");
    // A fight still to come only covers its line, so which lines a shorter list keeps shows through the cover.
    m_lines.shrinkFromFront();
    m_LblTip = bind<RichLabel>("m_PanelGet/m_LblTip");
    // The player id is read at the click, not when the button is bound.
    bindButton("m_PanelGet/m_BtnDeck",
               [] { champion().requestGetCardGroup(HandlerRole::getInstance()->getPlayerId()); });
    m_PicEmpty = bind<Picture>("m_PicEmpty");
    m_LblEmpty = bind<RichLabel>("m_PicEmpty/m_RichLabel");
    m_PicEmpty->setVisible(false);
    return true;
}

// Clearing first keeps a second entry from subscribing twice. The tip is drawn once here without
// regard to m_ticking, so it is right before the first summary arrives.
void PanelChampionAudition::enter() {
    m_heard.clear();
    m_ticking = false;
    m_heard.listen(champion(),
                   {ChampionEvent::CHAMPION_AUDITION_LIST, ChampionEvent::CHAMPION_SUMMARY,
                    ChampionEvent::CHAMPION_SCHEDULE_UPDATE},
                   &PanelChampionAudition::onDataUpdate);
    onSchedule();
    updateUi();
}

void PanelChampionAudition::leave() {
    m_heard.clear();
}

void PanelChampionAudition::onDataUpdate(const HandlerChampionEvent& event) {
    if (event.is(ChampionEvent::CHAMPION_SCHEDULE_UPDATE)) {
        if (m_ticking)
            onSchedule();
    } else if (event.is(ChampionEvent::CHAMPION_SUMMARY)) {
        // The page is live during the audition, and also in a later stage as long as no reports
        // are held. Once they are held after the audition, further summaries send no request.
        m_ticking =
            champion().isStage(HandlerChampion::STAGE_AUDITION) ||
            (champion().getStage() > HandlerChampion::STAGE_AUDITION && champion().getAuditionReports().empty());
        if (m_ticking)
            champion().requestGetAuditionReport();
    } else {
        updateUi();
    }
}

// Any stage other than the audition gets the red "over" text and no countdown.
void PanelChampionAudition::onSchedule() {
    if (!champion().isStage(HandlerChampion::STAGE_AUDITION)) {
        m_LblTip->setText(tr("CHAMPION_AUDITION_C_OVER"));
        m_LblTip->setTextColorStyle("cs_Redtxt");
        return;
    }
    // The countdown needs at least one second left; at zero or below, the tip says that the
    // results are being refreshed.
    const int64_t left = saturatingSub(champion().getAuditionFightTime(), now());
    m_LblTip->setText(left >= 1
                          ? trMarkup("CHAMPION_AUDITION_C_FIGHT_TIME_#0", TimeUtil::getTimeDurationStringHMS(left))
                          : tr("CHAMPION_AUDITION_C_REFRESHING"));
    m_LblTip->setTextColorStyle("cs_title_color_01");
}

void PanelChampionAudition::updateUi() {
    const std::vector<WQXAuditionFightReport>& reports = champion().getAuditionReports();
    m_PicEmpty->setVisible(reports.empty());
    // The text is set even while the picture is hidden, and tells an audition without fights so
    // far from one that is no longer running.
    m_LblEmpty->setText(tr(champion().isStage(HandlerChampion::STAGE_AUDITION) ? "CHAMPION_AUDITION_U_EMPTY"
                                                                               : "CHAMPION_AUDITION_C_OVER"));
    m_lines.show(reports, &PanelChampionAuditionItem::setupUi);
}

} // namespace qf
