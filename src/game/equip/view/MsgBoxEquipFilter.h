#pragma once

#include "game/common/view/MsgBox.h"
#include "game/equip/model/EquipListRules.h"

namespace qf {

class TabBar;

struct MsgBoxEquipFilterEvent : Event<MsgBoxEquipFilterEvent> {
    QF_EVENT(EQUIP_FILTER);

    GameDefine::EQUIP_STARS stars = GameDefine::EQUIP_STARS::All;
    GameDefine::EQUIP_ORDER order = GameDefine::EQUIP_ORDER::QualityDescending;
};

/// Asks how a list of equipment is to be narrowed and ordered; equipFilter and equipSort apply the answer.
class MsgBoxEquipFilter final : public MsgBox<MsgBoxEquipFilter> {
public:
    QF_RTTI(MsgBoxEquipFilter, PanelModal);
    static constexpr std::string_view kLayout = "ui/huds/equipment_filter.ui";

    /// The bag's items of that quality and position, in ascending id.
    static void equipFilter(std::vector<int64_t>& ids, const EquipBag& bag, GameDefine::EQUIP_STARS stars,
                            E_EQUIPMENT_POS_TYPE_T position);
    /// Looks the items up in the player's bag.
    static void equipSort(std::vector<int64_t>& ids, GameDefine::EQUIP_ORDER order);

    bool postAttachedFromXml() override;
    /// Starts from the opener's choice; only OK answers. The opener then shows the box.
    void setupUi(const Callback<const MsgBoxEquipFilterEvent&>& onChosen, GameDefine::EQUIP_STARS stars,
                 GameDefine::EQUIP_ORDER order);

protected:
    void onTouchEnd(const Vector3& /*point*/) override { closeModal(); }
    /// The layer beside the dialog reaches past the box's own frame on a wide screen.
    void onPostTouchEnd(const Vector3& /*point*/, IWindow* handler) override {
        if (handler == m_PanelBeside)
            closeModal();
    }

private:
    void onBtnOk();

    Callback<const MsgBoxEquipFilterEvent&> m_onChosen;
    TabBar* m_TabBarStars = nullptr;
    TabBar* m_TabBarSort = nullptr;
    IWindow* m_PanelBeside = nullptr;
};

} // namespace qf
