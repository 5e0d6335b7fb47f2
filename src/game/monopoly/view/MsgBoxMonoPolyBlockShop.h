#pragma once

#include "game/common/model/AskedAbout.h"
#include "game/common/view/MsgBox.h"
#include "gui/layout/RowList.h"
#include "protocol/records/SecretShopSlot.h"

#include <string>
#include <vector>

namespace qf {

class Button;
class ButtonReward;
class RichLabel;

/// A slot of the board game's shops: the goods, their name and the price on the buy button.
class PanelMonoPolyBlockShopItem final : public Panel {
public:
    QF_RTTI(PanelMonoPolyBlockShopItem, Panel);

    /// The board game's shops read the slot's byte the other way round from the other shops of slots: 1 while it
    /// can be bought, 0 once it is sold.
    static bool isOnSale(const SecretShopSlot& slot) { return slot.slotFlag; }

    bool postAttachedFromXml() override;
    void setupUi(const SecretShopSlot& slot, int32_t index, bool isCellShop);
    /// Marks the row sold if it is that slot's. True for the row of a slot priced in board gold.
    bool setupSold(int32_t index);

    const SecretShopSlot& getSlot() const { return m_slot; }

private:
    void onBtnBuy();
    void askToBuy();
    void buy();

    SecretShopSlot m_slot;
    int32_t m_index = 0;
    AskedAbout<SecretShopSlot> m_asked;
    bool m_isCellShop = false;
    RichLabel* m_RichLabel = nullptr;
    ButtonReward* m_BtnReward = nullptr;
    Button* m_BtnExchange = nullptr;
};

/// The shop of a shop cell on the board, priced in board gold, or the event's lobby shop, priced in its coin and
/// renewed at a time. While a cell's shop shows, the board waits: leaving it ends the decision on the cell.
class MsgBoxMonoPolyBlockShop final : public MsgBox<MsgBoxMonoPolyBlockShop> {
public:
    QF_RTTI(MsgBoxMonoPolyBlockShop, PanelModal);
    static constexpr std::string_view kLayout = "ui/huds/monopoly_blockshop.ui";

    bool postAttachedFromXml() override;
    void setupUi(const std::vector<SecretShopSlot>& slots, const std::string& title, bool isCellShop);
    /// After a cell's purchase: the slot is sold, and the gold shown drops by a price in gold.
    void setupSold(int32_t index);

    bool isCellShop() const { return m_isCellShop; }

protected:
    bool onKeyPressed(KEY_CODE key) override;
    void onShow() override;
    void onClose() override;

private:
    void onDataUpdate();
    void onCountDown();
    void onBtnClose();
    void onBtnRefreshClicked();
    void refresh();
    void leaveCell();
    void showGold();

    bool m_isCellShop = false;
    /// Whether the goods past their time have been asked for again.
    bool m_isRenewalAsked = false;
    RowList<PanelMonoPolyBlockShopItem> m_rows;
    IWindow* m_PanelTime = nullptr;
    RichLabel* m_LblTime = nullptr;
    IWindow* m_PanelScore = nullptr;
    RichLabel* m_LblScore = nullptr;
    IWindow* m_PanelCash = nullptr;
    IWindow* m_PanelGold = nullptr;
    RichLabel* m_LblGold = nullptr;
    RichLabel* m_LblTitle = nullptr;
};

} // namespace qf
