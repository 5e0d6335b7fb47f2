/*
 * Draws one zone's rankings for one day of the war as a column of blocks, the player's own camp
 * first and the other camp after it. Opening stores the zone, asks the war handler for its lists
 * and pushes the screen; the handler's event and a change of day tab both lead to updateUi, which
 * redraws from the lists the handler holds. The panel gives each block its rows, and the block
 * fills one item per player and then fits its height to them. A clock that schedules its own next
 * turn runs from the screen's entry to its exit.
 */
#include "game/war/view/ScreenWarBattleRank.h"

#include "base/StringBuilder.h"
#include "base/TimeUtil.h"
#include "base/Translate.h"
#include "game/cards/view/PictureCard.h"
#include "game/common/model/MonsterNameConfig.h"
#include "game/common/view/RankMedal.h"
#include "game/common/view/ScreenMgr.h"
#include "game/war/model/HandlerWar.h"
#include "gui/controls/Button.h"
#include "gui/controls/Grid.h"
#include "gui/controls/List.h"
#include "gui/controls/Picture.h"
#include "gui/controls/RichLabel.h"
#include "gui/controls/TabBar.h"
#include "gui/controls/TabButton.h"
#include "gui/core/UiSystem.h"
#include "net/HandlerHeartbeat.h"

namespace qf {
namespace {

HandlerWar& war() {
    return *HandlerWar::getInstance();
}

// Indexed by zone, so the order has to follow the zone constants: east, west, north.
constexpr std::string_view kZoneTitles[kBattleZones] = {"WAR_EAST_BATTLE_RANK", "WAR_WEST_BATTLE_RANK",
                                                        "WAR_NORTH_BATTLE_RANK"};
struct CampLook {
    std::string_view lineKey;
    std::string_view color;
};
/// By camp: the empire's, then the union's.
constexpr CampLook kCampLooks[kBattleCamps] = {{"WAR_LINE_E_#0", "cs_redTxt01"},
                                               {"WAR_LINE_U_#0", "cs_title_color_01"}};
/// Two players to a row of a block.
constexpr size_t kPerRow = 2;
// The run count handed to scheduleUpdate. onCountDown schedules its own next run, because the wait
// is worked out anew each time.
constexpr int kOnce = 1;

std::string twoDigits(int value) {
    return StringBuilder("#0").add(value, "%02d").build();
}

} // namespace

bool PanelWarBattleRankItem::postAttachedFromXml() {
    bind<Picture>("m_PicHeadBg");
    m_PicRankIcon = bind<Picture>("m_PicRankIcon");
    m_LblRank = bind<RichLabel>("m_LblRank");
    m_PicHead = bind<PictureCard>("m_PicHead");
    m_LblName = bind<RichLabel>("m_LblName");
    m_PlayerLevel = bind<RichLabel>("m_PlayerLevel");
    m_LblScore = bind<RichLabel>("m_LblScore");
    return true;
}

void PanelWarBattleRankItem::setupUi(const BATTLE::RankInfo& row) {
    RankMedal::showUpToLastMedal(row.rank, *m_PicRankIcon, *m_LblRank);
    m_PicHead->setHeroInfo(row.heroId, GameDefine::CARD_SIZE::Small);
    const std::string name = MonsterNameConfig::getInstance()->getShownName(row.name.str());
    m_LblName->setText(name);
    m_LblName->setTip(name);
    m_PlayerLevel->setText(trMarkup("PVP_RANK_LIST_ITEM_LEVEL_#0", row.level));
    m_LblScore->setInt(row.score);
}

bool PanelWarBattleRankInfo::postAttachedFromXml() {
    m_LblTitle = bind<RichLabel>("m_LblTitle");
    m_Grid = bind<Grid>("m_Grid");
    m_rows.bind(*this, "m_Grid/m_PanelWarBattleRankItem");
    // Measured once, while block and grid still have their layout sizes; updateGridSize adds the
    // grid's new height to it, so the block's height does not depend on what it showed before.
    m_fixedHeight = getSize().y - m_Grid->getSize().y;
    return true;
}

// A camp other than the two takes the union's colour, which keeps the index into kCampLooks in
// range. Such a camp, or a line outside 0 to kBattleLines - 1, leaves the title empty.
void PanelWarBattleRankInfo::setupUi(const std::vector<BATTLE::RankInfo>& rows, int camp, int line) {
    m_rows.show(rows, &PanelWarBattleRankItem::setupUi);
    const bool isCamp = camp == BATTLE_CAMP_EMPIRE || camp == BATTLE_CAMP_UNION;
    const CampLook& look = kCampLooks[camp == BATTLE_CAMP_EMPIRE ? BATTLE_CAMP_EMPIRE : BATTLE_CAMP_UNION];
    m_LblTitle->setTextColorStyle(look.color);
    m_LblTitle->setText(isCamp && line >= 0 && line < kBattleLines ? tr(formatText(look.lineKey, line + 1))
                                                                   : std::string());
    // Comes after the rows are shown, since it counts them.
    updateGridSize();
}

// The grid's vertical gap serves as the height of a row. An odd last player still takes a whole
// row: 5 players give (5 + 1) / 2 = 3 rows, and with a gap of 80 and a fixed height of 40 the
// block becomes 280 high. No players give 0 rows and leave just the fixed height.
void PanelWarBattleRankInfo::updateGridSize() {
    const float rowHeight = m_Grid->getGap().y;
    const auto gridRows = static_cast<float>((m_rows.size() + 1) / kPerRow);
    const Vector3& size = getSize();
    m_Grid->setSize({m_Grid->getSize().x, rowHeight * gridRows, m_Grid->getSize().z});
    setSize({size.x, m_fixedHeight + rowHeight * gridRows, size.z});
}

bool PanelWarBattleRank::postAttachedFromXml() {
    m_Lbltime = bind<RichLabel>("m_Pictime/m_Lbltime");
    bindButton("m_BtnReturn", [] { ScreenMgr::getInstance()->popScreen(); });
    bindButton("m_BtnPage", &PanelWarBattleRank::onBtnPageScroll);
    m_TabBar = bind<TabBar>("m_TabBar");
    for (int index = 0; index < m_TabBar->getTabCount(); ++index)
        m_tabs.push_back(m_TabBar->bind<TabButton>(formatText("m_TabButton#0", index)));
    // The first day until the player picks another; the choice stays between openings.
    if (m_TabBar->getCurrentTab() == TabBar::kNoTab)
        m_TabBar->selectTab(0);
    // Registered after the first tab is selected, so that selection cannot reach updateUi while
    // the list and the title are still unbound.
    m_handlerEvents.listen(*m_TabBar, TabBarEvent::TAB_CHANGED, &PanelWarBattleRank::updateUi);
    m_ListRank = bind<List>("m_ListRank");
    m_blocks.bind(*this, "m_ListRank/m_PanelWarBattleRankInfo");
    m_LblTitle = bind<RichLabel>("m_PicBg1/m_LblTitle");
    m_handlerEvents.listen(war(), HandlerWarEvent::WAR_BATTLE_ZONE_RANK_LIST, &PanelWarBattleRank::updateUi);
    return true;
}

void PanelWarBattleRank::onPreEnterScreen() {
    UiSystem::getInstance()->unscheduleUpdate(this, &PanelWarBattleRank::onCountDown);
    onCountDown();
}

// Without this the waiting run would fire after the exit and go on scheduling the next one.
void PanelWarBattleRank::onPostExitScreen() {
    UiSystem::getInstance()->unscheduleUpdate(this, &PanelWarBattleRank::onCountDown);
}

void PanelWarBattleRank::open(E_BATTLE_ZONE zone) {
    ScreenMgr& screens = *ScreenMgr::getInstance();
    if (ScreenWarBattleRank* screen = screens.getScreen<ScreenWarBattleRank>()) {
        screen->panel().setupUi(zone);
        screens.pushScreen(ScreenId::WarBattleRank);
    }
}

void PanelWarBattleRank::setupUi(E_BATTLE_ZONE zone) {
    m_zone = zone;
    war().requestBattleZoneRankList(zone);
}

// Can be called before a zone has been named, as the listeners are registered once at binding;
// m_zone is then -1 and nothing is drawn. Past this check m_zone is a valid index for both the
// lists and the titles.
void PanelWarBattleRank::updateUi() {
    if (m_zone < 0 || m_zone >= kBattleZones)
        return;
    m_ListRank->setScrollPosition(0, 0, 0);
    const auto& days = war().m_zoneRankLists[static_cast<size_t>(m_zone)];
    // The tab's index is the key of the day. A day without lists, or a player without a camp,
    // empties the column, while the tabs and the title are still brought up to date.
    const auto day = days.find(m_TabBar->getCurrentTab());
    const HandlerWar::Force* force = war().m_myForce;
    const bool hasCamp = force && (force->camp == BATTLE_CAMP_EMPIRE || force->camp == BATTLE_CAMP_UNION);
    if (day != days.end() && hasCamp) {
        const int own = force->camp;
        const int other = own == BATTLE_CAMP_UNION ? BATTLE_CAMP_EMPIRE : BATTLE_CAMP_UNION;
        const auto linesOf = [&day](int camp) -> const std::array<std::vector<BATTLE::RankInfo>, kBattleLines>& {
            return camp == BATTLE_CAMP_UNION ? day->second.unionLines : day->second.empireLines;
        };
        m_blocks.fit(kBattleCamps * kBattleLines);
        for (int line = 0; line < kBattleLines; ++line) {
            m_blocks[static_cast<size_t>(line)].setupUi(linesOf(own)[static_cast<size_t>(line)], own, line);
            m_blocks[static_cast<size_t>(kBattleLines + line)].setupUi(linesOf(other)[static_cast<size_t>(line)], other,
                                                                       line);
        }
    } else {
        m_blocks.clear();
    }
    // The blocks have changed their heights or number, so the list has to place them again.
    m_ListRank->requestLayout();
    // Goes by the number of days held: with 2 days, tabs 0 and 1 are enabled and the rest are not.
    for (size_t index = 0; index < m_tabs.size(); ++index)
        m_tabs[index]->setEnabled(index < days.size());
    m_LblTitle->setText(tr(kZoneTitles[m_zone]));
}

// Moves the view to the first block edge below the present position. With blocks 100, 150 and 120
// high, the content is 370: from 0 it goes to 100, from 100 to 250, and from 250 the next edge is
// 370, the end, so it returns to 0.
void PanelWarBattleRank::onBtnPageScroll() {
    float offset = 0;
    const float contentHeight = m_ListRank->getContentSize().y;
    for (const PanelWarBattleRankInfo* block : m_blocks.all()) {
        offset += block->getSize().y;
        // After the last block the view goes back to the top.
        if (offset >= contentHeight) {
            m_ListRank->setScrollPosition(0, 0, 0);
            return;
        }
        if (offset > m_ListRank->getScrollPosition().y) {
            m_ListRank->setScrollPosition(0, offset, 0);
            return;
        }
    }
    m_ListRank->setScrollPosition(0, offset, 0);
}

void PanelWarBattleRank::onCountDown() {
    const HandlerHeartbeat& heartbeat = *HandlerHeartbeat::getInstance();
    const ZoneTime time = TimeUtil::getTimeOfZone(heartbeat.getServerTime(), heartbeat.getServerTimeOfZoneInSecs());
    m_Lbltime->setText(formatText("#0:#1 #2/#3", twoDigits(time.hour), twoDigits(time.minute), twoDigits(time.month),
                                  twoDigits(time.day)));
    // The clock shows no seconds: it turns at the next full minute.
    UiSystem& ui = *UiSystem::getInstance();
    // Drops a run that still waits, so that two chains of runs cannot go on side by side.
    ui.unscheduleUpdate(this, &PanelWarBattleRank::onCountDown);
    // At second 45 the next run comes in 15 seconds, at second 0 in a full 60.
    ui.scheduleUpdate(static_cast<float>(kSecondsPerMinute - time.second), this, &PanelWarBattleRank::onCountDown,
                      kOnce);
}

} // namespace qf
