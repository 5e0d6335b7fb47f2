#pragma once

#include "base/events/Subscriptions.h"
#include "game/common/view/MsgBox.h"
#include "gui/layout/RowList.h"

namespace qf {

class GridList;
class Panel;
class PanelTraderItem;
class Picture;
class ProgressBarH;
class RichLabel;

/// The trader: his favour with the player, and his orders. Favour gained since the last look fills the bar anew,
/// through the end of each level passed.
class MsgBoxTrader final : public MsgBox<MsgBoxTrader> {
public:
    QF_RTTI(MsgBoxTrader, PanelModal);
    static constexpr std::string_view kLayout = "ui/huds/chamber_of_commerce.ui";
    /// Up to this many orders stand in one centred row.
    static constexpr size_t kOrdersInARow = 3;

    bool postAttachedFromXml() override;

    void updateUi();

private:
    void onShow() override;
    void updateFavor();
    void resetBar();
    void showLabels(bool shown);
    void onBarStopped();
    void settleUnlessAnimating();

    Panel* m_Panel0 = nullptr;
    ProgressBarH* m_ProgressBar = nullptr;
    RichLabel* m_LblPercent = nullptr;
    Picture* m_PicState = nullptr;
    RichLabel* m_LblProgress = nullptr;
    GridList* m_ListOrder = nullptr;
    RowList<PanelTraderItem> m_orders;

    /// What the bar showed last, -1 before the first look. It outlasts a restart for the same player's return.
    int32_t m_shownPoints = -1;
    int32_t m_shownMaximum = -1;
    /// Whom the bar showed it to, 0 before the first look.
    int64_t m_shownTo = 0;

    /// Its registrations with other senders, which end with it.
    Subscriptions m_handlerEvents{*this};
};

} // namespace qf
