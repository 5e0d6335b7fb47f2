/*
 * Fills the box of fight reports and its rows. Opening the box starts listening for the report
 * event and then asks the server; the event fills the rows from the war's records and stores the
 * latest fight time as seen. A row keeps a copy of its report, since its deck buttons read it long
 * after the filling. Its toggle swaps a stronghold view with a view of the two troops, and the
 * background of the chosen view gives the row its size.
 */
#include "game/legionwar/view/MsgBoxLegionNewWarReport.h"

#include "base/Saturating.h"
#include "base/StringBuilder.h"
#include "base/Translate.h"
#include "game/cards/view/PictureCard.h"
#include "game/common/model/GuildBanners.h"
#include "game/common/model/StringUtilEx.h"
#include "game/legionwar/model/LegionNewWar.h"
#include "game/legionwar/view/HoldLink.h"
#include "game/legionwar/view/MsgBoxLegionNewWarTax.h"
#include "game/lobby/model/PlayerSettings.h"
#include "game/role/model/HandlerRole.h"
#include "game/role/view/MsgBoxPlayerInfo.h"
#include "gui/controls/Button.h"
#include "gui/controls/List.h"
#include "gui/controls/Picture.h"
#include "gui/controls/RichLabel.h"
#include "gui/controls/ToggleButton.h"
#include "net/HandlerHeartbeat.h"

