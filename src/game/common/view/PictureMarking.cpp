#include "game/common/view/PictureMarking.h"

#include "gui/controls/RichLabel.h"

namespace qf {

bool PictureMarking::postAttachedFromXml() {
    m_LblCount = bind<RichLabel>("m_LblCount");
    // Shown without a count, the badge is a plain mark: it reads no number, least of all 0.
    setVisible(false);
    m_LblCount->setText({});
    return true;
}

void PictureMarking::setCount(int count) {
    setVisible(count > 0);
    m_LblCount->setInt(count);
}

} // namespace qf
