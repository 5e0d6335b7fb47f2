#pragma once

#include "base/events/Subscriptions.h"
#include "game/common/model/Guard.h"
#include "game/common/model/ScreenId.h"
#include "game/common/view/PanelScreen.h"
#include "gui/layout/RowList.h"

namespace qf {

class Button;
class ButtonReward;
class MoneyButton;
class PanelCardMixMainItem;
class RichLabel;

/// The mix workshop of one formula: its result, the five material slots, the lucky ticket and the cash that it and
/// the protections cost, and the mix button with the formula's price. The server decides the outcome, which the
/// result box plays; a failed mix spends the materials that were not protected.
class PanelCardMixMain final : public ScreenPanel {
public:
    QF_RTTI(PanelCardMixMain, ScreenPanel);
    static constexpr char kLayout[] = "ui/huds/card_mix.ui";

    bool initialize() override;
    void terminate() override;
    void reset() override;
    bool postAttachedFromXml() override;
    void onPreEnterScreen() override;
    void onPostExitScreen() override;

    /// Shows the formula at that index of the handler's list.
    void setupUi(int32_t formulaIndex);
    /// Checks the slots and the time, and sends the mix.
    void requestMixItem();
    /// The cash for the ticket and the protections.
    int32_t getCashCost() const;
    void updateCashCost();
    void updateCD();
    void setMatVisible(bool visible);
    /// Fills each slot with the newest free card or hero that qualifies and is not locked.
    void autoFill();

    int32_t getFormulaIndex() const { return m_formulaIndex; }

private:
    void onBtnLuckyTicket();
    void onBtnHelp();
    void onBtnMix();
    void onMixItem();
    void onMixLuckyUpdate();

    Button* m_BtnLuckyTicket = nullptr;
    RichLabel* m_LblProtect = nullptr;
    IWindow* m_GridList = nullptr;
    RowList<PanelCardMixMainItem> m_slots;
    ButtonReward* m_BtnMixHead = nullptr;
    RichLabel* m_LblHeadName = nullptr;
    RichLabel* m_lblDoubleTip = nullptr;
    Button* m_BtnMix = nullptr;
    MoneyButton* m_BtnMoneyType = nullptr;

    int32_t m_formulaIndex = 0;
    int64_t m_doubleStartTime = 0;
    int64_t m_doubleEndTime = 0;
    Guard m_ticker;

    /// Its registrations with other senders, which end with it.
    Subscriptions m_handlerEvents{*this};
};

struct ScreenCardMixMain final : PanelScreen<PanelCardMixMain, ScreenId::CardMixMain> {
    QF_RTTI(ScreenCardMixMain, VykScreen);
};

} // namespace qf
