#pragma once

#include "base/events/Subscriptions.h"
#include "game/common/model/Guard.h"
#include "game/common/model/ScreenId.h"
#include "game/common/view/PanelScreen.h"
#include "game/equip/model/HandlerEquipMateria.h"
#include "game/equip/view/MateriaHead.h"
#include "gui/actions/ActionMgr.h"
#include "gui/core/WindowPropCache.h"

#include <array>

namespace qf {

class Button;
class Picture;
class PictureMarking;
class PictureMove;
class RichLabel;
class Sprite;
class TabBar;
struct MsgBoxEvent;

/// Smelting: a pool of white or green materia, one of which the player drags onto the furnace; the queue of slots
/// in which one smelts at a time against the server's clock while the others wait, and finished ones are collected;
/// finishing a smelt now and buying a further slot, both for premium currency.
class PanelEquipMateriaSmelt final : public ScreenPanel {
public:
    QF_RTTI(PanelEquipMateriaSmelt, ScreenPanel);
    static constexpr char kLayout[] = "ui/huds/material_smelting.ui";

    static constexpr size_t kPoolSize = 12;
    static constexpr size_t kSlots = 6;
    static constexpr size_t kFurnaceSprites = 3;
    enum Quality { White = 1, Green = 2 };

    ~PanelEquipMateriaSmelt() override;

    bool postAttachedFromXml() override;
    void onPreEnterScreen() override;
    void onPostExitScreen() override;

    /// Ends the prompt on the way to the pool and hides its glow.
    void stopRefreshAction();
    int getQuality() const { return m_quality; }
    const std::vector<EquipMateriaConfig::EquipMateriaDef>& getPool() const { return m_pool; }
    /// As the pool icon at that index would, when it is dropped on the furnace.
    void onPictureInsideTaget(size_t droppedIndex);

private:
    using Slot = HandlerEquipMateria::Equip_Materia_Smelt_Info;

    struct SlotWindow {
        Button* select = nullptr;
        MateriaHead head;
        RichLabel* get = nullptr;
        RichLabel* cd = nullptr;
        Button* cancel = nullptr;
        Button* lock = nullptr;
    };

    void onEquipMaterialEvent();
    void onEquipMaterialNumMaxEvent(const HandlerEquipMateriaEvent& event);
    void updateSelectingEquipMateria();
    void updateWindCD();
    void updateSelectPoolEquipMateria();
    void onMaintypeChanged();
    void onBtnSmeltClearCDAndGetMaterClick(int slot);
    void onCommitClearCD(const MsgBoxEvent& answer);
    void sendEquipmentMaterialSmeltGetReq();
    void onCommitGetMaterNumMax();
    void onBtnMaterLocakClick();
    void onCommitMaterPosLocak();
    void onBtnMaterFlopClick();
    void onBtnMaterPackClick();
    void playeAscendEffect();
    void playAnimation();
    void stopAnimation(bool all);

    std::array<Button*, kPoolSize> m_poolButtons{};
    std::array<PictureMove*, kPoolSize> m_poolIcons{};
    std::array<SlotWindow, kSlots> m_slotWindows;
    std::vector<Slot> m_slots;
    int m_owned = 0;
    std::vector<EquipMateriaConfig::EquipMateriaDef> m_pool;
    int m_quality = White;
    int m_selectedSlot = 0;

    TabBar* m_TabBar = nullptr;
    Picture* m_PicGreenStatus = nullptr;
    Picture* m_PicWhiteStatus = nullptr;
    RichLabel* m_RLGreenName = nullptr;
    RichLabel* m_RLWhiteName = nullptr;
    PictureMarking* m_PicEquipBox = nullptr;
    Picture* m_refreshPrompt = nullptr;
    Picture* m_PicHaveTask = nullptr;
    IWindow* m_PanelSprite = nullptr;
    std::array<Sprite*, kFurnaceSprites> m_sprites{};
    Picture* m_PictureEffect = nullptr;
    WindowPropCache m_effectProps;
    const ActionId m_effectAction = ActionMgr::genId();
    const ActionId m_refreshAction = ActionMgr::genId();
    const ActionId m_arrowAction = ActionMgr::genId();
    Guard m_countdown;

    /// Its registrations with other senders, which end with it.
    Subscriptions m_handlerEvents{*this};
};

struct ScreenEquipMateriaSmelt final : PanelScreen<PanelEquipMateriaSmelt, ScreenId::EquipMateriaSmelt> {
    QF_RTTI(ScreenEquipMateriaSmelt, VykScreen);
};

} // namespace qf
