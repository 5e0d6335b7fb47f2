#pragma once

#include "base/events/Subscriptions.h"
#include "gui/core/Panel.h"
#include "gui/layout/RowList.h"
#include "protocol/messages/BettingTournament.h"

#include <array>

namespace qf {

class Button;
class ButtonCD;
class PictureCard;
class PictureMarking;
class RichLabel;
class Sprite;
class TabBar;

/// A fight that the player bet on: both fighters with their odds and the player's stakes, and once it is decided,
/// who won, what the stakes won or lost, and its replays.
class PanelChampionMyBetItem final : public Panel {
public:
    QF_RTTI(PanelChampionMyBetItem, Panel);

    bool postAttachedFromXml() override;
    void setupUi(const WQXFightRecord& fight);

private:
    struct Side {
        IWindow* lost = nullptr;
        IWindow* won = nullptr;
        RichLabel* level = nullptr;
        RichLabel* amount = nullptr;
        RichLabel* odds = nullptr;
        RichLabel* name = nullptr;
        PictureCard* head = nullptr;
    };

    void onBtnDetailkClicked();

    std::array<Side, 2> m_sides{};
    Button* m_BtnDetail = nullptr;
    int32_t m_fightId = -1;
};

/// A play-off player as a champion bet sees him: his odds, the player's stake on him, and a bet while the champion
/// is open.
class PanelChampionMyBetUserItem final : public Panel {
public:
    QF_RTTI(PanelChampionMyBetUserItem, Panel);

    bool postAttachedFromXml() override;
    /// `place` counts from 1; `championId` is 0 or less until the final is decided.
    void setupUi(const WQXUserInfo& user, int place, int64_t championId);

private:
    void onBtnBetClicked();

    IWindow* m_PicRankIcon = nullptr;
    RichLabel* m_LblAmount = nullptr;
    RichLabel* m_LblOdds = nullptr;
    RichLabel* m_LblLevel = nullptr;
    RichLabel* m_LblPower = nullptr;
    RichLabel* m_LblName = nullptr;
    Button* m_BtnBet = nullptr;
    PictureCard* m_PicHead = nullptr;
    int64_t m_userId = 0;
};

/// The player's bets: the fights bet on and the champion bets, each tab with the winnings still to be claimed and
/// the totals of its stakes and winnings.
class PanelChampionMyBet final : public Panel {
public:
    QF_RTTI(PanelChampionMyBet, Panel);
    static constexpr std::string_view kLayout = "ui/huds/card_king_mybetting.ui";
    enum Tab : int { TAB_FIGHTS = 0, TAB_CHAMPION = 1 };

    bool postAttachedFromXml() override;
    /// Follows the tournament from the end of its screen's entry to the end of its exit.
    void enter();
    void leave();
    void setupUi(int tab);
    void updateUi();

private:
    Subscriptions m_heard{*this};
    struct Header {
        RichLabel* reward = nullptr;
        Button* claim = nullptr;
        Sprite* glow = nullptr;
        PictureMarking* mark = nullptr;
    };

    void onDataUpdate();
    void updateTotals();
    static void showHeader(const Header& header, std::string_view key, int32_t pending);
    void onBtnRefreshClicked();

    RowList<PanelChampionMyBetItem> m_fights;
    RowList<PanelChampionMyBetUserItem> m_players;
    std::array<Header, 2> m_headers{};
    TabBar* m_TabBar = nullptr;
    ButtonCD* m_BtnRefresh = nullptr;
    RichLabel* m_LbTotallReward = nullptr;
    IWindow* m_PicEmpty = nullptr;
    IWindow* m_ListMyBet = nullptr;
    IWindow* m_ListChampion = nullptr;
};

} // namespace qf
