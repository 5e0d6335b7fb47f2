#pragma once

#include "game/common/model/ScreenId.h"
#include "game/common/view/PanelScreen.h"
#include "game/equip/model/EquipDef.h"

#include <optional>

namespace qf {

class EquipMateriaPackFastList;
class Panel;
class PanelForge;
class PictureMarking;
class RichLabel;
class TabBar;

/// The page behind the equipment entry: the forge list of every position, and the storage box of the player's
/// materia or equipment. Callers choose the view with setWindShow before they push the screen.
class PanelEquipMateriaPack final : public ScreenPanel {
public:
    QF_RTTI(PanelEquipMateriaPack, ScreenPanel);
    static constexpr char kLayout[] = "ui/huds/equipment_forging.ui";

    /// The main view; also the index of its tab.
    enum WIN_EQUIP_TYPE { WIN_EQUIP_FORGE = 0, WIN_EQUIP_BOX = 1 };
    /// What the storage box holds; also the index of its tab.
    enum BOX_HAVE_TYPE { BOX_HAVE_MATERIA = 0, BOX_HAVE_EQUIP = 1 };

    /// Pushes the screen on that view, and with a position the forge list on it. False if there is no such screen.
    static bool open(WIN_EQUIP_TYPE main, BOX_HAVE_TYPE box,
                     std::optional<E_EQUIPMENT_POS_TYPE_T> position = std::nullopt);

    bool postAttachedFromXml() override;
    void onPreEnterScreen() override;

    /// Takes effect when the screen is next entered.
    void setWindShow(WIN_EQUIP_TYPE main, BOX_HAVE_TYPE box);
    void selectPos(E_EQUIPMENT_POS_TYPE_T position);
    void updateBoxList();

    WIN_EQUIP_TYPE getWindShow() const { return m_main; }
    BOX_HAVE_TYPE getBoxShow() const { return m_box; }

private:
    void showMainView();
    void setBadges();
    void onMaintypeChanged();
    void onSubtypeChanged();
    void onEquipMaterialEvent();

    TabBar* m_TabBarMain = nullptr;
    TabBar* m_TabBarSubtype = nullptr;
    PictureMarking* m_PicEquipBox = nullptr;
    PictureMarking* m_PicEquipMater = nullptr;
    PanelForge* m_PanelForging = nullptr;
    Panel* m_PanelTip = nullptr;
    RichLabel* m_LblTip = nullptr;
    RichLabel* m_RichLabel = nullptr;
    RichLabel* m_RLCount = nullptr;
    EquipMateriaPackFastList* m_Liststoragebox = nullptr;
    WIN_EQUIP_TYPE m_main = WIN_EQUIP_FORGE;
    BOX_HAVE_TYPE m_box = BOX_HAVE_MATERIA;
};

/// Asks for the materia bag each time it is entered.
struct ScreenEquipMateriaPack final : PanelScreen<PanelEquipMateriaPack, ScreenId::EquipMateriaPack> {
    QF_RTTI(ScreenEquipMateriaPack, VykScreen);
};

} // namespace qf
