/*
 * Shows the state of the war to a player who belongs to a force, and is the starting point for its
 * other screens and boxes. Each entry asks the handler for new figures; the RECEIVE_BATTLE_INFO
 * event then leads to onBattleInfo, which redraws the labels, pictures and buttons from the
 * handler's fields. The buttons take what they need from the handler at the moment of the click,
 * not from the last redraw.
 */
#include "game/war/view/ScreenWarHall.h"

#include "base/Translate.h"
#include "game/common/model/ConfigHelp.h"
#include "game/common/view/MsgBoxHelp.h"
#include "game/common/view/ScreenMgr.h"
#include "game/war/model/HandlerWar.h"
#include "game/war/view/MsgBoxWarAward.h"
#include "game/war/view/MsgBoxWarBattleInfo.h"
#include "game/war/view/MsgBoxWarBuff.h"
#include "game/war/view/MsgBoxWarRank.h"
#include "game/war/view/ScreenWarBattleRank.h"
#include "gui/controls/Button.h"
#include "gui/controls/Picture.h"
#include "gui/controls/RichLabel.h"
#include "gui/controls/TipMgr.h"

#include <string_view>

namespace qf {
namespace {

HandlerWar& war() {
    return *HandlerWar::getInstance();
}

// Indexed by zone; the state's own translated text goes in for #0.
constexpr std::string_view kZoneTexts[kBattleZones] = {"WAR_FORCE_HALL_EAST_BATTLE_FIELD_#0",
                                                       "WAR_FORCE_HALL_WEST_BATTLE_FIELD_#0",
                                                       "WAR_FORCE_HALL_NORTH_BATTLE_FIELD_#0"};
/// By zone state, from even to won by the union.
constexpr std::string_view kStateTexts[] = {"WAR_FORCE_HALL_SAME", "WAR_FORCE_HALL_EMPIRE_DOMINATE",
                                            "WAR_FORCE_HALL_UNION_DOMINATE", "WAR_FORCE_HALL_EMPIRE_WIN",
                                            "WAR_FORCE_HALL_UNION_WIN"};
/// A force that has won this many zones has won the war, and there is nothing left to tell of it.
constexpr int kDecidingZones = 2;
/// The outcome in which the union has won.
constexpr int32_t kUnionWon = 1;

// Indexed by the zone constants, in the same order as the zone texts and labels.
constexpr std::string_view kZoneRankButtons[kBattleZones] = {"m_BtnRankEast", "m_BtnRankWest", "m_BtnRankNorth"};

// Ranks count from 1; 0 or less means no rank, and the text for that takes the number's place in
// the same sentence.
std::string rankText(std::string_view key, int32_t rank) {
    return rank < 1 ? trMarkup(key, tr("WAR_FORCE_HALL_NOT_IN_RANK")) : trMarkup(key, rank);
}

} // namespace

bool PanelWarHall::postAttachedFromXml() {
    // The war's end takes the hall away, and with it the boxes shown for it, which would stand over the lobby.
    bindButton("m_BtnHelp", [] {
        MsgBoxHelp::getInstance()->setupUi(ConfigHelp::HELP_MODE::WarBaseCamp);
        MsgBoxHelp::getInstance()->showModalFor(ScreenId::WarHall);
    });
    bindButton("m_Panel1/m_BtnBack", [] {
        // Leaves the hall first and then everything else above the lobby, so the player lands in
        // the lobby whichever way the hall was reached.
        ScreenMgr& screens = *ScreenMgr::getInstance();
        screens.popScreen();
        screens.popToScreen(ScreenId::Lobby);
    });
    m_zoneLabels = {bind<RichLabel>("m_RLEast"), bind<RichLabel>("m_RLWest"), bind<RichLabel>("m_RLNorth")};
    bindButton("m_BtnReward", [] {
        war().requestBattleRewardCfg();
        MsgBoxWarAward::getInstance()->showModalFor(ScreenId::WarHall);
    });
    bindButton("m_BtnRank", [] { MsgBoxWarRank::getInstance()->showModalFor(ScreenId::WarHall); });
    bindButton("m_BtnMedal", [] { MsgBoxWarBuff::getInstance()->showModalFor(ScreenId::WarHall); });
    m_BtnWarInfo =
        bindButton("m_BtnWarInfo", [] { MsgBoxWarBattleInfo::getInstance()->showModalFor(ScreenId::WarHall); });
    m_LblExploit = bind<RichLabel>("m_Panel/m_Panel1/m_LblExploit");
    m_LblConstruction = bind<RichLabel>("m_Panel/m_Panel2/m_LblConstruction");
    m_LblTitle = bind<RichLabel>("m_Panel1/m_PicBg1/m_LblTitle");
    m_RLExploitRank = bind<RichLabel>("m_Panel/m_RLExploitRank");
    m_RLConstructionRank = bind<RichLabel>("m_Panel/m_RLConstructionRank");
    bindButton("m_Panel/m_BtnWarReport", [] { ScreenMgr::getInstance()->pushScreen(ScreenId::WarBattleVedio); });
    // The zone's map once the player stands in one, else the choice of a zone.
    m_BtnBattleField = bindButton("m_Panel/m_BtnBattleField", [] {
        // Read at each click, since the player may have entered or left a zone after the hall was
        // last drawn.
        const int zone = war().getCurrBattleZone();
        ScreenMgr::getInstance()->pushScreen(isBattleZone(zone) ? ScreenId::WarBattle : ScreenId::WarBattleJoin);
    });
    m_PanelTips = bind("m_PanelTips");
    m_RLWinStreak = bind<RichLabel>("m_PanelTips/m_RLWinStreak");
    m_PicEmpireBg = bind<Picture>("m_Panel1/m_PicEmpireBg");
    m_PicUnionBg = bind<Picture>("m_Panel1/m_PicUnionBg");
    m_PicUnion = bind<Picture>("m_Panel/m_PicUnion");
    m_PicEmpire = bind<Picture>("m_Panel/m_PicEmpire");
    m_PanelTipsOver = bind("m_PanelTipsOver");
    m_RLWin = bind<RichLabel>("m_PanelTipsOver/m_RLWin");
    m_BtnView = bindButton("m_Panel/m_BtnView", &PanelWarHall::onBtnView);
    // The zone is captured by value, because the loop's variable is gone by the time a button is
    // clicked.
    for (const E_BATTLE_ZONE zone : {BATTLE_ZONE_EAST, BATTLE_ZONE_WEST, BATTLE_ZONE_NORTH})
        bindButton(kZoneRankButtons[zone], [zone] { PanelWarBattleRank::open(zone); });
    // The hall keeps up with every answer, shown or not, and shows the last one's figures until the next comes.
    m_handlerEvents.listen(war(), HandlerWarEvent::RECEIVE_BATTLE_INFO, &PanelWarHall::onBattleInfo);
    return true;
}

// Runs at every entry, also on the way back from a screen pushed over the hall, so the figures are
// asked for again each time. Until the answer comes the earlier ones stay on view.
void PanelWarHall::onPreEnterScreen() {
    war().requestBattleInfo();
    war().popupFightOver();
    war().requestBattlePowerFightAward();
}

// Without a force there is no camp to draw for, and the hall stays as it was. A camp other than
// the union is drawn as the empire.
void PanelWarHall::onBattleInfo() {
    const HandlerWar& handler = war();
    if (!handler.m_myForce)
        return;
    const bool isUnion = handler.m_myForce->camp == BATTLE_CAMP_UNION;
    m_LblTitle->setText(tr(isUnion ? "WAR_FORCE_HALL_UNION" : "WAR_FORCE_HALL_EMPIRE"));
    m_PicUnion->setVisible(isUnion);
    m_PicUnionBg->setVisible(isUnion);
    m_PicEmpire->setVisible(!isUnion);
    m_PicEmpireBg->setVisible(!isUnion);

    int empireWins = 0;
    int unionWins = 0;
    for (int zone = 0; zone < kBattleZones; ++zone) {
        // A zone the handler does not hold ends the redraw here: the title, the camp pictures and
        // the labels of earlier zones are new by then, and everything further down keeps its last
        // look.
        const HandlerWar::BattleField* field = handler.getBattleField(zone);
        if (!field)
            return;
        const int32_t state = field->state;
        // The state is an index into kStateTexts, so the range is checked first; a state outside
        // it leaves the zone's label with its former text.
        if (state >= ZONE_STATE_EVEN && state <= ZONE_STATE_UNION_WON)
            m_zoneLabels[static_cast<size_t>(zone)]->setText(
                trMarkup(kZoneTexts[zone], tr(kStateTexts[static_cast<size_t>(state)])));
        // Just a zone already won counts, not one where a force merely dominates. With two zones
        // won by the empire and one by the union the counts are 2 and 1, and the information
        // button is disabled.
        empireWins += state == ZONE_STATE_EMPIRE_WON ? 1 : 0;
        unionWins += state == ZONE_STATE_UNION_WON ? 1 : 0;
    }
    m_BtnWarInfo->setEnabled(empireWins < kDecidingZones && unionWins < kDecidingZones);

    m_LblExploit->setInt(handler.m_exploit);
    m_LblConstruction->setInt(handler.m_construction);
    m_RLExploitRank->setText(rankText("WAR_FORCE_HALL_EXPLOIT_RANK_#0", handler.m_exploitRank));
    m_RLConstructionRank->setText(rankText("WAR_FORCE_HALL_CONSTRUCTION_RANK_#0", handler.m_constructionRank));
    // A streak of 0 gets a text of its own instead of a number.
    m_RLWinStreak->setText(handler.m_winStreak == 0
                               ? tr("WAR_FORCE_HALL_DISPATCH_TROOP")
                               : trMarkup("WAR_FORCE_HALL_WIN_STREAK_#0", int{handler.m_winStreak}));
    m_RLWinStreak->setVisible(handler.isCombating());

    // An outcome closes the way to the battlefield and brings up the panel that tells of it.
    const bool isDecided = handler.m_warResult != HandlerWar::kWarUndecided;
    m_BtnBattleField->setEnabled(!isDecided);
    m_PanelTipsOver->setVisible(isDecided);
    // Compares with the union's victory alone, so every other value reads as the empire's, the
    // undecided one included. The text set from it then does no harm, as its panel is hidden until
    // the war is decided.
    const bool unionWon = handler.m_warResult == kUnionWon;
    m_RLWin->setText(tr(isUnion ? (unionWon ? "WAR_FORCE_HALL_UNION_FINAL_WIN" : "WAR_FORCE_HALL_UNION_FINAL_LOSE")
                                : (unionWon ? "WAR_FORCE_HALL_EMPIRE_FINAL_LOSE" : "WAR_FORCE_HALL_EMPIRE_FINAL_WIN")));
    // This panel holds the streak label, so the label is seen when both are visible: the player is
    // in combat, the war is open and there is no outcome yet.
    m_PanelTips->setVisible(handler.isCombating() && handler.isOpen() && !isDecided);
}

// Puts the three daily figures into one tip beside the button; they are read at the click and so
// may be newer than the exploit shown in the hall.
void PanelWarHall::onBtnView() {
    const auto& daily = war().getDailyExploit();
    TipMgr::getInstance()->showTip(trMarkup("WAR_FORCE_HALL_DAILY_EXPLOIT_#0_#1_#2", daily[0], daily[1], daily[2]),
                                   m_BtnView, true, "animation_fangda", kDailyTipWidth);
}

} // namespace qf
