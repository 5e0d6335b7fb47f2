/*
 * Keeps one chosen count in step between a plus button, a minus button and an edit box. An input
 * changes m_count and then runs the owner's callback through changed(); the controls are not
 * redrawn here, so the owner calls show() once it has settled the count. bind() has to come before
 * show(), which uses the pointers it sets.
 */
#include "game/activity/view/GiftCountInput.h"

#include "base/StringUtil.h"
#include "base/Translate.h"
#include "gui/controls/Button.h"
#include "gui/controls/EditBox.h"
#include "gui/controls/RichLabel.h"

namespace qf {

void GiftCountInput::bind(IWindow& owner, std::string_view prefix, std::function<void()> onChanged) {
    const std::string path(prefix);
    m_onChanged = std::move(onChanged);
    m_label = owner.bind<RichLabel>(path + "m_PictureBg/m_RLExchangeCount");
    m_edit = owner.bind<EditBox>(path + "m_EBExchangeCount");
    m_edit->setEditBoxState(EditBox::DigitsOnly, true);
    m_edit->setTips({});
    m_edit->setMaxChars(kMaxDigits);
    m_edit->registerEvent(EditBoxEvent::EDITBOX_EVENT_COMMIT, &owner, [this] { onEditBoxCommit(); });
    m_edit->registerEvent(EditBoxEvent::EDITBOX_TEXT_CHANGE, &owner, [this] { onEditBoxCommit(); });
    owner.bindButton(path + "m_BtnAdd", [this] {
        m_count.add();
        changed();
    });
    owner.bindButton(path + "m_BtnReduce", [this] {
        m_count.reduce();
        changed();
    });
}

void GiftCountInput::show() {
    const std::string text = formatText("#0", m_count.chosen);
    m_label->setText(text);
    // Writing the edit box raises its change again: only a different text is written, so that the two settle.
    if (m_edit->getContentText() != text)
        m_edit->setText(text);
}

// Serves the commit and the text change alike, so the count follows the typing before the player
// confirms it.
void GiftCountInput::onEditBoxCommit() {
    m_count.type(StringUtil::str2int(m_edit->getContentText()));
    changed();
}

void GiftCountInput::changed() {
    if (m_onChanged)
        m_onChanged();
}

} // namespace qf
