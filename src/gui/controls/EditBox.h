#pragma once

#include "gui/controls/Caret.h"
#include "gui/controls/EditContent.h"
#include "gui/controls/RichLabel.h"

namespace qf {

struct EditBoxEvent : Event<EditBoxEvent> {
    /// Screens listen for it; the box raises it for no input, the return key included.
    QF_EVENT(EDITBOX_EVENT_COMMIT);
    QF_EVENT(EDITBOX_SHOW_INPUT);
    /// At most once between two draws.
    QF_EVENT(EDITBOX_TEXT_CHANGE);
};

/// One line of input. A tap brings up the keyboard, and a long touch offers the clipboard.
class EditBox : public RichLabel {
public:
    QF_RTTI(EditBox, RichLabel);
    QF_COPIED_FROM_LAYOUT_STATE(EditBox);

    enum EditBoxState : uint32_t { Password = 0x1, DigitsOnly = 0x4, RefreshPending = 0x8 };

    /// What the player typed, with a "#" for each picture or link.
    std::string getContentText() const { return m_content.getPlainText(); }
    /// The content as rich text.
    const std::string& getText() const override { return m_content.getMarkup(); }
    /// Replaces the content by rich text, whatever the limits: a player's text goes through escapeMarkup.
    /// False for malformed markup, and for the very text that is shown.
    bool setText(std::string_view text) override;
    /// Appends plain text as if it were typed, within the limits.
    void insertText(std::string_view text);
    /// Appends plain text within the limits, as it stands: a number box takes it whatever its first byte.
    void pasteText(std::string_view text);
    /// Appends a picture or a link. False if the box is full.
    bool addElement(std::unique_ptr<TiXmlElement> element, bool focus);

    /// Counts bytes of UTF-8. 0 means no limit.
    void setMaxChars(int count) { m_maxChars = count; }
    int getCharacterCount() const { return m_content.getCharacterCount(); }
    bool hasReachLimit() const;

    bool setEditBoxState(uint32_t bits, bool on) { return setBits(m_editBoxState, bits, on); }
    void resetEditBoxState(uint32_t state) { m_editBoxState = state; }
    uint32_t getEditBoxState() const { return m_editBoxState; }
    /// The hint that an empty box shows.
    bool setTips(std::string_view text);
    const std::string& getTips() const { return m_tips; }

    /// Takes the input and asks for the keyboard.
    void requestFocus();

    using RichLabel::setTextOffset;
    void setTextOffset(float x, float y, float z) override;
    void setFontSize(int size) override;
    Vector3 getTextSize() override;

protected:
    void onFocusIn() override;
    void onFocusOut() override;
    void onChar(std::string_view text) override;
    void onTouchBegin(const Vector3& point) override;
    void onTouchEnd(const Vector3& point) override;

    void preRender(const RenderData& data) override;
    void render(const RenderData& data) override;
    void postRender(const RenderData& data) override;
    void renderElements(const Matrix4x4& transform, const Matrix4x4& model, const RenderData& data) override;
    void onLayoutElementsComplete() override { updateCaretPos(); }

private:
    bool hasEditBoxState(uint32_t bits) const { return (m_editBoxState & bits) != 0; }
    void deleteChar();
    void onTextChanged();
    void refreshIfPending();
    void updateLabelText();
    void updateCaretPos();
    void onTouchHold();

    uint32_t m_editBoxState = 0;
    std::string m_tips;
    EditContent m_content;
    int m_maxChars = 0;
    Caret m_caret{*this};
};

} // namespace qf
