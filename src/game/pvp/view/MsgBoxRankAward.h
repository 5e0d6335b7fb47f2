#pragma once

#include "base/events/Subscriptions.h"
#include "game/common/view/MsgBox.h"
#include "game/pvp/model/PvpConfig.h"
#include "gui/layout/RowList.h"

#include <cstdint>

namespace qf {

class Picture;
class RichLabel;

/// One tier of the ladder's rewards: its ranks, its gold, honour and scrolls, and the extra honour of its best ranks.
class RankAwardItem final : public Panel {
public:
    QF_RTTI(RankAwardItem, Panel);

    bool postAttachedFromXml() override;
    void setupUi(const PvpConfig::REWARD_ITEM_tag& row);

    static std::string rankText(const PvpConfig::REWARD_ITEM_tag& row);
    static std::string awardText(const PvpConfig::REWARD_ITEM_tag& row);

private:
    Picture* m_PicIcon = nullptr;
    RichLabel* m_LblRank = nullptr;
    RichLabel* m_LblAward = nullptr;
    RichLabel* m_LblAwardHonor = nullptr;
};

/// The ladder's rewards by rank, the player's rank with the honour it earns, and the hour at which they are paid.
class MsgBoxRankAward final : public MsgBox<MsgBoxRankAward> {
public:
    QF_RTTI(MsgBoxRankAward, PanelModal);
    static constexpr std::string_view kLayout = "ui/huds/msgbox_rank_award.ui";
    /// The hour of the server's day at which the ladder pays.
    static constexpr int kPayHour = 21;

    bool postAttachedFromXml() override;
    /// Redraws when the rank has changed since it last drew.
    void updateUi();

protected:
    void onShow() override;

private:
    RowList<RankAwardItem> m_rows;
    RichLabel* m_LblMyRank = nullptr;
    RichLabel* m_LblHonor = nullptr;
    RichLabel* m_LblDesc = nullptr;
    int32_t m_drawnRank = 0;

    /// Its registrations with other senders, which end with it.
    Subscriptions m_handlerEvents{*this};
};

} // namespace qf
