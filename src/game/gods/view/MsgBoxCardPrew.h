#pragma once

#include "game/common/view/MsgBox.h"
#include "gui/core/WindowState.h"
#include "gui/layout/RowList.h"

#include <array>

namespace qf {

class ButtonCardHead;
class RichLabel;

/// Five of the cards above four stars that may be planted.
class PanelCardPrewItem final : public Panel {
public:
    QF_RTTI(PanelCardPrewItem, Panel);
    static constexpr int kCards = 5;

    bool postAttachedFromXml() override;
    void resetWindowState(uint32_t state) override { Panel::resetWindowState(state | WINDOW_STATE_KEEP_XML); }

    /// The cards of that row of the list; past its end the places are hidden.
    void setupUi(int row);

private:
    std::array<ButtonCardHead*, kCards> m_cards{};
    std::array<RichLabel*, kCards> m_names{};
};

/// Shows which cards above four stars the server lets the player plant, five a row. It only shows them.
class MsgBoxCardPrew final : public MsgBox<MsgBoxCardPrew> {
public:
    QF_RTTI(MsgBoxCardPrew, PanelModal);
    static constexpr std::string_view kLayout = "ui/huds/card_preview.ui";

    bool postAttachedFromXml() override;
    void setupUi();

private:
    void onShow() override { setupUi(); }

    RowList<PanelCardPrewItem> m_rows;
};

} // namespace qf
