/*
 * Fills the list of past dig-room matches and lets each one unfold to show its layers and their
 * rewards. Showing the box draws the reports the handler already holds, or asks for them and draws
 * once the list arrives. Data then passes down from box to match row to layer row, each level
 * sizing its own row list before filling it. Folding changes a match row's height, so the row asks
 * the surrounding list for a new layout. A fill also stores the newest match time in the player
 * settings.
 */
#include "game/mining/view/MsgBoxDigBombReport.h"

#include "base/TimeUtil.h"
#include "base/Translate.h"
#include "game/cards/view/ButtonReward.h"
#include "game/loading/view/LoadingMgr.h"
#include "game/lobby/model/PlayerSettings.h"
#include "game/mining/model/HandlerDigBomb.h"
#include "gui/controls/List.h"
#include "gui/controls/Picture.h"
#include "gui/controls/RichLabel.h"
#include "gui/controls/ToggleButton.h"
#include "net/HandlerHeartbeat.h"

#include <algorithm>
#include <cstdio>

namespace qf {
namespace {

using DigEvent = HandlerDigBombEvent;

// The numbers are compared directly with the outcome field of a report, so they must keep these
// values.
enum ReportOutcome : int32_t { NotFilled = 1, GaveUp = 2, Trapped = 3, Completed = 4 };

HandlerDigBomb& digs() {
    return *HandlerDigBomb::getInstance();
}

// A value outside the four named outcomes falls to the offline text, so the caller gets a key for
// any number.
std::string_view outcomeKey(int32_t outcome) {
    switch (outcome) {
    case NotFilled: return "DIG_BOMB_REPORT_ITEM_C_NOPEOPLE";
    case GaveUp: return "DIG_BOMB_REPORT_ITEM_C_GIVEUP";
    case Trapped: return "DIG_BOMB_REPORT_ITEM_C_DEAD";
    case Completed: return "DIG_BOMB_REPORT_ITEM_C_SUCC";
    default: return "DIG_BOMB_REPORT_ITEM_C_OFFLINE";
    }
}

/// Room for the longest date and time the format can write.
constexpr size_t kTimeTextBytes = 32;

/// "2026-12-30 08:05:09", in the server's time zone.
std::string matchTime(int64_t time) {
    // The heartbeat handler supplies the server's zone offset in seconds, so the device's own time
    // zone plays no part.
    const ZoneTime at =
        TimeUtil::getServerTimeOfZone(time, HandlerHeartbeat::getInstance()->getServerTimeOfZoneInSecs());
    std::array<char, kTimeTextBytes> text{};
    std::snprintf(text.data(), text.size(), "%d-%02d-%02d %02d:%02d:%02d", at.year, at.month, at.day, at.hour,
                  at.minute, at.second);
    return text.data();
}

} // namespace

// The reward sample is bound by its path under the panel, so this must come before the panel is
// emptied.
bool PanelDigBombReportLayerItem::postAttachedFromXml() {
    m_LblScore = bind<RichLabel>("m_LblScore");
    m_LblTitle = bind<RichLabel>("m_LblTitle");
    m_rewards.bind(*this, "m_Panel/m_Reward0");
    // The panel holds the rewards that the row is given, and nothing else that the layout put there.
    bind("m_Panel")->removeAllChildren();
    return true;
}

// Called again for a reused row, so the score label's visibility and the number of buttons are set
// anew on each call. A score of zero or less hides its label.
void PanelDigBombReportLayerItem::setupUi(const BombLayerReport& report, int layer) {
    m_LblTitle->setText(trMarkup("DIG_BOMB_REPORT_ITEM_C_LAYER_TITLE_#0", layer));
    m_LblScore->setText(trMarkup("DIG_BOMB_REPORT_ITEM_C_LAYER_SCORE_#0", report.score));
    m_LblScore->setVisible(report.score > 0);
    m_rewards.fit(report.rewards.size());
    for (size_t i = 0; i < report.rewards.size(); ++i) {
        const RewardItem& reward = report.rewards[i];
        ButtonReward& button = m_rewards[i];
        button.setData({.type = reward.kind, .count = reward.count, .id = reward.id});
        // Buttons stand 98 apart from a start of -46: index 0 is at -46, index 1 at 52 and index 2
        // at 150.
        button.setPosition(static_cast<float>(i) * kRewardStep + kRewardX, kRewardY, 0);
    }
}

// Starts folded and takes the size of one layer row as its own height. The layer sample is bound
// before the panel is emptied, because its path runs through that panel.
bool PanelDigBombReportItem::postAttachedFromXml() {
    m_LblTitle = bind<RichLabel>("m_LblTitle");
    m_LblProgress = bind<RichLabel>("m_LblProgress");
    m_LblScore = bind<RichLabel>("m_LblScore");
    m_LblTime = bind<RichLabel>("m_LblTime");
    m_LblDesc = bind<RichLabel>("m_LblDesc");
    m_BtnToggle = bind<ToggleButton>("m_BtnToggle");
    m_Panel = bind("m_Panel");
    m_layers.bind(*this, "m_Panel/m_PanelDigBombReportLayerItem");
    m_Panel->removeAllChildren();
    m_BtnToggle->setChecked(false);
    m_Panel->setVisible(false);
    m_BtnToggle->registerEvent(ButtonEvent::BUTTON_CHECKED, this, &PanelDigBombReportItem::onBtnSwitchClicked);
    setSize(m_layers.getSample().getSize());
    return true;
}

// Writes the match's summary and builds the layer rows inside the hidden panel. A refilled row
// always comes out folded, whatever state it had before.
void PanelDigBombReportItem::setupUi(const BombReport& report) {
    const size_t layers = report.layers.size();
    // Room types count from 0 while the room title keys count from 1, so type 0 uses the key
    // ending in 1.
    m_LblTitle->setText(tr(formatText("DIG_BOMB_MAIN_ROOM_#0", report.roomType + 1)));
    // The layer where a match stopped counts as cleared only if the match was completed. Reaching
    // layer 3 shows 3 when completed, but 2 when trapped there.
    const int32_t cleared = report.outcome == Completed ? report.layerReached : report.layerReached - 1;
    m_LblProgress->setText(trMarkup("DIG_BOMB_REPORT_ITEM_C_LAYER_#0", cleared));
    m_LblTime->setText(matchTime(report.time));
    m_LblDesc->setText(tr(outcomeKey(report.outcome)));
    const Vector3& row = m_layers.getSample().getSize();
    // The panel is as tall as all the layer rows together. With rows 40 high and 3 layers it is
    // 120, and the rows stand at 0, 40 and 80.
    m_Panel->setSize(row.x, row.y * static_cast<float>(layers), row.z);
    int32_t total = 0;
    m_layers.fit(layers);
    for (size_t k = 0; k < layers; ++k) {
        PanelDigBombReportLayerItem& line = m_layers[k];
        line.setupUi(report.layers[k], static_cast<int>(k + 1));
        line.setPosition(0, row.y * static_cast<float>(k), 0);
        total += report.layers[k].score;
    }
    // Without layers there is nothing to unfold, so the toggle is hidden.
    m_BtnToggle->setVisible(layers > 0);
    m_LblScore->setText(trMarkup("DIG_BOMB_REPORT_ITEM_C_SCORE_#0", total));
    m_BtnToggle->setChecked(false);
    m_Panel->setVisible(false);
    setSize(row);
}

// The unfolded height is the header plus one row height per layer: a row height of 40 and 3 layers
// give 160, and folded it is 40 again.
void PanelDigBombReportItem::onBtnSwitchClicked() {
    const bool unfolded = m_BtnToggle->isChecked();
    m_Panel->setVisible(unfolded);
    Vector3 size = m_layers.getSample().getSize();
    if (unfolded)
        size.y += size.y * static_cast<float>(m_layers.size());
    setSize(size);
    // The rows below move only when the list lays itself out again. The cast leaves a row whose
    // parent is not a list alone.
    if (auto* list = dynamic_cast<List*>(getParent()))
        list->requestLayout();
}

bool MsgBoxDigBombReport::postAttachedFromXml() {
    bindButton("m_BtnClose", &MsgBoxDigBombReport::closeModal);
    m_LstRecord = bind<List>("m_LstRecord");
    m_lines.bind(*this, "m_LstRecord/m_PanelDigBombReportItem");
    m_PicEmpty = bind<Picture>("m_PicEmpty");
    m_LblCount = bind<RichLabel>("m_LblCount");
    return true;
}

// Reports already held are drawn at once with no new request.
void MsgBoxDigBombReport::onShow() {
    if (!digs().m_lReports.empty())
        return setupUi();
    // Registered before the request goes out, so the answer cannot come ahead of its listener.
    whileShown().listen(digs(), DigEvent::DIG_BOMB_REPORT_LIST, &MsgBoxDigBombReport::setupUi);
    digs().requestBombReport();
}

void MsgBoxDigBombReport::setupUi() {
    // Has to be a named local: it lasts until the fill ends, where a temporary would be gone at
    // once.
    const ProgressGuard spinner;
    const std::vector<BombReport>& reports = digs().m_lReports;
    m_lines.show(reports, &PanelDigBombReportItem::setupUi);
    m_PicEmpty->setVisible(reports.empty());
    int64_t newest = 0;
    // The newest time is searched for, so the order of the reports does not matter: times 100, 300
    // and 200 give 300. An empty list gives 0.
    for (const BombReport& report : reports)
        newest = std::max<int64_t>(newest, report.time);
    m_LstRecord->requestLayout();
    m_LblCount->setText(trMarkup("DIG_BOMB_REPORT_LIMIT_#0_#1", reports.size(), kShownLimit));
    // Saved together with the start time of the current event; the lobby reads this state back to
    // count the reports not yet seen.
    PlayerSettings::setDigBombReportState(digs().m_nStartTime, newest);
}

} // namespace qf
