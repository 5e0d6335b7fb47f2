#pragma once

#include "game/common/view/MsgBox.h"
#include "gui/layout/RowList.h"
#include "protocol/messages/SkyGate.h"

namespace qf {

class Button;
struct ButtonEvent;
class ButtonReward;
class List;
class Picture;
class RichLabel;

/// One currency that a sweep brought in.
class PanelGatePassClearNormalItem final : public Panel {
public:
    QF_RTTI(PanelGatePassClearNormalItem, Panel);

    /// The currencies, in the order of their icons and names.
    enum Kind { Cash = 0, Gold = 1, Exp = 2, LimitedCardPieces = 3, Scrolls = 4, Honour = 5, Score = 6, None = 7 };

    bool postAttachedFromXml() override;
    void setReward(Kind kind, int amount) {
        m_kind = kind;
        m_amount = amount;
    }
    /// A bonus of the experience shows as its rate in place of the doubling.
    void updateUi(bool doubled, int bonusPercent = 0);

private:
    Kind m_kind = None;
    int m_amount = 0;
    Picture* m_RewardIcon = nullptr;
    RichLabel* m_RewardCount = nullptr;
    RichLabel* m_RewardName = nullptr;
};

/// One card or hero that a sweep brought in, whole or as pieces; a tap shows it.
class PanelGatePassClearCardItem final : public Panel {
public:
    QF_RTTI(PanelGatePassClearCardItem, Panel);

    bool postAttachedFromXml() override;
    void setHero(bool isHero) { m_isHero = isHero; }
    void updateUi(const KEY_VAL& reward, bool isPiece);

private:
    void onCardClickButtonEvent(const ButtonEvent& event);

    KEY_VAL m_reward;
    bool m_isHero = false;
    ButtonReward* m_RewardIcon = nullptr;
    RichLabel* m_RewardCount = nullptr;
};

/// What a sweep brought in, three cells to a page: the currencies, then the cards and heroes.
class MsgboxSkyGateClear final : public MsgBox<MsgboxSkyGateClear> {
public:
    QF_RTTI(MsgboxSkyGateClear, PanelModal);
    static constexpr std::string_view kLayout = "ui/huds/tianguan_saodang.ui";
    static constexpr size_t kCellsAPage = 3;

    bool postAttachedFromXml() override;
    void setupUi(const MsgZetaTauriAwardsInfo& awards);
    void updateBtns();

private:
    void clearCells();
    void close();
    /// A copy of the layout's cell at the end of the list, or null when the layout cannot give one.
    template <class Cell>
    Cell* appendCell(RowList<Cell>& cells);
    size_t cellCount() const;

    List* m_ScrollContainer = nullptr;
    Button* m_Button1 = nullptr;
    Button* m_Button2 = nullptr;
    RowList<PanelGatePassClearNormalItem> m_plainRows;
    RowList<PanelGatePassClearCardItem> m_cardCells;
};

} // namespace qf
