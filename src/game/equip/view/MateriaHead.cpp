/*
 * Shows one materia through four bound controls. show() starts from clear() and turns on only what
 * applies, so nothing of the previous materia stays visible; bind() must come before either.
 */
#include "game/equip/view/MateriaHead.h"

#include "base/StringBuilder.h"
#include "game/equip/model/EquipMateria.h"
#include "gui/controls/Picture.h"
#include "gui/controls/RichLabel.h"

namespace qf {

void MateriaHead::bind(IWindow& owner) {
    icon = owner.bind<Picture>("m_PicIcon");
    quality = owner.bind<Picture>("m_PicQuality");
    flags = owner.bind<Picture>("m_PicFlags");
    count = owner.bind<RichLabel>("m_RLCount");
}

void MateriaHead::show(const EquipMateria& materia, bool showCount) {
    clear();
    if (!materia.def)
        return;
    // Only the definition was checked above, so a materia that has one must also have its type.
    icon->setPieceInfo(materia.type->icon);
    icon->setVisible(true);
    quality->setPieceInfo(materia.getQualityImage());
    quality->setVisible(true);
    const std::string_view badge = materia.getFlagsImage();
    // Without a badge the picture is hidden and keeps its old piece.
    flags->setVisible(!badge.empty());
    if (!badge.empty())
        flags->setPieceInfo(badge);
    if (showCount)
        setCount(formatText("#0", materia.count));
}

void MateriaHead::clear() {
    icon->setVisible(false);
    quality->setVisible(false);
    flags->setVisible(false);
    count->setVisible(false);
}

void MateriaHead::setCount(const std::string& text) {
    count->setText(text);
    count->setVisible(true);
}

} // namespace qf
