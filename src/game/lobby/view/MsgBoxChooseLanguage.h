#pragma once

#include "game/common/view/MsgBox.h"
#include "gui/controls/Button.h"
#include "gui/layout/RowList.h"
#include "platform/edition/Edition.h"

namespace qf {

/// A language, with its flag.
class ButtonLanguage final : public Button {
public:
    QF_RTTI(ButtonLanguage, Button);
    QF_COPIED_FROM_LAYOUT_STATE(ButtonLanguage);

    void setLanguage(LANGUAGES language);
    LANGUAGES getLanguage() const { return m_language; }

private:
    LANGUAGES m_language{};
};

/// The languages of the multi-language edition. A new one holds from the next start on.
class MsgBoxChooseLanguage final : public MsgBox<MsgBoxChooseLanguage> {
public:
    QF_RTTI(MsgBoxChooseLanguage, PanelModal);
    static constexpr std::string_view kLayout = "ui/huds/msgbox_choose_language.ui";

    bool postAttachedFromXml() override;

private:
    void onLanguageClicked(LANGUAGES language);
    /// The player has confirmed the change.
    void onMsgBoxClosed(LANGUAGES language);

    RowList<ButtonLanguage> m_languages;
};

} // namespace qf
