#pragma once

#include "game/equip/model/EquipDef.h"
#include "gui/core/Panel.h"
#include "gui/layout/RowList.h"

#include <map>

namespace qf {

class Button;
class List;
class PanelEquipForgeItem;
class Sprite;

/// The forge list of the bag page: the six positions, and the types of the chosen one that the forge level allows.
class PanelForge final : public Panel {
public:
    QF_RTTI(PanelForge, Panel);
    using Position = E_EQUIPMENT_POS_TYPE_T;
    static constexpr size_t kPositions = 6;

    /// The highlight of a chosen position.
    struct EquipItem {
        IWindow* panel = nullptr;
        Sprite* highlight = nullptr; ///< May be missing.

        void onSelect() const;
        void onDeselect() const;
    };

    bool postAttachedFromXml() override;
    /// The page is entered: refreshes, and offers its tutorial.
    void enterView();
    /// Nothing for the chosen position, or one beyond the last.
    void selectPos(unsigned char position);
    void updateUi();

    Position getSelectedPos() const { return Position{m_selectedPos}; }

private:
    void onBtnEquip(size_t position);
    void choose(size_t position);

    std::array<EquipItem, kPositions> m_positions{};
    RowList<PanelEquipForgeItem> m_items;
    List* m_Listforging = nullptr;
    unsigned char m_selectedPos = 0;
    std::map<unsigned char, std::vector<const EquipDef*>> m_defsByPos;
};

} // namespace qf
