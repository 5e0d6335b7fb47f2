#pragma once

#include <string>

namespace qf {

class IWindow;
class Picture;
class RichLabel;
struct EquipMateria;

/// The face of one materia in a button: its type's icon on the frame of its quality, the badge of an advance materia,
/// and a count. Every materia view shows materia through one of these.
struct MateriaHead {
    Picture* icon = nullptr;
    Picture* quality = nullptr;
    Picture* flags = nullptr;
    RichLabel* count = nullptr;

    /// Binds m_PicIcon, m_PicQuality, m_PicFlags and m_RLCount below `owner`.
    void bind(IWindow& owner);
    /// The icon, frame and badge; the count shows only with `showCount`. A materia without definition clears them.
    void show(const EquipMateria& materia, bool showCount);
    /// Everything but the icon's place hidden.
    void clear();
    void setCount(const std::string& text);
};

} // namespace qf
