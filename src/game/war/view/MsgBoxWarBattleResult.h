#pragma once

#include "game/common/model/Guard.h"
#include "game/common/view/MsgBox.h"
#include "game/war/model/WarRecords.h"
#include "gui/layout/RowList.h"

#include <vector>

namespace qf {

class Picture;
class PictureCard;
class RichLabel;
struct HandlerWarEvent;

/// One fight of the running chain: the opponent, the result with the streak, the credit, and its replay.
class PanelWarBattleResultItem final : public Panel {
public:
    QF_RTTI(PanelWarBattleResultItem, Panel);

    bool postAttachedFromXml() override;
    void setupUi(const WarFight& fight);

private:
    void onBtnPlayBackClicked();

    int64_t m_videoId = 0;
    int64_t m_fightTime = 0;
    IWindow* m_PicPowerFight = nullptr;
    PictureCard* m_PicHead = nullptr;
    RichLabel* m_LblName = nullptr;
    RichLabel* m_LblLevel = nullptr;
    Picture* m_PicResult0 = nullptr;
    Picture* m_PicResult1 = nullptr;
    RichLabel* m_LblWin = nullptr;
    RichLabel* m_LblCredit = nullptr;
};

/// The fights of the player's troop along its line as the server reports them, with how long the chain still takes;
/// a replay closes the box.
class MsgBoxWarBattleResult final : public MsgBox<MsgBoxWarBattleResult> {
public:
    QF_RTTI(MsgBoxWarBattleResult, PanelModal);
    static constexpr std::string_view kLayout = "ui/huds/gassen_road_coalition.ui";
    /// Seconds that one fight of a chain takes.
    static constexpr int32_t kFightSeconds = 240;

    /// The seconds that the chain still takes, by its best streak of wins so far and the state of the fight.
    static int32_t chainSecondsLeft(const std::vector<WarFight>& feed, int32_t fightState);

    bool postAttachedFromXml() override;
    void updateUi();
    int32_t getCountdown() const { return m_countdown; }

protected:
    void onShow() override;
    void onClose() override;

private:
    void onCountDown();
    void onDataUpdate(const HandlerWarEvent& event);

    RichLabel* m_LblTitle = nullptr;
    RichLabel* m_LblDesc = nullptr;
    IWindow* m_PanelTip = nullptr;
    RowList<PanelWarBattleResultItem> m_rows;
    int32_t m_countdown = kFightSeconds;
    Guard m_ticker;
};

} // namespace qf
