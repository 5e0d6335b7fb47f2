/*
 * Fills a scrolling list with one PlayRewardlog per line of text, handed over by the caller
 * through setupUi().
 */
#include "game/activity/view/MsgboxRewardLog.h"

#include "gui/controls/Button.h"
#include "gui/controls/List.h"
#include "gui/controls/RichLabel.h"

namespace qf {

bool PlayRewardlog::postAttachedFromXml() {
    m_RichLabelText = bind<RichLabel>("m_RichLabelText");
    return true;
}

void PlayRewardlog::setupUi(std::string_view text) {
    m_RichLabelText->setText(text);
}

bool MsgboxRewardLog::postAttachedFromXml() {
    bindButton("m_BtnClose", &MsgboxRewardLog::closeModal);
    m_List = bind<List>("m_List");
    m_lines.bind(*this, "m_List/m_PlayRewardlog");
    return true;
}

void MsgboxRewardLog::setupUi(const std::vector<std::string>& lines) {
    m_lines.show(lines, [](PlayRewardlog& line, const std::string& text) { line.setupUi(text); });
}

// Puts the list back at its start; setupUi() makes no scroll call of its own, so a refill that
// should open at the top needs this as well.
void MsgboxRewardLog::updateUi() {
    m_List->setScrollPosition(0, 0, 0);
}

} // namespace qf
