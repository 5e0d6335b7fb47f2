/*
 * Writes an icon and a text into one cell face; both setters fill the same picture and label, so
 * the later call replaces the earlier, and postAttachedFromXml must have bound the two pointers
 * before either runs.
 */
#include "game/activity/view/PanelGambleGold.h"

#include "game/common/model/StringUtilEx.h"
#include "gui/controls/Picture.h"
#include "gui/controls/RichLabel.h"

namespace qf {

bool PanelGambleGold::postAttachedFromXml() {
    m_Picture = bind<Picture>("m_Picture");
    m_Label = bind<RichLabel>("m_Label");
    m_Label->setVisible(true);
    return true;
}

void PanelGambleGold::setGambleGoldInfo(int32_t amount, std::string_view pieceId) {
    m_Picture->setPieceInfo(std::string(pieceId));
    m_Label->setText(StringUtilEx::formatInt(amount));
}

void PanelGambleGold::setText(std::string_view text, std::string_view pieceId) {
    m_Label->setText(std::string(text));
    m_Picture->setPieceInfo(std::string(pieceId));
}

} // namespace qf
