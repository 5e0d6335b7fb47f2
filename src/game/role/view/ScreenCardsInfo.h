#pragma once

#include "game/common/view/PanelScreen.h"

namespace qf {

class CardsInfoList;
class GemsInfoList;
class HeroesInfoList;
class TabBar;
struct FastListEvent;

enum class LibraryTab : int32_t { Cards, Heroes, Gems, Artifacts };

struct ScreenCardsInfoEvent : Event<ScreenCardsInfoEvent> {
    QF_EVENT(TAB_CHANGED);

    LibraryTab tab{};
};

/// The library: every type of card, hero, gem and artifact, and whether the player has collected it.
class PanelCardsInfo final : public ScreenPanel {
public:
    QF_RTTI(PanelCardsInfo, ScreenPanel);
    static constexpr char kLayout[] = "ui/huds/cards_info.ui";

    bool postAttachedFromXml() override;
    bool initialize() override;
    void onPreEnterScreen() override;

private:
    LibraryTab getTab() const;
    void updateTabBar();
    void updateUi();
    void updateCards();
    void updateHeros();
    void updateGems();

    void onTabChanged(const ScreenCardsInfoEvent& event);
    void onBtnCardHeadItemClicked(const FastListEvent& event);
    void onBtnHeroHeadItemClicked(const FastListEvent& event);
    void onBtnGemHeadItemClicked(const FastListEvent& event);

    TabBar* m_TabBar = nullptr;
    CardsInfoList* m_CardGridList = nullptr;
    HeroesInfoList* m_HeroGridList = nullptr;
    GemsInfoList* m_GemGridList = nullptr;
};

/// It opens on the cards, unless a true argument names another library by its HandlerCardsInfoEvent:
/// "GEMS_INFO_UPDATE".
class ScreenCardsInfo final : public PanelScreen<PanelCardsInfo, ScreenId::CardsInfo> {
public:
    QF_RTTI(ScreenCardsInfo, VykScreen);

protected:
    void onPreEnterScreen() override;

private:
    void notifyCardsInfoTabChanged();
};

} // namespace qf
