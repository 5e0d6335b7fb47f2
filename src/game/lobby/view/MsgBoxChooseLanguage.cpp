/*
 * Lets the player pick a language, and stores the choice for the next start. Each button carries
 * its language; a click on a different one asks for confirmation, after which the choice is
 * written to Cache and the game ends where the platform allows it. Nothing changes in the running
 * game, whose current language stays as it was.
 */
#include "game/lobby/view/MsgBoxChooseLanguage.h"

#include "game/common/model/IApplication.h"
#include "game/common/model/Prompts.h"
#include "gui/controls/Picture.h"
#include "platform/edition/Config.h"
#include "platform/edition/MultiLanguage.h"
#include "platform/settings/Cache.h"

namespace qf {

void ButtonLanguage::setLanguage(LANGUAGES language) {
    m_language = language;
    setText(Config::getLanguageTagDisplay(language));
    bind<Picture>("m_PicFlag")->setPieceInfo(Config::getLanguageFlag(language));
    bind("m_PicCurrent")->setVisible(language == Config::getInstance()->getLanguage());
}

bool MsgBoxChooseLanguage::postAttachedFromXml() {
    bindButton("m_BtnClose", &MsgBoxChooseLanguage::closeModal);
    // The handler asks the button for its language at the click, because the languages are only
    // handed out by show below.
    m_languages.bind(*this, "m_List/m_BtnLanguage", [this](ButtonLanguage& button) {
        button.registerEvent(ButtonEvent::BUTTON_CLICKED, this,
                             [this, &button] { onLanguageClicked(button.getLanguage()); });
    });
    m_languages.show(kMultiLanguageChoices, &ButtonLanguage::setLanguage);
    return true;
}

void MsgBoxChooseLanguage::onLanguageClicked(LANGUAGES language) {
    // Picking the language already in use just closes the box, with no question and no restart.
    if (language == Config::getInstance()->getLanguage())
        return closeModal();
    confirm(tr("LANGUAGE_CHANGE_SURE_#0", Config::getLanguageTagDisplay(language)),
            {this, [this, language] { onMsgBoxClosed(language); }});
}

void MsgBoxChooseLanguage::onMsgBoxClosed(LANGUAGES language) {
    Cache::setInt(Config::LAST_CHOOSED_LANGUAGE, static_cast<int>(language));
    // Has to come before endGame, so that the choice is in storage when the application goes down.
    Cache::flush();
    closeModal();
    // There an application may not end itself.
    if (!Config::getInstance()->isCurrDevicePlatform(DEVICE_PLATFORM::Ios))
        IApplication::getInstance()->endGame();
}

} // namespace qf
