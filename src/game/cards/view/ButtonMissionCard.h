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

private:
    IButtonCard* m_BtnHead = nullptr;
    Picture* m_PicSkull = nullptr;
    RichLabel* m_LblKilled = nullptr;
};

} // namespace qf
