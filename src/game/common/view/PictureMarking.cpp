#include "game/common/view/PictureMarking.h"

#include "gui/controls/RichLabel.h"

namespace qf {

bool PictureMarking::postAttachedFromXml() {
    m_LblCount = bind<RichLabel>("m_LblCount");
    setCount(0);
    return true;
}

void PictureMarking::setCount(int count) {
    constexpr int kLargestShown = 99;
    setVisible(count > 0);
    m_LblCount->setText(std::to_string(std::min(count, kLargestShown)));
}

} // namespace qf
