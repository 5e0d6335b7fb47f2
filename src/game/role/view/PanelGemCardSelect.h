#pragma once

#include "game/cards/model/CardListRules.h"
#include "game/common/model/ScreenId.h"
#include "game/common/view/PanelScreen.h"
#include "game/gem/model/HandlerGemEvent.h"

namespace qf {

class RichLabel;

class CardFastList;
class HeroFastList;
class TabButton;
class ToggleButton;
struct FastListEvent;
struct MsgBoxFilterMenuEvent;

struct ScreenGemCardSelectEvent : Event<ScreenGemCardSelectEvent> {
    /// The choice that the page opens on.
    QF_EVENT(CARD_CHANGED);

    HandlerGemEvent::SelectCard card;
};

/// Where the player chooses the card or the hero whose gem slots the bag works on: those of the player's that have an
/// open slot. OK tells the gem handler, which tells the bag.
class PanelGemCardSelect final : public ScreenPanel {
public:
    QF_RTTI(PanelGemCardSelect, ScreenPanel);
    static constexpr char kLayout[] = "ui/huds/fuwen_card_select.ui";

    bool postAttachedFromXml() override;
    bool initialize() override;
    void terminate() override;
    void onPreEnterScreen() override { resetFilter(); }

    void resetFilter();
    void updateUi();
    const HandlerGemEvent::SelectCard& getSelection() const { return m_selection; }

private:
    void updateCards();
    void updateHeros();

    void onCardChanged(const ScreenGemCardSelectEvent& event);
    void onBtnItemClicked(const FastListEvent& event);
    void onBtnShowPicClickedCard(const FastListEvent& event);
    void onBtnShowPicClickedHero(const FastListEvent& event);
    void onBtnFliterClicked();
    void onMenuSelected(const MsgBoxFilterMenuEvent& event);
    void onBtnOkClick();

    HandlerGemEvent::SelectCard m_selection;
    CardListRules::TS_SORTPARAM_tag m_sort;

    TabButton* m_BtnCard = nullptr;
    ToggleButton* m_tbInUse = nullptr;
    CardFastList* m_CardList = nullptr;
    HeroFastList* m_HeroList = nullptr;
    RichLabel* m_HeroLevelRequired = nullptr;
};

/// Entered with "CARD" or "HERO", it opens on that card or hero.
class ScreenGemCardSelect final : public PanelScreen<PanelGemCardSelect, ScreenId::GemCardSelect> {
public:
    QF_RTTI(ScreenGemCardSelect, VykScreen);

protected:
    void onPreEnterScreen() override;
};

} // namespace qf
