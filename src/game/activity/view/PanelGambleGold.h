#pragma once

#include "gui/core/Panel.h"

namespace qf {

class Picture;
class RichLabel;

/// The face of a gamble cell whose prize is an amount: an icon and a number, or an icon and a short text.
class PanelGambleGold final : public Panel {
public:
    QF_RTTI(PanelGambleGold, Panel);

    bool postAttachedFromXml() override;

    void setGambleGoldInfo(int32_t amount, std::string_view pieceId);
    void setText(std::string_view text, std::string_view pieceId);

private:
    Picture* m_Picture = nullptr;
    RichLabel* m_Label = nullptr;
};

} // namespace qf
