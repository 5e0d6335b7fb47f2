/*
 * Opens and closes the modal wait dialog and sets its message. The indicator and the message line
 * are bound when the layout attaches; if they are missing, they are skipped and the window still
 * opens and closes.
 */
#include "game/loading/view/PanelProgress.h"

#include "base/StringBuilder.h"
#include "game/common/view/PictureLoading.h"
#include "game/loading/view/LoadingMgr.h"
#include "gui/controls/RichLabel.h"
#include "gui/core/UiSystem.h"
#include "gui/layout/UiParser.h"
#include "platform/edition/Config.h"

namespace qf {

bool PanelProgress::initialize() {
    return UiParser::getInstance()->attachFromFile(kLayout, this);
}

bool PanelProgress::postAttachedFromXml() {
    m_PicLoading = bind<PictureLoading>("m_PicLoading");
    // The label lies inside the indicator, so it is looked up there and not on the panel.
    m_LblDesc = m_PicLoading->bind<RichLabel>("m_LblDesc");
    m_LblDesc->setVisible(Config::getInstance()->hasDebugTexts());
    return true;
}

bool PanelProgress::showLoading(const ProgressDialog& options) {
    if (m_PicLoading)
        m_PicLoading->start(options.delay);
    // Set before the window is opened, so a second show still replaces the text although it
    // answers false.
    setMsg(options.message);
    return UiSystem::getInstance()->showModalWindow(this, options.dimBackground ? MODAL_DIM_BACKGROUND : 0u);
}

bool PanelProgress::hideLoading() {
    if (m_PicLoading)
        m_PicLoading->stop();
    setMsg({});
    return UiSystem::getInstance()->closeModalWindow(this);
}

void PanelProgress::setMsg(std::string_view message) {
    // The message goes in as an argument and not as the markup itself, which keeps it plain text.
    if (m_LblDesc)
        m_LblDesc->setText(formatMarkup("#0", message));
}

} // namespace qf
