#pragma once

#include "base/events/Subscriptions.h"
#include "game/common/view/MsgBox.h"
#include "game/equip/view/EquipFace.h"

namespace qf {

class RichLabel;
struct HandlerEquipEvent;

/// Asks before an item is taken apart, and says how many materia it gives.
class MsgBoxEquipDecompose final : public MsgBox<MsgBoxEquipDecompose> {
public:
    QF_RTTI(MsgBoxEquipDecompose, PanelModal);
    static constexpr std::string_view kLayout = "ui/huds/equipment_decomposition.ui";

    /// Half of the materia of one forge, rounded down.
    static int decomposeYield(const Equip& item);

    bool postAttachedFromXml() override;
    /// False for none.
    bool setupUi(const Equip* item);

private:
    void onBtnConfirm();
    /// Shows what came out, whether or not this box is still shown.
    void onDecomposeSucceed(const HandlerEquipEvent& event);

    EquipFace m_face;
    RichLabel* m_RLName = nullptr;
    RichLabel* m_RLAmount = nullptr;
    RichLabel* m_RLDesc = nullptr;
    int64_t m_equipId = 0;

    /// Its registrations with other senders, which end with it.
    Subscriptions m_handlerEvents{*this};
};

} // namespace qf
