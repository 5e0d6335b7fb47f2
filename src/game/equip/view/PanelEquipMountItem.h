#pragma once

#include "gui/core/Panel.h"

namespace qf {

class Button;
class ButtonEquip;
class RichLabel;
struct Equip;

/// One item of a position in the mount box, with a button to wear it.
class PanelEquipMountItem final : public Panel {
public:
    QF_RTTI(PanelEquipMountItem, Panel);

    /// Its attributes, then its skills, a line each.
    static std::string describe(const Equip& item);

    bool postAttachedFromXml() override;
    void setupUi(int64_t equipId);

private:
    /// Null unless the bag holds it whole.
    const Equip* getEquip() const;
    void onBtnEquipClicked();
    void onBtnMountClicked();

    ButtonEquip* m_BtnEquip = nullptr;
    RichLabel* m_LblDesc = nullptr;
    RichLabel* m_LblName = nullptr;
    Button* m_BtnMount = nullptr;
    int64_t m_equipId = 0;
};

} // namespace qf
