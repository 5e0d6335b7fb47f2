#pragma once

#include "base/events/Subscriptions.h"
#include "game/common/view/PanelScreen.h"
#include "game/equip/view/EquipFace.h"
#include "gui/actions/ActionEvent.h"

namespace qf {

class Button;
class EditBox;
class PanelEquipMatSel;
class Picture;
class RichLabel;
class Sprite;
struct EquipType;
struct HandlerEquipEvent;

/// The forge: materia, and for an advanced definition an item, turned into a new item of the chosen type.
class PanelEquipForge final : public ScreenPanel {
public:
    QF_RTTI(PanelEquipForge, ScreenPanel);
    static constexpr char kLayout[] = "ui/huds/equipment_forging1.ui";
    static constexpr size_t kMateriaSlots = 4;
    static constexpr size_t kQualities = 5;

    bool postAttachedFromXml() override;
    void reset() override;

    /// Starts again for the colourless definition of a type. Null is ignored.
    void setEquipDef(const EquipDef* def);
    /// Into the slot that was tapped last.
    void onMatSelect(int materiaDefId);
    /// Into the item's slot; a worn item is taken off first.
    void onMatSelect(const Equip* item);

    int64_t getEquipMatId() const { return m_equipSlot.value; }
    size_t getSelectedSlot() const { return m_selectedSlot; }
    /// The number in the gem box; 0 unless it reads as one.
    int getGemAmount() const;
    /// Whether auto fill can find anything.
    bool hasMat() const;
    /// The range of the definition's first main attribute; nothing for null or a definition without one.
    void setBaseProp(const EquipDef* def) const;

private:
    /// The three effects of a picture of the forge.
    struct ForgeSprites {
        Sprite* forge = nullptr;
        Sprite* loop = nullptr;
        Sprite* glow = nullptr;

        void bind(IWindow& holder);
    };

    struct ForgeSlot {
        Button* button = nullptr;
        Picture* lock = nullptr; ///< Materia slots only, and optional there.
        Picture* add = nullptr;
        EquipFace face;
        ForgeSprites sprites;
        int64_t value = 0; ///< A materia definition or an item; 0 while empty.

        void bind(Button& slot);
        void showMateria(const EquipMateria& materia);
        void showItem(const Equip& item);
    };

    const EquipType* getType() const;
    const std::vector<int>& getMateriaTypes() const;
    size_t getSlotCount() const;

    void updateUi();
    void checkForge();
    void forge();
    void onBtnMat(size_t slot);
    void onBtnEquipMat();
    void onBtnAutoMat();
    void onBtnQuality(size_t index);
    void onBtnMinus();
    void onBtnAdd();
    void onEBTextChg();
    void onBtnConfirm();
    void onBtnHelp();
    void onForgeSucceed(const HandlerEquipEvent& event);
    void onForgeAction(int step);
    void onForgeActionStop();
    void playForgeAni();
    void resetForgeAni();
    void playAddMatAni();
    void setGemControls(bool enabled) const;
    int getGemMax() const;
    void setGemAmount(int amount) const;
    void setGemRate(int rate) const;

    RichLabel* m_RLEquipName = nullptr;
    EquipFace m_targetFace;
    ForgeSprites m_targetSprites;
    std::array<ForgeSlot, kMateriaSlots> m_slots{};
    ForgeSlot m_equipSlot;
    Button* m_BtnAutoMat = nullptr;
    Button* m_BtnConfirm = nullptr;
    Picture* m_PicForgeAniCCW = nullptr;
    Picture* m_PicForgeAniCW = nullptr;
    Sprite* m_SpriteForge = nullptr;
    Sprite* m_SpriteForgeLoop = nullptr;
    RichLabel* m_RLBasicProp = nullptr;
    std::array<Button*, kQualities> m_qualityButtons{};
    RichLabel* m_RLBasePropDesc = nullptr;
    RichLabel* m_RLSkillProb = nullptr;
    RichLabel* m_RLGemNum = nullptr;
    Button* m_BtnGem = nullptr;
    RichLabel* m_RLGemDesc = nullptr;
    Button* m_BtnMinus = nullptr;
    Button* m_BtnAdd = nullptr;
    EditBox* m_EBGem = nullptr;
    RichLabel* m_LblMax = nullptr;
    PanelEquipMatSel* m_PanelSelect = nullptr;

    const EquipDef* m_def = nullptr;
    const EquipDef* m_rateDef = nullptr; ///< The better outcome of the last rates shown.
    int64_t m_forgedId = 0;
    size_t m_selectedSlot = 0;
    ActionId m_forgeActionId;
    ActionId m_addMatActionId;

    /// Its registrations with other senders, which end with it.
    Subscriptions m_handlerEvents{*this};
};

} // namespace qf
