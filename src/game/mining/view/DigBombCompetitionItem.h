#pragma once

#include "gui/core/Panel.h"
#include "protocol/messages/DigRooms.h"

namespace qf {

class Button;
class Picture;
class PictureCard;
class RichLabel;

/// One player of a dig room: portrait, what they are doing in the phase, the top bidder's mark and the own line's.
class DigBombCompetitionItem final : public Panel {
public:
    QF_RTTI(DigBombCompetitionItem, Panel);

    bool postAttachedFromXml() override;
    /// `isLast` tells whether it is the list's last line.
    void setupUi(const BOMB_USER_IFNO& player, bool isLast);

private:
    PictureCard* m_PicHead = nullptr;
    RichLabel* m_RLQutcry = nullptr;
    RichLabel* m_RLAuctionCost = nullptr;
    Button* m_ButtonQutcry = nullptr;
    Picture* m_PicFinal = nullptr;
};

} // namespace qf
