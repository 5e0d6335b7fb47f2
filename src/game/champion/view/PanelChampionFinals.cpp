/*
 * Runs the play-offs page, which shows either four division buttons or the bracket of the last
 * four, depending on the tournament's stage. It subscribes to HandlerChampion in enter() and drops
 * the subscriptions in leave(); in between, events arrive in onDataUpdate() and onEventRankList(),
 * which repaint from the handler's data or ask it for more. A summary is the turning point: it
 * decides whether the countdown ticks, and it sends requests whose results are painted on later
 * events. The bracket is painted by m_bracket, to which this code hands widgets keyed by group
 * number.
 */
#include "game/champion/view/PanelChampionFinals.h"

#include "base/Saturating.h"
#include "base/TimeUtil.h"
#include "base/Translate.h"
#include "game/champion/model/HandlerChampion.h"
#include "game/champion/view/MsgBoxChampionRankList.h"
#include "game/champion/view/PanelChampionFighterItem.h"
#include "game/champion/view/PanelChampionMyBet.h"
#include "game/champion/view/ScreenChampion.h"
#include "game/common/view/ButtonCD.h"
#include "game/common/view/PictureMarking.h"
#include "game/common/view/ScreenMgr.h"
#include "game/role/model/HandlerRole.h"
#include "gui/animation/Sprite.h"
#include "gui/controls/Button.h"
#include "gui/controls/Picture.h"
#include "gui/controls/RichLabel.h"
#include "net/HandlerHeartbeat.h"

