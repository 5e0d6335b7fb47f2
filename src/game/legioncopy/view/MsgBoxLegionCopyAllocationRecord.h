#pragma once

#include "base/events/Subscriptions.h"
#include "game/common/view/MsgBox.h"
#include "game/legioncopy/model/HandlerLegionCopy.h"
#include "gui/core/Panel.h"
#include "gui/core/WindowState.h"
#include "gui/layout/RowList.h"

namespace qf {

class ButtonReward;
class Picture;
class RichLabel;

/// One booty assignment: the item, when, by whom, and to whom.
class PanelAllocationRecordItem final : public Panel {
public:
    QF_RTTI(PanelAllocationRecordItem, Panel);

    bool postAttachedFromXml() override;
    void resetWindowState(uint32_t state) override { Panel::resetWindowState(state | WINDOW_STATE_KEEP_XML); }
    void setupUi(const HandlerLegionCopy::BOOTY_ASSIGN_LOG_tag& entry);

private:
    RichLabel* m_LblDesc = nullptr;
    ButtonReward* m_PanelReward = nullptr;
};

/// The guild's booty log, the newest first. It asks for it whenever it opens.
class MsgBoxLegionCopyAllocationRecord final : public MsgBox<MsgBoxLegionCopyAllocationRecord> {
public:
    QF_RTTI(MsgBoxLegionCopyAllocationRecord, PanelModal);
    static constexpr std::string_view kLayout = "ui/huds/legion_copy_allocationrecord.ui";

    bool postAttachedFromXml() override;
    void onRecordList();

private:
    void onShow() override { HandlerLegionCopy::getInstance()->requestLegionCopyBootyLog(); }

    Picture* m_Picture1 = nullptr;
    RowList<PanelAllocationRecordItem> m_rows;

    /// Its registrations with other senders, which end with it.
    Subscriptions m_handlerEvents{*this};
};

} // namespace qf
