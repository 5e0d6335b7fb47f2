#pragma once

#include "game/common/view/MsgBox.h"

namespace qf {

class RichLabel;

struct MsgBoxEquipForgeMsgEvt : Event<MsgBoxEquipForgeMsgEvt> {
    QF_EVENT(FORGE_CONFIRM);
};

/// What a forge will use up, with OK and Cancel. OK raises FORGE_CONFIRM on the box.
class MsgBoxEquipForgeMsg final : public MsgBox<MsgBoxEquipForgeMsg> {
public:
    QF_RTTI(MsgBoxEquipForgeMsg, PanelModal);
    static constexpr std::string_view kLayout = "ui/huds/equipment_forge_msg.ui";
    static constexpr size_t kMaxMateria = 4;
    static constexpr size_t kRows = 6;

    bool postAttachedFromXml() override;
    /// False, and nothing changes, for more materia than a forge takes.
    bool setupUi(const std::vector<int>& materiaDefIds, int64_t equipId, int gems);

private:
    void onBtnOK();

    std::array<RichLabel*, kRows> m_rows{};
};

} // namespace qf
