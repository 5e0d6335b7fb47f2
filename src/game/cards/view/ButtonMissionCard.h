#pragma once

#include "game/common/model/GameDefine.h"
#include "gui/controls/Button.h"

namespace qf {

class CardData;
class IButtonCard;
class Picture;
class RichLabel;

/// A card's head that opens its details, and marks it as killed if the flags have CardDisplay::GrayWhenDead.
class ButtonMissionCard final : public Button {
public:
    QF_RTTI(ButtonMissionCard, Button);

    bool postAttachedFromXml() override;
    void setCardData(const CardData& card, GameDefine::CARD_SIZE size, uint32_t flags);
    /// How a tap shows the card in detail, in CardViewMode and CardDisplay bits: an owner whose cards carry wounds
    /// shows them there too. Until it is called, the detail box's own way.
    void setViewOptions(uint32_t mode, uint32_t flags);

private:
    void openCard();

    IButtonCard* m_BtnHead = nullptr;
    bool m_hasViewOptions = false;
    uint32_t m_viewMode = 0;
    uint32_t m_viewFlags = 0;
    Picture* m_PicSkull = nullptr;
    RichLabel* m_LblKilled = nullptr;
};

} // namespace qf