namespace qf {
namespace {

using ChampionEvent = HandlerChampionEvent;
using Stage = HandlerChampion::E_WQX_STAGE;

constexpr int kRefreshSeconds = 5;
// The two semi-finals have consecutive group numbers. They key the bracket's slots, passes and
// detail buttons, and they also form part of the detail buttons' names in the layout.
constexpr int32_t kSemiFinals[] = {HandlerChampion::GROUP_FINALS_SEMI, HandlerChampion::GROUP_FINALS_SEMI + 1};

HandlerChampion& champion() {
    return *HandlerChampion::getInstance();
}

} // namespace

bool PanelChampionFinals::postAttachedFromXml() {
    m_PanelFinals = bind("m_PanelFinals");
    m_PanelDivision = bind("m_PanelDivision");
    const auto slot = [this](std::string_view id) {
        return bind<PanelChampionFighterItem>(std::string("m_PanelFinals/") + std::string(id));
    };
    const auto picture = [this](std::string_view id) {
        return bind<Picture>(std::string("m_PanelFinals/") + std::string(id));
    };
    // Slots 0 and 1 meet in the first semi-final, 2 and 3 in the second, and the pass pictures are
    // paired the same way. The position within a pair carries the meaning, so the order of the
    // names matters.
    m_bracket.slots[kSemiFinals[0]] = {slot("m_Panel0"), slot("m_Panel1")};
    m_bracket.slots[kSemiFinals[1]] = {slot("m_Panel2"), slot("m_Panel3")};
    m_bracket.passes[kSemiFinals[0]] = {picture("m_PicPass1"), picture("m_PicPass2")};
    m_bracket.passes[kSemiFinals[1]] = {picture("m_PicPass3"), picture("m_PicPass4")};
    m_bracket.passes[HandlerChampion::GROUP_FINAL] = {picture("m_PicPass41"), picture("m_PicPass42")};
    // The group number is written into the button's id, so a layout button must carry the number
    // of its group. A click goes the other way, from the button to the group, through the bracket.
    for (int32_t group : {kSemiFinals[0], kSemiFinals[1], static_cast<int32_t>(HandlerChampion::GROUP_FINAL)})
        m_bracket.details[group] =
            bindButton("m_PanelFinals/m_BtnDetail" + std::to_string(group), &PanelChampionFinals::onBtnDetailClicked);
    m_bracket.finalGroup = HandlerChampion::GROUP_FINAL;
    m_bracket.champion = picture("m_PicPass51");
    m_bracket.winner = bind<RichLabel>("m_PanelFinals/m_LblWinner");
    m_bracket.winner->setText("");
    m_bracket.startMarkers();

    for (int index = 0; index < kDivisions; ++index) {
        const std::string path = "m_PanelDivision/m_BtnDivision" + std::to_string(index);
        m_divisionButtons[static_cast<size_t>(index)] = bind<Button>(path);
        m_divisionCaptions[static_cast<size_t>(index)] = bind<RichLabel>(path + "/m_RichLabel");
        m_divisionMarks[static_cast<size_t>(index)] = bind<PictureMarking>(path + "/m_PicMark");
        m_divisionMarks[static_cast<size_t>(index)]->setVisible(false);
        // The index is captured by value, as the loop variable is gone by the time of a click.
        // Button 0 opens DIV_FIRST, button 3 opens DIV_FIRST + 3.
        m_divisionButtons[static_cast<size_t>(index)]->registerEvent(ButtonEvent::BUTTON_CLICKED, this, [index] {
            if (auto* screen = ScreenMgr::getInstance()->getScreen<ScreenChampion>())
                screen->showDivisionDetail(HandlerChampion::DIV_FIRST + index);
        });
    }
    m_BtnSwitch = bindButton("m_PanelBottom/m_BtnSwitch", &PanelChampionFinals::onBtnSwitchClicked);
    m_LblSwitch = bind<RichLabel>("m_PanelBottom/m_BtnSwitch/m_RichLabel");
    bindButton("m_PanelBottom/m_BtnDeck",
               [] { champion().requestGetCardGroup(HandlerRole::getInstance()->getPlayerId()); });
    m_LblTime = bind<RichLabel>("m_PanelBottom/m_LblTime");
    m_BtnRefresh = bindButton<ButtonCD>("m_PanelBottom/m_BtnRefresh", &PanelChampionFinals::onBtnRefreshClicked);
    // Builds a click handler for one tab of the bets page. The inner lambda copies the tab, so it
    // stays valid after this one has returned, and it looks the screen up at the click instead of
    // holding a pointer to it.
    const auto showsBets = [](int tab) {
        return [tab] {
            if (auto* screen = ScreenMgr::getInstance()->getScreen<ScreenChampion>())
                screen->showMyBets(tab);
        };
    };
    bindButton("m_PanelBottom/m_BtnBet", showsBets(PanelChampionMyBet::TAB_CHAMPION));
    m_betPrompt = bind<Sprite>("m_PanelBottom/m_BtnBet/m_Sprite");
    bindButton("m_PanelRight/m_BtnMyBet", showsBets(PanelChampionMyBet::TAB_FIGHTS));
    m_myBetMark = bind<PictureMarking>("m_PanelRight/m_BtnMyBet/m_PicMark");
    m_myBetMark->setCount(0);
    bindButton("m_PanelRight/m_BtnRank", [] { MsgBoxChampionRankList::getInstance()->showModal(); });
    m_rankMark = bind<PictureMarking>("m_PanelRight/m_BtnRank/m_PicMark");
    m_rankMark->setCount(0);
    setSwitchCaption();
    return true;
}

void PanelChampionFinals::enter() {
    // Clearing first keeps a second entry without a leave() between from leaving two sets of
    // handlers.
    m_heard.clear();
    // Schedule ticks are ignored until a summary has told which stage is on. The direct call of
    // onSchedule() below fills the time label in the meantime.
    m_ticking = false;
    m_heard.listen(champion(),
                   {ChampionEvent::CHAMPION_DIVISION_UPDATE, ChampionEvent::CHAMPION_PLAYER_UPDATE,
                    ChampionEvent::CHAMPION_MY_BET_UPDATE, ChampionEvent::CHAMPION_SUMMARY,
                    ChampionEvent::CHAMPION_SCHEDULE_UPDATE},
                   &PanelChampionFinals::onDataUpdate);
    m_heard.listen(champion(),
                   {ChampionEvent::CHAMPION_FINAL_RANK_LIST, ChampionEvent::CHAMPION_GET_REWARD,
                    ChampionEvent::CHAMPION_BET_RANGE_LIST},
                   &PanelChampionFinals::onEventRankList);
    onSchedule();
    updateUi(false);
}

void PanelChampionFinals::leave() {
    m_heard.clear();
}

void PanelChampionFinals::onDataUpdate(const HandlerChampionEvent& event) {
    if (event.is(ChampionEvent::CHAMPION_SCHEDULE_UPDATE)) {
        if (m_ticking)
            onSchedule();
    } else if (event.is(ChampionEvent::CHAMPION_SUMMARY)) {
        onSummary();
    } else if (event.is(ChampionEvent::CHAMPION_DIVISION_UPDATE)) {
        updateUi(true);
    } else if (event.is(ChampionEvent::CHAMPION_MY_BET_UPDATE) || event.is(ChampionEvent::CHAMPION_PLAYER_UPDATE)) {
        // Counts kinds of reward, not amounts, so the result is 0, 1 or 2. With 500 pending from
        // fights and 0 from the champion bet, the count is 1.
        m_myBetMark->setCount((champion().getPendingBetReward() != 0 ? 1 : 0) +
                              (champion().getPendingChampionBetReward() != 0 ? 1 : 0));
    } else {
        updateUi(false);
    }
}

void PanelChampionFinals::onSummary() {
    // Outside the divisions and the finals no requests are sent, and later schedule events leave
    // the time label as it is.
    m_ticking = champion().isStage(Stage::STAGE_DIVISIONS) || champion().isStage(Stage::STAGE_FINALS);
    if (!m_ticking) {
        m_betPrompt->setVisible(false);
        return;
    }
    champion().requestGetAllPlayer();
    champion().requestGetMyBet();
    // While the divisions fight, the division asked for last is asked for again, so a summary does
    // not throw the player back to the first one. DIV_NONE means that none was asked for yet and
    // falls back to DIV_FIRST. In the finals it is DIV_FINALS, whatever was asked before.
    const int32_t asked = champion().getRequestedDivision();
    champion().requestGetDivision(champion().isStage(Stage::STAGE_DIVISIONS)
                                      ? (asked == HandlerChampion::DIV_NONE ? HandlerChampion::DIV_FIRST : asked)
                                      : HandlerChampion::DIV_FINALS);
    if (champion().getStage() == Stage::STAGE_RESULTS)
        champion().requestRangeInitList(0);
    m_betPrompt->start(Sprite::kLoopsOfFile);
    // The prompt shows up to round 1 of the divisions, the same limit of rounds by which the bets
    // page shows its bet buttons.
    m_betPrompt->setVisible(champion().getStageRound() <= 1 && champion().isStage(Stage::STAGE_DIVISIONS));
    // The countdown waits for the schedule's next tick, which follows each summary.
}

void PanelChampionFinals::onEventRankList() {
    // Three events lead here, and the count is read afresh from the handler each time, so it does
    // not matter which of them came or in what order.
    m_rankMark->setCount(champion().getCanGetAwardCount(0));
}

void PanelChampionFinals::onSchedule() {
    const int32_t stage = champion().getStage();
    // These stages have no next fight to count down to, so the next time is not read. Both paths
    // set the colour style, because the label would otherwise keep the one from the call before.
    if (stage == Stage::STAGE_NONE || stage == Stage::STAGE_RESULTS || stage == Stage::STAGE_FINISHED) {
        m_LblTime->setText(tr("CHAMPION_FINAL_C_FINAL_OVER"));
        m_LblTime->setTextColorStyle("cs_Redtxt");
        return;
    }
    // Measured against the server's clock, not the device's: with the next fight at 1000 and the
    // server at 940, 60 is left. Exactly 0 still shows as a duration, and a negative rest shows
    // the waiting text. The subtraction saturates, so extreme times cannot overflow and flip the
    // sign.
    const int64_t left = saturatingSub(champion().getNextTime(), HandlerHeartbeat::getInstance()->getServerTime());
    m_LblTime->setTextColorStyle("cs_title_color_01");
    m_LblTime->setText(left < 0 ? tr("CHAMPION_FINAL_C_BATTLE_WATING")
                                : trMarkup("CHAMPION_FINAL_C_FINAL_TIME_#0", TimeUtil::getTimeDurationStringHMS(left)));
}

void PanelChampionFinals::updateUi(bool animate) {
    // The two panels exclude each other. The switch and refresh buttons act on the bracket of the
    // finals, so they come and go with it.
    const bool divisions = champion().getStage() == Stage::STAGE_DIVISIONS;
    m_PanelDivision->setVisible(divisions);
    m_PanelFinals->setVisible(!divisions);
    m_BtnSwitch->setVisible(!divisions);
    m_BtnRefresh->setVisible(!divisions);
    if (!divisions) {
        updateFinalFour(animate);
        return;
    }
    const size_t players = champion().getPlayers().size();
    for (int index = 0; index < kDivisions; ++index) {
        const auto place = static_cast<size_t>(index);
        // Captions and getMyDivision() count divisions from 1, the arrays from 0.
        const int division = index + 1;
        // A division opens once the play-offs have enough players in total. With 40 players, the
        // thresholds 8, 32, 64 and 64 enable the first two buttons and disable the last two.
        const bool enabled = players >= static_cast<size_t>(kDivisionThresholds[place]);
        m_divisionButtons[place]->setEnabled(enabled);
        m_divisionCaptions[place]->setText(enabled ? tr(formatText("CHAMPION_DIVISION_U_DIV_#0", division))
                                                   : tr("CHAMPION_DIVISION_C_NO_ENABLE"));
        m_divisionMarks[place]->setVisible(enabled && division == champion().getMyDivision());
    }
}

void PanelChampionFinals::updateFinalFour(bool animate) {
    // The flag goes along with each repaint, so a data update keeps the names or odds that the
    // player has chosen.
    m_bracket.refresh(HandlerChampion::DIV_FINALS, m_showingOdds, animate);
}

void PanelChampionFinals::setSwitchCaption() {
    // The caption names what a press will bring, not what is in view: while the odds show, it
    // offers the names.
    m_LblSwitch->setText(tr(m_showingOdds ? "CHAMPION_U_BTN_SWITCH_NAME" : "CHAMPION_U_BTN_SWITCH_ODDS"));
}

void PanelChampionFinals::onBtnSwitchClicked() {
    // The flag flips first, since both the caption and the bracket read it.
    m_showingOdds = !m_showingOdds;
    setSwitchCaption();
    updateFinalFour(true);
}

void PanelChampionFinals::onBtnRefreshClicked() {
    champion().requestGetDivision(HandlerChampion::DIV_FINALS);
    m_BtnRefresh->setupCD(kRefreshSeconds, true);
}

void PanelChampionFinals::onBtnDetailClicked(const ButtonEvent& event) {
    const int32_t group = m_bracket.groupOf(event.getSender<IWindow>());
    auto* screen = ScreenMgr::getInstance()->getScreen<ScreenChampion>();
    // A result of 0 or less names no group, and the click is dropped.
    if (group > 0 && screen)
        screen->showGroupDetail(HandlerChampion::DIV_FINALS, group);
}

} // namespace qf
