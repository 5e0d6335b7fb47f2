#pragma once

#include "game/activity/model/ActivityConfig.h"
#include "gui/core/Panel.h"

namespace qf {

class Button;
class ButtonCard;
class ButtonHero;
class EditBox;
class Picture;
class RichLabel;

/// A task of the cross-promotion: what it asks and gives, and while it is open a field for its code.
class PanelPelmoraItem final : public Panel {
public:
    QF_RTTI(PanelPelmoraItem, Panel);
    QF_COPIED_FROM_LAYOUT_STATE(PanelPelmoraItem);

    bool postAttachedFromXml() override;
    void setupUi(const ActivityConfig::ZT_Reward& task);
    int32_t getTaskId() const { return m_iTaskId; }

private:
    void onBtnExchangeClicked();
    void onBtnCardClicked();
    void onBtnHeroClicked();

    RichLabel* m_LblDesc = nullptr;
    RichLabel* m_LblTag = nullptr;
    RichLabel* m_LblName = nullptr;
    ButtonCard* m_BtnCard = nullptr;
    ButtonHero* m_BtnHero = nullptr;
    Picture* m_activity_card01 = nullptr;
    EditBox* m_EditBox = nullptr;
    Button* m_BtnExchange = nullptr;
    int32_t m_iTaskId = 0;
};

} // namespace qf
