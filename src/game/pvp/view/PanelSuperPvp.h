#pragma once

#include "base/events/Subscriptions.h"
#include "game/common/model/Guard.h"
#include "game/common/view/PanelScreen.h"
#include "game/pvp/model/HandlerSuperPvp.h"
#include "gui/layout/RowList.h"

namespace qf {

class Button;
class ButtonAction;
class ButtonCardHead;
class RichLabel;
struct PanelCommonThreeDeckEditorEvent;

/// One offered opponent: name, head, level and rank, a look at the defence decks and the challenge.
class SuperPvpPlayerItem final : public Panel {
public:
    QF_RTTI(SuperPvpPlayerItem, Panel);

    bool postAttachedFromXml() override;
    void setupUi(const PeakArenaChallengeUserRankInfo& opponent);

    /// The decks that a three-deck editor handed back, by group.
    static HandlerSuperPvp::GroupMap groupsOf(const PanelCommonThreeDeckEditorEvent& event);

private:
    void onBtnCardHeadClicked();
    void onBtnFightClicked();
    static void onDeckEditResult(const PanelCommonThreeDeckEditorEvent& event, int64_t rival);

    RichLabel* m_LblPlayerName = nullptr;
    ButtonCardHead* m_BtnCardHead = nullptr;
    RichLabel* m_LblRank = nullptr;
    ButtonAction* m_BtnFight = nullptr;

    int64_t m_playerId = 0;
    int32_t m_rank = 0;
};

/// The peak arena's page: the player's rank, its hourly score and the score gathered against its cap, the challenges
/// left and the cool-down, and the three offered opponents. Its buttons lead to the rank list, the logs, the store,
/// the defence decks, the claim of the score, bought challenges and new opponents.
class PanelSuperPvp final : public ScreenPanel {
public:
    QF_RTTI(PanelSuperPvp, ScreenPanel);
    static constexpr char kLayout[] = "ui/huds/super_pvp.ui";

    bool postAttachedFromXml() override;
    void onPreEnterScreen() override;
    void onPostExitScreen() override;

    void updateUi();
    void updateCoolingDownTime();

    /// The three-deck editor on these groups; the answer goes to `onClosed`.
    static void openDeckEditor(const HandlerSuperPvp::GroupMap& groups, bool forDefence,
                               const Callback<const PanelCommonThreeDeckEditorEvent&>& onClosed);

private:
    void onBtnRankListClicked();
    void onBtnReportClicked();
    void onBtnStoreClicked();
    void onBtnEditCardClicked();
    void onBtnAwardClicked();
    void onBtnAddRemainClicked();
    void onBtnRefreshClicked();
    void onDeckEditResult(const PanelCommonThreeDeckEditorEvent& event);
    void onSuperPvpFailRes(const HandlerSuperPvpEvent& event);
    void onSuperPvpRankListAward(const HandlerSuperPvpEvent& event);

    RichLabel* m_LblRank = nullptr;
    RichLabel* m_LblRankName = nullptr;
    RichLabel* m_LblScore = nullptr;
    RichLabel* m_LblTotalScore = nullptr;
    Button* m_BtnAward = nullptr;
    RichLabel* m_LblCoolingTime = nullptr;
    RichLabel* m_LblRemain = nullptr;
    Button* m_BtnRefresh = nullptr;
    RowList<SuperPvpPlayerItem> m_cells;

    HandlerSuperPvp::GroupMap m_groups;
    Guard m_ticker;

    /// Its registrations with other senders, which end with it.
    Subscriptions m_handlerEvents{*this};
};

struct ScreenSuperPvp final : PanelScreen<PanelSuperPvp, ScreenId::SuperPvp> {
    QF_RTTI(ScreenSuperPvp, VykScreen);

    bool initialize() override;
};

} // namespace qf
