#pragma once

#include "game/equip/model/EquipMateria.h"

#include <source_location>

namespace qf {

class IWindow;
class Picture;
struct Equip;
struct EquipDef;

/// The picture of an item or a materia: its icon, the badge of an advanced one and its quality's frame.
struct EquipFace {
    Picture* icon = nullptr;
    Picture* advance = nullptr;
    Picture* quality = nullptr;

    /// Binds "m_PicIcon", "m_PicAdvance" and "m_PicQuality" below the holder.
    void bind(IWindow& holder, std::source_location caller = std::source_location::current());
    void show(std::string_view iconPiece, bool advanced, E_EQUIPMENT_QUALITY_TYPE grade) const;
    void show(const EquipDef& def) const;
    void show(const EquipMateria& materia) const;
    /// An empty slot: the frame of no quality, and no badge. The icon stays.
    void clear() const;
};

/// A rate in ten-thousandths as the forge shows it: "25.00%".
std::string rateText(int rate);

} // namespace qf
