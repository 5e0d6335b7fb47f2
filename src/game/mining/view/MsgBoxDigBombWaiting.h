#pragma once

#include "base/events/Subscriptions.h"
#include "game/common/view/MsgBox.h"
#include "protocol/messages/DigRooms.h"

#include <array>

namespace qf {

class Button;
class Picture;
class PictureCard;
class RichLabel;
struct HandlerDigBombEvent;

/// Waiting for a dig room to fill: its seats, the players already seated and the time until the match. It opens the
/// room once the match runs, and asks before the player leaves the queue.
class MsgBoxDigBombWaiting final : public MsgBox<MsgBoxDigBombWaiting> {
public:
    QF_RTTI(MsgBoxDigBombWaiting, PanelModal);
    static constexpr std::string_view kLayout = "ui/huds/difficulty_selection.ui";
    static constexpr size_t kSeats = 8;

    bool postAttachedFromXml() override;

    /// Shows the seats of a tier.
    void updateUi(int tier);
    void initHead();
    void updateRoleInfo();
    void onTimerCD();

protected:
    void onShow() override;
    void onClose() override;
    bool onKeyPressed(KEY_CODE key) override;

private:
    struct Seat {
        Picture* lock = nullptr;
        PictureCard* head = nullptr;
        RichLabel* freeText = nullptr;
    };

    void updateUI(const HandlerDigBombEvent& event);
    void onBtnClose();
    void onDigBombWaitingCallback();

    std::array<Seat, kSeats> m_seats{};
    RichLabel* m_LblScore = nullptr;
    RichLabel* m_RLCDTime = nullptr;
    int32_t m_seatCount = 0;
    MsgBombRoomInfoRes m_room;

    /// Its registrations with other senders, which end with it.
    Subscriptions m_handlerEvents{*this};
};

} // namespace qf
