/*
 * Shows a maze's progress, cost and rewards before the player goes in, and sends the enter and
 * reset requests. Opening it stores the maze id, paints what the handler holds at that moment and
 * asks for fresh data. Until that data arrives m_busy makes both buttons ignore clicks, and a
 * pending reset sets the flag again. The numbers come from the handler's status and info; the
 * stored id only serves the request for them.
 */
#include "game/maze/view/MsgBoxMazeEntry.h"

#include "game/cards/view/ButtonReward.h"
#include "game/common/model/DefineConfig.h"
#include "game/common/model/Prompts.h"
#include "game/common/view/ScreenMgr.h"
#include "game/maze/model/HandlerMaze.h"
#include "gui/controls/Button.h"
#include "gui/controls/ProgressBarH.h"
#include "gui/controls/RichLabel.h"

#include <algorithm>

namespace qf {

namespace {

// Entering is possible in states 1 to 3.
constexpr int kLastOpenState = 3;

using ResetResult = MsgMazeReset::Result;
constexpr ResultText<ResetResult> kResetTexts[] = {
    {ResetResult::Ok, "mi gong chong zhi ceng gong"},
    {ResetResult::NotNeeded, "wu xu chong zhi"},
    {ResetResult::NotEnoughCash, "jin zhuan bu zhu"},
    {ResetResult::NoCountLeft, "mei you chong zhi ci shu"},
    {ResetResult::Failed, "qi ta cuo wu"},
    {ResetResult::NotOpen, "wei kai qi"},
};

HandlerMaze& maze() {
    return *HandlerMaze::getInstance();
}

MsgMazeReset::Type nextReset() {
    using enum MsgMazeReset::Type;
    const MazeInfo& info = maze().getMazeInfo();
    // Free resets are used up before paid ones: with 0 free and 2 paid left the answer is Paid.
    return info.freeResetCount > 0 ? Free : info.paidResetCount > 0 ? Paid : NoneLeft;
}

} // namespace

void MsgBoxMazeEntry::open(int32_t mazeId) {
    // The id has to be stored before the box is shown, because onShow requests the info of the
    // stored maze.
    getInstance()->setupUi(mazeId);
    getInstance()->showModal();
}

bool MsgBoxMazeEntry::postAttachedFromXml() {
    bindEach(m_rewardButtons, "m_Panel1/m_Panel#0", 0);
    m_LblMazeName = bind<RichLabel>("m_LblMazeName");
    m_RichLabel = bind<RichLabel>("m_BtnReset/m_RichLabel");
    m_LblCost = bind<RichLabel>("m_LblCost");
    m_LblPower = bind<RichLabel>("m_LblPower");
    m_LblProgress = bind<RichLabel>("m_LblProgress");
    m_LblExp = bind<RichLabel>("m_LblExp");
    m_ProgressBarH = bind<ProgressBarH>("m_ProgressBarH");
    m_BtnEnter = bindButton("m_BtnEnter", &MsgBoxMazeEntry::onBtnEnterClicked);
    m_BtnReset = bindButton("m_BtnReset", &MsgBoxMazeEntry::onBtnResetClicked);
    bindButton("m_BtnReturn", &MsgBoxMazeEntry::closeModal);
    m_handlerEvents.listen(maze(), HandlerMazeEvent::MAZE_RESET_RESULT, &MsgBoxMazeEntry::onResetResult);
    return true;
}

void MsgBoxMazeEntry::setupUi(int32_t mazeId) {
    if (mazeId >= 0)
        m_mazeId = mazeId;
    updateUi();
    // Set after painting, because the values just shown may be old; the info update in onShow
    // clears it.
    m_busy = true;
}

void MsgBoxMazeEntry::onShow() {
    ScreenMgr::getInstance()->pushScreen(ScreenId::Map);
    // Registered ahead of the request, so the answer finds its listener, and only for as long as
    // the box is shown.
    whileShown().listen(maze(), HandlerMazeEvent::MAZE_INFO_UPDATE, [this] {
        m_busy = false;
        updateUi();
    });
    maze().requestMazeInfo(m_mazeId);
}

void MsgBoxMazeEntry::updateUi() {
    const MsgMazeStatus::Status& status = maze().getStatus();
    const MazeInfo& info = maze().getMazeInfo();
    // At least 1, so the bar has a range even when the status has no cells yet.
    const int total = std::max<int>(status.cellTotal, 1);
    // Positions count from 0, so position 4 of 30 reads 5/30. A maze that is not started and
    // stands at position 0 reads 0/30 instead of 1/30.
    const int progress = info.started || info.position > 0 ? info.position + 1 : 0;
    m_LblMazeName->setText(tr(formatText("z_maze_#0", status.mazeId)));
    for (RichLabel* label : {m_LblProgress, m_LblExp})
        label->setText(formatText("#0/#1", progress, total));
    m_ProgressBarH->setProgress(progress, 0, total);
    m_LblCost->setText(std::to_string(DefineConfig::getInstance()->MazeMoveCostEnergy));
    // On the last cell progress equals the total, which also closes the entrance: position 29 of
    // 30 gives 30.
    m_BtnEnter->setEnabled(status.state > 0 && status.state <= kLastOpenState && progress < total);
    m_RichLabel->setText(tr(nextReset() == MsgMazeReset::Type::NoneLeft ? "Reset" : "Free Reset"));
    showRewards(info.mazeId);
}

void MsgBoxMazeEntry::showRewards(int32_t mazeId) {
    const DefineConfig& defines = *DefineConfig::getInstance();
    const auto* reward = defines.getMazeRewardById(mazeId);
    // Without a reward entry for the maze there is no gift either; power then reads 0 and all the
    // slots are hidden.
    const auto* gift = reward ? defines.getGiftInfoById(reward->GiftId) : nullptr;
    m_LblPower->setText(std::to_string(reward ? reward->Power : 0));
    for (size_t slot = 0; slot < m_rewardButtons.size(); ++slot) {
        const bool isUsed = gift && slot < gift->items.size();
        m_rewardButtons[slot]->setVisible(isUsed);
        if (isUsed)
            m_rewardButtons[slot]->setData({.type = gift->items[slot].kind, .showCount = false});
    }
}

void MsgBoxMazeEntry::onBtnEnterClicked() {
    // Tests and sets the flag in one go, so a second click sends no second request.
    if (std::exchange(m_busy, true))
        return;
    maze().requestMazeEnter(maze().getStatus().mazeId);
    // The box does not wait for the answer; PanelMaze listens for the enter result and opens the
    // maze screen or reports a refusal.
    closeModal();
}

void MsgBoxMazeEntry::onBtnResetClicked() {
    if (m_busy)
        return;
    if (nextReset() == MsgMazeReset::Type::NoneLeft)
        maze().requestNormalBuy(E_NORMAL_BUY_TYPE::MazeReset);
    else
        confirm(tr("Do you want to Reset Maze for free"), {this, &MsgBoxMazeEntry::sendReset},
                {.title = tr("Chong Zhi Mi Gong")});
}

void MsgBoxMazeEntry::sendReset() {
    m_busy = true;
    m_BtnReset->setEnabled(false);
    // The kind of reset is worked out again here, since the counts may have changed while the
    // question was open.
    maze().requestReset(nextReset());
}

void MsgBoxMazeEntry::onResetResult(const HandlerMazeEvent& event) {
    // Unlocks on failure as well, so that the player can try again.
    m_busy = false;
    m_BtnReset->setEnabled(true);
    noticeResult(kResetTexts, event.resetRes);
    // A successful reset leaves the numbers on show outdated; the info update that follows
    // repaints them.
    if (event.resetRes == ResetResult::Ok)
        maze().requestMazeInfo(event.mapId);
}

} // namespace qf
