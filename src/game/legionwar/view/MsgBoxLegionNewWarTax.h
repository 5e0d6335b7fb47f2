#pragma once

#include "game/common/view/MsgBox.h"
#include "gui/layout/RowList.h"
#include "protocol/messages/GuildWarHolds.h"

#include <string>

namespace qf {

class PictureCard;
class RichLabel;
struct RichLabelEvent;

/// Rich text that names a stronghold; a click on it opens the stronghold. Empty for a stronghold that the map lacks.
std::string holdLinkText(int32_t holdId);

/// Who spent the guild's war points, on what, at which stronghold and how many.
class PanelLegionNewWarTaxItem final : public Panel {
public:
    QF_RTTI(PanelLegionNewWarTaxItem, Panel);

    bool postAttachedFromXml() override;
    void setupUi(const GuildWar_PointDetail& entry);

private:
    void onPositionClicked(const RichLabelEvent& event);

    GuildWar_PointDetail m_entry;
    RichLabel* m_LblCount = nullptr;
    RichLabel* m_LblDesc = nullptr;
    RichLabel* m_LblPosition = nullptr;
    RichLabel* m_LblName = nullptr;
    PictureCard* m_PicHead = nullptr;
};

/// The log of the guild's point spending, the latest on top.
class MsgBoxLegionNewWarTax final : public MsgBox<MsgBoxLegionNewWarTax> {
public:
    QF_RTTI(MsgBoxLegionNewWarTax, PanelModal);
    static constexpr std::string_view kLayout = "ui/huds/legion_war_tax.ui";

    bool postAttachedFromXml() override;
    void setupUi();

private:
    void onShow() override;

    RowList<PanelLegionNewWarTaxItem> m_rows;
    IWindow* m_PanelTip = nullptr;
};

} // namespace qf
