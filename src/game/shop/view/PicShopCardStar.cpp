/*
 * Keeps a star count and writes the same number on its label.
 */
#include "game/shop/view/PicShopCardStar.h"

#include "gui/controls/RichLabel.h"

namespace qf {

bool PicShopCardStar::postAttachedFromXml() {
    m_Label = bind<RichLabel>("m_Label");
    return true;
}

void PicShopCardStar::setStar(int star) {
    m_nStar = star;
    m_Label->setInt(star);
}

} // namespace qf
