#pragma once

#include "game/common/view/MsgBox.h"
#include "game/legion/model/ConfigLegionFlag.h"
#include "gui/layout/RowList.h"

namespace qf {

class Button;
class Picture;
class RichLabel;
class ToggleButton;

struct PanelLegionFlagItemEvent : Event<PanelLegionFlagItemEvent> {
    QF_EVENT(FLAG_SELECTED);
    int32_t bannerId = 0;
};

struct MsgBoxLegionFlagEvent : Event<MsgBoxLegionFlagEvent> {
    /// The box has closed with this banner chosen.
    QF_EVENT(FLAG_SELECTED);
    int32_t bannerId = 0;
};

/// One banner: chosen with its toggle once the guild owns it or it is free, else bought for its price.
class PanelLegionFlagItem final : public Panel {
public:
    QF_RTTI(PanelLegionFlagItem, Panel);

    bool postAttachedFromXml() override;
    void initializeUi(const ConfigLegionFlag::_LEGION_FLAG_DEF& flag);
    /// Whether the guild owns it now, the price's colour against the balance, and whether it is the guild's banner.
    void setupUi();
    void setSelected(bool selected);
    /// Once owned, a banner stays owned until the next opening asks the guild again.
    void setFreeOrHas(bool owned);
    int32_t getBannerId() const { return m_bannerId; }
    bool isSelected() const { return m_isSelected; }

private:
    void onBtnSelectChanged();
    void onBtnBuy();
    void buy();

    int32_t m_bannerId = 1;
    int32_t m_price = 0;
    bool m_isFree = false;
    bool m_isOwned = false;
    bool m_isSelected = false;
    Picture* m_PicBanner = nullptr;
    ToggleButton* m_BtnSelect = nullptr;
    Button* m_BtnBuy = nullptr;
    RichLabel* m_LblCost = nullptr;
};

/// Every banner of the table: the owned and the free to choose, the others to buy. Closing tells the choice.
class MsgBoxLegionFlag final : public MsgBox<MsgBoxLegionFlag> {
public:
    QF_RTTI(MsgBoxLegionFlag, PanelModal);
    static constexpr std::string_view kLayout = "ui/huds/legion_flag.ui";

    bool postAttachedFromXml() override;
    void setupUi();
    int32_t getSelectedBanner() const { return m_selected; }

protected:
    void onShow() override;
    void onClose() override;

private:
    void initializeFlagList();
    void updateSpecificFlag(int32_t bannerId, bool owned);
    void onFlagItemSelected(const PanelLegionFlagItemEvent& event);

    RowList<PanelLegionFlagItem> m_cells;
    bool m_isBuilt = false;
    int32_t m_selected = 1;
};

} // namespace qf
