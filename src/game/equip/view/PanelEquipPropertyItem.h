#pragma once

#include "game/equip/model/EquipConfig.h"
#include "gui/controls/RichLabel.h"
#include "gui/core/Panel.h"

namespace qf {

/// What the worn equipment adds to one attribute: a line as tall as its text.
class PanelEquipPropertyItem final : public Panel {
public:
    QF_RTTI(PanelEquipPropertyItem, Panel);

    bool postAttachedFromXml() override {
        m_LblProperty = bind<RichLabel>("m_LblProperty");
        return true;
    }

    void setupUi(int attrId, int value) {
        m_LblProperty->setText(EquipConfig::getInstance()->getAttrDesc(attrId, value));
        setSize(getWidth(), m_LblProperty->getTextSize().y, getSize().z);
    }

private:
    RichLabel* m_LblProperty = nullptr;
};

} // namespace qf
