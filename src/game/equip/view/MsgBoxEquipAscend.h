#pragma once

#include "base/events/Subscriptions.h"
#include "game/common/view/MsgBox.h"
#include "game/equip/view/EquipFace.h"
#include "gui/actions/ActionEvent.h"
#include "gui/core/WindowPropCache.h"

namespace qf {

class Button;
class PanelEquipAscendMat;
class Particle;
class Picture;
class RichLabel;
class Sprite;
struct HandlerEquipEvent;

/// Combines an item with three spare ones of its kind into the item of the next quality.
class MsgBoxEquipAscend final : public MsgBox<MsgBoxEquipAscend> {
public:
    QF_RTTI(MsgBoxEquipAscend, PanelModal);
    static constexpr std::string_view kLayout = "ui/huds/equipment_ascending_order.ui";
    /// The target, then the three materials.
    static constexpr size_t kSlots = 4;
    static constexpr size_t kSprites = 20;
    static constexpr size_t kPictures = 4;

    bool postAttachedFromXml() override;
    /// False for none, and for an item of the highest quality.
    bool setupUi(const Equip* target);
    /// Puts the item into the slot that was tapped.
    void onMatSelect(const Equip& item);

private:
    struct Slot {
        RichLabel* name = nullptr;
        Button* button = nullptr;
        IWindow* add = nullptr;
        EquipFace face;
        int64_t equipId = 0;

        void fill(const Equip& item);
        void empty();
    };

    void onBtnUpgrade();
    void onBtnMat(size_t slot);
    void upgrade();
    void onCompositeSucceed(const HandlerEquipEvent& event);
    void onActionStop();
    void startConverging();
    void playSuccess();
    void resetAnimation();
    bool isComplete() const;

    RichLabel* m_RLNameDest = nullptr;
    EquipFace m_destFace;
    Button* m_BtnUpgrade = nullptr;
    PanelEquipAscendMat* m_PanelSelect = nullptr;
    IWindow* m_PanelSprite = nullptr;
    std::array<Sprite*, kSprites> m_sprites{};
    std::array<Picture*, kPictures> m_pictures{};
    Particle* m_Particle = nullptr;
    std::array<Slot, kSlots> m_slots{};
    int64_t m_targetId = 0;
    int64_t m_resultId = 0;
    size_t m_selectedSlot = 0;
    WindowPropCache m_props;
    ActionId m_successId = kNoAction;

    /// Its registrations with other senders, which end with it.
    Subscriptions m_handlerEvents{*this};
};

} // namespace qf
