#pragma once

#include "game/common/view/MsgBox.h"
#include "gui/layout/RowList.h"

namespace qf {

class Button;
class PanelEventPieceRankItem;
class PanelPieceAllServerItem;
class Picture;
class RichLabel;
class TabBar;

/// The festival pieces' ranking: the players by the pieces they collected with the player's own place, and the
/// quests that the whole server shares.
class MsgBoxEventPieceRank final : public MsgBox<MsgBoxEventPieceRank> {
public:
    QF_RTTI(MsgBoxEventPieceRank, PanelModal);
    static constexpr std::string_view kLayout = "ui/huds/msgbox_event_piece_rank.ui";

    enum Tab : int32_t { Individual = 0, AllServer = 1 };

    bool postAttachedFromXml() override;
    void onGameReset() override { m_bRefreshNotice = false; }

    void showTab(int32_t tab);
    void setupUi();
    void setupAllServerUi();
    int32_t getCurTab() const { return m_iCurTab; }

private:
    void onShow() override;
    void requestPieceRankInfo();
    void onTabChanged();
    void onBtnRefreshClicked();
    void onEventPieceRankUpdate();

    Button* m_BtnRefresh = nullptr;
    RichLabel* m_LblSelfRank = nullptr;
    RichLabel* m_LblNoRank = nullptr;
    RichLabel* m_LblNumPiece = nullptr;
    Picture* m_PicTip = nullptr;
    TabBar* m_TabBar = nullptr;
    RowList<PanelEventPieceRankItem> m_lines;
    RowList<PanelPieceAllServerItem> m_quests;

    /// Kept between openings.
    int32_t m_iCurTab = Individual;
    /// A refresh asked for tells the player once its ranking has come.
    bool m_bRefreshNotice = false;
};

} // namespace qf
