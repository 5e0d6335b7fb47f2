#pragma once

#include "base/events/IEvent.h"
#include "gui/text/TextStyle.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace qf {

/// The player's answer to a question box.
struct MsgBoxEvent : Event<MsgBoxEvent> {
    /// Every answer, the toggle included.
    QF_EVENT(BUTTON_CLICKED);
    QF_EVENT(BUTTON_CHECKED);
    /// Listen after `showModal`, which drops earlier listeners.
    QF_EVENT(MSGBOX_CLOSED);

    enum BUTTON_MASK : uint32_t {
        None = 0,
        Yes = 0x1, ///< Also the price button.
        No = 0x2,
        Ok = 0x4,
        Close = 0x8,   ///< Also the back key.
        Toggle = 0x10, ///< "Do not remind me again".
        Link = 0x20,
        Function = 0x40, ///< Of the help box.
    };

    BUTTON_MASK button = None;
    bool toggleChecked = false;
    /// A later question took the box before the player answered this one. The answer is then Close, as if the player
    /// had dismissed it.
    bool replaced = false;
};

/// A text of the catalog that is looked up where it is used as a string.
struct CatalogText {
    std::string_view key;

    operator std::string() const;
};

/// What a question box asks: a title, a message, the answers and a toggle. The texts are translated rich text.
struct Question {
    static constexpr CatalogText STR_YES{"Yes"};
    static constexpr CatalogText STR_NO{"No"};
    static constexpr CatalogText STR_OK{"OK"};
    static constexpr CatalogText STR_TITLE{"ti shi"};
    static constexpr CatalogText STR_CANCEL{"Cancel"};
    static constexpr CatalogText STR_CONFIRM{"Confirm"};
    static constexpr CatalogText STR_URL{"MSGBOX_COMMON_URL"};

    std::string message;
    std::string title = STR_TITLE;
    uint32_t buttons = MsgBoxEvent::Ok;
    std::string yesText = STR_YES;
    std::string okText = STR_OK;
    std::string noText = STR_NO;
    std::string toggleText;
    /// The answers that close the box. Without Close, the back key does nothing.
    uint32_t closeMask = MsgBoxEvent::Yes | MsgBoxEvent::No | MsgBoxEvent::Ok | MsgBoxEvent::Close;
    /// The link button's text. Without one, the button keeps the text that it had, and a lone link stands in the
    /// middle.
    std::optional<std::string> linkText = std::string(STR_URL);
    /// The message's horizontal alignment, for this question only.
    TextAlignH messageAlignH = TextAlignH::Center;
};

} // namespace qf
