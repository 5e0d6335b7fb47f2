#pragma once

#include "game/cards/view/ButtonMissionCard.h"
#include "gui/core/Panel.h"
#include "gui/layout/RowList.h"

namespace qf {

class CardData;
class HeroData;
class IButtonHero;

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
