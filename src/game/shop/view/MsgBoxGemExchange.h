#pragma once

#include "game/common/view/MsgBox.h"
#include "game/shop/view/PanelGemExchangeItem.h"
#include "gui/layout/RowList.h"

namespace qf {

class RichLabel;

/// Where gem chips buy gems: the player's chips, and a row for each offer of the server.
class MsgBoxGemExchange final : public MsgBox<MsgBoxGemExchange> {
public:
    QF_RTTI(MsgBoxGemExchange, PanelModal);
    static constexpr std::string_view kLayout = "ui/huds/fuwen_exchange.ui";

    bool postAttachedFromXml() override;
    void updateUi();

private:
    void onShow() override;

    RowList<PanelGemExchangeItem> m_rows;
    RichLabel* m_LblNumOfGems = nullptr;
};

} // namespace qf