namespace qf {
namespace {

constexpr int64_t kDay = 86400;
constexpr int64_t kHour = 3600;
constexpr int64_t kMinute = 60;
// The value of a report's side that means the guild defended; any other value is shown as an
// attack.
constexpr uint8_t kDefence = 1;
// Index into the row's sides and into the pair of card groups; the same digit ends the widget
// names in the layout, so the three must keep one order.
constexpr size_t kOwnSide = 0;
constexpr size_t kEnemySide = 1;
constexpr std::string_view kWonIcon = "formal_icon_a095";
constexpr std::string_view kLostIcon = "formal_icon_a096";

LegionNewWar& war() {
    return *LegionNewWar::getNewWar();
}

// Players have ids above 0, so 0 and negative ids both count as monsters.
bool isMonster(const MirroCardGroup& group) {
    return group.playerId <= 0;
}

/// A text of the player's or of another guild's: escaped, unless it is a name that the game itself made.
std::string nameText(const std::string& name, bool escape) {
    return escape ? StringUtilEx::formatSystemFont(name, true) : name;
}

/// The larger unit and, unless it is 0, the one below it, joined with nothing between.
std::string twoUnits(std::string_view major, int64_t majorCount, std::string_view minor, int64_t minorCount) {
    std::string text = tr(major, majorCount);
    // Only the smaller unit can be left out: 86400 seconds give one day alone, 90000 give one day
    // and one hour.
    if (minorCount != 0)
        text += tr(minor, minorCount);
    return text;
}

} // namespace

// Picks the first unit that fits at least once and cuts off what lies below the next one. 90061
// seconds: 90061 / 86400 is 1 day, the remaining 3661 / 3600 is 1 hour, and the last 61 seconds
// are dropped. A negative age passes the three tests and is written as seconds, sign included.
std::string reportAge(int64_t e) {
    if (e >= kDay)
        return twoUnits("TIME_DAYS_#0", e / kDay, "TIME_HOURS_#0", e % kDay / kHour);
    if (e >= kHour)
        return twoUnits("TIME_HOURS_#0", e / kHour, "TIME_MINITES_#0", e % kHour / kMinute);
    if (e >= kMinute)
        return twoUnits("TIME_MINITES_#0", e / kMinute, "TIME_SECONDS_#0", e % kMinute);
    return tr("TIME_SECONDS_#0", e);
}

bool PanelLegionNewWarReportItem::postAttachedFromXml() {
    m_PanelHold = bind<IWindow>("m_PanelHold");
    m_PicHead = bind<PictureCard>("m_PanelHold/m_PicHead");
    m_LblName = bind<RichLabel>("m_PanelHold/m_LblName");
    m_PanelAttack = bind<IWindow>("m_PanelHold/m_PanelAttack");
    m_PanelDefense = bind<IWindow>("m_PanelHold/m_PanelDefense");
    m_BtnSwitch = bind<ToggleButton>("m_PanelHold/m_BtnSwitch");
    m_PicBgPlayer = bind<IWindow>("m_PicBgPlayer");
    m_PicBgHold = bind<IWindow>("m_PicBgHold");
    // The fields are filled in their declared order, lost before won, so m_Result0 is the picture
    // of a lost fight. Entry 0 belongs to the attack panel, entry 1 to the defence panel.
    m_outcomes[0] = {bind<Picture>("m_PanelHold/m_PanelAttack/m_Result0"),
                     bind<Picture>("m_PanelHold/m_PanelAttack/m_Result1")};
    m_outcomes[1] = {bind<Picture>("m_PanelHold/m_PanelDefense/m_Result0"),
                     bind<Picture>("m_PanelHold/m_PanelDefense/m_Result1")};
    m_LblDesc = bind<RichLabel>("m_PanelHold/m_LblDesc");
    m_LblTime = bind<RichLabel>("m_PanelHold/m_LblTime");
    m_PanelPlayer = bind<IWindow>("m_PanelPlayer");
    for (size_t side = 0; side < m_sides.size(); ++side) {
        // Puts the side's number into the pattern: side 1 turns m_PicHeadPlayer#0 into
        // m_PanelPlayer/m_PicHeadPlayer1.
        const auto id = [side](std::string_view pattern) { return "m_PanelPlayer/" + formatText(pattern, side); };
        m_sides[side] = {.head = bind<PictureCard>(id("m_PicHeadPlayer#0")),
                         .level = bind<RichLabel>(id("m_LblPlayerLvl#0")),
                         .name = bind<RichLabel>(id("m_LblPlayerName#0")),
                         .legion = bind<RichLabel>(id("m_LblPlayerLegion#0")),
                         .banner = bind<Picture>(id("m_Banner#0") + "/m_PicBanner"),
                         .result = bind<Picture>(id("m_Result#0"))};
    }
    // The report is read at the click, not at the binding, so a row that is filled again opens the
    // deck of its new report.
    bindButton("m_PanelPlayer/m_BtnView0", [this] { viewDeck(m_report.selfGroup); });
    bindButton("m_PanelPlayer/m_BtnView1", [this] { viewDeck(m_report.enemyGroup); });
    m_BtnSwitch->registerEvent(ButtonEvent::BUTTON_CHECKED, this, &PanelLegionNewWarReportItem::onSwitch);
    m_LblName->registerEvent(RichLabelEvent::ELEMENT_CLICKED, this, [](const RichLabelEvent& event) {
        // Only the stronghold's id is taken over from the clicked link; the other fields of the
        // opened link keep their defaults.
        if (const std::optional<HoldLink> link = HoldLink::clicked(event))
            HoldLink{.holdId = link->holdId}.open();
    });

    m_BtnSwitch->setChecked(false);
    // Called directly, so that the visibility and the size are right from the start without
    // relying on the toggle to report a change.
    onSwitch();
    return true;
}

// The stronghold panel itself is not touched: it stays in both views, and only the troops' panel
// and the two backgrounds change.
void PanelLegionNewWarReportItem::onSwitch() {
    const bool players = m_BtnSwitch->isChecked();
    m_PanelPlayer->setVisible(players);
    m_PicBgPlayer->setVisible(players);
    m_PicBgHold->setVisible(!players);
    // The two backgrounds may differ in size, so the row takes that of the one now shown, and the
    // list must then place its rows anew.
    setSize((players ? m_PicBgPlayer : m_PicBgHold)->getSize());
    // The cast gives null while the row has no parent or one that is not a list; there is then
    // nothing to lay out.
    if (auto* list = dynamic_cast<List*>(getParent()))
        list->requestLayout();
}

void PanelLegionNewWarReportItem::setupUi(const FightReport& report) {
    // Copied before anything else, as the deck buttons and viewDeck read the report from the row
    // later.
    m_report = report;
    const HoldPointCfg* hold = war().getNewWarHoldPoint(report.holdId);
    if (!hold)
        return;
    m_PicHead->setPieceInfo("bs_" + hold->icon);
    m_LblName->setText(holdLinkText(hold->id));
    const bool defended = report.side == kDefence;
    m_PanelAttack->setVisible(!defended);
    m_PanelDefense->setVisible(defended);
    // The plus is written whatever the exploit's sign.
    const std::string exploit = "+" + std::to_string(report.exploit);
    m_LblDesc->setText(trMarkup("LEGION_NEWWAR_REPORT_ITEM_C_EXPLOIT_#0_#1", exploit, "cs_GreenTxt"));
    // The index follows the panel made visible above, so the pictures set are the ones that can be
    // seen.
    const Outcome& outcome = m_outcomes[defended ? 1 : 0];
    // Any result but 0 is a victory of the guild, whichever side it fought on.
    outcome.won->setVisible(report.result != 0);
    outcome.lost->setVisible(report.result == 0);
    // The age is measured on the server's clock, as the fight's time comes from the server too.
    // The subtraction stops at the type's limits instead of overflowing.
    const int64_t now = HandlerHeartbeat::getInstance()->getServerTime();
    m_LblTime->setText(
        trMarkup("LEGION_NEWWAR_REPORT_ITEM_C_TIME_#0", reportAge(saturatingSub(now, report.fightTime))));

    const bool monster = isMonster(report.enemyGroup);
    const std::array<const MirroCardGroup*, 2> groups{&report.selfGroup, &report.enemyGroup};
    for (size_t side = 0; side < m_sides.size(); ++side) {
        const Side& view = m_sides[side];
        view.head->setHeroInfo(groups[side]->hero.heroType, GameDefine::CARD_SIZE::Small);
        view.level->setText(formatText("Lv: <font color=\"cs_White\">#0</font>", groups[side]->hero.level));
        // The result is told from the guild's view, so the enemy's is its opposite. With result 1,
        // side 0 compares true with true and has won, side 1 compares false with true and has
        // lost; with result 0 both turn round.
        const bool won = (side == kOwnSide) == (report.result != 0);
        view.result->setPieceInfo(won ? kWonIcon : kLostIcon);
    }
    m_sides[kOwnSide].name->setText(nameText(report.selfGroup.name.str(), true));
    // A monster's name and guild text go in unescaped, so markup in them takes effect; those of a
    // player are escaped.
    m_sides[kEnemySide].name->setText(nameText(report.enemyGroup.name.str(), !monster));
    m_sides[kOwnSide].legion->setText(
        StringUtilEx::formatSystemFont(HandlerRole::getInstance()->getProfile().guildName, false));
    m_sides[kEnemySide].legion->setText(nameText(report.enemyGuildName.str(), !monster));
    // The guild's own banner comes from the war's current state, the enemy's from the report.
    m_sides[kOwnSide].banner->setPieceInfo(guildBannerPiece(war().getWarGuildBanner()));
    m_sides[kEnemySide].banner->setPieceInfo(guildBannerPiece(report.enemyGuildFlag));
}

void PanelLegionNewWarReportItem::viewDeck(const MirroCardGroup& group) {
    // The box waits for the deck before it is handed over.
    MsgBoxPlayerInfo::getInstance()->setupId(m_report.holdId, MsgBoxPlayerInfo::VIEW_GUILD_WAR)->showModal();
    war().setPlayerCardGroup(group);
}

bool MsgBoxLegionNewWarReport::postAttachedFromXml() {
    bindButton("m_BtnClose", &MsgBoxLegionNewWarReport::closeModal);
    m_rows.bind(*this, "m_LstRecord/m_PanelLegionNewWarReportItem");
    // A row keeps its view between fillings, and one of an unknown stronghold keeps all it showed.
    m_rows.shrinkFromFront();
    m_Picture1 = bind<Picture>("m_Picture1");
    return true;
}

void MsgBoxLegionNewWarReport::onShow() {
    // Listening starts before the request, so that the answer finds a listener. Nothing is filled
    // here: the rows wait for the event.
    whileShown().listen(war(), HandlerLegionEvent::LEGION_NEWWAR_REPORT, [this] { setupUi(); });
    war().requestNewWarReport();
}

void MsgBoxLegionNewWarReport::setupUi() {
    const NewWarRecords& records = war().records();
    // The picture stands in for the list when there is no report.
    m_Picture1->setVisible(records.reports.empty());
    m_rows.show(records.reports, &PanelLegionNewWarReportItem::setupUi);
    // Kept under the war's id, so the mark of one war does not count for another. This runs with
    // each report event while the box is shown, so reports that come in meanwhile are marked as
    // well.
    PlayerSettings::setLegionNewWarReportState(war().war().m_newWarId, records.latestFightTime());
}

} // namespace qf
