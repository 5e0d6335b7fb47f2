#pragma once

#include "game/equip/view/MateriaHead.h"
#include "gui/core/Panel.h"

namespace qf {

class Picture;
class RichLabel;
struct UserMaterialPoolCell;

/// One prize of the pool's list, marked once it has been drawn.
class PanelMaterFlopItem final : public Panel {
public:
    QF_RTTI(PanelMaterFlopItem, Panel);

    bool postAttachedFromXml() override;
    void setupUi(const UserMaterialPoolCell& cell);

private:
    MateriaHead m_head;
    Picture* m_PicReceived = nullptr;
    RichLabel* m_RLMulti = nullptr;
    IWindow* m_BtnGamble = nullptr;
};

} // namespace qf
