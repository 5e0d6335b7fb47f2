#pragma once

#include "base/events/Subscriptions.h"
#include "game/common/view/MsgBox.h"
#include "game/lobby/view/SharingBox.h"

namespace qf {

struct HandlerShareEvent;

/// Offers to tell friends of an achievement, when the server suggests one. Several take their turns.
class MsgBoxShare final : public MsgBox<MsgBoxShare, SharingBox> {
public:
    QF_RTTI(MsgBoxShare, SharingBox);
    static constexpr std::string_view kLayout = "ui/huds/msgbox_share.ui";

    bool postAttachedFromXml() override;
    void onGameReset() override { m_shareId = 0; }

private:
    void onShareNotify(const HandlerShareEvent& share);
    void onShow() override;
    void onPublished();

    int32_t m_shareId = 0;

    /// Its registrations with other senders, which end with it.
    Subscriptions m_handlerEvents{*this};
};

} // namespace qf
