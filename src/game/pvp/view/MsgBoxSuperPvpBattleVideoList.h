#pragma once

#include "game/common/view/MsgBox.h"
#include "game/pvp/model/HandlerSuperPvp.h"
#include "game/pvp/view/FightLogFace.h"
#include "gui/layout/RowList.h"

namespace qf {

class Button;
class Picture;
class PictureCard;
class RichLabel;

/// A peak-arena fight of the log: the opponent, won or lost, the change of rank, and the way to its rounds.
class PanelSuperPvpLogItem final : public Panel {
public:
    QF_RTTI(PanelSuperPvpLogItem, Panel);

    bool postAttachedFromXml() override;
    /// `position` is the fight's place in the handler's log.
    void setupUi(const HandlerSuperPvp::TS_SUPER_PVP_BATTLE_LOG_tag& log, int position);

private:
    void onBtnPlayListClicked();

    FightLogFace m_face;
    Picture* m_PicStatus = nullptr;
    RichLabel* m_LblStatus = nullptr;
    int m_position = 0;
};

/// One round of a fight: both portraits, the round's result, and its replay.
class PanelSuperPvpVideoItem final : public Panel {
public:
    QF_RTTI(PanelSuperPvpVideoItem, Panel);

    bool postAttachedFromXml() override;
    /// `number` counts from 1.
    void setupUi(const HandlerSuperPvp::TS_SUPER_PVP_COMBAT_VIDEO_tag& video, int number);

private:
    void onBtnPlayViedioClicked();

    PictureCard* m_PicHeadEnemy = nullptr;
    PictureCard* m_PicHeadMe = nullptr;
    Picture* m_PicResult = nullptr;
    RichLabel* m_LblVideoIndex = nullptr;
    int64_t m_videoId = 0;
    int64_t m_playerId = 0;
};

/// The round videos of one peak-arena fight.
class MsgBoxSuperPvpBattleVideoList final : public MsgBox<MsgBoxSuperPvpBattleVideoList> {
public:
    QF_RTTI(MsgBoxSuperPvpBattleVideoList, PanelModal);
    static constexpr std::string_view kLayout = "ui/huds/super_pvp_battle_list.ui";

    bool postAttachedFromXml() override;
    /// The rounds of the fight at that place of the log; a place without one leaves the rows as they were.
    void setupUI(int position);
    void updateUI(const std::vector<HandlerSuperPvp::TS_SUPER_PVP_COMBAT_VIDEO_tag>& videos);

private:
    RowList<PanelSuperPvpVideoItem> m_rows;
};

} // namespace qf
