#pragma once

#include "gui/controls/Picture.h"

namespace qf {

class ButtonCardHead;
class CardData;
class RichLabel;

/// One sign-in award as a picture cell: its day, its kind of reward, and today's mark.
class PanelSignAwardItem final : public Picture {
public:
    QF_RTTI(PanelSignAwardItem, Picture);

    bool postAttachedFromXml() override;

    void setAwardItem(int32_t day, int32_t kind, int32_t value, const CardData& card);
    void setTodaySign();

private:
    Picture* m_Picture = nullptr;
    ButtonCardHead* m_PicAwardCard = nullptr;
    RichLabel* m_LblDay = nullptr;
    RichLabel* m_pLblType = nullptr;
    Picture* m_PicOther = nullptr;
};

} // namespace qf
