#pragma once

#include "base/events/Subscriptions.h"
#include "game/common/view/MsgBox.h"
#include "game/legioncopy/model/HandlerLegionCopy.h"
#include "gui/core/Panel.h"
#include "gui/core/WindowState.h"
#include "gui/layout/RowList.h"

namespace qf {

class Picture;
class PictureCard;
class ProgressBarH;
class RichLabel;

/// A member's place in a dungeon's damage ranking: rank, portrait, level, damage against the best, and reward.
class PanelHurtRankItem final : public Panel {
public:
    QF_RTTI(PanelHurtRankItem, Panel);

    bool postAttachedFromXml() override;
    void resetWindowState(uint32_t state) override { Panel::resetWindowState(state | WINDOW_STATE_KEEP_XML); }
    void setupUi(const HandlerLegionCopy::USER_INFO_tag& row);

private:
    void onBtnHeadClicked();

    int64_t m_playerId = 0;
    PictureCard* m_PicHead = nullptr;
    RichLabel* m_PlayerName = nullptr;
    RichLabel* m_PlayerLevel = nullptr;
    RichLabel* m_LblRank = nullptr;
    RichLabel* m_LblHurt = nullptr;
    RichLabel* m_LblReward = nullptr;
    Picture* m_PicRankIcon = nullptr;
    ProgressBarH* m_ProgressBarH = nullptr;
};

/// The guild's members by the damage they dealt in one dungeon, and the player's own rank.
class MsgBoxLegionCopyHurtRank final : public MsgBox<MsgBoxLegionCopyHurtRank> {
public:
    QF_RTTI(MsgBoxLegionCopyHurtRank, PanelModal);
    static constexpr std::string_view kLayout = "ui/huds/legion_copy_hurt_rank.ui";

    bool postAttachedFromXml() override;
    /// Empties the box and asks for the ranking.
    void setupUi(int copyId);
    void onHurtRankList();
    /// A touch that ends on the box itself, beside all of its controls, closes it.
    void onPostTouchEnd(const Vector3& point, IWindow* handler) override;

private:
    Picture* m_Picture1 = nullptr;
    RichLabel* m_LblRankTag = nullptr;
    RichLabel* m_LblRank = nullptr;
    RowList<PanelHurtRankItem> m_rows;

    /// Its registrations with other senders, which end with it.
    Subscriptions m_handlerEvents{*this};
};

} // namespace qf
