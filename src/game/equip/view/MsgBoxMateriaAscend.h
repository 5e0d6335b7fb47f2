#pragma once

#include "base/events/Subscriptions.h"
#include "game/common/view/MsgBox.h"
#include "game/equip/model/EquipMateria.h"
#include "game/equip/view/PanelMaterSelectItem.h"
#include "gui/actions/ActionMgr.h"
#include "gui/core/WindowPropCache.h"
#include "gui/layout/RowList.h"

#include <array>

namespace qf {

class Button;
class Particle;
class Picture;
class RichLabel;
class Sprite;

/// Four materia of one quality become one of the next. The box lists every quality of the chosen materia's type,
/// shows the one to be made and the four it takes, and sends the ascend once its animation has played.
class MsgBoxMateriaAscend final : public MsgBox<MsgBoxMateriaAscend> {
public:
    QF_RTTI(MsgBoxMateriaAscend, PanelModal);
    static constexpr std::string_view kLayout = "ui/huds/materials_ascending_order.ui";

    static constexpr size_t kNeedSlots = 4;
    static constexpr size_t kSprites = 20;
    /// The first sprites gather while four are in place; the rest burst at the ascend.
    static constexpr size_t kGatherSprites = 15;
    static constexpr size_t kEffectPictures = 4;

    bool postAttachedFromXml() override;
    /// Makes it the materia to ascend; the box shows it at the next update.
    void updateUi(int materiaDefId);
    const EquipMateria& getSelected() const { return m_selected; }

private:
    struct Slot {
        Panel* panel = nullptr;
        Button* head = nullptr;
        MateriaHead face;
        Picture* namePlate = nullptr;
        RichLabel* name = nullptr;

        void bind(Panel& owner);
    };

    void onEquipMaterialEvent();
    void showTarget();
    void showNeeds();
    void onBtnUpgradeClick();
    /// Sends the ascend that the press asked for.
    void onActionStop(const ActionEvent& event, int target);
    void stopEffects();

    EquipMateria m_selected;
    int m_selectedId = -1;
    EquipMateriaConfig::Defs m_sameType;
    RowList<PanelMaterSelectItem> m_items;
    Slot m_target;
    std::array<Slot, kNeedSlots> m_needs;
    Panel* m_PanelSprite = nullptr;
    std::array<Sprite*, kSprites> m_sprites{};
    Panel* m_PanelSprite_1 = nullptr;
    std::array<Picture*, kEffectPictures> m_pictures{};
    Particle* m_Particle = nullptr;
    Button* m_BtnUpgrade = nullptr;
    RichLabel* m_RLMaterHint = nullptr;
    WindowPropCache m_props;
    const ActionId m_ascendAction = ActionMgr::genId();

    /// Its registrations with other senders, which end with it.
    Subscriptions m_handlerEvents{*this};
};

} // namespace qf
