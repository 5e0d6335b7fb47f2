#pragma once

#include "base/events/Subscriptions.h"
#include "game/common/view/MsgBox.h"
#include "gui/layout/RowList.h"
#include "protocol/records/RankPage.h"

namespace qf {

class Picture;
class PictureCard;
class RichLabel;

/// A member of the own guild in its exploit ranking; its number is its place by score.
class PanelPersonalInGuildRankItem final : public Panel {
public:
    QF_RTTI(PanelPersonalInGuildRankItem, Panel);

    bool postAttachedFromXml() override;
    void setupUi(const WQXUserBetScoreInfo& entry, int32_t position);

private:
    RichLabel* m_LblRank = nullptr;
    RichLabel* m_LblName = nullptr;
    RichLabel* m_LblMilitaryExploit = nullptr;
    PictureCard* m_PicHead = nullptr;
};

/// The own guild's members ranked by exploit, with the player's own line.
class MsgBoxPersonInGuildRankList final : public MsgBox<MsgBoxPersonInGuildRankList> {
public:
    QF_RTTI(MsgBoxPersonInGuildRankList, PanelModal);
    static constexpr std::string_view kLayout = "ui/huds/legion_ranking_in_army.ui";

    bool postAttachedFromXml() override;

private:
    void onShow() override;
    void onMsgPersonInGuildRankList();

    RowList<PanelPersonalInGuildRankItem> m_rows;
    Picture* m_PicEmpty = nullptr;
    RichLabel* m_LblRank = nullptr;
    RichLabel* m_LblRankText = nullptr;
    RichLabel* m_LblName = nullptr;
    RichLabel* m_LblMilitaryExploit = nullptr;
    PictureCard* m_PicHead = nullptr;

    /// Its registrations with other senders, which end with it.
    Subscriptions m_handlerEvents{*this};
};

} // namespace qf
