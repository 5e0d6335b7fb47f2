/*
 * Builds the switches of the chat's filters and stores them when the box closes. Once the layout
 * is bound, the chat handler opens its settings, and the rows for the languages and for the guild
 * offers are then set from it. On closing, the states of both lists are encoded into two cache
 * entries and flushed, after which the handler opens its settings again.
 */
#include "game/social/view/MsgBoxLanguageSetting.h"

#include "base/Translate.h"
#include "game/common/model/StringUtilEx.h"
#include "game/social/model/ChatCache.h"
#include "game/social/model/HandlerChat.h"
#include "gui/controls/RichLabel.h"
#include "gui/controls/TabBar.h"
#include "gui/controls/ToggleButton.h"
#include "platform/edition/Config.h"
#include "platform/settings/Cache.h"

#include <algorithm>

namespace qf {
namespace {

struct LanguageRow {
    const char* key;
    LANGUAGES language;
};

constexpr LanguageRow kLanguages[] = {
    {"LANG_EN_US", LANGUAGES::English}, {"LANG_DE", LANGUAGES::German},  {"LANG_FR", LANGUAGES::French},
    {"LANG_TH", LANGUAGES::Thai},       {"LANG_KR", LANGUAGES::Korean},  {"LANG_JP", LANGUAGES::Japanese},
    {"LANG_RU", LANGUAGES::Russian},    {"LANG_IT", LANGUAGES::Italian}, {"LANG_BA", LANGUAGES::Brazilian},
    {"LANG_ES", LANGUAGES::Spanish},    {"LANG_ARB", LANGUAGES::Arabic},
};

/// These editions' players all write one language, so there is nothing to filter by.
constexpr LANGUAGES kSingleLanguageEditions[] = {LANGUAGES::English, LANGUAGES::Taiwan, LANGUAGES::TaiwanPartner,
                                                 LANGUAGES::Korean, LANGUAGES::Japanese};

// Pairs each row's value with its present state; the value, not the caption or the row's place,
// identifies the switch in the cache.
ChatCache::Switches switchesOf(const RowList<Panellanguage>& rows) {
    ChatCache::Switches switches;
    for (const Panellanguage* row : rows.all())
        switches.emplace_back(row->getValue(), row->isOn());
    return switches;
}

} // namespace

bool Panellanguage::postAttachedFromXml() {
    m_BtnToggle = bind<ToggleButton>("m_BtnToggle");
    m_LblTag = bind<RichLabel>("m_LblTag");
    return true;
}

// Needs the layout bound first, as the label and toggle pointers are null until then. The value is
// what gets saved for this switch; the text is for display.
void Panellanguage::setupUi(const std::string& text, int32_t value, bool on) {
    m_LblTag->setText(StringUtilEx::formatSystemFont(text));
    m_value = value;
    m_BtnToggle->setChecked(on);
}

bool Panellanguage::isOn() const {
    return m_BtnToggle->isChecked();
}

bool MsgBoxLanguageSetting::postAttachedFromXml() {
    m_languages.bind(*this, "m_GridLanguage/m_PanelLanguage");
    m_information.bind(*this, "m_GirdInformation/m_BtnToggleItem");
    // Both lists use the same kind of row, so the second borrows the sample of the first, which
    // must be bound by now.
    m_information.makeRowsFrom(m_languages.getSample());
    m_TbrSeting = bind<TabBar>("m_TbrSeting");
    bindButton("m_BtnReturn", &MsgBoxLanguageSetting::closeModal);
    // updateUi reads the switches from the handler, so the settings are opened before the rows are
    // filled.
    HandlerChat::getInstance()->openSetting();
    updateUi();
    return true;
}

// Appends rows without clearing the lists, so a second call on the same box would add the switches
// twice.
void MsgBoxLanguageSetting::updateUi() {
    const HandlerChat& chat = *HandlerChat::getInstance();
    const LANGUAGES own = Config::getInstance()->getLanguage();
    // A Korean edition, for example, gets no language rows and starts on the information tab with
    // the other tab disabled; a German one gets all eleven languages.
    if (std::ranges::find(kSingleLanguageEditions, own) != std::end(kSingleLanguageEditions)) {
        m_TbrSeting->enableTab(Languages, false);
        m_TbrSeting->selectTab(Information);
    } else {
        for (const auto& [key, language] : kLanguages)
            m_languages.append().setupUi(tr(key), static_cast<int32_t>(language), chat.isCheck(language));
        m_TbrSeting->enableTab(Languages, true);
        m_TbrSeting->selectTab(Languages);
    }
    m_information.append().setupUi(tr("CHAT_LEGION_MSG"), HandlerChat::GuildOffers,
                                   chat.isCheck(HandlerChat::GuildOffers));
}

void MsgBoxLanguageSetting::saveSetting() const {
    Cache::setData(HandlerChat::kLanguageCacheKey, ChatCache::encodeSwitches(switchesOf(m_languages)));
    Cache::setData(HandlerChat::kInformationCacheKey, ChatCache::encodeSwitches(switchesOf(m_information)));
    Cache::flush();
}

void MsgBoxLanguageSetting::onClose() {
    // Saving comes first, so that the handler opens the settings with the new switches already
    // stored.
    saveSetting();
    HandlerChat::getInstance()->openSetting();
}

} // namespace qf
