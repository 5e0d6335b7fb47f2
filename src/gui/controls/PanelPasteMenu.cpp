/*
 * Runs the single paste menu as a modal panel. The layout is read by initialize but attached at
 * the first show, which also stores the text and the target box and places the button. A click
 * pastes and closes; the Back key or a second touch release closes without pasting.
 */
#include "gui/controls/PanelPasteMenu.h"

#include "base/Log.h"
#include "gui/controls/Button.h"
#include "gui/controls/EditBox.h"
#include "gui/core/BindingSource.h"
#include "gui/core/CoordinateUtil.h"
#include "gui/core/UiSystem.h"
#include "gui/layout/UiParser.h"

#include <algorithm>

namespace qf {

bool PanelPasteMenu::initialize() {
    // Calling this again replaces the earlier instance instead of leaking it. The new one stays in
    // place even when the layout cannot be read and the result is false.
    terminate();
    m_pPanelPasteMenu = new PanelPasteMenu;
    m_pPanelPasteMenu->m_pendingLayout = UiParser::getInstance()->readLayout("ui/huds/paste_menu.ui");
    return m_pPanelPasteMenu->m_pendingLayout != nullptr;
}

void PanelPasteMenu::terminate() {
    delete std::exchange(m_pPanelPasteMenu, nullptr);
}

bool PanelPasteMenu::postAttachedFromXml() {
    // Without its button the menu still comes up and goes, and pastes nothing.
    m_BtnPaste = find<Button>("m_BtnPaste");
    if (!m_BtnPaste) {
        logError("SAFE_CAST Failed, %.*s[%d]", QF_SV(bindingSource()), __LINE__);
        return true;
    }
    m_BtnPaste->registerEvent(ButtonEvent::BUTTON_CLICKED, this, &PanelPasteMenu::onBtnPaste);
    return true;
}

void PanelPasteMenu::show(std::string_view text, EditBox* box, const Vector3& anchor) {
    if (!box || text.empty())
        return;
    // The exchange empties the pending layout, so later calls skip this step and it is attached
    // once.
    if (m_pendingLayout)
        UiParser::getInstance()->attachFromXml(std::exchange(m_pendingLayout, nullptr), this);

    m_text = text;
    // Each byte is replaced singly, so a "\r\n" pair becomes two spaces and the length stays the
    // same.
    std::ranges::replace_if(m_text, [](char byte) { return byte == '\r' || byte == '\n'; }, ' ');
    m_target = box;
    m_hasSeenRelease = false;
    UiSystem::getInstance()->showModalWindow(this, MODAL_PLAIN);
    if (!m_BtnPaste)
        return;

    const Vector3& size = m_BtnPaste->getSize();
    // Centres the button on the anchor within limits. For a box at 100 that is 200 wide and a
    // button of 80, rightmost is 220: an anchor at 250 gives 210, and one at 290 would give 250
    // but is held at 220. The right limit is applied last, so it wins over the 0 on the left.
    const float rightmost = CoordinateUtil::getScreenPosition(box).x + box->getWidth() - size.x;
    const float x = std::min(std::max(anchor.x - size.x / 2, 0.0f), rightmost);
    CoordinateUtil::setScreenPosition(m_BtnPaste, {x, anchor.y - size.y, m_BtnPaste->getPosition().z});
}

bool PanelPasteMenu::close() {
    m_target.reset();
    m_text.clear();
    m_hasSeenRelease = false;
    return UiSystem::getInstance()->closeModalWindow(this);
}

bool PanelPasteMenu::onKeyPressed(KEY_CODE key) {
    return key == KEY_CODE::Back && close();
}

void PanelPasteMenu::onTouchEnd(const Vector3& /*point*/) {
    // The exchange returns the old flag: the first release only sets it, and the second closes the
    // menu.
    if (std::exchange(m_hasSeenRelease, true))
        close();
}

void PanelPasteMenu::onBtnPaste() {
    // Pasting must come before closing, because close clears both the text and the target.
    if (m_target)
        m_target->pasteText(m_text);
    close();
}

} // namespace qf
