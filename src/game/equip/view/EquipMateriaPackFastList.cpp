/*
 * Feeds a scrolling grid from either the materia bag or the equipment bag. Loading one list
 * empties the other and sets m_dataCount, and onChildrenDataChanged then fills a cell for an
 * index. Loading leaves m_dataType alone, so the owner has to set it to match the list.
 */
#include "game/equip/view/EquipMateriaPackFastList.h"

#include "game/equip/model/EquipBoxOrder.h"
#include "game/equip/model/HandlerEquip.h"
#include "game/equip/view/PanelEquipMateriaPackItem.h"
#include "gui/layout/UiParser.h"

namespace qf {

void EquipMateriaPackFastList::addDataList(const std::vector<EquipMateria>& bag) {
    m_materia = bag;
    m_equipIds.clear();
    m_dataCount = static_cast<int>(m_materia.size());
    showFromTop();
}

// Keeps ids only, in box order. Cells look the item up in HandlerEquip when they are filled, so
// they show its present state.
void EquipMateriaPackFastList::addDataList(const std::map<int64_t, Equip>& bag) {
    m_materia.clear();
    m_equipIds.clear();
    for (const auto& [id, item] : bag)
        m_equipIds.push_back(id);
    m_equipIds = sortBoxEquipment(bag, std::move(m_equipIds));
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
    // Checked before the cast to size_t, where a negative index would turn into a huge one.
    if (index < 0 || index >= std::ssize(m_equipIds))
        return nullptr;
    return HandlerEquip::getInstance()->getEquip(m_equipIds[static_cast<size_t>(index)]);
}

void EquipMateriaPackFastList::showFromTop() {
    // The first child is the sample that cloneChild() copies; without it the item count is left
    // untouched.
    if (dynamic_cast<PanelEquipMateriaPackItem*>(getChildByIndex(0)))
        setItemCount(m_dataCount);
}

bool EquipMateriaPackFastList::onChildrenDataChanged(int index, IWindow* item) {
    if (!item)
        return false;
    const bool isListed = index >= 0 && index < m_dataCount;
    // Cells are reused, so one that was hidden past the end has to be shown again here.
    item->setVisible(isListed);
    if (!isListed)
        return false;
    auto* cell = dynamic_cast<PanelEquipMateriaPackItem*>(item);
    if (!cell)
        return true;
    if (m_dataType == DataType::Materia && index < std::ssize(m_materia)) {
        const EquipMateria& entry = m_materia[static_cast<size_t>(index)];
        // Rebuilt from id and count; an entry without a definition is passed on as id 0.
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
