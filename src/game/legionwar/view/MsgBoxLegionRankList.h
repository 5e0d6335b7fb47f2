#pragma once

#include "base/events/Subscriptions.h"
#include "game/common/view/CountedRowList.h"
#include "game/common/view/MsgBox.h"
#include "game/legionwar/model/NewWarRankings.h"

#include <vector>

namespace qf {

class Button;
class ButtonReward;
class Picture;
class PictureCard;
class PictureMarking;
class RichLabel;
class TabBar;

/// The reward buttons of a rank: the layout's first, and copies to its right as a rank pays more.
class RankRewardRow {
public:
    void bind(ButtonReward* first) { m_buttons = {first}; }
    /// Shows the rewards of the range; `shown` false hides every button.
    void show(const WQXReward& range, bool shown = true);

private:
    std::vector<ButtonReward*> m_buttons;
};

/// A line of an exploit ranking: medal or position, face, name, exploit and the rewards of its rank.
class NewWarRankItem : public Panel {
public:
    QF_RTTI(NewWarRankItem, Panel);

    bool postAttachedFromXml() override;
    /// `index` counts from 0; the line shows the entry ranked index + 1.
    void setupUi(int32_t index);

protected:
    virtual E_GW_REWARDTYPE rankType() const = 0;

private:
    Picture* m_PicRankIcon = nullptr;
    RichLabel* m_LblRank = nullptr;
    RichLabel* m_LblName = nullptr;
    RichLabel* m_LblMilitaryExploit = nullptr;
    PictureCard* m_PicHead = nullptr;
    RankRewardRow m_rewards;
    int32_t m_index = 0;
};

class PanelGuildRankItem final : public NewWarRankItem {
public:
    QF_RTTI(PanelGuildRankItem, NewWarRankItem);
    QF_COPIED_FROM_LAYOUT_STATE(PanelGuildRankItem);

protected:
    E_GW_REWARDTYPE rankType() const override { return GW_REWARD_GUILD; }
};

class PanelPersonalRankItem final : public NewWarRankItem {
public:
    QF_RTTI(PanelPersonalRankItem, NewWarRankItem);
    QF_COPIED_FROM_LAYOUT_STATE(PanelPersonalRankItem);

protected:
    E_GW_REWARDTYPE rankType() const override { return GW_REWARD_PERSON; }
};

class GuildRankFastList final : public CountedRowList<PanelGuildRankItem> {
public:
    QF_RTTI(GuildRankFastList, FastScroll);
};

class PersonalRankFastList final : public CountedRowList<PanelPersonalRankItem> {
public:
    QF_RTTI(PersonalRankFastList, FastScroll);
};

/// The stronghold war's guild and personal exploit rankings, the player's own standing with its reward, and the
/// claim of it once the fight is over. Its listeners stay for its life, so that a hidden box keeps up to date.
class MsgBoxLegionRankList final : public MsgBox<MsgBoxLegionRankList> {
public:
    QF_RTTI(MsgBoxLegionRankList, PanelModal);
    static constexpr std::string_view kLayout = "ui/huds/legion_ranking_list.ui";

    bool postAttachedFromXml() override;
    void updateMyRankPanelInfo();

private:
    void onShow() override;
    void onTabChanged();
    void onRankList(E_GW_REWARDTYPE type);

    TabBar* m_TabBar = nullptr;
    PictureMarking* m_GuildMarkRank = nullptr;
    PictureMarking* m_PersonalMarkRank = nullptr;
    GuildRankFastList* m_GuildRankFastList = nullptr;
    Picture* m_GuildEmpty = nullptr;
    PersonalRankFastList* m_PersonalRankFastList = nullptr;
    Picture* m_PersonalEmpty = nullptr;
    Button* m_BtnGetAward = nullptr;
    Button* m_BtnShowInGuildRank = nullptr;
    RichLabel* m_LblMilitaryExploit = nullptr;
    RichLabel* m_LblName = nullptr;
    PictureCard* m_PicHead = nullptr;
    RichLabel* m_LblRank = nullptr;
    RichLabel* m_LblRankText = nullptr;
    RichLabel* m_LabGetAwardInfo = nullptr;
    RankRewardRow m_rewards;
    E_GW_REWARDTYPE m_type = GW_REWARD_GUILD;

    /// Its registrations with other senders, which end with it.
    Subscriptions m_handlerEvents{*this};
};

} // namespace qf
