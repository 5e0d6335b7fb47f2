#pragma once

#include "game/common/view/MsgBox.h"

namespace qf {

class Picture;
class RichLabel;
struct MsgBoxEvent;

/// Sells one more of the items that admit to a limited mode, and counts down to the next free one.
class MsgBoxBuyScroll final : public MsgBox<MsgBoxBuyScroll> {
public:
    QF_RTTI(MsgBoxBuyScroll, PanelModal);
    static constexpr std::string_view kLayout = "ui/huds/sky_volume_battle.ui";

    enum class BUY_TYPE { TowerScroll, PieceChance, WarHorn, ArenaTicket, BoardGameTicket };

    struct Stock {
        int held = 0;
        int cap = 0;
        int64_t secondsToFree = 0;
    };

    /// What a mode tells the box of its item.
    struct Supplier {
        std::function<Stock()> getStock = [] { return Stock(); };
        /// The countdown has ended: ask the server for the free item.
        Callback<> onFreeItemDue;
        /// For the arena, which sells none while one is held: tell the player so.
        Callback<> onStillHeld;
    };

    static void supply(BUY_TYPE type, Supplier supplier);
    /// A mode's numbers have changed.
    static void onDataUpdate();

    bool postAttachedFromXml() override;
    void setupUi(BUY_TYPE type);

protected:
    void onShow() override;

private:
    void showCountdown(int64_t seconds);
    void onCountDown();
    void onBtnYesClicked();
    void askToConfirm(int price);
    void onMsgBoxConfirmClicked(const MsgBoxEvent& answer);
    void buy();

    RichLabel* m_LblTitle = nullptr;
    RichLabel* m_LblScroll = nullptr;
    RichLabel* m_LblCD = nullptr;
    RichLabel* m_LblCost = nullptr;
    Picture* m_Picture = nullptr;

    BUY_TYPE m_type = BUY_TYPE::TowerScroll;
};

} // namespace qf
