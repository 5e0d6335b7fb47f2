/*
 * Draws one LobbyEntry on a button and keeps it current. setEntry serves both to assign an entry
 * and to refresh the same one: it asks the entry's callbacks again, then updates texts, lock,
 * badge and picture. The pulse and the pointer arrow are the only parts that live on between
 * refreshes, so beckon and pointAtIfNew compare with what is already running before they start
 * anything. A tap goes straight to the entry's follow.
 */
#include "game/lobby/view/ButtonLobbyEntry.h"

#include "base/Translate.h"
#include "game/common/model/FunctionLockConfig.h"
#include "game/common/view/PictureMarking.h"
#include "gui/actions/Actions.h"

namespace qf {

bool ButtonLobbyEntry::postAttachedFromXml() {
    m_Sign = bind("m_Sign");
    m_PicIcon = find<Picture>("m_PicIcon");
    m_LblName = bind<RichLabel>("m_LblName");
    m_LblCaption = find<RichLabel>("m_LblCaption");
    m_PicLock = bind<Picture>("m_PicLock");
    m_PicMark = bind<PictureMarking>("m_PicMark");
    registerEvent(ButtonEvent::BUTTON_CLICKED, this, &ButtonLobbyEntry::onClicked);
    // Starts out as scenery until an entry is given. This has to come after the binds, because
    // setEntry uses m_Sign at once.
    setEntry(nullptr);
    return ButtonAction::postAttachedFromXml();
}

void ButtonLobbyEntry::setEntry(const LobbyEntry* entry) {
    // The arrow belongs to the old entry's function, so it goes when the entry changes. A refresh
    // with the same entry leaves it alone.
    if (entry != m_entry)
        FunctionLockConfig::removeArrow(m_arrow, m_arrowActionId);
    // Only the pointer is kept, so the entry must stay alive for as long as the button shows it.
    m_entry = entry;
    m_Sign->setVisible(entry != nullptr);
    setTouchable(entry != nullptr);
    if (!entry) {
        // The return below skips the later call to beckon, so a running pulse has to be stopped
        // here.
        beckon(false);
        return;
    }

    const bool isLocked = entry->isLocked();
    const std::string caption = entry->caption ? entry->caption() : "";
    setId(entry->id);
    if (m_LblCaption) {
        m_LblName->setText(tr(entry->labelKey));
        m_LblCaption->setText(caption);
        m_LblCaption->setVisible(!caption.empty());
    } else {
        // With no label for the caption, a countdown takes the place of the name, which returns
        // once the caption is empty.
        m_LblName->setText(caption.empty() ? tr(entry->labelKey) : caption);
    }
    m_PicLock->setVisible(isLocked);
    // A locked entry counts 0, and its badge is not even asked.
    m_PicMark->setCount(entry->badge && !isLocked ? entry->badge() : 0);
    if (m_PicIcon) {
        const std::string icon = entry->currentIcon ? entry->currentIcon() : "";
        m_PicIcon->setPieceInfo(icon.empty() ? entry->icon : icon);
        m_PicIcon->setGrayed(isLocked);
    }
    beckon(!isLocked && entry->beckons && entry->beckons());
    pointAtIfNew();
}

void ButtonLobbyEntry::beckon(bool on) {
    // The entry is looked at every second: a pulse already running goes on undisturbed.
    constexpr float kSwollen = 1.12F;
    // Half a second out and half a second back make a pulse of one second.
    constexpr float kPulseSeconds = 0.5F;
    if (!m_PicIcon || on == m_isBeckoning)
        return;
    m_isBeckoning = on;
    ActionMgr::getInstance()->removeActionById(m_beckonActionId);
    // The pulse may have been cut off halfway, at 1.06 for instance, so the picture is put back to
    // its own size.
    m_PicIcon->setScale(1.0F);
    if (on)
        act::run(act::loop(act::sequence(act::scaleTo(m_PicIcon, 1.0F, kSwollen, kPulseSeconds),
                                         act::scaleTo(m_PicIcon, kSwollen, 1.0F, kPulseSeconds))),
                 m_beckonActionId);
}

void ButtonLobbyEntry::pointAtIfNew() {
    const FunctionLockConfig& locks = *FunctionLockConfig::getInstance();
    if (!m_entry->function || !locks.isFirstUnlock(*m_entry->function)) {
        FunctionLockConfig::removeArrow(m_arrow, m_arrowActionId);
    } else if (!m_arrow) {
        // Runs once per arrow, as the shift below is added to the arrow's present position and
        // would pile up if repeated. On a button 100 wide, an arrow 40 wide moves by (100 - 40) *
        // 0.5 = 30.
        locks.playArrow(*m_entry->function, m_arrow, m_arrowActionId, *this);
        // The ring and the hand point at the middle of the pointer's own square: it stands on the middle of the
        // entry, moved by the table's offset.
        m_arrow->setPosition(m_arrow->getPosition() + (getSize() - m_arrow->getSize()) * 0.5f);
    }
}

void ButtonLobbyEntry::onClicked() {
    if (m_entry)
        m_entry->follow();
}

} // namespace qf
