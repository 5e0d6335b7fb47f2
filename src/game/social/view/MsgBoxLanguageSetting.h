#pragma once

#include "game/common/view/MsgBox.h"
#include "gui/layout/RowList.h"

namespace qf {

class RichLabel;
class TabBar;
class ToggleButton;

/// One switch of the chat's filters, with its caption.
class Panellanguage final : public Panel {
public:
    QF_RTTI(Panellanguage, Panel);
    QF_COPIED_FROM_LAYOUT_STATE(Panellanguage);

    bool postAttachedFromXml() override;
    void setupUi(const std::string& text, int32_t value, bool on);
    int32_t getValue() const { return m_value; }
    bool isOn() const;

private:
    ToggleButton* m_BtnToggle = nullptr;
    RichLabel* m_LblTag = nullptr;
    int32_t m_value = 0;
};

/// Whose lines the chat shows, by the sender's language, and whether it shows the guilds' offers. The switches are
/// stored on the device when the box closes, and the chat follows them at once.
class MsgBoxLanguageSetting final : public MsgBox<MsgBoxLanguageSetting> {
public:
    QF_RTTI(MsgBoxLanguageSetting, PanelModal);
    static constexpr std::string_view kLayout = "ui/huds/chat_language_settings.ui";

    enum Tab : int { Languages = 0, Information = 1 };

    bool postAttachedFromXml() override;
    void saveSetting() const;

private:
    void onClose() override;
    void updateUi();

    RowList<Panellanguage> m_languages;
    RowList<Panellanguage> m_information;
    TabBar* m_TbrSeting = nullptr;
};

} // namespace qf
