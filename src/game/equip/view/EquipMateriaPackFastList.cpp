#include "game/equip/view/EquipMateriaPackFastList.h"

#include "game/equip/model/HandlerEquip.h"
#include "game/equip/view/PanelEquipMateriaPackItem.h"
#include "gui/layout/UiParser.h"

#include <algorithm>

namespace qf {

void EquipMateriaPackFastList::addDataList(const std::vector<EquipMateria>& bag) {
    m_materia = bag;
    m_equipIds.clear();
    m_dataCount = static_cast<int>(m_materia.size());
    showFromTop();
}

void EquipMateriaPackFastList::addDataList(const std::map<int64_t, Equip>& bag) {
    m_materia.clear();
    m_equipIds.clear();
    for (const auto& [id, item] : bag)
        m_equipIds.push_back(id);
    const auto before = [&bag](int64_t a, int64_t b) {
        const auto first = bag.find(a);
        const auto second = bag.find(b);
        if (first == bag.end() || second == bag.end())
            return false;
        const Equip& x = first->second;
        const Equip& y = second->second;
        if (x.def->advance != y.def->advance)
            return x.def->advance;
        if (x.type->position != y.type->position)
            return x.type->position < y.type->position;
        if (x.def->quality != y.def->quality)
            return x.def->quality > y.def->quality;
        return x.type->level > y.type->level;
    };
    std::ranges::sort(m_equipIds, before);
    m_dataCount = static_cast<int>(m_equipIds.size());
    showFromTop();
}

void EquipMateriaPackFastList::removeAllChild() {
    m_materia.clear();
    m_equipIds.clear();
    m_dataCount = 0;
    showFromTop();
}

const Equip* EquipMateriaPackFastList::getDataByIndex(int index) const {
    if (index < 0 || index >= std::ssize(m_equipIds))
        return nullptr;
    return HandlerEquip::getInstance()->getEquip(m_equipIds[static_cast<size_t>(index)]);
}

void EquipMateriaPackFastList::showFromTop() {
    if (dynamic_cast<PanelEquipMateriaPackItem*>(getChildByIndex(0)))
        setItemCount(m_dataCount);
}

bool EquipMateriaPackFastList::onChildrenDataChanged(int index, IWindow* item) {
    if (!item)
        return false;
    const bool isListed = index >= 0 && index < m_dataCount;
    item->setVisible(isListed);
    if (!isListed)
        return false;
    auto* cell = dynamic_cast<PanelEquipMateriaPackItem*>(item);
    if (!cell)
        return true;
    if (m_dataType == DataType::Materia && index < std::ssize(m_materia)) {
        const EquipMateria& entry = m_materia[static_cast<size_t>(index)];
        EquipMateria materia;
        materia.initWithEquipMateriaItem(entry.def ? entry.def->id : 0, entry.count);
        cell->setupUi(index, materia);
    } else if (m_dataType == DataType::Equip) {
        cell->setupUi(index, getDataByIndex(index));
    }
    return true;
}

std::unique_ptr<IWindow> EquipMateriaPackFastList::cloneChild() {
    auto* sample = dynamic_cast<PanelEquipMateriaPackItem*>(getChildByIndex(0));
    return sample ? cloneWindow(*sample) : nullptr;
}

} // namespace qf
