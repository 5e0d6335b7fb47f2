/*
 * Shows a signed percentage as coloured text, with an icon and a tip that match its kind and
 * direction.
 */
#include "game/legionwar/view/PictureNewWarBuff.h"

#include "base/StringBuilder.h"
#include "base/Translate.h"
#include "gui/controls/Picture.h"
#include "gui/controls/RichLabel.h"

#include <cstdlib>

namespace qf {

bool PictureNewWarBuff::postAttachedFromXml() {
    m_RichLabel = bind<RichLabel>("m_RichLabel");
    m_PicIcon = bind<Picture>("m_PicIcon");
    return true;
}

void PictureNewWarBuff::setupUi(int32_t kind, int32_t percent) {
    // Anything below one percent counts as a loss.
    const bool up = percent >= 1;
    // The sign is written separately, so the text and the tip take the bare amount: -15 gives a
    // red "-15%" and 15 a green "+15%".
    const int32_t amount = std::abs(percent);
    m_RichLabel->setText(
        formatText("<font color='#0'>#1#2%</font>", up ? "cs_GreenTxt" : "cs_RedColor", up ? "+" : "-", amount));
    m_PicIcon->setTouchable(true);
    if (kind == kHitPoints) {
        m_PicIcon->setPieceInfo(up ? "formal_icon_a518" : "formal_icon_a520");
        m_PicIcon->setTip(tr(up ? "LEGION_NEWWAR_BUFF_HP_ADD_#0" : "LEGION_NEWWAR_BUFF_HP_DEL_#0", amount));
    } else {
        // Any kind other than kHitPoints is shown as attack. A loss has the same icon for both
        // kinds, so the tip tells them apart.
        m_PicIcon->setPieceInfo(up ? "formal_icon_a519" : "formal_icon_a520");
        m_PicIcon->setTip(tr(up ? "LEGION_NEWWAR_BUFF_ATK_ADD_#0" : "LEGION_NEWWAR_BUFF_ATK_DEL_#0", amount));
    }
}

} // namespace qf
