#pragma once

#include "game/equip/model/EquipMateria.h"
#include "gui/controls/FastScroll.h"

#include <map>
#include <vector>

namespace qf {

struct Equip;

/// The storage box's grid: the player's materia or equipment. Its sample item is a PanelEquipMateriaPackItem.
class EquipMateriaPackFastList final : public FastScroll {
public:
    QF_RTTI(EquipMateriaPackFastList, FastScroll);

    /// What the grid holds; the values are those of PanelEquipMateriaPack::BOX_HAVE_TYPE.
    enum class DataType { Materia = 0, Equip = 1 };

    void setDataType(DataType type) { m_dataType = type; }
    DataType getDataType() const { return m_dataType; }
    /// In the bag's order. Each replaces what the grid showed and starts again from the top.
    void addDataList(const std::vector<EquipMateria>& bag);
    /// Advanced items first, then by position, higher quality and higher level.
    void addDataList(const std::map<int64_t, Equip>& bag);
    void removeAllChild();
    /// Null beyond the items, or for one that the bag no longer holds.
    const Equip* getDataByIndex(int index) const;
    int getDataCount() const { return m_dataCount; }
    const std::vector<int64_t>& getEquipIds() const { return m_equipIds; }

protected:
    bool onChildrenDataChanged(int index, IWindow* item) override;
    std::unique_ptr<IWindow> cloneChild() override;

private:
    void showFromTop();

    std::vector<EquipMateria> m_materia;
    std::vector<int64_t> m_equipIds;
    DataType m_dataType = DataType::Materia;
    int m_dataCount = 0;
};

} // namespace qf
