#pragma once

#include "base/events/Callback.h"
#include "game/common/view/MsgBox.h"
#include "game/social/model/ChatMarkup.h"

#include <array>

namespace qf {

class ButtonAction;
class GridList;
class IWindow;
class Picture;

struct PanelChatEmoticonEvent : Event<PanelChatEmoticonEvent> {
    QF_EVENT(EMOTICON_CLICKED);
    /// The emoticon's picture, which is how chat lines name it.
    std::string pictureId;
};

/// The emoticons, a grid of pages that slides up under the chat. Each pick goes to the receiver; a touch beside the
/// grid closes it.
class MsgBoxChatEmoticon final : public MsgBox<MsgBoxChatEmoticon> {
public:
    QF_RTTI(MsgBoxChatEmoticon, PanelModal);
    static constexpr std::string_view kLayout = "ui/huds/chat_emoticon.ui";

    static constexpr float kSlideFrom = 350;
    static constexpr float kSlideSeconds = 0.2f;
    static constexpr float kDimmedDot = 0.5f;

    bool postAttachedFromXml() override;
    void show(const Callback<const PanelChatEmoticonEvent&>& onPicked);
    /// Lights the dot of the page in view.
    void updateUi();

protected:
    void onTouchEnd(const Vector3& point) override;

private:
    void onBtnEmoticonsClicked(const ButtonEvent& event);

    std::array<ButtonAction*, ChatMarkup::kEmoticonCount> m_emoticons{};
    std::array<Picture*, 2> m_pageDots{};
    GridList* m_GridList = nullptr;
    Callback<const PanelChatEmoticonEvent&> m_onPicked;
};

} // namespace qf
