#pragma once

#include "base/events/Subscriptions.h"
#include "game/common/model/Guard.h"
#include "game/common/view/PanelScreen.h"
#include "game/shop/view/PanelCardPieceActivityItem.h"
#include "gui/layout/RowList.h"

namespace qf {

class RichLabel;

/// The page of the timed piece plunder: the event's four pieces, the player's hunt chances and protection, and the
/// time left, at whose end the page closes itself. From here the player searches for targets, sets the defence deck,
/// reads the log and the ranking, and buys chances and protection.
class PanelCardPieceActivity final : public ScreenPanel {
public:
    QF_RTTI(PanelCardPieceActivity, ScreenPanel);
    static constexpr char kLayout[] = "ui/huds/card_piece_activity.ui";

    bool postAttachedFromXml() override;
    void onPreEnterScreen() override;
    void onPostExitScreen() override;
    /// Forgets the rows and chances of the last account: the next one's come with its first fill.
    void reset() override;

    void setupUi();

private:
    void onTimer();
    void updateProtectTime();
    /// Whether any time is left.
    bool updateCD();
    void onLootableTargetList();
    void onBtnAddChanceClicked();
    void onBtnAddProtectClicked();
    static void onBtnAddCashClicked();
    static void onBtnDefendClicked();
    static void onBtnLogClicked();
    static void onBtnCloseClicked();

    RichLabel* m_LblProtectTime = nullptr;
    RichLabel* m_LblChance = nullptr;
    RichLabel* m_LblCdTip = nullptr;
    RowList<PanelCardPieceActivityItem> m_pieces;
    Subscriptions m_whileEntered{*this};
    Guard m_timer;
    /// Takes the protection purchase's question away when the page leaves: it is for this event only.
    Guard m_protectionQuestion;
    int64_t m_endTime = 0;
    /// Its registrations with other senders, which end with it.
    Subscriptions m_handlerEvents{*this};
};

struct ScreenCardPieceActivity final : PanelScreen<PanelCardPieceActivity, ScreenId::CardPieceActivity> {
    QF_RTTI(ScreenCardPieceActivity, VykScreen);
};

} // namespace qf
