#pragma once

#include "game/common/view/MsgBox.h"
#include "gui/layout/RowList.h"

namespace qf {

class List;
class RichLabel;

/// One line of the reward log.
class PlayRewardlog final : public Panel {
public:
    QF_RTTI(PlayRewardlog, Panel);

    bool postAttachedFromXml() override;
    void setupUi(std::string_view text);

private:
    RichLabel* m_RichLabelText = nullptr;
};

/// A titled list of lines of text: the gamble board's log of big wins and winners.
class MsgboxRewardLog final : public MsgBox<MsgboxRewardLog> {
public:
    QF_RTTI(MsgboxRewardLog, PanelModal);
    static constexpr std::string_view kLayout = "ui/huds/activity_awards_events.ui";

    bool postAttachedFromXml() override;
    /// The lines are rich text of our own; the caller has escaped what others wrote.
    void setupUi(const std::vector<std::string>& lines);
    void updateUi();

private:
    List* m_List = nullptr;
    RowList<PlayRewardlog> m_lines;
};

} // namespace qf
