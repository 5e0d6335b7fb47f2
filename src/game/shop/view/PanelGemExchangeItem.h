#pragma once

#include "game/gem/model/HandlerGem.h"
#include "gui/core/Panel.h"

namespace qf {

class RichLabel;

class Button;
class Picture;

/// One offer of the chip exchange: a gem for so many chips, which a tap on its price asks for.
class PanelGemExchangeItem final : public Panel {
public:
    QF_RTTI(PanelGemExchangeItem, Panel);

    bool postAttachedFromXml() override;

    /// False for an offer of a gem that the tables do not know, which the row does not show.
    bool setupUi(const HandlerGem::SC_GEMCHIP_EXCHANGE& offer);

private:
    void onIconClicked();
    void onExchangeClicked();

    HandlerGem::SC_GEMCHIP_EXCHANGE m_offer;

    Button* m_BtnExchange = nullptr;
    Picture* m_PicGem = nullptr;
    RichLabel* m_RichLabel = nullptr;
    RichLabel* m_LblItemNum = nullptr;
};

} // namespace qf
