#pragma once

#include "game/common/model/GameDefine.h"
#include "gui/controls/Button.h"
#include "gui/core/Panel.h"
#include "gui/layout/RowList.h"

namespace qf {

class CardData;
class HeroData;
class IButtonCard;
class IButtonHero;
class Picture;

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

/// The player's line-up against an enemy's. Its owner fills and shows it; it hides itself.
/// ui/map/sides_preview.ui is a template.
class PanelSidesPreview final : public Panel {
public:
    QF_RTTI(PanelSidesPreview, Panel);

    bool postAttachedFromXml() override;

    void setSelfGroup(int32_t number);
    void setEnemyGroup(int32_t number);
    void setSelfHero(const HeroData& hero);
    void setEnemyHero(const HeroData& hero);
    void setSelfCard(const std::vector<CardData>& cards);
    /// The player's side: the current deck's first hero, the deck's number, then its cards and its artifacts.
    void showOwnSide();
    void setEnemyCard(const std::vector<CardData>& cards);

private:
    struct Side {
        RichLabel* title = nullptr;
        IButtonHero* hero = nullptr;
        RowList<ButtonMissionCard> cards;

        void bind(IWindow& frame);
        void showHero(const HeroData& data, uint32_t flags) const;
        void showCards(const std::vector<CardData>& data, uint32_t flags);
    };

    void onPostTouchEnd(const Vector3& point, IWindow* handler) override;

    Side m_self;
    Side m_enemy;
};

} // namespace qf
