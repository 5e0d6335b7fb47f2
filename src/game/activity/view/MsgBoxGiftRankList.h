#pragma once

#include "game/common/model/Guard.h"
#include "game/common/view/CountedRowList.h"
#include "game/common/view/MsgBox.h"
#include "protocol/records/RankPage.h"

#include <vector>

namespace qf {

class Button;
class ButtonReward;
class PictureCard;
class Picture;
class RichLabel;
class Sprite;
class TabBar;

/// One line of a gift ranking: medal or position, avatar, name, level, score, and the rewards of the position.
class PanelGiftRankItem final : public Panel {
public:
    QF_RTTI(PanelGiftRankItem, Panel);
    QF_COPIED_FROM_LAYOUT_STATE(PanelGiftRankItem);

    bool postAttachedFromXml() override;
    /// `index` counts from 0; the ranking is the one the box has chosen.
    void setupUi(int32_t index);
    void updateAward();

private:
    Picture* m_PicRankIcon = nullptr;
    RichLabel* m_LblRank = nullptr;
    RichLabel* m_LblName = nullptr;
    RichLabel* m_LblLevel = nullptr;
    PictureCard* m_PicHead = nullptr;
    RichLabel* m_LblPoint = nullptr;
    std::vector<ButtonReward*> m_rewards;

    int32_t m_position = 0;
    int32_t m_ranking = 0;
    WQXUserBetScoreInfo m_line;
};

/// The lines of the chosen gift ranking, made as they scroll into view from the first line of the layout.
class GiftRankFastList final : public CountedRowList<PanelGiftRankItem> {
public:
    QF_RTTI(GiftRankFastList, FastScroll);
};

/// The gift-box event's three rankings: the chosen one's lines, the player's own standing and its reward, the claim
/// of the event's own ranking reward, the countdowns, and a refresh that rests for a few seconds.
class MsgBoxGiftRankList final : public MsgBox<MsgBoxGiftRankList> {
public:
    QF_RTTI(MsgBoxGiftRankList, PanelModal);
    static constexpr std::string_view kLayout = "ui/huds/gift_exchange_rank.ui";
    static constexpr int64_t kRefreshSeconds = 6;

    bool postAttachedFromXml() override;

    void updateWindByRankType();

private:
    void onShow() override;
    void onClose() override;
    void onBtnRefreshClicked();
    void onBtnGetAwardClicked();
    void onBtnHelpClicked();
    void onMaintypeChanged();
    void updateSelfRank();
    void updateSelfOtherRank();
    void reloadDataCD();
    void reloadDataWind();
    void reloadDataOtherWind();
    void reloadRefreshCD();

    Button* m_BtnRefresh = nullptr;
    RichLabel* m_LbRefreshTime = nullptr;
    GiftRankFastList* m_GiftRankFastList = nullptr;
    Panel* m_PanelSelf = nullptr;
    RichLabel* m_LblPoint = nullptr;
    RichLabel* m_LblSelfRank = nullptr;
    RichLabel* m_LblRank = nullptr;
    RichLabel* m_LbCD_Des = nullptr;
    Button* m_BtnGetAward = nullptr;
    Sprite* m_SpriteEffect = nullptr;
    RichLabel* m_LbCD = nullptr;
    Panel* m_PanelTip = nullptr;
    RichLabel* m_LblTip = nullptr;
    TabBar* m_TabBar = nullptr;
    Panel* m_PanelSelfOther = nullptr;
    RichLabel* m_LblPointOther = nullptr;
    RichLabel* m_LblRankOther = nullptr;
    RichLabel* m_LblSelfRankOther = nullptr;
    Panel* m_PanelOtherTip = nullptr;
    RichLabel* m_LblOtherTip = nullptr;
    RichLabel* m_LbCD_Other = nullptr;
    RichLabel* m_LbCD_Des_Other = nullptr;
    std::vector<ButtonReward*> m_selfRewards;
    std::vector<ButtonReward*> m_otherRewards;

    int32_t m_selfRank = 0;
    int32_t m_selfScore = 0;
    bool m_rankFlag = false;
    int64_t m_refreshEnd = 0;
    bool m_reAsk = true;
    /// The ranking whose settling the box has asked about once.
    bool m_settledAsked = false;
    Guard m_refreshTicker;
};

} // namespace qf
