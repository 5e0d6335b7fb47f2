/*
 * Draws the bracket of one division, from its first fights to its winner, with either names or
 * odds. Binding fills m_bracket with widgets keyed by group number, and each later redraw goes
 * through its refresh. setupUi stores the division and asks the server for it; the answer arrives
 * as an event and redraws the bracket, provided enter has subscribed. The stored division and the
 * names-or-odds flag are what a redraw, a refresh or a click on a detail button works from.
 */
#include "game/champion/view/PanelChampionDivisionDetail.h"

#include "base/Saturating.h"
#include "base/TimeUtil.h"
#include "base/Translate.h"
#include "game/champion/model/HandlerChampion.h"
#include "game/champion/view/PanelChampionFighterItem.h"
#include "game/champion/view/ScreenChampion.h"
#include "game/common/view/ButtonCD.h"
#include "game/common/view/ScreenMgr.h"
#include "gui/controls/Button.h"
#include "gui/controls/Picture.h"
#include "gui/controls/RichLabel.h"
#include "net/HandlerHeartbeat.h"

#include <algorithm>

namespace qf {
namespace {

using ChampionEvent = HandlerChampionEvent;
using Stage = HandlerChampion::E_WQX_STAGE;

constexpr int kRefreshSeconds = 5;
/// A round's pass pictures lie in the panel named after how many fighters the round has.
struct Round {
    // Group number of the round's first fight; its other fights take the numbers that follow.
    int32_t firstGroup;
    int32_t fights;
    const char* passPanel;
    // Number of the round's first pass picture. Each fight takes two in a row, one per fighter.
    int32_t firstPicture;
};
// Picture numbers restart at 1 in "m_Panel8", so a picture is identified only by its panel and
// number together.
constexpr Round kRounds[] = {
    {HandlerChampion::GROUP_FIRST, PanelChampionDivisionDetail::kFirstFights, "m_Panel16", 1},
    {HandlerChampion::GROUP_QUARTER, 4, "m_Panel8", 1},
    {HandlerChampion::GROUP_SEMI, 2, "m_Panel4", 11},
    {HandlerChampion::GROUP_DIVISION_FINAL, 1, "m_Panel2", 21},
};
constexpr std::string_view kPass = "m_PanelDevision/m_PanelLine/m_PanelPass/";

HandlerChampion& champion() {
    return *HandlerChampion::getInstance();
}

} // namespace

bool PanelChampionDivisionDetail::postAttachedFromXml() {
    m_LblTitle = bind<RichLabel>("m_LblTitle");
    // The screen is looked up at the click, and without one the button does nothing.
    bindButton("m_BtnReturn", [] {
        if (auto* screen = ScreenMgr::getInstance()->getScreen<ScreenChampion>())
            screen->setDivisionDetailVisible(false);
    });
    m_BtnRefresh = bindButton<ButtonCD>("m_BtnRefresh", &PanelChampionDivisionDetail::onBtnRefreshClicked);
    m_LblTime = bind<RichLabel>("m_PanelDevision/m_LblTime");
    bindButton("m_PanelDevision/m_BtnSwitch", &PanelChampionDivisionDetail::onBtnSwitchClicked);
    m_LblSwitch = bind<RichLabel>("m_PanelDevision/m_BtnSwitch/m_RichLabel2");

    // Each group of the first round takes two neighbouring fighter panels: group 1 has 1 and 2,
    // group 3 has 5 and 6, group 8 has 15 and 16.
    for (int32_t group = 1; group <= kFirstFights; ++group) {
        const auto slot = [this](int32_t number) {
            return bind<PanelChampionFighterItem>("m_PanelDevision/m_PanelFighter/m_Panel" + std::to_string(number));
        };
        m_bracket.slots[group] = {slot(2 * group - 1), slot(2 * group)};
    }
    for (const Round& round : kRounds) {
        for (int32_t fight = 0; fight < round.fights; ++fight) {
            const int32_t group = round.firstGroup + fight;
            const std::string panel = std::string(kPass) + round.passPanel + "/m_PicPass";
            // The second semi-final has fight 1, so 11 + 2 * 1 = 13: its pictures are 13 and 14.
            const int32_t first = round.firstPicture + 2 * fight;
            m_bracket.passes[group] = {bind<Picture>(panel + std::to_string(first)),
                                       bind<Picture>(panel + std::to_string(first + 1))};
            // All detail buttons share one handler, which finds the fight again from the button
            // that sent the click.
            m_bracket.details[group] = bindButton("m_PanelDevision/m_PanelDetail/m_BtnDetail" + std::to_string(group),
                                                  &PanelChampionDivisionDetail::onBtnDetailClicked);
        }
    }
    m_bracket.finalGroup = HandlerChampion::GROUP_DIVISION_FINAL;
    m_bracket.champion = bind<Picture>(std::string(kPass) + "m_Panel1/m_PicPass31");
    m_bracket.winner = bind<RichLabel>("m_PanelDevision/m_LblWinner");
    m_bracket.startMarkers();
    setSwitchCaption();
    return true;
}

// Clearing first avoids double subscriptions on a second entry. The first draw is not animated, as
// it only shows what is already known.
void PanelChampionDivisionDetail::enter() {
    m_heard.clear();
    m_heard.listen(champion(), {ChampionEvent::CHAMPION_DIVISION_UPDATE, ChampionEvent::CHAMPION_SCHEDULE_UPDATE},
                   &PanelChampionDivisionDetail::onDataUpdate);
    showTime();
    updateUi(false);
}

void PanelChampionDivisionDetail::leave() {
    m_heard.clear();
}

// Goes back to names, so a choice of odds does not carry over to the next division. Nothing here
// redraws the bracket, which keeps its last content until an update comes.
void PanelChampionDivisionDetail::setupUi(int32_t division) {
    m_division = division;
    m_showingOdds = false;
    setSwitchCaption();
    m_LblTitle->setText(tr(formatText("CHAMPION_DIVISION_U_DIV_#0", division)));
    champion().requestGetDivision(division);
}

// Both events move the time, but a schedule update stops there, so that the bracket is not
// animated again each time the clock is updated.
void PanelChampionDivisionDetail::onDataUpdate(const HandlerChampionEvent& event) {
    showTime();
    // The bracket follows the answers of a division once the divisions are drawn, and after them too: a division is
    // opened from the final four, after the divisions have been played.
    if (!event.is(ChampionEvent::CHAMPION_SCHEDULE_UPDATE) && champion().getStage() >= Stage::STAGE_DIVISIONS &&
        champion().getStage() <= Stage::STAGE_FINISHED)
        updateUi(true);
}

// Relies on the order of the stages: a countdown during the divisions, the "over" text from the
// finals up to the finished stage, and an empty label before and after.
void PanelChampionDivisionDetail::showTime() {
    const int32_t stage = champion().getStage();
    if (stage == Stage::STAGE_DIVISIONS) {
        const int64_t left = saturatingSub(champion().getNextTime(), HandlerHeartbeat::getInstance()->getServerTime());
        // Held at zero while the next fight is due but the schedule has not moved on yet.
        m_LblTime->setText(TimeUtil::getTimeDurationStringHMS(std::max<int64_t>(left, 0)));
    } else if (stage >= Stage::STAGE_FINALS && stage <= Stage::STAGE_FINISHED) {
        m_LblTime->setText(tr("CHAMPION_DIVISION_DETAIL_U_TIME_OVER"));
    } else {
        m_LblTime->setText("");
    }
}

void PanelChampionDivisionDetail::updateUi(bool animate) {
    m_bracket.refresh(m_division, m_showingOdds, animate);
}

// The caption names the view that a click leads to, not the current one: while odds show, it
// offers names.
void PanelChampionDivisionDetail::setSwitchCaption() {
    m_LblSwitch->setText(tr(m_showingOdds ? "CHAMPION_U_BTN_SWITCH_NAME" : "CHAMPION_U_BTN_SWITCH_ODDS"));
}

// Redraws from data already held; no request is sent.
void PanelChampionDivisionDetail::onBtnSwitchClicked() {
    m_showingOdds = !m_showingOdds;
    setSwitchCaption();
    updateUi(true);
}

// The bracket changes only when the answer arrives. Meanwhile the button goes into a cooldown of 5
// seconds, which limits how often the division is asked for.
void PanelChampionDivisionDetail::onBtnRefreshClicked() {
    champion().requestGetDivision(m_division);
    m_BtnRefresh->setupCD(kRefreshSeconds, true);
}

void PanelChampionDivisionDetail::onBtnDetailClicked(const ButtonEvent& event) {
    // A group of 0 or less means that the sender belongs to no fight, and the click is then
    // ignored.
    const int32_t group = m_bracket.groupOf(event.getSender<IWindow>());
    auto* screen = ScreenMgr::getInstance()->getScreen<ScreenChampion>();
    if (group > 0 && screen)
        screen->showGroupDetail(m_division, group);
}

} // namespace qf
